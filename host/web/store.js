// host/web/store.js: the page's copy of the server's state and the requests that change it. A
// design action or a waiting dialog's input goes out from here, and the state that comes back is
// handed to the views that draw it.
import {call} from './api.js';
import {noteDropped} from './dropped.js';
import {say} from './status.js';

let state = null;
const views = [];

export function current() {
  return state;
}

// A view is called with each state shown, and with `fresh` when what it shows may differ from
// what it drew last even if the state is the same (a dialog a person typed into).
export function onShow(view) {
  views.push(view);
}

// Input actions go out one after another. While some are still on their way the dialog is not
// redrawn, so that what a person types keeps its place; the last answer is then shown.
let inputChain = Promise.resolve();
let pendingInputs = 0;
let lastAnswer = null;

export function inputsPending() {
  return pendingInputs > 0;
}

// Set when the last input of a row came back: the next state shown draws the dialog again.
let redraw = false;

// The large parts of the state: a reply carries one only when it differs from the version this
// tab has, which every request names. The lists among them come as the changes from that version
// on when the server still has them, else whole; each list's entries are named by these fields.
const parts = ['components', 'objects', 'problems', 'inspector'];
const listKeys = {components: ['name'], objects: ['name'], inspector: ['page', 'name']};

export function seen() {
  const have = {};
  for (const part of parts)
    if (state && state[`${part}Version`] !== undefined) have[`${part}Seen`] = state[`${part}Version`];
  return have;
}

// A list after one change: the entries removed dropped, the changed ones put in place, the added
// ones put at the index they take.
function changedList(list, change, fields) {
  const keyOf = (entry) => fields.map((field) => entry[field] ?? '').join('\n');
  const removed = new Set(change.removed.map(keyOf));
  const changed = new Map(change.changed.map((entry) => [keyOf(entry), entry]));
  const next = [];
  let added = 0;  // the added entries come in the order of their indexes
  const addDue = () => {
    for (; added < change.added.length && change.added[added].at === next.length; added++) {
      const {at, ...entry} = change.added[added];
      next.push(entry);
    }
  };
  for (const entry of list) {
    const key = keyOf(entry);
    if (removed.has(key)) continue;
    addDue();
    next.push(changed.get(key) ?? entry);
  }
  addDue();
  return next;
}

// Fills in the parts a reply left out from the state shown, applying the lists' changes; false
// when the tab no longer has the version the reply counted on (a later answer was shown
// meanwhile).
function fillParts(next) {
  for (const [part, fields] of Object.entries(listKeys)) {
    if (!(`${part}Changes` in next)) continue;
    if (!state || state[`${part}Version`] !== next[`${part}From`]) return false;
    next[part] = next[`${part}Changes`].reduce(
        (list, change) => changedList(list, change, fields), state[part]);
    delete next[`${part}Changes`];
    delete next[`${part}From`];
  }
  for (const part of parts) {
    if (part in next) continue;
    if (!state || state[`${part}Version`] !== next[`${part}Version`]) return false;
    next[part] = state[part];
  }
  return true;
}

export function show(next) {
  if (state && next.revision < state.revision) return;  // an answer overtaken by a later one
  if (pendingInputs > 0) return;
  if (!fillParts(next)) {
    refreshWhole();
    return;
  }
  state = next;
  const fresh = redraw;
  redraw = false;
  for (const view of views) view(state, fresh);
}

async function ask(query) {
  try {
    show(await call('GET', `state?${new URLSearchParams(query)}`));
  } catch (error) {
    say(error.message, true);
  }
}

export function refresh() {
  return ask(seen());
}

function refreshWhole() {
  return ask({});
}

let actions = 0;

// How many design actions this tab has sent: a state asked for before the last of them is not
// shown, since that action's own answer follows it.
export function actionsSent() {
  return actions;
}

// The design actions still on their way, and those waiting for all of them to be answered.
let unanswered = 0;
let waiting = [];

export function actionsPending() {
  return unanswered > 0;
}

// How many design actions this tab has had refused or lost.
let failures = 0;

export function actionsFailed() {
  return failures;
}

// Settles once no design action is on its way, the last one's state shown.
export function actionsAnswered() {
  return unanswered === 0 ? Promise.resolve() : new Promise((resolve) => waiting.push(resolve));
}

function answered() {
  if (--unanswered > 0) return;
  const ready = waiting;
  waiting = [];
  for (const resolve of ready) resolve();
}

// Runs a design action and shows the state it returns, which it also returns; an error is
// shown, never thrown, and returns null.
export async function act(route, body) {
  actions++;
  unanswered++;
  try {
    const reply = await call('POST', route, {...body, ...seen()});
    if (route !== 'select') noteDropped(reply.dropped);
    show(reply);
    if (route !== 'select') say(reply.message || '', !!reply.dropped);
    return reply;
  } catch (error) {
    failures++;
    noteDropped(null);
    say(error.message, true);
    refresh();
    return null;
  } finally {
    answered();
  }
}

export function sendInput(action) {
  pendingInputs++;
  inputChain = inputChain.then(async () => {
    try {
      lastAnswer = await call('POST', 'input', {...action, ...seen()});
      // The input that closed a property's dialog answers for the edit: what its editor dropped.
      if (lastAnswer.dropped) {
        noteDropped(lastAnswer.dropped);
        say(lastAnswer.message || '', true);
      }
    } catch (error) {
      say(error.message, true);
      lastAnswer = null;
    } finally {
      if (--pendingInputs === 0) {
        redraw = true;  // what a person typed may differ from what the dialog took
        if (lastAnswer)
          show(lastAnswer);
        else
          refresh();
        lastAnswer = null;
      }
    }
  });
  return inputChain;
}

// host/web/saving.js: Save, and what the page offers when the form file changed on disk or was
// removed since it was read (save over it after a confirmation naming the change, save under
// another name, reload from disk), and when an earlier run left unsaved changes in a recovery
// file (restore them, or remove the file after a confirmation).
import {call} from './api.js';
import {el} from './dom.js';
import {say} from './status.js';
import {act, show} from './store.js';

// A small panel of the page's own, above everything but the package's dialogs.
function panel(id, label, ...children) {
  document.getElementById(id)?.remove();
  const box =
      el('div', {id, class: 'offer', role: 'alertdialog', 'aria-label': label}, ...children);
  document.body.append(box);
  box.querySelector('button, input')?.focus();
  return box;
}

function button(text, run) {
  return el('button', {type: 'button', text, onclick: run});
}

function closePanel() {
  document.getElementById('save-refused')?.remove();
}

// Asks before a step that cannot be undone: the question, the step's button and Cancel.
function confirmStep(id, label, question, step, run, cancel) {
  return panel(
      id, label, el('p', {text: question}),
      el('div', {class: 'offer-buttons'}, button(step, run), button('Cancel', cancel)));
}

// The save over carries the file's state that the confirmation names; where the file changed
// again, the save is refused and the ways on are offered anew, naming the new change.
function offerSaveOver(file, refused) {
  confirmStep(
      'save-refused', 'Save over the file',
      `Save over ${file}? Since it was read, ${refused.change}; saving replaces that.`,
      'Save over it', async () => {
        closePanel();
        await saveWith({over: refused.disk}, file);
      }, closePanel);
}

function offerSaveAs(file) {
  const name = el('input', {type: 'text', 'aria-label': 'New file name', spellcheck: 'false'});
  const save = async () => {
    if (!name.value) return;
    closePanel();
    if (!(await act('save', {as: name.value}))) offerSaveAs(file);
  };
  name.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') save();
  });
  panel(
      'save-refused', 'Save as',
      el('p', {text: `Save the form under another name, beside ${file} or as a full path:`}), name,
      el('div', {class: 'offer-buttons'}, button('Save', save), button('Cancel', closePanel)));
}

// Offers the ways on after a save that the file's change on disk refused.
function offerWaysOn(file, refused) {
  panel(
      'save-refused', 'Save refused', el('p', {text: refused.error}),
      el('p', {text: `Since it was read, ${refused.change}.`}),
      el('div', {class: 'offer-buttons'},
         button('Save over it...', () => offerSaveOver(file, refused)),
         button('Save as...', () => offerSaveAs(file)), button('Reload from disk', async () => {
           closePanel();
           await act('reload', {});
         }), button('Cancel', closePanel)));
}

async function saveWith(body, file) {
  try {
    const reply = await call('POST', 'save', body);
    show(reply);
    say(reply.message || '');
  } catch (error) {
    say(error.message, true);
    if (error.reply?.change) offerWaysOn(file, error.reply);
  }
}

export async function save(state) {
  await saveWith({}, state.form.file);
}

// What the offer says besides of the form file: that it changed after the recovery was written.
const recoveryNote = (form) => form.recoveryNote ? `${form.recoveryNote}.` : '';

// The recovery files older than the one offered, which the offer names so that none is forgotten.
const olderRecoveries = (form) => form.olderRecoveries?.length
    ? `Older changes are kept in ${form.olderRecoveries.join(', ')}.` : '';

// The offer of an earlier run's recovery file; removing the file is confirmed first, and a
// removal that fails offers it again.
function offerRecovery(form) {
  const note = recoveryNote(form);
  const older = olderRecoveries(form);
  const box = panel(
      'recovery', 'Unsaved changes found',
      el('p', {text: `${form.recovery} holds changes to ${form.file} that an earlier run did not save.`}),
      note && el('p', {class: 'offer-note', text: note}),
      older && el('p', {text: older}),
      el('div', {class: 'offer-buttons'},
         button('Restore them', () => act('recover', {restore: true})),
         button('Remove the file...', () => confirmRemoval(form))));
  box.dataset.note = note;
}

function confirmRemoval(form) {
  const box = confirmStep(
      'recovery', 'Remove the recovery file',
      `Remove ${form.recovery}? The changes it holds are lost.`, 'Remove it', async () => {
        if (!(await act('recover', {restore: false}))) offerRecovery(form);
      }, () => offerRecovery(form));
  box.dataset.note = recoveryNote(form);
}

// Shows the offer of an earlier run's recovery file while the server makes it; the offer or its
// confirmation stays as drawn until what the offer says of the form file changes.
export function drawRecovery(state) {
  const form = state.form;
  const shown = document.getElementById('recovery');
  if (!form?.recovery) {
    shown?.remove();
    return;
  }
  if (shown?.dataset.note !== recoveryNote(form)) offerRecovery(form);
}

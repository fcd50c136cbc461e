// host/web/keys.js: the designer's keys. They act on what a person last clicked, wherever the
// focus fell, but never on keys typed into a text box, a list or a menu; Enter runs the default
// action only on the surface, and elsewhere presses the focused button as in any dialog.
import {typeIntoBox} from './boxkeys.js';
import {copySelection, cutSelection, duplicateSelection, pasteClipboard} from './clipboard.js';
import {runDefault} from './defaultaction.js';
import {gridStep} from './grid.js';
import {closeMenus} from './menus.js';
import {save} from './saving.js';
import {select, selectedNames} from './selection.js';
import {say} from './status.js';
import {act, actionsAnswered, actionsFailed, actionsPending, current} from './store.js';
import {moveSelection, openContextMenu, revealComponent, startRename, surface} from './surface.js';

// The focus on the design surface (or on nothing, the page itself).
function onSurface(event) {
  return event.target === document.body || !!event.target?.closest?.('.form-surface');
}

function typingInto(target) {
  return !!target?.closest?.('input, select, textarea, .menu, .about-box, #dialog-layer');
}

const directions = {
  ArrowLeft: [-1, 0],
  ArrowRight: [1, 0],
  ArrowUp: [0, -1],
  ArrowDown: [0, 1],
};

// The component nearest to the one selected last, in that direction; the first one when none is
// selected.
function nearest([dx, dy]) {
  const components = current().components || [];
  const from = components.find((c) => c.name === selectedNames().at(-1));
  if (!from) return components[0]?.name;
  let best = null, bestDistance = Infinity;
  for (const c of components) {
    const ax = c.left - from.left, ay = c.top - from.top;
    const along = ax * dx + ay * dy, across = Math.abs(ax * dy - ay * dx);
    if (c === from || along <= 0) continue;
    const distance = along + 2 * across;
    if (distance < bestDistance) [best, bestDistance] = [c.name, distance];
  }
  return best;
}

// A key given while design actions are on its way (a rename, a move, an earlier key's) acts once
// they are answered, after the keys given before it, on the selection and form as they then
// stand: a key that then finds a rename box open goes into it. Keys queued behind an action that
// is refused are dropped, so that the refusal is seen before anything else happens.
let turn = Promise.resolve();
let queued = 0;

// Once nothing is on its way and what followed the last answer is done (a rename box closed).
async function answeredAndSettled() {
  if (!actionsPending()) return;
  await actionsAnswered();
  await new Promise((resolve) => setTimeout(resolve));
}

function inTurn(run) {
  const failed = actionsFailed();
  queued++;
  turn = turn.then(answeredAndSettled)
             .then(() => actionsFailed() === failed && run())
             .catch((error) => say(error.message, true))
             .finally(() => queued--);
}

function renameBox() {
  const box = document.activeElement;
  return box?.matches('input.rename:not([data-done])') ? box : null;
}

// The context menu under the last selected component, or at the form's corner.
function openMenuByKey() {
  const name = selectedNames().at(-1);
  const node = name ? revealComponent(name) : surface();
  if (!node) return;
  const box = node.getBoundingClientRect();
  openContextMenu(name ? box.left + box.width / 2 : box.left + 8, name ? box.bottom : box.top + 8);
}

// Ctrl (or the command key) with a letter.
const commands = {
  a: () => select((current().components || []).map((c) => c.name)),
  c: copySelection,
  x: cutSelection,
  v: pasteClipboard,
  d: duplicateSelection,
  z: () => act('undo', {}),
  y: () => act('redo', {}),
};

// What a designer key does on the selection and form as they stand; null for no designer key.
function keyAction(key) {
  const ctrl = key.ctrlKey || key.metaKey;
  const letter = key.key.length === 1 ? key.key.toLowerCase() : '';
  const selected = selectedNames();
  if (ctrl && letter === 'z' && key.shiftKey) return () => act('redo', {});
  if (ctrl && commands[letter]) return commands[letter];
  if (directions[key.key] && ctrl) {
    const step = key.shiftKey ? gridStep : 1;
    const [dx, dy] = directions[key.key];
    return () => moveSelection(dx * step, dy * step);
  }
  if (directions[key.key] && !key.altKey) {
    return () => {
      const name = nearest(directions[key.key]);
      if (name) select([name]);
    };
  }
  if (key.key === 'Delete' && selected.length) return () => act('delete', {components: selected});
  if (key.key === 'Escape') return () => select([]);
  if (key.key === 'F2' && selected.length === 1) return () => startRename(selected[0]);
  if (key.key === 'Enter')
    return key.onSurface && selected.length === 1 ? () => runDefault(selected[0]) : null;
  if (key.key === 'ContextMenu' || (key.key === 'F10' && key.shiftKey)) return openMenuByKey;
  return null;
}

// A key waiting its turn goes into the rename box an earlier key opened, or acts as given.
function queuedKey(key) {
  const box = renameBox();
  if (box) return typeIntoBox(box, key);
  return keyAction(key)?.();
}

// Keys never held back: the modifiers alone, and Tab, which moves the focus.
const passing = new Set(['Shift', 'Control', 'Alt', 'Meta', 'Tab']);

export function designerKey(event) {
  if (event.key === 'Escape') {
    const open = document.querySelector('.menu, .about-box');
    if (open) {
      event.preventDefault();
      closeMenus();
      document.querySelector('.about-box')?.remove();
      return;
    }
  }
  const state = current();
  const ctrl = event.ctrlKey || event.metaKey;
  if (!state || state.dialog || event.defaultPrevented) return;
  // Ctrl+S saves from anywhere, a text box too, as the Save button does.
  if (ctrl && event.key.toLowerCase() === 's') {
    event.preventDefault();
    inTurn(() => save(current()));
    return;
  }
  if (typingInto(event.target) || passing.has(event.key)) return;
  if (queued > 0 || actionsPending()) {
    const {key, code, ctrlKey, metaKey, shiftKey, altKey} = event;
    if (key === 'Enter' && !onSurface(event)) return;
    event.preventDefault();
    inTurn(
        () => queuedKey(
            {key, code, ctrlKey, metaKey, shiftKey, altKey, onSurface: onSurface(event)}));
    return;
  }
  const run = keyAction({
    key: event.key,
    ctrlKey: event.ctrlKey,
    metaKey: event.metaKey,
    shiftKey: event.shiftKey,
    altKey: event.altKey,
    onSurface: onSurface(event)
  });
  if (!run) return;
  event.preventDefault();
  inTurn(run);
}

// host/web/keys.js: the designer's keys. They act on what a person last clicked, wherever the
// focus fell, but never on keys typed into a text box, a list or a menu.
import {cutSelection, copySelection, duplicateSelection, pasteClipboard} from './clipboard.js';
import {closeMenus} from './menus.js';
import {save} from './saving.js';
import {select, selectedNames} from './selection.js';
import {say} from './status.js';
import {act, actionsAnswered, current} from './store.js';
import {moveSelection, gridStep, openContextMenu, revealComponent, startRename} from './surface.js';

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
// stand.
let turn = Promise.resolve();

function inTurn(run) {
  turn = turn.then(actionsAnswered).then(run).catch((error) => say(error.message, true));
}

function openMenuByKey() {
  const name = selectedNames().at(-1);
  const node = name && revealComponent(name);
  if (!node) return;
  const box = node.getBoundingClientRect();
  openContextMenu(name, box.left + box.width / 2, box.bottom);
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
  if (typingInto(event.target)) return;
  const letter = event.key.length === 1 ? event.key.toLowerCase() : '';
  let run = null;
  if (ctrl && letter === 'z' && event.shiftKey)
    run = () => act('redo', {});
  else if (ctrl && commands[letter])
    run = commands[letter];
  else if (directions[event.key] && ctrl) {
    const step = event.shiftKey ? gridStep : 1;
    const [dx, dy] = directions[event.key];
    run = () => moveSelection(dx * step, dy * step);
  } else if (directions[event.key] && !event.altKey) {
    run = () => {
      const name = nearest(directions[event.key]);
      if (name) select([name]);
    };
  } else if (event.key === 'Delete' && selectedNames().length) {
    run = () => act('delete', {components: selectedNames()});
  } else if (event.key === 'Escape') {
    run = () => select([]);
  } else if (event.key === 'F2' && selectedNames().length === 1) {
    run = () => startRename(selectedNames()[0]);
  } else if (event.key === 'Enter' && selectedNames().length === 1) {
    run = () => act('default', {component: selectedNames()[0]});
  } else if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) {
    run = openMenuByKey;
  }
  if (!run) return;
  event.preventDefault();
  inTurn(run);
}

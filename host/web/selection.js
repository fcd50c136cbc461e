// host/web/selection.js: the tab's own selection: the components a person selected, in the order
// selected; none selects the form. The server keeps each tab's selection under the tab's name,
// so that it outlasts a reload, and is told of every change; the page draws what it answers.
import {act} from './store.js';

let names = [];
let chosen = new Set();

export function selectedNames() {
  return names;
}

export function isSelected(name) {
  return chosen.has(name);
}

function keep(next) {
  chosen = new Set(next);
  names = [...chosen];
}

export function select(next) {
  keep(next);
  return act('select', names.length ? {names} : {name: ''});
}

// Shift+click or Ctrl+click: adds a component, or takes it out.
export function toggle(name) {
  return select(isSelected(name) ? names.filter((n) => n !== name) : [...names, name]);
}

// The server changes the selection with the form too: a component added or pasted becomes the
// selection, a renamed one keeps its place, a deleted one drops out.
export function prune(state) {
  keep(state.selection || []);
}

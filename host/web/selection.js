// host/web/selection.js: the tab's own selection: the components a person selected, in the order
// selected; none selects the form. Each tab has its own, kept across a reload of the tab; a name
// the form no longer holds drops out. The server is told which one the inspector shows.
import {act} from './store.js';

const key = 'kivo-selection';
let names = JSON.parse(sessionStorage.getItem(key) || '[]');

export function selectedNames() {
  return names;
}

export function isSelected(name) {
  return names.includes(name);
}

// The one component the inspector shows, or '' for none (the form, or several components).
export function inspected() {
  return names.length === 1 ? names[0] : '';
}

function keep(next) {
  names = [...new Set(next)];
  sessionStorage.setItem(key, JSON.stringify(names));
}

export function select(next) {
  keep(next);
  return act('select', {name: inspected()});
}

// Shift+click or Ctrl+click: adds a component, or takes it out.
export function toggle(name) {
  return select(isSelected(name) ? names.filter((n) => n !== name) : [...names, name]);
}

// Drops the names the state's form no longer holds; renamed ones follow their component when
// the server says so through the inspected name.
export function prune(state) {
  const held = new Set((state.components || []).map((c) => c.name));
  if (state.selected && !names.includes(state.selected) && names.length <= 1)
    keep([state.selected]);
  else
    keep(names.filter((n) => held.has(n)));
}

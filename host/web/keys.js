// host/web/keys.js: the designer's keys. They act on what a person last clicked, wherever the
// focus fell, but never on keys typed into a text box, a list or a menu.
import {selectedNames} from './selection.js';
import {act, current} from './store.js';

function typingInto(target) {
  return !!target?.closest?.('input, select, textarea, .menu, .about-box, #dialog-layer');
}

async function deleteSelection() {
  for (const name of selectedNames()) await act('delete', {name});
}

export function designerKey(event) {
  const state = current();
  if (!state || state.dialog || event.defaultPrevented || typingInto(event.target)) return;
  if (event.key === 'Delete') {
    event.preventDefault();
    deleteSelection();
  }
}

// host/web/dropped.js: what a property's editor dropped of the value last typed (binding entries
// that are not an address and a port), shown under that property's row in the inspector until
// the next design action.
import {el} from './dom.js';

let note = null;

// Keeps the note of a design action's reply ({components, property, lines}), or none.
export function noteDropped(dropped) {
  note = dropped || null;
}

export function drawDropped(state) {
  if (!note || !note.components.includes(state.selected)) return;
  const row = document.querySelector(`#inspector tr[data-property="${CSS.escape(note.property)}"]`);
  const cell = row?.querySelector('td');
  if (cell) cell.append(el('div', {class: 'dropped', role: 'note', text: note.lines.join('\n')}));
}

// host/web/inspector.js: the object inspector: the inspected component's properties, typed
// through their property editors, with a `...` button where an editor offers a dialog. An edit
// belongs to the component and property it was started on: while a value is half typed the
// inspector is not redrawn under it, and the value goes to that component or is refused.
import {el} from './dom.js';
import {act} from './store.js';

let waiting = null;  // the state to draw once the edit under way ends

// The inspector's text box that holds a value typed but not yet committed, or null.
function editUnderWay() {
  const active = document.activeElement;
  if (!active?.closest?.('#inspector') || active.tagName !== 'INPUT') return null;
  return active.value !== active.dataset.shown ? active : null;
}

function commit(component, property, value, node) {
  node.dataset.shown = value;  // sent: no longer under way
  act('set', {component, property, value});
}

function valueCell(row, component) {
  const cell = el('td', {class: 'value'});
  if (Array.isArray(row.values) && row.values.length) {
    const select = el('select', {'aria-label': row.name});
    for (const value of row.values) select.append(el('option', {value, text: value}));
    select.value = row.value;
    select.disabled = !!row.readOnly;
    select.onchange = () => commit(component, row.name, select.value, select);
    cell.append(select);
  } else {
    const input = el('input', {type: 'text', 'aria-label': row.name, spellcheck: 'false'});
    input.value = row.value ?? '';
    input.dataset.shown = input.value;
    input.readOnly = !!row.readOnly;
    const send = () => {
      if (input.value !== input.dataset.shown) commit(component, row.name, input.value, input);
    };
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') send();
      if (event.key === 'Escape') {
        input.value = input.dataset.shown;
        if (waiting) drawInspector(waiting);
      }
    });
    input.addEventListener('change', send);
    // Leaving a box without a change draws what came meanwhile.
    input.addEventListener('blur', () => setTimeout(() => {
                                     if (waiting && !editUnderWay()) drawInspector(waiting);
                                   }));
    cell.append(input);
  }
  if (row.dialog) {
    const more = el('button', {
      type: 'button',
      class: 'more',
      title: `Edit ${row.name}`,
      'aria-label': `Edit ${row.name}`,
      text: '...'
    });
    more.onclick = () => act('edit', {component, property: row.name});
    cell.append(more);
  }
  return cell;
}

export function drawInspector(state) {
  if (editUnderWay()) {
    waiting = state;
    return;
  }
  waiting = null;
  const box = document.getElementById('inspector');
  // One component, or the form when none is selected.
  const component = state.selection?.length > 1 ? '' : state.selected || state.form?.name;
  // The row that had the focus keeps it across the redraw, when it is the same component's.
  const active = document.activeElement;
  const focusedRow = active?.closest?.('#inspector tr[data-property]')?.dataset.property;
  const sameComponent = box.dataset.component === component;
  box.dataset.component = component;
  const heading = el('div', {class: 'inspector-title', text: component || '(nothing selected)'});
  const table = el('table', {class: 'properties'});
  for (const row of state.inspector || [])
    table.append(el(
        'tr', {'data-property': row.name}, el('th', {text: row.name}), valueCell(row, component)));
  box.replaceChildren(heading, table);
  if (focusedRow && sameComponent)
    table.querySelector(`tr[data-property="${CSS.escape(focusedRow)}"] :is(input, select)`)
        ?.focus();
}

// host/web/inspector.js: the object inspector: the selected component's properties, typed
// through their property editors, with a `...` button where an editor offers a dialog.
import {el} from './dom.js';
import {act, current} from './store.js';

export function drawInspector(state) {
  const box = document.getElementById('inspector');
  const heading =
      el('div', {class: 'inspector-title', text: state.selected || '(nothing selected)'});
  const table = el('table', {class: 'properties'});
  for (const row of state.inspector || []) {
    const cell = el('td', {class: 'value'});
    if (Array.isArray(row.values) && row.values.length) {
      const select = el('select', {'aria-label': row.name});
      for (const value of row.values) select.append(el('option', {value, text: value}));
      select.value = row.value;
      select.disabled = !!row.readOnly;
      select.onchange = () =>
          act('set', {component: current().selected, property: row.name, value: select.value});
      cell.append(select);
    } else {
      const input = el('input', {type: 'text', 'aria-label': row.name, spellcheck: 'false'});
      input.value = row.value ?? '';
      input.readOnly = !!row.readOnly;
      const commit = () => {
        if (input.value !== (row.value ?? ''))
          act('set', {component: current().selected, property: row.name, value: input.value});
      };
      input.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') commit();
        if (event.key === 'Escape') input.value = row.value ?? '';
      });
      input.addEventListener('change', commit);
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
      more.onclick = () => act('edit', {component: current().selected, property: row.name});
      cell.append(more);
    }
    table.append(el('tr', {'data-property': row.name}, el('th', {text: row.name}), cell));
  }
  box.replaceChildren(heading, table);
}

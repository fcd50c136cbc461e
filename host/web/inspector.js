// host/web/inspector.js: the object inspector: the selection's properties and events on two
// pages, typed through their property editors, with a `...` button where an editor offers a
// dialog, a drop-down for a reference or an event, values off their default in bold, a filter by
// name, the row's type under the grid and the Uses view. An edit belongs to the components and
// property it was started on: while a value is half typed the inspector is not redrawn under it,
// and the value goes to those components or is refused; a refused value stays in its box, marked,
// with the reason under it, to be mended. Up and Down move between rows, Ctrl+Enter opens a
// value's dialog, Alt+Down or F4 drops its list down.
import {showHandler} from './code.js';
import {el} from './dom.js';
import {dropList} from './droplist.js';
import {dividerGrip} from './splitters.js';
import {refusal} from './status.js';
import {act, current} from './store.js';
import {usesView} from './uses.js';

let waiting = null;  // the state to draw once the edit under way ends
let page = 'properties';
let filter = '';
let drawnFrom = '';  // what the inspector was last drawn from: the same again draws nothing
// The value last refused: {key (the components), property, value, message}, or null.
let refused = null;

// The inspector's text box that holds a value typed but not yet committed, or null.
function editUnderWay() {
  const active = document.activeElement;
  if (!active?.closest?.('#inspector .properties') || active.tagName !== 'INPUT') return null;
  return active.value !== active.dataset.shown ? active : null;
}

// The components the inspector shows: the selection, else the one inspected.
function inspectedNames(state) {
  if (state.selection?.length) return state.selection;
  const one = state.selected || state.form?.name;
  return one ? [one] : [];
}

async function commit(components, property, value, node) {
  node.dataset.shown = value;  // sent: no longer under way
  drawnFrom = '';              // the answer is drawn even if it refuses the value
  refused = null;
  if (await act('set', {components, property, value})) return;
  refused = {key: components.join(','), property, value, message: refusal()};
  drawnFrom = '';
  drawInspector(current());
}

// The value refused for that row of these components, or null.
function refusedFor(row, components) {
  return refused?.property === row.name && refused.key === components.join(',') ? refused : null;
}

// A drop-down's options: for a reference "(none)" first, the value as it stands when the list
// lacks it (a component the form lacks), and an empty line while the selected values differ.
function pickList(row, components) {
  const select = el('select', {'aria-label': row.name});
  if (row.differs) select.append(el('option', {value: '', text: '', hidden: ''}));
  if (row.kind === 'reference') select.append(el('option', {value: '', text: '(none)'}));
  const values = [...(row.values || [])];
  if (row.value && !values.includes(row.value)) values.unshift(row.value);
  for (const value of values) select.append(el('option', {value, text: value}));
  select.value = row.value;
  if (row.differs) select.selectedIndex = 0;
  select.disabled = !!row.readOnly;
  select.onchange = () => commit(components, row.name, select.value, select);
  return select;
}

// An event's box: a handler's name typed, or one of the form's handlers of its type picked from
// the list; Enter on an empty box names the default handler, as a double click on the row does.
function textBox(row, components) {
  const input = el('input', {type: 'text', 'aria-label': row.name, spellcheck: 'false'});
  input.value = row.value ?? '';
  input.dataset.shown = input.value;
  input.readOnly = !!row.readOnly;
  const mended = refusedFor(row, components);
  if (mended) {
    input.value = mended.value;
    input.classList.add('refused');
    input.setAttribute('aria-invalid', 'true');
  }
  const nodes = [input];
  if (row.kind === 'event' && row.values?.length) {
    const list = el('datalist', {id: `handlers-${row.name}`});
    for (const value of row.values) list.append(el('option', {value}));
    input.setAttribute('list', list.id);
    nodes.push(list);
  }
  const send = () => {
    if (input.value !== input.dataset.shown) commit(components, row.name, input.value, input);
  };
  input.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && row.kind === 'event' && !input.value && !input.dataset.shown)
      act('handler', {components, property: row.name});
    else if (event.key === 'Enter')
      send();
    if (event.key === 'Escape') {
      input.value = input.dataset.shown;
      if (refusedFor(row, components)) {
        refused = null;
        drawnFrom = '';
        drawInspector(waiting || current());
      } else if (waiting) {
        drawInspector(waiting);
      }
    }
  });
  input.addEventListener('change', send);
  // Leaving a box without a change draws what came meanwhile.
  input.addEventListener('blur', () => setTimeout(() => {
                                   if (waiting && !editUnderWay()) drawInspector(waiting);
                                 }));
  return nodes;
}

function valueCell(row, components) {
  const picked = row.kind === 'reference' || (row.kind === 'list' && row.values?.length);
  const line = el('div', {class: 'value-line'});
  const cell = el('td', {class: 'value'}, line);
  const boxes = picked ? [pickList(row, components)] : textBox(row, components);
  rowKeys(boxes[0], row, components);
  line.append(...boxes);
  if (row.dialog) {
    const more = el('button', {
      type: 'button',
      class: 'more',
      title: `Edit ${row.name}`,
      'aria-label': `Edit ${row.name}`,
      text: '...'
    });
    more.onclick = () => act('edit', {component: components[0], property: row.name});
    line.append(more);
  }
  const mended = refusedFor(row, components);
  if (mended?.message)
    cell.append(el('div', {class: 'refused-note', role: 'alert', text: mended.message}));
  return cell;
}

// A row's values as its list drops them down: a reference's "(none)" first.
function listItems(row, box) {
  if (box.tagName === 'SELECT')
    return [...box.options].filter((o) => !o.hidden).map((o) => ({value: o.value, label: o.text}));
  return (row.values || []).map((value) => ({value, label: value}));
}

// The keys of a row's box: Up and Down go to the row above or below (a value typed is committed
// as the box is left), Ctrl+Enter opens the dialog, Alt+Down or F4 drops the list down.
function rowKeys(box, row, components) {
  box.addEventListener('keydown', (event) => {
    const vertical = event.key === 'ArrowUp' || event.key === 'ArrowDown';
    if (vertical && !event.altKey && !event.ctrlKey && !event.shiftKey) {
      event.preventDefault();
      const tr = box.closest('tr');
      const next = event.key === 'ArrowUp' ? tr.previousElementSibling : tr.nextElementSibling;
      next?.querySelector('input, select')?.focus();
    } else if (event.key === 'Enter' && (event.ctrlKey || event.metaKey) && row.dialog) {
      event.preventDefault();
      act('edit', {component: components[0], property: row.name});
    } else if (
        (event.key === 'F4' || (event.altKey && event.key === 'ArrowDown')) && !row.readOnly) {
      event.preventDefault();
      const items = listItems(row, box);
      if (!items.length) return;
      dropList(box, items, box.value, (value) => {
        box.value = value;
        commit(components, row.name, value, box);
      });
    }
  });
}

function describe(row) {
  return row ? `${row.name}: ${row.type}` : '';
}

function rowNode(row, components, description) {
  const tr =
      el('tr', {'data-property': row.name, class: row.isDefault === false ? 'changed' : ''},
         el('th', {title: row.name}, el('span', {text: row.name}), dividerGrip()),
         valueCell(row, components));
  tr.addEventListener('focusin', () => {
    description.textContent = describe(row);
  });
  if (row.kind === 'event')
    tr.addEventListener('dblclick', () => {
      if (!row.value) act('handler', {components, property: row.name});
      else showHandler(row.value);
    });
  return tr;
}

function pageTabs(state) {
  const tabs = el('div', {class: 'inspector-tabs', role: 'tablist'});
  for (const [name, caption] of [['properties', 'Properties'], ['events', 'Events']]) {
    const tab = el('button', {
      type: 'button',
      role: 'tab',
      class: name === page ? 'tab active' : 'tab',
      'aria-selected': String(name === page),
      text: caption
    });
    tab.onclick = () => {
      page = name;
      drawInspector(state);
    };
    tabs.append(tab);
  }
  return tabs;
}

function rowsTable(state, description) {
  const components = inspectedNames(state);
  const table = el('table', {class: 'properties'});
  const wanted = filter.toLowerCase();
  for (const row of state.inspector || []) {
    if ((row.page || 'properties') !== page) continue;
    if (wanted && !row.name.toLowerCase().includes(wanted)) continue;
    table.append(rowNode(row, components, description));
  }
  return table;
}

function heading(state) {
  const names = inspectedNames(state);
  const text =
      names.length > 1 ? `${names.length} components selected` : names[0] || '(nothing selected)';
  return el('div', {class: 'inspector-title', text});
}

export function drawInspector(state) {
  if (editUnderWay()) {
    waiting = state;
    return;
  }
  waiting = null;
  const box = document.getElementById('inspector');
  const key = inspectedNames(state).join(',');
  if (refused && refused.key !== key) refused = null;
  const from = JSON.stringify([key, page, state.inspector, state.uses]);
  if (from === drawnFrom) return;
  drawnFrom = from;
  // The row that had the focus keeps it across the redraw, when it is the same selection's, and
  // a text box its selection while its value is the same.
  const active = document.activeElement;
  const focusedRow = active?.closest?.('#inspector tr[data-property]')?.dataset.property;
  const typed = active?.tagName === 'INPUT' ?
      {value: active.value, from: active.selectionStart, to: active.selectionEnd} :
      null;
  const sameSelection = box.dataset.component === key;
  box.dataset.component = key;
  const description = el('div', {class: 'inspector-description', 'aria-live': 'polite'});
  let table = rowsTable(state, description);
  const search = el('input', {
    type: 'search',
    class: 'inspector-filter',
    'aria-label': 'Filter by name',
    placeholder: 'Filter by name',
    spellcheck: 'false'
  });
  search.value = filter;
  search.addEventListener('input', () => {
    filter = search.value;
    const next = rowsTable(state, description);
    table.replaceWith(next);
    table = next;
  });
  box.replaceChildren(heading(state), pageTabs(state), search, table, description, usesView(state));
  const focused = focusedRow && sameSelection &&
      table.querySelector(`tr[data-property="${CSS.escape(focusedRow)}"] :is(input, select)`);
  if (focused) {
    focused.focus();
    if (typed && focused.tagName === 'INPUT' && focused.value === typed.value)
      focused.setSelectionRange(typed.from, typed.to);
  }
  if (active?.classList?.contains('inspector-filter')) search.focus();
}

// Brings the Events page to the front with that event's row focused, its filter cleared where
// it hides the row.
export function focusEvent(name) {
  page = 'events';
  if (!name.toLowerCase().includes(filter.toLowerCase())) filter = '';
  drawnFrom = '';
  drawInspector(current());
  document.querySelector(`#inspector tr[data-property="${CSS.escape(name)}"] :is(input, select)`)
      ?.focus();
}

// host/web/structure.js: the structure view: the form and its components as a tree, which
// selects what a person clicks in it and marks what is selected on the surface; a filter box over
// it keeps only the components whose name or class holds the text typed. It keeps one row a
// component shown, keyed by name, and a redraw touches only the rows that changed.
import {el} from './dom.js';
import {isSelected, select, toggle} from './selection.js';
import {current} from './store.js';

let filterText = '';
const rows = new Map();  // name -> {node, caption, selected}
let formRow = null;

function item(onPick, extra = {}) {
  const node = el('div', {
    class: `structure-item${extra['data-name'] ? ' child' : ''}`,
    role: 'treeitem',
    'aria-selected': 'false',
    ...extra
  });
  node.addEventListener('click', onPick);
  return {node, caption: '', selected: false};
}

function update(row, caption, selected) {
  if (row.caption !== caption) row.node.textContent = caption;
  if (row.selected !== selected) {
    row.node.classList.toggle('selected', selected);
    row.node.setAttribute('aria-selected', String(selected));
  }
  Object.assign(row, {caption, selected});
}

function componentRow(name) {
  return item((event) => {
    if (event.shiftKey || event.ctrlKey)
      toggle(name);
    else
      select([name]);
  }, {'data-name': name});
}

// Builds the view once: its filter box and the tree under it.
export function buildStructure() {
  const filter = el('input', {
    type: 'search',
    class: 'structure-filter',
    placeholder: 'Filter',
    'aria-label': 'Filter the structure',
    spellcheck: 'false'
  });
  filter.addEventListener('input', () => {
    filterText = filter.value.trim().toLowerCase();
    if (current()) drawStructure(current());
  });
  document.getElementById('structure')
      .replaceChildren(filter, el('div', {class: 'structure-tree', role: 'tree'}));
}

export function drawStructure(state) {
  const form = state.form || {};
  const tree = document.querySelector('#structure .structure-tree');
  if (!formRow) {
    formRow = item(() => select([]), {'data-form': 'yes'});
    tree.prepend(formRow.node);
  }
  update(formRow, `${form.name ?? ''}: ${form.class ?? ''}`, !(state.selection || []).length);
  const shown = (state.components || [])
                    .filter((c) => !filterText ||
                                `${c.name}\n${c.class}`.toLowerCase().includes(filterText));
  const wanted = new Set(shown.map((c) => c.name));
  for (const [name, row] of rows) {
    if (wanted.has(name)) continue;
    row.node.remove();
    rows.delete(name);
  }
  let next = formRow.node.nextElementSibling;
  for (const c of shown) {
    let row = rows.get(c.name);
    if (!row) {
      row = componentRow(c.name);
      rows.set(c.name, row);
    }
    update(row, `${c.name}: ${c.class}`, isSelected(c.name));
    if (row.node === next)
      next = next.nextElementSibling;
    else
      tree.insertBefore(row.node, next);
  }
}

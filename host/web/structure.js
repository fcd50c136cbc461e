// host/web/structure.js: the structure view: the form and its components as a tree, which
// selects what a person clicks in it and marks what is selected on the surface; a filter box over
// it keeps only the components whose name or class holds the text typed.
import {el} from './dom.js';
import {isSelected, select, toggle} from './selection.js';
import {current} from './store.js';

let filterText = '';

function item(caption, selected, onPick, extra = {}) {
  const node = el('div', {
    class: `structure-item${selected ? ' selected' : ''}${extra['data-name'] ? ' child' : ''}`,
    role: 'treeitem',
    'aria-selected': String(selected),
    ...extra
  });
  node.textContent = caption;
  node.addEventListener('click', onPick);
  return node;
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
  const rows = [item(`${form.name ?? ''}: ${form.class ?? ''}`, !(state.selection || []).length,
                     () => select([]), {'data-form': 'yes'})];
  for (const c of state.components || []) {
    if (filterText && !`${c.name}\n${c.class}`.toLowerCase().includes(filterText)) continue;
    rows.push(item(`${c.name}: ${c.class}`, isSelected(c.name), (event) => {
      if (event.shiftKey || event.ctrlKey)
        toggle(c.name);
      else
        select([c.name]);
    }, {'data-name': c.name}));
  }
  tree.replaceChildren(...rows);
}

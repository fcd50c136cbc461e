// host/web/structure.js: the structure view: the form and its components as a tree, which
// selects what a person clicks in it and marks what is selected on the surface; a filter box over
// it keeps only the components whose name or class holds the text typed. Only the rows in view
// are in the page (a row list); the components shown are worked out again only when the
// components or the filter change, and a redraw touches only the rows that changed.
import {el} from './dom.js';
import {RowList} from './rowlist.js';
import {isSelected, select, toggle} from './selection.js';
import {current} from './store.js';

const rowHeight = 18;
let filterText = '';
let formRow = null;
let list = null;
let shownFrom = {components: null, filterText: ''};  // what `list` was last given

function item(onPick, extra = {}) {
  const node = el('div', {
    class: `structure-item${extra['data-name'] ? ' child' : ''}`,
    role: 'treeitem',
    'aria-selected': 'false',
    ...extra
  });
  node.addEventListener('click', onPick);
  return node;
}

function update(node, caption, selected) {
  if (node.textContent !== caption) node.textContent = caption;
  if (node.classList.contains('selected') !== selected) {
    node.classList.toggle('selected', selected);
    node.setAttribute('aria-selected', String(selected));
  }
}

const componentRows = {
  key: (c) => c.name,
  build: (c) => item((event) => {
    if (event.shiftKey || event.ctrlKey)
      toggle(c.name);
    else
      select([c.name]);
  }, {'data-name': c.name}),
  update: (node, c) => update(node, `${c.name}: ${c.class}`, isSelected(c.name)),
};

// Builds the view once: its filter box, the form's row and the rows of the components under it.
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
  formRow = item(() => select([]), {'data-form': 'yes'});
  const tree = el('div', {class: 'structure-tree', role: 'tree'}, formRow);
  document.getElementById('structure').replaceChildren(filter, tree);
  list = new RowList(tree, tree, rowHeight, componentRows);
}

function shownComponents(components) {
  if (!filterText) return components;
  return components.filter((c) => `${c.name}\n${c.class}`.toLowerCase().includes(filterText));
}

export function drawStructure(state) {
  const form = state.form || {};
  update(formRow, `${form.name ?? ''}: ${form.class ?? ''}`, !(state.selection || []).length);
  const components = state.components || [];
  if (shownFrom.components === components && shownFrom.filterText === filterText) {
    list.draw();
    return;
  }
  shownFrom = {components, filterText};
  list.show(shownComponents(components));
}

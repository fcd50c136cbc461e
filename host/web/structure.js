// host/web/structure.js: the structure view: the form and its components as a tree, which
// selects what a person clicks in it and marks what is selected on the surface; a filter box over
// it keeps only the components whose name or class holds the text typed. Only the rows in view
// are in the page (a row list); the components shown are worked out again only when the
// components or the filter change, and a redraw touches only the rows that changed. The tree is
// one stop of the tab order: the arrow keys move its cursor row and select it (Shift: the range
// from where the range started), Left and Right collapse and expand the cursor row, Enter runs a
// component's default action.
import {runDefault} from './defaultaction.js';
import {el} from './dom.js';
import {RowList} from './rowlist.js';
import {isSelected, select, selectedNames, toggle} from './selection.js';
import {current} from './store.js';
import {allRows, isCollapsed, setCollapsed, treeRows, treeVersion} from './tree.js';

const rowHeight = 18;
let filterText = '';
let formRow = null;
let list = null;
let shownFrom = {};  // what `list` was last given
// The cursor row and the row a range starts from, by index in the shown components (-1: the
// form's row).
let cursor = -1;
let anchor = -1;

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

function nameAt(index) {
  return list.items[index]?.name;
}

// Selects the range from the anchor to that row, or the row alone; the form's row selects the
// form.
function selectTo(index, range) {
  cursor = index;
  if (!range) anchor = index;
  markCursor();
  if (index < 0 && !range) return select([]);
  const [from, to] = [Math.max(0, Math.min(anchor, index)), Math.max(anchor, index)];
  return select(list.items.slice(from, to + 1).map((c) => c.name));
}

function markCursor() {
  const name = nameAt(cursor);
  for (const node of document.querySelectorAll('#structure .structure-item.cursor'))
    if (node.dataset.name !== name || cursor < 0) node.classList.remove('cursor');
  (cursor < 0 ? formRow : list.drawn.get(name))?.classList.add('cursor');
}

function pickRow(event, index) {
  if (event.ctrlKey || event.metaKey) {
    cursor = anchor = index;
    markCursor();
    return toggle(nameAt(index));
  }
  return selectTo(index, event.shiftKey);
}

// Scrolls the tree so that the cursor row is in view whole.
function revealCursor(tree) {
  const top = cursor < 0 ? 0 : list.box.offsetTop + cursor * rowHeight;
  if (top < tree.scrollTop)
    tree.scrollTop = top;
  else if (top + rowHeight > tree.scrollTop + tree.clientHeight)
    tree.scrollTop = top + rowHeight - tree.clientHeight;
}

function treeKey(event, tree) {
  const last = list.items.length - 1;
  const page = Math.max(1, Math.floor(tree.clientHeight / rowHeight) - 1);
  const moves = {
    ArrowDown: cursor + 1,
    ArrowUp: cursor - 1,
    Home: -1,
    End: last,
    PageDown: cursor + page,
    PageUp: cursor - page
  };
  if (event.key in moves && !event.ctrlKey && !event.altKey && !event.metaKey) {
    event.preventDefault();
    selectTo(Math.max(-1, Math.min(last, moves[event.key])), event.shiftKey);
    revealCursor(tree);
  } else if ((event.key === 'ArrowLeft' || event.key === 'ArrowRight') && cursor >= 0) {
    event.preventDefault();
    setCollapsed(nameAt(cursor), event.key === 'ArrowLeft');
    drawStructure(current());
  } else if (event.key === 'Enter' && cursor >= 0) {
    event.preventDefault();
    runDefault(nameAt(cursor));
  }
}

const componentRows = {
  key: (c) => c.name,
  build: (c) => {
    const node = item(
        (event) => pickRow(event, list.items.findIndex((x) => x.name === c.name)),
        {'data-name': c.name});
    const twisty = el('span', {class: 'twisty', 'aria-hidden': 'true'});
    twisty.addEventListener('click', (event) => {
      event.stopPropagation();
      setCollapsed(c.name, !isCollapsed(c.name));
      drawStructure(current());
    });
    node.append(twisty, el('span', {class: 'structure-label'}));
    node.addEventListener('dblclick', () => runDefault(c.name));
    return node;
  },
  update: (node, c) => {
    update(node.lastChild, `${c.name}: ${c.class}`, false);
    const selected = isSelected(c.name);
    if (node.classList.contains('selected') !== selected) {
      node.classList.toggle('selected', selected);
      node.setAttribute('aria-selected', String(selected));
    }
    node.style.paddingLeft = `${8 + 14 * ((filterText ? 1 : c.depth ?? 1) - 1)}px`;
    node.dataset.depth = String(c.depth ?? 1);
    node.firstChild.dataset.open =
        !filterText && c.hasChildren ? String(!isCollapsed(c.name)) : 'none';
    if (c.hasChildren)
      node.setAttribute('aria-expanded', String(!isCollapsed(c.name)));
    else
      node.removeAttribute('aria-expanded');
    node.classList.toggle('cursor', nameAt(cursor) === c.name);
  },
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
  formRow = item((event) => pickRow(event, -1), {'data-form': 'yes'});
  const tree =
      el('div', {class: 'structure-tree', role: 'tree', tabindex: '0', 'aria-label': 'Components'},
         formRow);
  tree.addEventListener('keydown', (event) => treeKey(event, tree));
  tree.addEventListener('mousedown', (event) => {
    if (event.shiftKey) event.preventDefault();  // no text selected by a Shift+click
  });
  document.getElementById('structure').replaceChildren(filter, tree);
  list = new RowList(tree, tree, rowHeight, componentRows);
}

function shownComponents(state) {
  if (!filterText) return treeRows(state);
  return allRows(state).filter((c) => `${c.name}\n${c.class}`.toLowerCase().includes(filterText));
}

export function drawStructure(state) {
  const form = state.form || {};
  update(formRow, `${form.name ?? ''}: ${form.class ?? ''}`, !(state.selection || []).length);
  const cursorName = nameAt(cursor);
  const from =
      {components: state.components, objects: state.objects, filterText, tree: treeVersion()};
  if (Object.keys(from).every((key) => shownFrom[key] === from[key])) {
    list.draw();
    return;
  }
  shownFrom = from;
  list.show(shownComponents(state));
  // The cursor stays on its component, or goes to the last selected one.
  const keep = list.items.findIndex((c) => c.name === (cursorName || selectedNames().at(-1)));
  cursor = anchor = keep;
  markCursor();
}

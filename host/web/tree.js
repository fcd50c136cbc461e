// host/web/tree.js: the form's objects as the structure view's tree: each object under its parent
// at its depth, in the file's order, and the rows a person collapsed hiding what is under them.
// A form without a tree of its own (the demo form) shows its components, all on the form.

const collapsed = new Set();  // names of the objects whose children are hidden
let version = 0;  // moves at each collapse or expand, so that the view knows to show again

export function treeVersion() {
  return version;
}

export function isCollapsed(name) {
  return collapsed.has(name);
}

export function setCollapsed(name, hide) {
  if (collapsed.has(name) === hide) return;
  if (hide)
    collapsed.add(name);
  else
    collapsed.delete(name);
  version++;
}

// The rows shown: {name, class, depth, parent, hasChildren}, those under a collapsed row left
// out.
export function treeRows(state) {
  const objects = state.objects;
  if (!objects?.length)
    return (state.components || []).map((c) => ({...c, depth: 1, hasChildren: false}));
  const rows = [];
  let hiddenBelow = 0;  // rows deeper than this are under a collapsed one; 0: none
  for (let i = 0; i < objects.length; i++) {
    const o = objects[i];
    if (hiddenBelow && o.depth > hiddenBelow) continue;
    hiddenBelow = 0;
    const hasChildren = objects[i + 1]?.depth > o.depth;
    rows.push({name: o.name, class: o.class, depth: o.depth, parent: o.parent, hasChildren});
    if (hasChildren && collapsed.has(o.name)) hiddenBelow = o.depth;
  }
  return rows;
}

// Every object of the form (or its components), for a filter to pick from.
export function allRows(state) {
  return state.objects?.length ? state.objects : state.components ?? [];
}

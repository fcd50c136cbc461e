// host/web/formcontrols.js: the form's visual controls on the design surface, each a node nested
// in its parent's at its laid-out bounds, in the file's order (later on top); a parent clips its
// children, a scroll box and the form scroll them. Only a page control's active page is shown.
// The nodes are made again only when the form's objects change; a selection only marks them.
import {el} from './dom.js';
import {controlContent, family, fontStyle} from './families.js';
import {isPage, isVisual, layOut} from './layout.js';

let drawnFrom = null;    // the objects the nodes were made from
let nodes = new Map();   // name -> node
let bounds = new Map();  // name -> laid-out rectangle in the form's client pixels

// The form's size as the file stores it: its client size (`inner`), else its outer one.
export function clientSize(state) {
  const look = state.form?.look || {};
  return {
    width: look.clientWidth ?? state.form?.width ?? 480,
    height: look.clientHeight ?? state.form?.height ?? 300,
    inner: look.clientWidth !== undefined && look.clientHeight !== undefined
  };
}

export function controlBounds(name) {
  return bounds.get(name) ?? null;
}

export function controlNode(name) {
  return nodes.get(name) ?? null;
}

// The objects drawn as controls: visual ones of classes the package does not bind.
export function isControl(object) {
  return isVisual(object) && !object.bound;
}

function controlNodeFor(object, rect, parentRect, pages, onPress) {
  const node =
      el('div', {
        class: `control family-${family(object)}`,
        'data-name': object.name,
        title: `${object.name}: ${object.class}`,
        style: {
          left: `${rect.left - parentRect.left}px`,
          top: `${rect.top - parentRect.top}px`,
          width: `${rect.width}px`,
          height: `${rect.height}px`,
          ...fontStyle(object.font),
        }
      },
         ...controlContent(object, pages));
  if (object.bevelOuter === 'bvNone') node.classList.add('flat');
  node.addEventListener('mousedown', (event) => onPress(event, object));
  return node;
}

// Makes the controls' nodes in `layer` anew when the objects changed.
export function drawControls(layer, state, onPress) {
  const objects = state.objects || [];
  if (objects === drawnFrom) return;
  drawnFrom = objects;
  const {width, height} = clientSize(state);
  bounds = layOut(objects, width, height);
  nodes = new Map();
  const byName = new Map(objects.map((o) => [o.name, o]));
  const pagesOf = new Map();
  for (const o of objects)
    if (isPage(o)) pagesOf.set(o.parent, [...(pagesOf.get(o.parent) || []), o]);
  const root = {left: 0, top: 0};
  layer.replaceChildren();
  for (const o of objects) {
    if (!isControl(o) || !bounds.has(o.name)) continue;
    const parent = byName.get(o.parent);
    const parentNode = parent ? nodes.get(parent.name) : layer;
    if (!parentNode) continue;  // under an object that is not drawn
    const node = controlNodeFor(
        o, bounds.get(o.name), parent ? bounds.get(parent.name) : root, pagesOf.get(o.name) || [],
        onPress);
    if (isPage(o)) {
      const active = parent?.activePage || pagesOf.get(o.parent)?.[0]?.name;
      if (o.name !== active) node.hidden = true;
    }
    nodes.set(o.name, node);
    parentNode.append(node);
  }
}

// Marks the selected controls.
export function markControls(isSelected) {
  for (const [name, node] of nodes) {
    const selected = isSelected(name);
    if (node.classList.contains('selected') !== selected)
      node.classList.toggle('selected', selected);
  }
}

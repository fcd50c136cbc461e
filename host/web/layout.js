// host/web/layout.js: where each visual control of the form stands, in the form's client pixels:
// its stored bounds inside its parent's client area, with Align laid out as the platform does it
// (alTop, then alBottom, alLeft, alRight and alClient, each group in the order of its stored
// places), and the pages of a page control in its display area.

// The Align that a class takes when the file stores none.
const defaultAlign = {
  TStatusBar: 'alBottom',
  TSplitter: 'alLeft',
  TToolBar: 'alTop',
  TCoolBar: 'alTop',
  TControlBar: 'alTop'
};

export function isPage(object) {
  return object.class === 'TTabSheet';
}

// A control is drawn where it stores a size, or as a page of a page control.
export function isVisual(object) {
  return object.visual || isPage(object);
}

export function alignOf(object) {
  if (object.align && object.align !== 'alNone') return object.align;
  return defaultAlign[object.class] ?? 'alNone';
}

// The part of a control that its children are aligned in, inset from its own bounds.
function clientInset(object) {
  const fontSize = object.font?.size ?? 11;
  if (object.class === 'TPageControl' || object.class === 'TTabControl')
    return {left: 4, top: 24, right: 4, bottom: 4};
  if (object.class === 'TGroupBox' || object.class === 'TRadioGroup')
    return {left: 2, top: Math.round(fontSize * 1.4), right: 2, bottom: 2};
  if (object.class === 'TPanel' && object.bevelOuter !== 'bvNone')
    return {left: 1, top: 1, right: 1, bottom: 1};
  return {left: 0, top: 0, right: 0, bottom: 0};
}

const sortings = {
  alTop: (a, b) => a.top - b.top,
  alBottom: (a, b) => b.top + b.height - (a.top + a.height),
  alLeft: (a, b) => a.left - b.left,
  alRight: (a, b) => b.left + b.width - (a.left + a.width),
  alClient: () => 0,
};

// Lays out the children of one parent whose own rectangle is `box` (in the form's pixels).
function layChildren(parent, box, childrenOf, out) {
  const inset = parent ? clientInset(parent) : {left: 0, top: 0, right: 0, bottom: 0};
  const room = {
    left: box.left + inset.left,
    top: box.top + inset.top,
    width: Math.max(0, box.width - inset.left - inset.right),
    height: Math.max(0, box.height - inset.top - inset.bottom)
  };
  const children = (childrenOf.get(parent?.name ?? '') || []).filter(isVisual);
  const placed = new Map();
  for (const child of children) {
    if (isPage(child))
      placed.set(child, {...room});
    else if (alignOf(child) === 'alNone')
      placed.set(child, {
        left: box.left + child.left,
        top: box.top + child.top,
        width: child.width,
        height: child.height
      });
  }
  for (const align of Object.keys(sortings)) {
    const group = children.filter((c) => !isPage(c) && alignOf(c) === align);
    group.sort(sortings[align]);  // a stable sort: equal places keep the file's order
    for (const c of group) {
      const at = {left: room.left, top: room.top, width: room.width, height: room.height};
      if (align === 'alTop') {
        at.height = c.height;
        room.top += c.height;
        room.height = Math.max(0, room.height - c.height);
      } else if (align === 'alBottom') {
        at.height = c.height;
        at.top = room.top + room.height - c.height;
        room.height = Math.max(0, room.height - c.height);
      } else if (align === 'alLeft') {
        at.width = c.width;
        room.left += c.width;
        room.width = Math.max(0, room.width - c.width);
      } else if (align === 'alRight') {
        at.width = c.width;
        at.left = room.left + room.width - c.width;
        room.width = Math.max(0, room.width - c.width);
      }
      placed.set(c, at);
    }
  }
  for (const child of children) {
    const at = placed.get(child);
    out.set(child.name, at);
    layChildren(child, at, childrenOf, out);
  }
}

// Each visual control's rectangle by name: {left, top, width, height} in the form's client
// pixels, for a form of that client size.
export function layOut(objects, clientWidth, clientHeight) {
  const childrenOf = new Map();
  for (const o of objects) {
    if (!childrenOf.has(o.parent)) childrenOf.set(o.parent, []);
    childrenOf.get(o.parent).push(o);
  }
  const out = new Map();
  layChildren(null, {left: 0, top: 0, width: clientWidth, height: clientHeight}, childrenOf, out);
  return out;
}

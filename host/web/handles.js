// host/web/handles.js: the sizing handles around the one selected control of the form: dragging
// one sizes the control from that edge or corner (a left or top edge moves it too), sent as one
// step when the mouse is let go, snapped to the grid.
import {el} from './dom.js';
import {gridStep} from './grid.js';
import {act} from './store.js';

// Each handle's place on the control's box, as fractions across and down, and the edges it moves.
const handles = {
  nw: [0, 0],
  n: [0.5, 0],
  ne: [1, 0],
  e: [1, 0.5],
  se: [1, 1],
  s: [0.5, 1],
  sw: [0, 1],
  w: [0, 0.5]
};
const size = 6;

// The change of the control's bounds when the handle was dragged by (dx, dy).
function change(handle, dx, dy) {
  const [across, down] = handles[handle];
  const out = {dx: 0, dy: 0, dw: 0, dh: 0};
  if (across === 0) Object.assign(out, {dx, dw: -dx});
  if (across === 1) out.dw = dx;
  if (down === 0) Object.assign(out, {dy, dh: -dy});
  if (down === 1) out.dh = dy;
  return out;
}

function pressHandle(event, name, handle, box, layer) {
  if (event.button !== 0) return;
  event.preventDefault();
  event.stopPropagation();
  const start = {x: event.clientX, y: event.clientY};
  const follow = (move) => {
    const c = change(handle, move.clientX - start.x, move.clientY - start.y);
    Object.assign(layer.style, {
      left: `${box.left + c.dx}px`,
      top: `${box.top + c.dy}px`,
      width: `${Math.max(0, box.width + c.dw)}px`,
      height: `${Math.max(0, box.height + c.dh)}px`
    });
  };
  const drop = (up) => {
    document.removeEventListener('mousemove', follow);
    document.removeEventListener('mouseup', drop);
    const snapped = (d) => Math.round(d / gridStep) * gridStep;
    const c = change(handle, snapped(up.clientX - start.x), snapped(up.clientY - start.y));
    if (c.dx || c.dy || c.dw || c.dh) act('resize', {components: [name], ...c});
  };
  document.addEventListener('mousemove', follow);
  document.addEventListener('mouseup', drop);
}

// Puts the handles in `layer` around the control `name` at `box` (the form's pixels), or takes
// them away when `box` is null.
export function drawHandles(layer, name, box) {
  layer.hidden = !box;
  if (!box) return layer.replaceChildren();
  if (layer.dataset.for === name && layer.dataset.box === JSON.stringify(box)) return;
  layer.dataset.for = name;
  layer.dataset.box = JSON.stringify(box);
  Object.assign(layer.style, {
    left: `${box.left}px`,
    top: `${box.top}px`,
    width: `${box.width}px`,
    height: `${box.height}px`
  });
  layer.replaceChildren(...Object.entries(handles).map(([handle, [across, down]]) => {
    const node = el('div', {
      class: `size-handle handle-${handle}`,
      'data-handle': handle,
      style: {
        left: `calc(${across * 100}% - ${size / 2}px)`,
        top: `calc(${down * 100}% - ${size / 2}px)`
      }
    });
    node.addEventListener('mousedown', (event) => pressHandle(event, name, handle, box, layer));
    return node;
  }));
}

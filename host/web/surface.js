// host/web/surface.js: the design surface: the form at its stored size with each component at its
// design position, drawn as the IDE draws a non-visual component (its palette bitmap in a small
// frame, its name under it). Here a person places, selects and moves components with the mouse,
// and opens a component's context menu. The surface stays the same element across redraws, so
// that it keeps the focus a person gave it. Only the components in view, and a margin around it,
// have a node (not those that one standing at the same place covers whole), one a component
// keyed by name, drawn again as the form scrolls: a redraw touches only the nodes whose
// component changed. Under them lie the form's visual controls (formcontrols.js); its other
// objects of classes the package does not know are drawn as its components are.
import {openContextMenu as openMenuOn} from './contextmenu.js';
import {runDefault} from './defaultaction.js';
import {el} from './dom.js';
import {fontStyle} from './families.js';
import {clientSize, controlBounds, controlNode, drawControls, markControls} from './formcontrols.js';
import {snap} from './grid.js';
import {drawHandles} from './handles.js';
import {iconOf, picked, unpick} from './palette.js';
import {PlaceIndex} from './placeindex.js';
import {componentsWithErrors} from './problems.js';
import {onScroll} from './scrolling.js';
import {isSelected, prune, select, selectedNames, toggle} from './selection.js';
import {say} from './status.js';
import {act, current} from './store.js';

const frameSize = 28;  // a component's frame around its 24-pixel bitmap

export function surface() {
  return document.querySelector('#form .form-surface');
}

const margin = 400;  // pixels of the form drawn beyond each edge of the view

// The drawn components by name: each its node and what it was drawn from.
const drawn = new Map();
// The components' places, worked out again only when the components change.
let placed = new PlaceIndex([]);
// A component being renamed keeps its node, in view or not.
let renaming = '';

function componentNode(name) {
  return drawn.get(name)?.node ?? null;
}

// A point of the page as a point of the form.
function formPoint(event) {
  const box = surface().getBoundingClientRect();
  return {left: Math.round(event.clientX - box.left), top: Math.round(event.clientY - box.top)};
}

// The context menu at (x, y) of the page, on the selection (none: the form).
export function openContextMenu(x, y) {
  return openMenuOn(selectedNames(), x, y, startRename);
}

// The rename box over a component's name; `typed` is a name refused a moment ago, which the box
// holds again, marked, to be mended.
export function startRename(name, typed = name) {
  const item = revealComponent(name)?.querySelector('.component-name');
  if (!item) return;
  renaming = name;
  const input = el(
      'input', {type: 'text', class: 'rename', 'aria-label': `New name of ${name}`, value: typed});
  if (typed !== name) {
    input.classList.add('refused');
    input.setAttribute('aria-invalid', 'true');
  }
  // The name comes back in place of the box once the rename is sent or dropped.
  const end = () => {
    input.dataset.done = 'yes';
    renaming = '';
    if (input.isConnected) input.replaceWith(item);
    drawForm(current());
  };
  input.addEventListener('keydown', async (event) => {
    event.stopPropagation();
    if (event.key === 'Enter' && input.value !== name) {
      // The box keeps the new name while the rename is on its way, and the keys go back to the
      // surface, where they wait for it.
      input.dataset.done = 'yes';
      input.readOnly = true;
      const renamed = act('rename', {name, newName: input.value});
      surface().focus({preventScroll: true});
      await renamed;
      end();
    }
    if (event.key === 'Escape') {
      end();
      surface().focus();
    }
  });
  // A box left by a click sends the name typed, as Enter does; a name refused comes back in the
  // box, the reason in the status line.
  input.addEventListener('blur', async () => {
    if (input.dataset.done) return;
    const typed = input.value;
    if (!typed || typed === name) {
      end();
      return;
    }
    input.dataset.done = 'yes';
    input.readOnly = true;
    const renamed = await act('rename', {name, newName: typed});
    end();
    if (!renamed) startRename(name, typed);
  });
  item.replaceWith(input);
  input.select();
}

// Moves the selection by (dx, dy) from where it stands on the server, as one step.
export function moveSelection(dx, dy) {
  const components = selectedNames();
  if (components.length) return act('move', {components, dx, dy});
}

// A press on a component: selects it, and dragging it moves the whole selection, snapped to the
// grid by the dragged component's place.
function pressComponent(event, component) {
  if (event.button !== 0) return;
  event.preventDefault();
  surface().focus();
  const adding = event.shiftKey || event.ctrlKey;
  if (!adding && !isSelected(component.name)) select([component.name]);
  const start = {x: event.clientX, y: event.clientY};
  let moved = false;
  const follow = (move) => {
    const dx = move.clientX - start.x, dy = move.clientY - start.y;
    moved = moved || Math.abs(dx) > 2 || Math.abs(dy) > 2;
    if (!moved) return;
    for (const name of selectedNames()) {
      const node = componentNode(name);
      if (node) node.style.transform = `translate(${dx}px, ${dy}px)`;
    }
  };
  const drop = async (up) => {
    document.removeEventListener('mousemove', follow);
    document.removeEventListener('mouseup', drop);
    if (!moved) {
      if (adding)
        toggle(component.name);
      else if (selectedNames().join('\n') !== component.name)
        select([component.name]);
      return;
    }
    const dx = snap(component.left + up.clientX - start.x) - component.left;
    const dy = snap(component.top + up.clientY - start.y) - component.top;
    await moveSelection(dx, dy);
    for (const name of selectedNames()) componentNode(name)?.style.removeProperty('transform');
  };
  document.addEventListener('mousemove', follow);
  document.addEventListener('mouseup', drop);
}

// A press on a control of the form: selects it (Shift or Ctrl: adds it or takes it out), and
// dragging it moves the whole selection, snapped to the grid by the control's stored place.
function pressControl(event, object) {
  if (event.button !== 0) return;
  event.preventDefault();
  event.stopPropagation();
  surface().focus();
  const adding = event.shiftKey || event.ctrlKey;
  if (!adding && !isSelected(object.name)) select([object.name]);
  const start = {x: event.clientX, y: event.clientY};
  let moved = false;
  const nodesMoved = () => selectedNames().map((n) => controlNode(n) ?? componentNode(n));
  const follow = (move) => {
    const dx = move.clientX - start.x, dy = move.clientY - start.y;
    moved = moved || Math.abs(dx) > 2 || Math.abs(dy) > 2;
    if (moved)
      for (const node of nodesMoved())
        if (node) node.style.transform = `translate(${dx}px, ${dy}px)`;
  };
  const drop = async (up) => {
    document.removeEventListener('mousemove', follow);
    document.removeEventListener('mouseup', drop);
    if (!moved) {
      if (adding)
        toggle(object.name);
      else if (selectedNames().join('\n') !== object.name)
        select([object.name]);
      return;
    }
    const dx = snap(object.left + up.clientX - start.x) - object.left;
    const dy = snap(object.top + up.clientY - start.y) - object.top;
    const moving = nodesMoved();
    await moveSelection(dx, dy);
    for (const node of moving) node?.style.removeProperty('transform');
  };
  document.addEventListener('mousemove', follow);
  document.addEventListener('mouseup', drop);
}

// A press on the empty surface: a rubber band that selects what it touches, or a click that
// selects the form, or places the component picked on the palette.
function pressSurface(event) {
  if (event.button !== 0 || event.target !== surface()) return;
  event.preventDefault();
  surface().focus();
  const className = picked();
  if (className) {
    unpick();
    act('add', {class: className, at: formPoint(event)});
    return;
  }
  const start = formPoint(event);
  const band = el('div', {class: 'rubber-band'});
  const adding = event.shiftKey || event.ctrlKey;
  const stretch = (move) => {
    const at = formPoint(move);
    Object.assign(band.style, {
      left: `${Math.min(at.left, start.left)}px`,
      top: `${Math.min(at.top, start.top)}px`,
      width: `${Math.abs(at.left - start.left)}px`,
      height: `${Math.abs(at.top - start.top)}px`,
    });
    if (!band.isConnected) surface().append(band);
  };
  const end = (up) => {
    document.removeEventListener('mousemove', stretch);
    document.removeEventListener('mouseup', end);
    band.remove();
    const at = formPoint(up);
    const box = {
      left: Math.min(at.left, start.left),
      top: Math.min(at.top, start.top),
      right: Math.max(at.left, start.left),
      bottom: Math.max(at.top, start.top)
    };
    if (box.right - box.left < 3 && box.bottom - box.top < 3) {
      if (!adding) select([]);
      return;
    }
    // A component's frame and name reach right and down from its place.
    const {width, height} = componentSize();
    const reach = {...box, left: box.left - width, top: box.top - height};
    const touched = placed.within(reach).map((index) => placed.components[index].name);
    select(adding ? [...selectedNames(), ...touched] : touched);
  };
  document.addEventListener('mousemove', stretch);
  document.addEventListener('mouseup', end);
}

// Builds the form view once: its title bar and the surface the components are drawn on.
export function buildForm() {
  const area = el('div', {class: 'form-surface', tabindex: '0', 'aria-label': 'Design surface'});
  area.addEventListener('mousedown', pressSurface);
  area.addEventListener('contextmenu', (event) => {
    if (event.target !== area) return;
    event.preventDefault();
    select([]);
    openContextMenu(event.clientX, event.clientY);
  });
  area.addEventListener('dragover', (event) => {
    if (event.dataTransfer.types.includes('text/x-kivo-class')) event.preventDefault();
  });
  area.addEventListener('drop', (event) => {
    const className = event.dataTransfer.getData('text/x-kivo-class');
    if (!className) return;
    event.preventDefault();
    const at = formPoint(event);
    act('add',
        {class: className, at: {left: at.left - frameSize / 2, top: at.top - frameSize / 2}});
  });
  // Components may stand past the form's size: the extent mark keeps them in the scroll range.
  area.append(
      el('div', {class: 'form-controls'}), el('div', {class: 'control-handles', hidden: ''}),
      el('div', {class: 'surface-extent'}));
  const view = document.getElementById('form');
  // The form's name may be cut short on a narrow form; "(modified)" after it never is.
  view.replaceChildren(
      el('div', {class: 'form-title'}, el('span', {class: 'form-name'}),
         el('span', {class: 'form-modified'})),
      area);
  onScroll(view, () => {
    if (current()) drawComponents(current());
  });
}

// A component's node's size, as the page lays it out: read off a drawn node once.
let measured = null;

function componentSize() {
  const node = drawn.values().next().value?.node;
  if (!measured && node) measured = {width: node.offsetWidth, height: node.offsetHeight};
  return measured ?? {width: frameSize, height: 2 * frameSize};
}

// The part of the form in the view, with the margin around it, in the form's pixels.
function viewBox() {
  const view = document.getElementById('form');
  const inView = view.getBoundingClientRect(), box = surface().getBoundingClientRect();
  const left = inView.left - box.left, top = inView.top - box.top;
  const {width, height} = componentSize();
  return {
    left: left - margin - width,
    top: top - margin - height,
    right: left + view.clientWidth + margin,
    bottom: top + view.clientHeight + margin
  };
}

// Places the extent mark at the farthest corner any component reaches.
function markExtent(components) {
  let right = 0, bottom = 0;
  for (const c of components) {
    right = Math.max(right, c.left);
    bottom = Math.max(bottom, c.top);
  }
  const {width, height} = componentSize();
  const mark = surface().querySelector('.surface-extent');
  mark.style.left = `${right + width - 1}px`;
  mark.style.top = `${bottom + height - 1}px`;
}

// A new node for a component; its handlers act on what the component is when they run.
function componentItem(component) {
  const entry = {component, node: null, selected: false, error: false};
  const name = component.name;
  const item =
      el('div', {class: 'component', 'data-name': name, title: component.class},
         el('div', {class: 'component-frame'},
            el('img', {src: iconOf(component.class), alt: '', width: '24', height: '24',
                       draggable: 'false'})),
         el('span', {class: 'component-name', text: name}));
  item.style.left = `${component.left}px`;
  item.style.top = `${component.top}px`;
  item.addEventListener('mousedown', (event) => pressComponent(event, entry.component));
  item.addEventListener('dblclick', () => runDefault(name));
  item.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    if (!isSelected(name)) select([name]);
    openContextMenu(event.clientX, event.clientY);
  });
  entry.node = item;
  return entry;
}

// Brings a drawn node up to the component as it now stands, touching only what changed.
function update(entry, component, selected, error) {
  const {node} = entry;
  if (entry.component.left !== component.left) node.style.left = `${component.left}px`;
  if (entry.component.top !== component.top) node.style.top = `${component.top}px`;
  if (entry.selected !== selected) node.classList.toggle('selected', selected);
  if (entry.error !== error) node.classList.toggle('has-error', error);
  Object.assign(entry, {component, selected, error});
}

// The components' indices to draw: those in view but for those covered whole by one at the same
// place, unless they carry a mark that shows around it (selected, or with an error) and that
// none over them shows already; and those a person works on out of view.
function shownIndices(also, errors) {
  const inView = placed.within(viewBox());
  const shown = [];
  const marksAt = new Map();  // place -> the marks of those drawn there, from the top down
  for (let k = inView.length - 1; k >= 0; k--) {
    const c = placed.components[inView[k]];
    const selected = isSelected(c.name), error = errors.has(c.name);
    const place = `${c.left},${c.top}`;
    const marks = marksAt.get(place);
    if (!marks)
      marksAt.set(place, {selected, error});
    else if ((selected && !marks.selected) || (error && !marks.error))
      Object.assign(marks, {selected: marks.selected || selected, error: marks.error || error});
    else
      continue;
    shown.push(inView[k]);
  }
  const extra = also.map((name) => placed.indexOf(name)).filter((index) => index >= 0);
  return [...new Set([...shown, ...extra])].sort((a, b) => a - b);
}

// The components drawn as the package's are: its own, then the form's other objects that store
// no size, at its top level (a data source, a timer, a menu), worked out again only when either
// changed.
let drawnFrom = {components: null, objects: null, list: []};

function placedObjects(state) {
  if (drawnFrom.components === state.components && drawnFrom.objects === state.objects)
    return drawnFrom.list;
  const foreign =
      (state.objects || [])
          .filter((o) => !o.bound && !o.visual && o.depth === 1 && o.class !== 'TTabSheet')
          .map((o) => ({name: o.name, class: o.class, left: o.left, top: o.top}));
  const list = foreign.length ? [...(state.components || []), ...foreign] : state.components || [];
  drawnFrom = {components: state.components, objects: state.objects, list};
  return list;
}

// Draws the components in view: a node for each new one, away with those gone or out of view,
// the others updated, and the nodes in the components' order. `also` names components drawn
// wherever they stand.
function drawComponents(state, also = []) {
  const components = placedObjects(state);
  const changed = placed.components !== components;
  if (changed) placed = new PlaceIndex(components);
  const errors = componentsWithErrors(state);
  const shown =
      shownIndices(renaming ? [...also, renaming] : also, errors).map((i) => components[i]);
  const wanted = new Map(shown.map((c) => [c.name, c]));
  for (const [name, entry] of drawn) {
    const c = wanted.get(name);
    if (!c || c.class !== entry.component.class) {
      entry.node.remove();
      drawn.delete(name);
    }
  }
  const area = surface();
  let next = area.querySelector('.surface-extent').nextElementSibling;
  for (const c of shown) {
    let entry = drawn.get(c.name);
    if (!entry) {
      entry = componentItem(c);
      drawn.set(c.name, entry);
    }
    update(entry, c, isSelected(c.name), errors.has(c.name));
    if (entry.node === next)
      next = next.nextElementSibling;
    else
      area.insertBefore(entry.node, next);
  }
  if (changed) markExtent(components);
}

// Draws a component wherever it stands and scrolls it into view; returns its node, or null
// when the form has no such component.
export function revealComponent(name) {
  const state = current();
  if (!state) return null;
  drawComponents(state, [name]);
  const node = componentNode(name);
  if (!node) return null;
  node.scrollIntoView({block: 'nearest', inline: 'nearest'});
  drawComponents(state, [name]);
  return node;
}

let shownSelection = '';

// True when a selected component is drawn whole within the view.
function selectionInView() {
  const scroller = document.getElementById('form');
  const {left, top} = scroller.getBoundingClientRect();
  const view = {
    left: left + scroller.clientLeft,
    top: top + scroller.clientTop,
    right: left + scroller.clientLeft + scroller.clientWidth,
    bottom: top + scroller.clientTop + scroller.clientHeight
  };
  for (const {node, selected} of drawn.values()) {
    if (!selected) continue;
    const box = node.getBoundingClientRect();
    if (box.left >= view.left && box.top >= view.top && box.right <= view.right &&
        box.bottom <= view.bottom)
      return true;
  }
  return false;
}

export function drawForm(state) {
  prune(state);
  // A name being typed is not drawn over; the state shown once it is sent or dropped has it all.
  const renaming = surface().querySelector('input.rename:not([data-done])');
  if (renaming && renaming === document.activeElement) return;
  const form = state.form || {};
  const modified = form.modified ? ' (modified)' : '';
  document.title = `${form.name ?? ''}${modified} - Kivo designer`;
  const caption = form.look?.caption;
  const title = document.querySelector('#form .form-title');
  title.firstChild.textContent =
      `${caption ? `${caption} \u2014 ` : ''}${form.name ?? ''}: ${form.class ?? ''}`;
  title.lastChild.textContent = modified;
  const area = surface();
  // A client size is what lies within the surface's border.
  const size = clientSize(state);
  const border = size.inner ? area.offsetWidth - area.clientWidth : 0;
  area.style.width = `${size.width + border}px`;
  area.style.height = `${size.height + border}px`;
  document.querySelector('#form .form-title').style.width = area.style.width;
  const controls = area.querySelector('.form-controls');
  Object.assign(controls.style, fontStyle(form.look?.font));
  drawControls(controls, state, pressControl);
  markControls(isSelected);
  const one = selectedNames().length === 1 ? selectedNames()[0] : '';
  const box = one && controlNode(one) ? controlBounds(one) : null;
  drawHandles(area.querySelector('.control-handles'), one, box);
  drawComponents(state);
  // A selection newly made is scrolled to, its last component, unless some of it is in view
  // whole: selecting everything leaves the view where it is.
  const selection = selectedNames().join('\n');
  if (selection !== shownSelection && selectedNames().length && !selectionInView())
    revealComponent(selectedNames().at(-1));
  shownSelection = selection;
}

// host/web/surface.js: the designed form and its components; a component's context menu with
// the package's verbs, Rename and Delete. The surface stays the same element across redraws, so
// that it keeps the focus a person gave it.
import {call} from './api.js';
import {el} from './dom.js';
import {closeMenus, openMenu} from './menus.js';
import {iconOf} from './palette.js';
import {hasError} from './problems.js';
import {isSelected, prune, select, toggle} from './selection.js';
import {say} from './status.js';
import {act, current} from './store.js';

async function openContextMenu(name, x, y) {
  closeMenus();
  let verbs = [];
  try {
    verbs = await call('GET', `verbs?component=${encodeURIComponent(name)}`);
  } catch (error) {
    say(error.message, true);
  }
  const items = verbs.map(
      (verb, index) => ({caption: verb, run: () => act('verb', {component: name, index})}));
  if (verbs.length) items.push(null);
  items.push({caption: 'Rename...', run: () => startRename(name)});
  items.push({caption: 'Delete', run: () => act('delete', {name})});
  openMenu(items, x, y, 'context-menu');
}

function startRename(name) {
  const item =
      document.querySelector(`.component[data-name="${CSS.escape(name)}"] .component-name`);
  if (!item) return;
  const input = el(
      'input', {type: 'text', class: 'rename', 'aria-label': `New name of ${name}`, value: name});
  input.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && input.value !== name) act('rename', {name, newName: input.value});
    if (event.key === 'Escape') {
      drawForm(current());
      surface().focus();
    }
  });
  item.replaceWith(input);
  input.select();
}

export function surface() {
  return document.querySelector('#form .form-surface');
}

// Builds the form view once: its title bar and the surface the components are drawn on.
export function buildForm() {
  const area = el('div', {class: 'form-surface', tabindex: '0', 'aria-label': 'Design surface'});
  area.addEventListener('click', (event) => {
    if (event.target === area) select([]);
  });
  document.getElementById('form').replaceChildren(el('div', {class: 'form-title'}), area);
}

function componentItem(component, state) {
  const icon = iconOf(component.class);
  const item =
      el('div', {class: 'component', 'data-name': component.name, title: component.class},
         icon ? el('img', {src: icon, alt: '', width: '24', height: '24'}) :
                el('span', {class: 'nobitmap', text: '?'}),
         el('span', {class: 'component-name', text: component.name}));
  if (isSelected(component.name)) item.classList.add('selected');
  if (hasError(state, component.name)) item.classList.add('has-error');
  item.addEventListener('click', (event) => {
    if (event.shiftKey || event.ctrlKey)
      toggle(component.name);
    else
      select([component.name]);
  });
  item.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    if (!isSelected(component.name)) select([component.name]);
    openContextMenu(component.name, event.clientX, event.clientY);
  });
  return item;
}

export function drawForm(state) {
  prune(state);
  const form = state.form || {};
  document.title = `${form.name ?? ''} - Kivo designer`;
  document.querySelector('#form .form-title').textContent =
      `${form.name ?? ''}: ${form.class ?? ''}${form.modified ? ' (modified)' : ''}`;
  surface().replaceChildren(...(state.components || []).map((c) => componentItem(c, state)));
}

// host/web/surface.js: the designed form and its components; a component's context menu with
// the package's verbs, Rename and Delete.
import {call} from './api.js';
import {el} from './dom.js';
import {closeMenus, openMenu} from './menus.js';
import {iconOf} from './palette.js';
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
    if (event.key === 'Escape') drawForm(current());
  });
  item.replaceWith(input);
  input.select();
}

export function drawForm(state) {
  const form = state.form || {};
  document.title = `${form.name ?? ''} - Kivo designer`;
  const view = document.getElementById('form');
  const title = el('div', {
    class: 'form-title',
    text: `${form.name ?? ''}: ${form.class ?? ''}${form.modified ? ' (modified)' : ''}`
  });
  const surface = el('div', {class: 'form-surface', tabindex: '0'});
  surface.addEventListener('keydown', (event) => {
    if (event.key === 'Delete' && current().selected) act('delete', {name: current().selected});
  });
  surface.onclick = (event) => {
    if (event.target === surface) act('select', {name: ''});
  };
  for (const component of state.components || []) {
    const icon = iconOf(component.class);
    const item =
        el('div', {class: 'component', 'data-name': component.name, title: component.class},
           icon ? el('img', {src: icon, alt: '', width: '24', height: '24'}) :
                  el('span', {class: 'nobitmap', text: '?'}),
           el('span', {class: 'component-name', text: component.name}));
    if (component.name === state.selected) item.classList.add('selected');
    item.onclick = () => act('select', {name: component.name});
    item.oncontextmenu = (event) => {
      event.preventDefault();
      openContextMenu(component.name, event.clientX, event.clientY);
    };
    surface.append(item);
  }
  view.replaceChildren(title, surface);
}

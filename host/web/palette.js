// host/web/palette.js: the component palette, one tab for each page, each component with its
// bitmap from the package file. A component is placed by dragging it onto the surface, by
// picking it here and clicking on the surface, or at the next free place by a double-click or
// Enter; the surface then has the focus, the new component selected.
import {call, imageUrl, token} from './api.js';
import {el} from './dom.js';
import {say} from './status.js';
import {act} from './store.js';

let palette = [];
let paletteTab = 0;
let pickedClass = '';

// The class picked on the palette, to be placed by a click on the surface; '' when none.
export function picked() {
  return pickedClass;
}

export function unpick() {
  pickedClass = '';
  for (const item of document.querySelectorAll('.palette-item.picked'))
    item.classList.remove('picked');
}

function place(className) {
  document.querySelector('#form .form-surface')?.focus({preventScroll: true});
  return act('add', {class: className});
}

export async function loadPalette() {
  try {
    palette = await call('GET', 'palette');
  } catch (error) {
    say(error.message, true);
  }
  drawPalette();
}

function drawPalette() {
  const tabs = el('div', {class: 'tabs', role: 'tablist'});
  const page = el('div', {class: 'palette-page'});
  palette.forEach((entry, index) => {
    const tabButton = el('button', {
      type: 'button',
      role: 'tab',
      class: index === paletteTab ? 'tab active' : 'tab',
      'aria-selected': String(index === paletteTab),
      'data-page': entry.page,
      text: entry.page
    });
    tabButton.onclick = () => {
      paletteTab = index;
      drawPalette();
      // A tab picked by a key keeps the focus, so that Tab goes on to its components.
      document.querySelector(`#palette .tab[data-page="${CSS.escape(entry.page)}"]`)?.focus();
    };
    tabs.append(tabButton);
  });
  for (const component of palette[paletteTab]?.components || []) {
    const button = el('button', {
      type: 'button',
      class: 'palette-item',
      title: component.class,
      'aria-label': component.class,
      draggable: 'true'
    });
    button.append(el('img', {src: bitmapOf(component), alt: '', width: '24', height: '24'}));
    if (component.class === pickedClass) button.classList.add('picked');
    button.addEventListener('click', (event) => {
      unpick();
      if (event.detail === 0) {  // pressed by a key
        place(component.class);
        return;
      }
      pickedClass = component.class;
      button.classList.add('picked');
    });
    button.addEventListener('dblclick', () => {
      unpick();
      place(component.class);
    });
    button.addEventListener('dragstart', (event) => {
      unpick();
      event.dataTransfer.setData('text/x-kivo-class', component.class);
      event.dataTransfer.effectAllowed = 'copy';
    });
    page.append(button);
  }
  document.getElementById('palette').replaceChildren(tabs, page);
}

// A class without a bitmap of its package's, or that the palette lacks, is drawn with the IDE's
// own.
const ownBitmap = () => `component.svg?t=${encodeURIComponent(token)}`;

function bitmapOf(component) {
  return component.bitmap ? imageUrl('bitmap', component.class) : ownBitmap();
}

// The address of a class's bitmap.
export function iconOf(className) {
  for (const page of palette)
    for (const component of page.components)
      if (component.class === className) return bitmapOf(component);
  return ownBitmap();
}

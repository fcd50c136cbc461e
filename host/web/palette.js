// host/web/palette.js: the component palette, one tab for each page, each component with its
// bitmap from the package file.
import {call, imageUrl} from './api.js';
import {el} from './dom.js';
import {say} from './status.js';
import {act} from './store.js';

let palette = [];
let paletteTab = 0;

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
      text: entry.page
    });
    tabButton.onclick = () => {
      paletteTab = index;
      drawPalette();
    };
    tabs.append(tabButton);
  });
  for (const component of palette[paletteTab]?.components || []) {
    const button = el('button', {
      type: 'button',
      class: 'palette-item',
      title: component.class,
      'aria-label': component.class
    });
    if (component.bitmap)
      button.append(el(
          'img', {src: imageUrl('bitmap', component.class), alt: '', width: '24', height: '24'}));
    else
      button.append(
          el('span', {class: 'nobitmap', text: component.class.replace(/^TKv/, '').slice(0, 3)}));
    button.onclick = () => act('add', {class: component.class});
    page.append(button);
  }
  document.getElementById('palette').replaceChildren(tabs, page);
}

// The address of a class's palette bitmap, or '' when it has none.
export function iconOf(className) {
  for (const page of palette)
    for (const component of page.components)
      if (component.class === className && component.bitmap) return imageUrl('bitmap', className);
  return '';
}

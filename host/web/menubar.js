// host/web/menubar.js: the menu bar: File, Edit (the steps that Undo and Redo would take named,
// the clipboard, alignment) and Help, each opened by a click, by Alt and its underlined letter, or
// by F10, which opens the first; ArrowLeft and ArrowRight in an open menu go to its neighbours.
import {showAboutBox} from './about.js';
import {alignToGrid, showAlignment} from './alignment.js';
import {copySelection, cutSelection, duplicateSelection, pasteClipboard} from './clipboard.js';
import {captionNodes, el} from './dom.js';
import {openMenu} from './menus.js';
import {save} from './saving.js';
import {select, selectedNames} from './selection.js';
import {act, current} from './store.js';

const item = (caption, run, enabled = true) => ({caption, run, disabled: !enabled});

function fileItems() {
  return [item('&Save\tCtrl+S', () => save(current()), !current()?.dialog)];
}

function editItems() {
  const state = current() || {};
  const names = selectedNames();
  return [
    item(
        state.undo ? `&Undo ${state.undo}\tCtrl+Z` : '&Undo\tCtrl+Z', () => act('undo', {}),
        !!state.undo),
    item(
        state.redo ? `&Redo ${state.redo}\tCtrl+Y` : '&Redo\tCtrl+Y', () => act('redo', {}),
        !!state.redo),
    null,
    item('Cu&t\tCtrl+X', cutSelection, names.length > 0),
    item('&Copy\tCtrl+C', copySelection, names.length > 0),
    item('&Paste\tCtrl+V', pasteClipboard),
    item('D&uplicate\tCtrl+D', duplicateSelection, names.length > 0),
    item('&Delete\tDel', () => act('delete', {components: names}), names.length > 0),
    null,
    item('Select &All\tCtrl+A', () => select((state.components || []).map((c) => c.name))),
    null,
    item('A&lign...', () => showAlignment(names), names.length > 1),
    item('Align to &Grid', () => alignToGrid(names), names.length > 0),
  ];
}

const menus = [
  {id: 'file', caption: '&File', items: fileItems},
  {id: 'edit', caption: '&Edit', items: editItems},
  {id: 'help', caption: '&Help', items: () => [item('&About...', showAboutBox)]},
];

// Opens the bar's menu at that index, its first item highlighted when opened by a key.
function openBarMenu(index, byKey) {
  const at = (index + menus.length) % menus.length;
  const rect = document.getElementById(menus[at].id).getBoundingClientRect();
  openMenu(
      menus[at].items(), rect.left, rect.bottom, `${menus[at].id}-menu`,
      {side: (delta) => openBarMenu(at + delta, true), highlight: byKey ? 0 : -1});
}

export function menuBarButtons() {
  return menus.map((menu, index) => {
    const button =
        el('button', {type: 'button', id: menu.id, 'aria-label': menu.caption.replace('&', '')},
           ...captionNodes(menu.caption));
    button.onclick = (event) => {
      event.stopPropagation();
      openBarMenu(index, event.detail === 0);
    };
    return el('div', {class: 'menu-bar-item'}, button);
  });
}

// Alt and a menu's letter, or F10: opens that menu. True when the key was the menu bar's.
export function menuBarKey(event) {
  if (event.ctrlKey || event.metaKey || event.shiftKey) return false;
  if (event.key === 'F10' && !event.altKey) {
    openBarMenu(0, true);
    return true;
  }
  const letter = /^Key([A-Z])$/.exec(event.code)?.[1]?.toLowerCase();
  if (!event.altKey || !letter) return false;
  const index = menus.findIndex((menu) => menu.caption.toLowerCase().includes(`&${letter}`));
  if (index < 0) return false;
  openBarMenu(index, true);
  return true;
}

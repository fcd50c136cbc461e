// host/web/contextmenu.js: the context menu of the surface, opened on components or on the form
// itself: the clipboard, Select All, alignment, the component editor's verbs and Rename. Every
// item acts on what the menu was opened on, whatever is selected by the time it runs.
import {showAboutBox} from './about.js';
import {alignToGrid, showAlignment} from './alignment.js';
import {call} from './api.js';
import {copySelection, cutSelection, pasteClipboard} from './clipboard.js';
import {openMenu} from './menus.js';
import {select} from './selection.js';
import {say} from './status.js';
import {act, current} from './store.js';

const item = (caption, run, enabled = true) => ({caption, run, disabled: !enabled});

function selectAll() {
  return select((current()?.components || []).map((c) => c.name));
}

// The items for those components (none: the form), with their editor's verbs when one is named.
async function contextItems(names, rename) {
  if (!names.length)
    return [
      item('&Paste\tCtrl+V', pasteClipboard), item('Select &All\tCtrl+A', selectAll), null,
      item('&About...', showAboutBox)
    ];
  let verbs = [];
  if (names.length === 1) {
    try {
      verbs = await call('GET', `verbs?component=${encodeURIComponent(names[0])}`);
    } catch (error) {
      say(error.message, true);
    }
  }
  const items =
      verbs.map((verb, index) => item(verb, () => act('verb', {component: names[0], index})));
  if (verbs.length) items.push(null);
  const several = names.length > 1;
  items.push(
      item('Cu&t\tCtrl+X', () => cutSelection(names)),
      item('&Copy\tCtrl+C', () => copySelection(names)), item('&Paste\tCtrl+V', pasteClipboard),
      item('&Delete\tDel', () => act('delete', {components: names})),
      item('Select &All\tCtrl+A', selectAll), null,
      item('A&lign...', () => showAlignment(names), several),
      item('Align to &Grid', () => alignToGrid(names)), null,
      item('&Rename...\tF2', () => rename(names[0]), !several));
  return items;
}

// Opens the menu at (x, y) of the page for those components, or for the form when none.
export async function openContextMenu(names, x, y, rename) {
  const items = await contextItems([...names], rename);
  openMenu(items, x, y, 'context-menu');
}

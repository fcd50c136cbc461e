// host/web/app.js: the browser designer's page. It builds the page's frame, wires the views to
// the server's state (palette, form, inspector, a waiting dialog drawn from its snapshot) and
// looks for changes made in other tabs.
import {showAboutBox} from './about.js';
import {call, isBusy} from './api.js';
import {showDialog} from './dialogs.js';
import {el} from './dom.js';
import {drawInspector} from './inspector.js';
import {designerKey} from './keys.js';
import {closeMenus, openMenu} from './menus.js';
import {loadPalette} from './palette.js';
import {cutSelection, copySelection, duplicateSelection, pasteClipboard} from './clipboard.js';
import {drawDropped} from './dropped.js';
import {drawProblems} from './problems.js';
import {drawRecovery, save as saveForm} from './saving.js';
import {select, selectedNames} from './selection.js';
import {say} from './status.js';
import {buildStructure, drawStructure} from './structure.js';
import {act, actionsSent, current, inputsPending, onShow, refresh, seen, sendInput, show} from './store.js';
import {buildForm, drawForm} from './surface.js';

// A menu of the menu bar: a button that opens the items that `items()` gives at that moment.
function menuBarItem(id, caption, items) {
  const item =
      el('div', {class: 'menu-bar-item'}, el('button', {type: 'button', id, text: caption}));
  item.firstChild.onclick = (event) => {
    event.stopPropagation();
    const rect = item.getBoundingClientRect();
    openMenu(items(), rect.left, rect.bottom);
  };
  return item;
}

// The Edit menu, with the steps that Undo and Redo would take named.
function editItems() {
  const state = current() || {};
  const names = selectedNames();
  const item = (caption, run, enabled = true) => ({caption, run, disabled: !enabled});
  return [
    item(state.undo ? `&Undo ${state.undo}\tCtrl+Z` : '&Undo\tCtrl+Z', () => act('undo', {}),
         !!state.undo),
    item(state.redo ? `&Redo ${state.redo}\tCtrl+Y` : '&Redo\tCtrl+Y', () => act('redo', {}),
         !!state.redo),
    null,
    item('Cu&t\tCtrl+X', cutSelection, names.length > 0),
    item('&Copy\tCtrl+C', copySelection, names.length > 0),
    item('&Paste\tCtrl+V', pasteClipboard),
    item('D&uplicate\tCtrl+D', duplicateSelection, names.length > 0),
    item('&Delete\tDel', () => act('delete', {components: names}), names.length > 0),
    null,
    item('Select &All\tCtrl+A', () => select((state.components || []).map((c) => c.name))),
  ];
}

function build() {
  const editMenu = menuBarItem('edit', 'Edit', editItems);
  const helpMenu =
      menuBarItem('help', 'Help', () => [{caption: 'About...', run: showAboutBox}]);
  const save =
      el('button', {type: 'button', id: 'save', text: 'Save', onclick: () => saveForm(current())});
  document.body.replaceChildren(
      el('header', {class: 'menu-bar'}, el('span', {class: 'app-title', text: 'Kivo designer'}),
         save, editMenu, helpMenu, el('span', {id: 'busy', class: 'busy', hidden: '', text: 'Working...'})),
      el('section', {id: 'palette', 'aria-label': 'Component palette'}),
      el('main', {class: 'workspace'},
         el('section', {id: 'structure', 'aria-label': 'Structure'}),
         el('section', {id: 'inspector', 'aria-label': 'Object inspector'}),
         el('section', {id: 'form', 'aria-label': 'Form'})),
      el('section', {id: 'problems', 'aria-label': 'Problems'}),
      el('footer', {id: 'status', role: 'status'}), el('div', {id: 'dialog-layer', hidden: ''}));
  buildForm();
  buildStructure();
  // Leaving the page with unsaved changes asks first, as an IDE does before it closes a form.
  window.addEventListener('beforeunload', (event) => {
    if (current()?.form?.modified) event.preventDefault();
  });
  document.addEventListener('click', (event) => {
    if (!event.target.closest('.menu')) closeMenus();
  });
  // Enter and Escape go to a waiting dialog of this tab wherever the focus is; a combo box sends
  // its own.
  document.addEventListener('keydown', (event) => {
    const state = current();
    if (!state?.dialog || !state.dialogHere || event.defaultPrevented) return;
    if (event.key === 'Enter' || event.key === 'Escape') {
      event.preventDefault();
      sendInput({action: 'key', key: event.key});
    }
  });
  document.addEventListener('keydown', designerKey);
}

async function start() {
  build();
  onShow(drawForm);
  onShow(drawStructure);
  onShow(drawInspector);
  onShow(drawDropped);
  onShow(drawRecovery);
  onShow(drawProblems);
  onShow(showDialog);
  onShow((state) => {
    document.getElementById('save').disabled = !!state.dialog;
  });
  await loadPalette();
  await refresh();
  // Another tab may change the form: look again every second while idle.
  setInterval(async () => {
    if (isBusy() || inputsPending() || !current()) return;
    try {
      const sent = actionsSent();
      const state = current();
      // The server tells a tab that already shows its state so, without building it: a dialog
      // whose tab went away becomes this tab's, which changes its dialogHere.
      const query = {have: state.revision, here: state.dialogHere ? 1 : 0, ...seen()};
      const next = await call('GET', `state?${new URLSearchParams(query)}`);
      if (actionsSent() !== sent || next.unchanged) return;
      show(next);
    } catch (error) {
      say(error.message, true);
    }
  }, 1000);
}

start();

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
import {drawProblems} from './problems.js';
import {inspected} from './selection.js';
import {say} from './status.js';
import {act, current, inputsPending, onShow, refresh, sendInput, show} from './store.js';
import {buildForm, drawForm} from './surface.js';

function build() {
  const helpMenu =
      el('div', {class: 'menu-bar-item'}, el('button', {type: 'button', id: 'help', text: 'Help'}));
  helpMenu.firstChild.onclick = (event) => {
    event.stopPropagation();
    const rect = helpMenu.getBoundingClientRect();
    openMenu([{caption: 'About...', run: showAboutBox}], rect.left, rect.bottom);
  };
  const save =
      el('button', {type: 'button', id: 'save', text: 'Save', onclick: () => act('save', {})});
  document.body.replaceChildren(
      el('header', {class: 'menu-bar'}, el('span', {class: 'app-title', text: 'Kivo designer'}),
         save, helpMenu),
      el('section', {id: 'palette', 'aria-label': 'Component palette'}),
      el('main', {class: 'workspace'},
         el('section', {id: 'inspector', 'aria-label': 'Object inspector'}),
         el('section', {id: 'form', 'aria-label': 'Form'})),
      el('section', {id: 'problems', 'aria-label': 'Problems'}),
      el('footer', {id: 'status', role: 'status'}), el('div', {id: 'dialog-layer', hidden: ''}));
  buildForm();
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
  onShow(drawInspector);
  onShow(drawProblems);
  onShow(showDialog);
  onShow((state) => {
    document.getElementById('save').disabled = !!state.dialog;
  });
  await loadPalette();
  await refresh();
  // A reloaded tab still has its selection: the inspector shows it again.
  if (current() && inspected() !== current().selected) await act('select', {name: inspected()});
  // Another tab may change the form: look again every second while idle.
  setInterval(async () => {
    if (isBusy() || inputsPending() || !current()) return;
    try {
      const next = await call('GET', 'state');
      const state = current();
      // A dialog whose tab went away becomes this tab's: its dialogHere changes.
      if (next.revision !== state.revision || !!next.dialog !== !!state.dialog ||
          next.dialogHere !== state.dialogHere)
        show(next);
    } catch (error) {
      say(error.message, true);
    }
  }, 1000);
}

start();

// host/web/app.js: the browser designer's page. It builds the page's frame, wires the views to
// the server's state (palette, form, inspector, a waiting dialog drawn from its snapshot) and
// looks for changes made in other tabs.
import {call, isBusy, leave} from './api.js';
import {buildCode, drawCode} from './code.js';
import {showDialog} from './dialogs.js';
import {el} from './dom.js';
import {drawDropped} from './dropped.js';
import {drawInspector} from './inspector.js';
import {designerKey} from './keys.js';
import {menuBarButtons, menuBarKey} from './menubar.js';
import {closeMenus} from './menus.js';
import {loadPalette} from './palette.js';
import {drawProblems} from './problems.js';
import {drawRecovery, save as saveForm} from './saving.js';
import {buildSplitters} from './splitters.js';
import {say} from './status.js';
import {actionsSent, current, inputsPending, onShow, refresh, seen, sendInput, show} from './store.js';
import {buildStructure, drawStructure} from './structure.js';
import {buildForm, drawForm} from './surface.js';

function build() {
  const save =
      el('button', {type: 'button', id: 'save', text: 'Save', onclick: () => saveForm(current())});
  document.body.replaceChildren(
      el('header', {class: 'menu-bar'}, el('span', {class: 'app-title', text: 'Kivo designer'}),
         ...menuBarButtons(), save,
         el('span', {id: 'busy', class: 'busy', hidden: '', text: 'Working...'})),
      el('section', {id: 'palette', 'aria-label': 'Component palette'}),
      el('main', {class: 'workspace'}, el('section', {id: 'structure', 'aria-label': 'Structure'}),
         el('section', {id: 'inspector', 'aria-label': 'Object inspector'}),
         el('section', {id: 'form', 'aria-label': 'Form'}),
         el('section', {id: 'code', 'aria-label': 'Code', hidden: ''})),
      el('section', {id: 'problems', 'aria-label': 'Problems'}),
      el('footer', {id: 'status', role: 'status'}), el('div', {id: 'dialog-layer', hidden: ''}));
  buildForm();
  buildStructure();
  buildSplitters();
  buildCode();
  // Leaving the page with unsaved changes asks first, as an IDE does before it closes a form.
  window.addEventListener('beforeunload', (event) => {
    if (current()?.form?.modified) event.preventDefault();
  });
  window.addEventListener('pagehide', leave);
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
  // The menu bar's keys work wherever the focus is, but in a dialog and the page's own panels.
  document.addEventListener('keydown', (event) => {
    if (current()?.dialog || event.defaultPrevented) return;
    if (event.target.closest?.('#dialog-layer, .offer, .about-box, .menu')) return;
    if (menuBarKey(event)) event.preventDefault();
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
  onShow(drawCode);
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

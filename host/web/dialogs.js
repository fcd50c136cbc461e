// host/web/dialogs.js: the package's waiting dialog, drawn from its snapshot in the middle of the
// window, where its caption can drag it; its keys go to it, and the control it says has the focus
// has it here. Another tab's dialog is shown for what it is, with a note to finish it there.
import {drawControl} from './controls.js';
import {dialogKey} from './dialogkeys.js';
import {captionNodes, el} from './dom.js';
import {applyFont, cssColour, namedColours} from './look.js';
import {sendInput} from './store.js';

let shownDialog = '';
let shownActive = '';        // the control that the shown dialog says has the focus
let selectOnFocus = false;   // the focus moves by Tab: a text box it reaches selects its text
let dragged = {x: 0, y: 0};  // how far a person dragged the dialog from the window's middle

// The frame in the window's middle, moved as far as it was dragged, never off-screen.
function placeFrame(frame) {
  const width = frame.offsetWidth, height = frame.offsetHeight;
  const within = (middle, size, room) => Math.max(0, Math.min(middle, room - size));
  frame.style.left = `${
      within(Math.round((window.innerWidth - width) / 2) + dragged.x, width, window.innerWidth)}px`;
  frame.style.top = `${
      within(
          Math.round((window.innerHeight - height) / 2) + dragged.y, height,
          window.innerHeight)}px`;
}

function dragByCaption(titleBar, frame) {
  titleBar.addEventListener('pointerdown', (event) => {
    if (event.button !== 0 || event.target.closest('.closebox')) return;
    const start = {x: event.clientX - dragged.x, y: event.clientY - dragged.y};
    titleBar.setPointerCapture(event.pointerId);
    const move = (moved) => {
      dragged = {x: moved.clientX - start.x, y: moved.clientY - start.y};
      placeFrame(frame);
    };
    titleBar.addEventListener('pointermove', move);
    titleBar.addEventListener(
        'pointerup', () => titleBar.removeEventListener('pointermove', move), {once: true});
  });
}

// The layer's listeners, once: keys go to this tab's dialog; a click into a text box that does
// not have the dialog's focus moves it there.
function listen(layer) {
  if (layer.dataset.listening) return;
  layer.dataset.listening = 'yes';
  layer.addEventListener('keydown', (event) => {
    if (layer.classList.contains('elsewhere') || event.defaultPrevented) return;
    const key = dialogKey(event);
    if (!key) return;
    event.preventDefault();
    // As the dialog does, a text box reached by Tab or by its label's accelerator is all
    // selected, so that what is typed replaces it.
    selectOnFocus = key === 'Tab' || key === 'Shift+Tab' || key.startsWith('Alt+');
    sendInput({action: 'key', key});
  });
  layer.addEventListener('focusin', (event) => {
    const name = event.target.closest('.control')?.dataset.name;
    if (name && name !== shownActive && event.target.matches('input[type="text"]'))
      sendInput({action: 'focus', name});
  });
  window.addEventListener('resize', () => {
    const frame = layer.querySelector('.dialog');
    if (frame) placeFrame(frame);
  });
}

function drawDialog(snapshot, here) {
  const layer = document.getElementById('dialog-layer');
  const key = JSON.stringify(snapshot) + here;
  if (key === shownDialog) return;
  const active = document.activeElement;
  const focused = active?.closest?.('#dialog-layer .control')?.dataset.name;
  const caret = active?.tagName === 'INPUT' && active.type === 'text' ?
      [active.selectionStart, active.selectionEnd] :
      null;
  shownDialog = key;
  listen(layer);
  layer.replaceChildren();
  layer.hidden = false;
  layer.classList.toggle('elsewhere', !here);
  const frame = el('div', {class: 'dialog', role: 'dialog', 'aria-label': snapshot.caption ?? ''});
  const width = snapshot.width ?? snapshot.clientWidth + 6;
  const height = snapshot.height ?? snapshot.clientHeight + 29;
  Object.assign(frame.style, {width: `${width}px`, height: `${height}px`});
  const close =
      el('button', {type: 'button', class: 'closebox', 'aria-label': 'Close', text: '\u2715'});
  close.onclick = () => sendInput({action: 'close'});
  const titleBar =
      el('div', {class: 'titlebar'}, el('span', {class: 'title', text: snapshot.caption ?? ''}),
         close);
  const client = el('div', {class: 'client'});
  client.style.width = `${snapshot.clientWidth}px`;
  client.style.height = `${snapshot.clientHeight}px`;
  client.style.background = cssColour(snapshot.color) || namedColours.clBtnFace;
  applyFont(client, snapshot.font);
  for (const control of snapshot.controls || []) client.append(drawControl(control, snapshot.font));
  frame.append(titleBar, client);
  dragByCaption(titleBar, frame);
  if (!here) {
    frame.classList.add('elsewhere');
    frame.append(el(
        'div',
        {class: 'elsewhere-note', text: 'This dialog is open in another tab: finish it there.'}));
  }
  frame.tabIndex = -1;
  layer.append(frame);
  placeFrame(frame);
  // The control that the dialog says has the focus takes it (else the one that had it keeps it),
  // and a text box keeps its caret across the redraw, or is all selected when Tab reached it.
  shownActive = here ? snapshot.activeControl ?? '' : '';
  const wanted = shownActive || focused;
  const holder = wanted && client.querySelector(`[data-name="${CSS.escape(wanted)}"]`);
  const again = holder && (holder.querySelector('input[type="text"]') || holder);
  if (again && again.tabIndex >= 0 && !again.disabled) {
    again.focus();
    if (again.type === 'text' && selectOnFocus) {
      again.select();
    } else if (caret && again.type === 'text' && wanted === focused) {
      const end = again.value.length;
      again.setSelectionRange(Math.min(caret[0], end), Math.min(caret[1], end));
    }
  } else {
    frame.focus();
  }
  selectOnFocus = false;
}

function hideDialog() {
  const layer = document.getElementById('dialog-layer');
  layer.hidden = true;
  layer.replaceChildren();
  shownDialog = '';
  shownActive = '';
  dragged = {x: 0, y: 0};
}

// Shows the state's waiting dialog, or none.
export function showDialog(state, fresh) {
  if (fresh) shownDialog = '';
  if (state.dialog)
    drawDialog(state.dialog, state.dialogHere);
  else
    hideDialog();
}

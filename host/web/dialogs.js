// host/web/dialogs.js: the package's waiting dialog, drawn from its snapshot in the middle of the
// window. Another tab's dialog is shown for what it is, with a note to finish it there.
import {drawControl} from './controls.js';
import {captionNodes, el} from './dom.js';
import {applyFont, cssColour, namedColours} from './look.js';
import {sendInput} from './store.js';

let shownDialog = '';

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
  layer.replaceChildren();
  layer.hidden = false;
  layer.classList.toggle('elsewhere', !here);
  const frame = el('div', {class: 'dialog', role: 'dialog', 'aria-label': snapshot.caption ?? ''});
  const width = snapshot.width ?? snapshot.clientWidth + 6;
  const height = snapshot.height ?? snapshot.clientHeight + 29;
  Object.assign(frame.style, {
    width: `${width}px`,
    height: `${height}px`,
    left: `${Math.max(0, Math.round((window.innerWidth - width) / 2))}px`,
    top: `${Math.max(0, Math.round((window.innerHeight - height) / 2))}px`,
  });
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
  if (!here) {
    frame.classList.add('elsewhere');
    frame.append(el(
        'div',
        {class: 'elsewhere-note', text: 'This dialog is open in another tab: finish it there.'}));
  }
  frame.tabIndex = -1;
  layer.append(frame);
  // The control that had the focus keeps it, and a text box its caret, across the redraw.
  const holder = focused && client.querySelector(`[data-name="${CSS.escape(focused)}"]`);
  const again = holder && (holder.querySelector('input') || holder);
  if (again && again.tabIndex >= 0 && !again.disabled) {
    again.focus();
    if (caret && again.type === 'text') {
      const end = again.value.length;
      again.setSelectionRange(Math.min(caret[0], end), Math.min(caret[1], end));
    }
  } else {
    frame.focus();
  }
}

function hideDialog() {
  const layer = document.getElementById('dialog-layer');
  layer.hidden = true;
  layer.replaceChildren();
  shownDialog = '';
}

// Shows the state's waiting dialog, or none.
export function showDialog(state, fresh) {
  if (fresh) shownDialog = '';
  if (state.dialog)
    drawDialog(state.dialog, state.dialogHere);
  else
    hideDialog();
}

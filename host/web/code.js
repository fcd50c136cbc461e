// host/web/code.js: the Code view: the form's unit beside the surface, read-only, as the next
// save keeps it. It is fetched again when the form changes, and scrolls to a handler that a
// change added (a double click or Enter on an event) or that a double click asks for.
import {call} from './api.js';
import {el} from './dom.js';

let shownRevision = null;
let noUnitFor = null;      // the form file found without a unit: asked again only for another
let handlers = null;       // the form class's method bodies in the text shown, by name
let asked = null;          // a handler to show once its body is in the text

// "TDataModule1.KvTCPServer1Execute" of a body's header line gives "kvtcpserver1execute".
function bodyName(line) {
  const header = /^\s*(?:class\s+)?(?:procedure|function)\s+[\w]+\.(\w+)/i.exec(line);
  return header ? header[1].toLowerCase() : null;
}

export function buildCode() {
  const section = document.getElementById('code');
  section.replaceChildren(
      el('div', {class: 'code-title', text: 'Code'}), el('div', {class: 'code-note', hidden: ''}),
      el('div', {class: 'code-text', tabindex: '0', 'aria-label': 'Unit', 'aria-readonly': 'true'}));
}

export async function drawCode(state) {
  if (!state?.form || state.revision === shownRevision) return;
  if (noUnitFor !== null && noUnitFor === state.form.file) return;
  shownRevision = state.revision;
  let code;
  try {
    code = await call('GET', 'code');
  } catch {
    return;  // the status line tells of a server that does not answer
  }
  if (shownRevision !== state.revision) return;  // overtaken by a later state
  noUnitFor = code.file ? null : state.form.file;
  show(code);
}

function show(code) {
  const section = document.getElementById('code');
  section.hidden = !code.file;
  if (!code.file) return;
  section.querySelector('.code-title').textContent = `Code: ${code.file}`;
  const note = section.querySelector('.code-note');
  note.hidden = !code.note;
  note.textContent = code.note ? `Left as it is: ${code.note}` : '';
  const box = section.querySelector('.code-text');
  const lines = code.text.split(/\r?\n/);
  // The first text shows where it starts; a later one scrolls to a body that it added.
  const before = handlers;
  handlers = new Set();
  let added = null;
  box.replaceChildren(...lines.map((line) => {
    const node = el('div', {class: 'code-line', text: line || ' '});
    const name = bodyName(line);
    if (name) {
      handlers.add(name);
      node.dataset.handler = name;
      if (!added && before && !before.has(name)) added = name;
    }
    return node;
  }));
  const wanted = asked && handlers.has(asked) ? asked : added;
  if (wanted) reveal(wanted);
}

function reveal(name) {
  asked = null;
  const box = document.querySelector('#code .code-text');
  for (const line of box.querySelectorAll('.code-line.current')) line.classList.remove('current');
  const header = box.querySelector(`[data-handler="${CSS.escape(name)}"]`);
  if (!header) return;
  header.classList.add('current');
  box.scrollTop = header.offsetTop - box.offsetTop - box.clientHeight / 3;
}

// Scrolls to the body of the handler of that name, now or once the text holds it.
export function showHandler(name) {
  asked = String(name).toLowerCase();
  if (handlers?.has(asked)) reveal(asked);
}

// host/web/controls.js: a waiting dialog's controls, drawn from its snapshot at their own pixel
// positions. A person's clicks, typing and picks go back to the dialog as input actions.
import {imageUrl, tab} from './api.js';
import {captionNodes, el} from './dom.js';
import {applyFont, cssColour} from './look.js';
import {sendInput} from './store.js';

function place(node, control) {
  Object.assign(node.style, {
    left: `${control.left}px`,
    top: `${control.top}px`,
    width: `${control.width}px`,
    height: `${control.height}px`,
  });
  node.classList.add('control');
  node.dataset.name = control.name;
  if (control.enabled === false) node.classList.add('disabled');
  if (control.visible === false) node.hidden = true;
}

function drawLabel(control, formFont) {
  const node = el('div', {class: 'label'}, ...captionNodes(control.caption));
  place(node, control);
  applyFont(node, control.font || formFont);
  const fontSize = Math.abs((control.font || formFont || {}).height || 11);
  const wraps = control.wordWrap ?? control.height > fontSize * 1.9;
  node.classList.add(wraps ? 'wrap' : 'nowrap');
  if (control.alignment === 'taRightJustify') node.style.textAlign = 'right';
  if (control.alignment === 'taCenter') node.style.textAlign = 'center';
  if (control.color && control.transparent === false)
    node.style.background = cssColour(control.color);
  // A click on a label goes to the dialog as a person's click; labels without a handler ignore it.
  if (control.cursor === 'crHandPoint') node.classList.add('link');
  if (control.enabled !== false)
    node.onclick = () => sendInput({action: 'click', name: control.name});
  return node;
}

function drawButton(control, formFont) {
  const node = el('button', {type: 'button', class: 'button'}, ...captionNodes(control.caption));
  place(node, control);
  applyFont(node, control.font || formFont);
  node.style.color = '';  // a push button's text is drawn in the button text colour
  if (control.default) node.classList.add('default');
  node.disabled = control.enabled === false;
  node.onclick = () => sendInput({action: 'click', name: control.name});
  return node;
}

function drawListBox(control, formFont) {
  const node = el('div', {class: 'listbox', role: 'listbox', tabindex: '0'});
  place(node, control);
  applyFont(node, control.font || formFont);
  (control.items || []).forEach((item, index) => {
    const line = el('div', {class: 'line', role: 'option', text: item});
    if (index === control.itemIndex) line.classList.add('selected');
    line.onclick = () => {
      if (control.enabled !== false) sendInput({action: 'select', name: control.name, index});
    };
    node.append(line);
  });
  return node;
}

// A combo box's text goes back as a person changes it: a character typed at the end or over the
// whole text is a key press, any other change replaces the whole text (one change).
const sentText = new Map();

// A character key, with the caret at the end of the text or the whole text selected.
function typesOver(event, input) {
  if (event.key.length !== 1 || event.ctrlKey || event.metaKey || event.altKey) return false;
  const end = input.value.length;
  return input.selectionEnd === end && (input.selectionStart === end || input.selectionStart === 0);
}

function drawComboBox(control, formFont) {
  const box = el('div', {class: 'combobox'});
  place(box, control);
  const input = el('input', {type: 'text', spellcheck: 'false', 'aria-label': control.name});
  input.value = control.text ?? '';
  sentText.set(control.name, input.value);
  input.disabled = control.enabled === false;
  applyFont(input, control.font || formFont);
  const background = cssColour(control.color);
  if (background) box.style.background = background;
  input.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' || event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      sendInput({action: 'key', key: event.key});
    } else if (typesOver(event, input)) {
      // The character goes to the dialog as a key press, through its key filter, the whole text
      // selected first where it is here; the dialog's answer shows what it made of it.
      event.preventDefault();
      const whole = input.selectionStart === 0 && input.selectionEnd === input.value.length;
      input.setSelectionRange(input.value.length, input.value.length);
      if (whole && input.value) sendInput({action: 'selectall', name: control.name});
      sendInput({action: 'type', name: control.name, text: event.key});
    }
  });
  input.addEventListener('input', () => {
    const before = sentText.get(control.name) ?? '';
    const now = input.value.replace(/[\r\n]+/g, ' ');
    sentText.set(control.name, now);
    if (now.length > before.length && now.startsWith(before))
      sendInput({action: 'type', name: control.name, text: now.slice(before.length)});
    else if (now === '')
      sendInput({action: 'clear', name: control.name});
    else if (now !== before)
      sendInput({action: 'paste', name: control.name, text: now});
  });
  const drop = el('button', {
    type: 'button',
    class: 'dropbutton',
    tabindex: '-1',
    'aria-label': `${control.name} list`,
    text: '\u25BE'
  });
  drop.disabled = input.disabled;
  const list = el('div', {class: 'dropdown', hidden: ''});
  applyFont(list, control.font || formFont);
  (control.items || []).forEach((item, index) => {
    const line = el('div', {class: 'line', role: 'option', text: item === '' ? '\u00A0' : item});
    if (index === control.itemIndex) line.classList.add('selected');
    line.onclick = () => sendInput({action: 'pick', name: control.name, index});
    list.append(line);
  });
  drop.onclick = () => {
    list.hidden = !list.hidden;
  };
  box.append(input, drop, list);
  return box;
}

function drawRadioGroup(control, formFont) {
  const group =
      el('fieldset', {class: 'radiogroup', tabindex: '0'},
         el('legend', {}, ...captionNodes(control.caption)));
  place(group, control);
  applyFont(group, control.font || formFont);
  (control.items || []).forEach((item, index) => {
    const radio = el('input', {type: 'radio', name: `${control.name}-${tab}`, tabindex: '-1'});
    radio.checked = index === control.itemIndex;
    radio.disabled = control.enabled === false;
    radio.onclick = (event) => {
      event.preventDefault();
      sendInput({action: 'pick', name: control.name, index});
    };
    // The caption is one item of the line, so that its underlined letter sits in the word.
    group.append(el('label', {class: 'radio'}, radio, el('span', {}, ...captionNodes(item))));
  });
  return group;
}

function drawImage(control) {
  const node = el('img', {class: 'image', alt: ''});
  place(node, control);
  if (control.picture) node.src = imageUrl('picture', control.picture);
  return node;
}

export function drawControl(control, formFont) {
  switch (control.class) {
    case 'TLabel':
      return drawLabel(control, formFont);
    case 'TButton':
    case 'TBitBtn':
      return drawButton(control, formFont);
    case 'TListBox':
      return drawListBox(control, formFont);
    case 'TComboBox':
      return drawComboBox(control, formFont);
    case 'TRadioGroup':
      return drawRadioGroup(control, formFont);
    case 'TImage':
      return drawImage(control);
    default: {
      const node = el('div', {class: 'unknown', text: control.caption ?? control.name});
      place(node, control);
      return node;
    }
  }
}

// host/web/app.js: the browser designer's page. It shows what the server's state says (palette,
// form, inspector, a waiting dialog drawn from its snapshot) and sends a person's actions back.
// Every text from the server goes in through textContent or an attribute, never as markup.
'use strict';

const token = document.querySelector('meta[name="kivo-token"]').content;
// The tab's own name: kept across a reload, so that a reloaded tab still owns its dialog.
const tab = sessionStorage.getItem('kivo-tab') || crypto.randomUUID();
sessionStorage.setItem('kivo-tab', tab);
let state = null;
let palette = [];
let busy = 0;
let inputChain = Promise.resolve();

// ---- helpers ----------------------------------------------------------------------------------

function el(tag, props = {}, ...children) {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(props)) {
    if (key === 'text')
      node.textContent = value;
    else if (key === 'class')
      node.className = value;
    else if (key === 'style')
      Object.assign(node.style, value);
    else if (key.startsWith('on'))
      node.addEventListener(key.slice(2), value);
    else
      node.setAttribute(key, value);
  }
  for (const child of children)
    if (child) node.append(child);
  return node;
}

function imageUrl(kind, name) {
  return `/api/${kind}?name=${encodeURIComponent(name)}&t=${encodeURIComponent(token)}`;
}

async function call(method, route, body) {
  busy++;
  try {
    let response;
    try {
      response = await fetch(`/api/${route}`, {
        method,
        headers: {
          'X-Kivo-Token': token,
          'X-Kivo-Tab': tab,
          ...(body ? {'Content-Type': 'application/json'} : {})
        },
        body: body ? JSON.stringify(body) : undefined,
      });
    } catch {
      throw new Error('The designer does not answer: is kivo-ide serve still running?');
    }
    const reply = await response.json().catch(() => ({}));
    if (!response.ok) throw new Error(reply.error || `The server answered ${response.status}.`);
    return reply;
  } finally {
    busy--;
  }
}

function say(text, isError) {
  const bar = document.getElementById('status');
  bar.textContent = text;
  bar.classList.toggle('error', !!isError);
}

// Runs a design action and shows the state it returns; an error is shown, never thrown.
async function act(route, body) {
  try {
    const reply = await call('POST', route, body);
    show(reply);
    say(reply.message || '');
  } catch (error) {
    say(error.message, true);
    refresh();
  }
}

async function refresh() {
  try {
    show(await call('GET', 'state'));
  } catch (error) {
    say(error.message, true);
  }
}

// ---- colours and fonts, as the form snapshot writes them --------------------------------------

const namedColours = {
  clBlack: '#000000',
  clMaroon: '#800000',
  clGreen: '#008000',
  clOlive: '#808000',
  clNavy: '#000080',
  clPurple: '#800080',
  clTeal: '#008080',
  clGray: '#808080',
  clSilver: '#c0c0c0',
  clRed: '#ff0000',
  clLime: '#00ff00',
  clYellow: '#ffff00',
  clBlue: '#0000ff',
  clFuchsia: '#ff00ff',
  clAqua: '#00ffff',
  clWhite: '#ffffff',
  clBtnFace: '#f0f0f0',
  clBtnText: '#000000',
  clWindow: '#ffffff',
  clWindowText: '#000000',
  clGrayText: '#6d6d6d',
  clHighlight: '#0078d7',
  clHighlightText: '#ffffff',
  clBtnShadow: '#a0a0a0',
  clBtnHighlight: '#ffffff',
  clWindowFrame: '#646464',
};

function cssColour(value) {
  if (typeof value !== 'string') return undefined;
  if (Object.hasOwn(namedColours, value)) return namedColours[value];
  const hex = /^\$([0-9A-Fa-f]{8})$/.exec(value);
  if (!hex) return undefined;
  const bgr = hex[1].slice(2);
  return `#${bgr.slice(4, 6)}${bgr.slice(2, 4)}${bgr.slice(0, 2)}`;
}

const fontFallbacks = {
  'ms sans serif': '"MS Sans Serif", "Liberation Sans", Arial, sans-serif',
  'arial': 'Arial, "Liberation Sans", sans-serif',
  'arial black': '"Arial Black", "Liberation Sans", Arial, sans-serif',
};

function applyFont(node, font) {
  if (!font) return;
  const name = String(font.name || '');
  node.style.fontFamily =
      fontFallbacks[name.toLowerCase()] || `"${name.replace(/"/g, '')}", sans-serif`;
  if (typeof font.height === 'number') node.style.fontSize = `${Math.abs(font.height)}px`;
  const colour = cssColour(font.color);
  if (colour) node.style.color = colour;
  const style = Array.isArray(font.style) ? font.style : [];
  const heavy = name.toLowerCase() === 'arial black';
  node.style.fontWeight = heavy ? '900' : style.includes('fsBold') ? 'bold' : 'normal';
  node.style.fontStyle = style.includes('fsItalic') ? 'italic' : 'normal';
  const lines = [
    style.includes('fsUnderline') && 'underline', style.includes('fsStrikeOut') && 'line-through'
  ];
  node.style.textDecoration = lines.filter(Boolean).join(' ') || 'none';
}

// A caption with its accelerator: "&Binding" shows B underlined, "&&" a plain ampersand.
function captionNodes(caption) {
  const nodes = [];
  let plain = '';
  const text = String(caption ?? '');
  for (let i = 0; i < text.length; i++) {
    if (text[i] === '&' && i + 1 < text.length) {
      i++;
      if (text[i] === '&') {
        plain += '&';
        continue;
      }
      if (plain) nodes.push(document.createTextNode(plain));
      plain = '';
      nodes.push(el('u', {text: text[i]}));
    } else {
      plain += text[i];
    }
  }
  if (plain) nodes.push(document.createTextNode(plain));
  return nodes;
}

// ---- the dialog, drawn from its snapshot -------------------------------------------------------

// Input actions go out one after another. While some are still on their way the dialog is not
// redrawn, so that what a person types keeps its place; the last answer is then shown.
let pendingInputs = 0;
let lastAnswer = null;

function sendInput(action) {
  pendingInputs++;
  inputChain = inputChain.then(async () => {
    try {
      lastAnswer = await call('POST', 'input', action);
    } catch (error) {
      say(error.message, true);
      lastAnswer = null;
    } finally {
      if (--pendingInputs === 0) {
        shownDialog = '';  // what a person typed may differ from what the dialog took
        if (lastAnswer)
          show(lastAnswer);
        else
          refresh();
        lastAnswer = null;
      }
    }
  });
  return inputChain;
}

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
  const node = el('div', {class: 'listbox', role: 'listbox'});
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

// A combo box's text goes back as a person changes it: characters added at the end are typed
// (each through the key-press event), any other change replaces the whole text (one change).
const sentText = new Map();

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
      el('fieldset', {class: 'radiogroup'}, el('legend', {}, ...captionNodes(control.caption)));
  place(group, control);
  applyFont(group, control.font || formFont);
  (control.items || []).forEach((item, index) => {
    const radio = el('input', {type: 'radio', name: `${control.name}-${tab}`});
    radio.checked = index === control.itemIndex;
    radio.disabled = control.enabled === false;
    radio.onclick = (event) => {
      event.preventDefault();
      sendInput({action: 'pick', name: control.name, index});
    };
    group.append(el('label', {class: 'radio'}, radio, ...captionNodes(item)));
  });
  return group;
}

function drawImage(control) {
  const node = el('img', {class: 'image', alt: ''});
  place(node, control);
  if (control.picture) node.src = imageUrl('picture', control.picture);
  return node;
}

function drawControl(control, formFont) {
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

// ---- palette, form, inspector ------------------------------------------------------------------

let paletteTab = 0;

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

function iconOf(className) {
  for (const page of palette)
    for (const component of page.components)
      if (component.class === className && component.bitmap) return imageUrl('bitmap', className);
  return '';
}

function drawForm() {
  const form = state.form || {};
  document.title = `${form.name ?? ''} - Kivo designer`;
  const view = document.getElementById('form');
  const title = el('div', {
    class: 'form-title',
    text: `${form.name ?? ''}: ${form.class ?? ''}${form.modified ? ' (modified)' : ''}`
  });
  const surface = el('div', {class: 'form-surface', tabindex: '0'});
  surface.addEventListener('keydown', (event) => {
    if (event.key === 'Delete' && state.selected) act('delete', {name: state.selected});
  });
  surface.onclick = (event) => {
    if (event.target === surface) act('select', {name: ''});
  };
  for (const component of state.components || []) {
    const icon = iconOf(component.class);
    const item =
        el('div', {class: 'component', 'data-name': component.name, title: component.class},
           icon ? el('img', {src: icon, alt: '', width: '24', height: '24'}) :
                  el('span', {class: 'nobitmap', text: '?'}),
           el('span', {class: 'component-name', text: component.name}));
    if (component.name === state.selected) item.classList.add('selected');
    item.onclick = () => act('select', {name: component.name});
    item.oncontextmenu = (event) => {
      event.preventDefault();
      openContextMenu(component.name, event.clientX, event.clientY);
    };
    surface.append(item);
  }
  view.replaceChildren(title, surface);
}

function drawInspector() {
  const box = document.getElementById('inspector');
  const heading =
      el('div', {class: 'inspector-title', text: state.selected || '(nothing selected)'});
  const table = el('table', {class: 'properties'});
  for (const row of state.inspector || []) {
    const cell = el('td', {class: 'value'});
    if (Array.isArray(row.values) && row.values.length) {
      const select = el('select', {'aria-label': row.name});
      for (const value of row.values) select.append(el('option', {value, text: value}));
      select.value = row.value;
      select.disabled = !!row.readOnly;
      select.onchange = () =>
          act('set', {component: state.selected, property: row.name, value: select.value});
      cell.append(select);
    } else {
      const input = el('input', {type: 'text', 'aria-label': row.name, spellcheck: 'false'});
      input.value = row.value ?? '';
      input.readOnly = !!row.readOnly;
      const commit = () => {
        if (input.value !== (row.value ?? ''))
          act('set', {component: state.selected, property: row.name, value: input.value});
      };
      input.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') commit();
        if (event.key === 'Escape') input.value = row.value ?? '';
      });
      input.addEventListener('change', commit);
      cell.append(input);
    }
    if (row.dialog) {
      const more = el('button', {
        type: 'button',
        class: 'more',
        title: `Edit ${row.name}`,
        'aria-label': `Edit ${row.name}`,
        text: '...'
      });
      more.onclick = () => act('edit', {component: state.selected, property: row.name});
      cell.append(more);
    }
    table.append(el('tr', {'data-property': row.name}, el('th', {text: row.name}), cell));
  }
  box.replaceChildren(heading, table);
}

async function openContextMenu(name, x, y) {
  closeMenus();
  let verbs = [];
  try {
    verbs = await call('GET', `verbs?component=${encodeURIComponent(name)}`);
  } catch (error) {
    say(error.message, true);
  }
  const menu = el('div', {class: 'menu', role: 'menu', id: 'context-menu'});
  menu.style.left = `${x}px`;
  menu.style.top = `${y}px`;
  verbs.forEach((verb, index) => {
    const item =
        el('div', {class: 'menu-item', role: 'menuitem', 'aria-label': verb.replace(/&(.)/g, '$1')},
           ...captionNodes(verb));
    item.onclick = () => {
      closeMenus();
      act('verb', {component: name, index});
    };
    menu.append(item);
  });
  if (verbs.length) menu.append(el('div', {class: 'menu-separator'}));
  menu.append(el('div', {
    class: 'menu-item',
    role: 'menuitem',
    text: 'Rename...',
    onclick: () => {
      closeMenus();
      startRename(name);
    }
  }));
  menu.append(el('div', {
    class: 'menu-item',
    role: 'menuitem',
    text: 'Delete',
    onclick: () => {
      closeMenus();
      act('delete', {name});
    }
  }));
  document.body.append(menu);
}

function startRename(name) {
  const item =
      document.querySelector(`.component[data-name="${CSS.escape(name)}"] .component-name`);
  if (!item) return;
  const input = el(
      'input', {type: 'text', class: 'rename', 'aria-label': `New name of ${name}`, value: name});
  input.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && input.value !== name) act('rename', {name, newName: input.value});
    if (event.key === 'Escape') drawForm();
  });
  item.replaceWith(input);
  input.select();
}

function closeMenus() {
  for (const menu of document.querySelectorAll('.menu')) menu.remove();
}

async function showAboutBox() {
  closeMenus();
  let entries = [];
  try {
    entries = await call('GET', 'about');
  } catch (error) {
    say(error.message, true);
    return;
  }
  const box =
      el('div', {class: 'about-box', role: 'dialog', 'aria-label': 'About the IDE'},
         el('div', {class: 'about-title', text: 'About Kivo IDE'}));
  const list = el('div', {class: 'about-entries'});
  for (const entry of entries) {
    list.append(el(
        'div', {class: 'about-entry'}, el('div', {class: 'about-entry-title', text: entry.title}),
        el('div', {class: 'about-entry-text', text: entry.description}),
        el('div', {class: 'about-entry-text', text: entry.license})));
  }
  if (!entries.length) list.append(el('div', {class: 'about-entry-text', text: 'No entries.'}));
  const ok = el('button', {type: 'button', text: 'OK', onclick: () => box.remove()});
  box.append(list, ok);
  document.body.append(box);
  ok.focus();
}

function show(next) {
  if (state && next.revision < state.revision) return;  // an answer overtaken by a later one
  if (pendingInputs > 0) return;
  state = next;
  drawForm();
  drawInspector();
  if (state.dialog)
    drawDialog(state.dialog, state.dialogHere);
  else
    hideDialog();
  document.getElementById('save').disabled = !!state.dialog;
}

// ---- start -------------------------------------------------------------------------------------

function build() {
  const helpMenu =
      el('div', {class: 'menu-bar-item'}, el('button', {type: 'button', id: 'help', text: 'Help'}));
  helpMenu.firstChild.onclick = (event) => {
    event.stopPropagation();
    closeMenus();
    const rect = helpMenu.getBoundingClientRect();
    const menu = el(
        'div', {class: 'menu', role: 'menu'},
        el('div', {class: 'menu-item', role: 'menuitem', text: 'About...', onclick: showAboutBox}));
    menu.style.left = `${rect.left}px`;
    menu.style.top = `${rect.bottom}px`;
    document.body.append(menu);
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
      el('footer', {id: 'status', role: 'status'}), el('div', {id: 'dialog-layer', hidden: ''}));
  // Leaving the page with unsaved changes asks first, as an IDE does before it closes a form.
  window.addEventListener('beforeunload', (event) => {
    if (state?.form?.modified) event.preventDefault();
  });
  document.addEventListener('click', (event) => {
    if (!event.target.closest('.menu')) closeMenus();
  });
  // Enter and Escape go to a waiting dialog of this tab wherever the focus is; a combo box sends
  // its own.
  document.addEventListener('keydown', (event) => {
    if (!state?.dialog || !state.dialogHere || event.defaultPrevented) return;
    if (event.key === 'Enter' || event.key === 'Escape') {
      event.preventDefault();
      sendInput({action: 'key', key: event.key});
    }
  });
}

async function start() {
  build();
  try {
    palette = await call('GET', 'palette');
  } catch (error) {
    say(error.message, true);
  }
  drawPalette();
  await refresh();
  // Another tab may change the form: look again every second while idle.
  setInterval(async () => {
    if (busy || pendingInputs || !state) return;
    try {
      const next = await call('GET', 'state');
      if (next.revision !== state.revision || !!next.dialog !== !!state.dialog) show(next);
    } catch (error) {
      say(error.message, true);
    }
  }, 1000);
}

start();

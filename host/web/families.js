// host/web/families.js: a visual control drawn in its family's plain look (button, label, edit,
// memo, check box, radio button, list box, combo box, group box, panel, page control, grid,
// image, status bar, tool bar, splitter, shape, scroll box, frame), or, for a class of no family
// this page knows, as a framed box with its name and class. Texts are set as text, never markup.
import {captionNodes, el} from './dom.js';

const families = {
  button: ['TButton', 'TBitBtn', 'TSpeedButton'],
  label: ['TLabel', 'TStaticText'],
  edit: ['TEdit', 'TMaskEdit', 'TSpinEdit', 'TLabeledEdit', 'TDateTimePicker'],
  memo: ['TMemo', 'TRichEdit'],
  check: ['TCheckBox'],
  radio: ['TRadioButton'],
  list: ['TListBox', 'TCheckListBox', 'TListView', 'TTreeView'],
  combo: ['TComboBox'],
  group: ['TGroupBox', 'TRadioGroup'],
  panel: ['TPanel'],
  pages: ['TPageControl', 'TTabControl'],
  page: ['TTabSheet'],
  grid: ['TStringGrid', 'TDrawGrid', 'TDBGrid'],
  image: ['TImage', 'TPaintBox'],
  status: ['TStatusBar'],
  toolbar: ['TToolBar', 'TCoolBar', 'TControlBar'],
  splitter: ['TSplitter'],
  shape: ['TShape', 'TBevel'],
  scroll: ['TScrollBox'],
  frame: ['TFrame'],
};
const familyOf = new Map(
    Object.entries(families).flatMap(([family, classes]) => classes.map((c) => [c, family])));

export function family(object) {
  if (object.inline) return 'frame';
  return familyOf.get(object.class) ?? 'unknown';
}

function caption(object, cls = 'control-caption') {
  return el('span', {class: cls}, ...captionNodes(object.caption));
}

function lines(object) {
  return el(
      'div', {class: 'control-lines'},
      ...(object.lines || []).map((line) => el('div', {text: line || '\u00a0'})));
}

function tabs(object, pages) {
  const active = object.activePage || pages[0]?.name;
  return el(
      'div', {class: 'control-tabs'},
      ...pages.map(
          (p) =>
              el('span', {class: `control-tab${p.name === active ? ' active' : ''}`},
                 ...captionNodes(p.caption || p.name))));
}

// The inside of a control's node for its family; `pages` are a page control's pages.
export function controlContent(object, pages = []) {
  switch (family(object)) {
    case 'button':
    case 'label':
    case 'panel':
    case 'edit':
    case 'combo':
      return [caption(object)];
    case 'memo':
    case 'list':
      return [lines(object)];
    case 'check':
    case 'radio':
      return [
        el('span', {class: `control-mark${object.checked ? ' checked' : ''}`}), caption(object)
      ];
    case 'group':
      return [caption(object, 'control-legend'), ...(object.lines ? [lines(object)] : [])];
    case 'pages':
      return [tabs(object, pages)];
    case 'status':
      return (object.panels || [])
          .map(
              (p) => el(
                  'span', {class: 'control-panel', style: {width: `${p.width}px`}, text: p.text}));
    case 'unknown':
    case 'frame':
      return [
        el('span', {class: 'control-name', text: object.name}),
        el('span', {class: 'control-class', text: object.class})
      ];
    default:
      return [];
  }
}

// The font a control's text is drawn in, as style settings.
export function fontStyle(font) {
  const style = font?.style || [];
  return {
    fontSize: `${font?.size ?? 11}px`,
    fontWeight: style.includes('fsBold') ? 'bold' : 'normal',
    fontStyle: style.includes('fsItalic') ? 'italic' : 'normal',
    textDecoration: [
      style.includes('fsUnderline') ? 'underline' : '',
      style.includes('fsStrikeOut') ? 'line-through' : ''
    ].filter(Boolean).join(' ') ||
        'none',
  };
}

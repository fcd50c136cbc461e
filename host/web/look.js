// host/web/look.js: colours and fonts, as the form snapshot writes them, turned into CSS.

export const namedColours = {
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

export function cssColour(value) {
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

export function applyFont(node, font) {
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

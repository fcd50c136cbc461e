// host/web/dom.js: building the page's elements. Texts go in through textContent or an
// attribute, never as markup.

export function el(tag, props = {}, ...children) {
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

// A caption with its accelerator: "&Binding" shows B underlined, "&&" a plain ampersand.
export function captionNodes(caption) {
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

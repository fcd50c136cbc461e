// host/web/menus.js: pop-up menus (a component's context menu, the menu bar's menus). A menu is
// a list of items, each a caption with its accelerator, after a tab its shortcut key, an action
// and whether it is disabled; a separator is null. A menu never opens off the window. It takes
// the focus: the arrow keys move its highlight, Enter runs the item highlighted, a letter the
// item it is the accelerator of, and Escape closes it, the focus going back where it was.
import {captionNodes, el} from './dom.js';

let returnTo = null;  // where the focus was when the open menu opened

export function closeMenus() {
  for (const menu of document.querySelectorAll('.menu')) menu.remove();
}

// Closes the menus and gives the focus back to where it was before they opened.
function closeAndReturn() {
  const back = returnTo;
  closeMenus();
  returnTo = null;
  if (back?.isConnected) back.focus({preventScroll: true});
}

function accelerator(caption) {
  return /&([^&])/.exec(caption.replace(/&&/g, ''))?.[1]?.toLowerCase() ?? '';
}

// `side(delta)`, when given, is called for ArrowLeft (-1) and ArrowRight (+1): the menu bar
// opens its neighbour. `highlight` says which item to highlight first (-1: none).
export function openMenu(items, x, y, id, {side = null, highlight = 0} = {}) {
  const active = document.activeElement;
  const back = active?.closest?.('.menu') ? returnTo : active;
  closeMenus();
  returnTo = back;
  const menu = el('div', {class: 'menu', role: 'menu', tabindex: '-1', ...(id ? {id} : {})});
  menu.style.left = `${x}px`;
  menu.style.top = `${y}px`;
  const entries = [];  // {node, item} of each item, separators left out
  const run = (item) => {
    if (item.disabled) return;
    closeAndReturn();
    item.run();
  };
  let current = -1;
  const light = (index) => {
    entries[current]?.node.classList.remove('active');
    current = index;
    entries[current]?.node.classList.add('active');
  };
  for (const item of items) {
    if (!item) {
      menu.append(el('div', {class: 'menu-separator'}));
      continue;
    }
    const [caption, shortcut] = item.caption.split('\t');
    const node =
        el('div', {
          class: item.disabled ? 'menu-item disabled' : 'menu-item',
          role: 'menuitem',
          'aria-label': caption.replace(/&(.)/g, '$1'),
          ...(item.disabled ? {'aria-disabled': 'true'} : {})
        },
           el('span', {class: 'menu-caption'}, ...captionNodes(caption)),
           shortcut && el('span', {class: 'shortcut', text: shortcut}));
    const index = entries.length;
    node.onclick = (event) => {
      event.stopPropagation();
      run(item);
    };
    node.onmouseenter = () => light(index);
    entries.push({node, item, letter: accelerator(caption)});
    menu.append(node);
  }
  const enabled = entries.map((e, i) => (e.item.disabled ? -1 : i)).filter((i) => i >= 0);
  const step = (delta) => {
    if (!enabled.length) return;
    const at = enabled.indexOf(current);
    const next = at < 0 ? (delta > 0 ? 0 : enabled.length - 1) :
                          (at + delta + enabled.length) % enabled.length;
    light(enabled[next]);
  };
  menu.addEventListener('keydown', (event) => {
    const key = event.key;
    event.preventDefault();
    event.stopPropagation();
    if (key === 'ArrowDown')
      step(1);
    else if (key === 'ArrowUp')
      step(-1);
    else if (key === 'Home')
      light(enabled[0] ?? -1);
    else if (key === 'End')
      light(enabled.at(-1) ?? -1);
    else if ((key === 'Enter' || key === ' ') && entries[current])
      run(entries[current].item);
    else if (key === 'Escape' || key === 'Tab' || key === 'F10')
      closeAndReturn();
    else if ((key === 'ArrowLeft' || key === 'ArrowRight') && side)
      side(key === 'ArrowLeft' ? -1 : 1);
    else if (key.length === 1 && !event.ctrlKey && !event.metaKey) {
      const found = entries.find((e) => e.letter === key.toLowerCase() && !e.item.disabled);
      if (found) run(found.item);
    }
  });
  document.body.append(menu);
  const box = menu.getBoundingClientRect();
  menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - box.width))}px`;
  menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - box.height))}px`;
  if (highlight >= 0 && enabled.length) light(enabled[Math.min(highlight, enabled.length - 1)]);
  menu.focus({preventScroll: true});
  return menu;
}

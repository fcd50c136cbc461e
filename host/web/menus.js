// host/web/menus.js: pop-up menus (a component's context menu, the menu bar's menus). A menu is
// a list of items, each a caption with its accelerator, after a tab its shortcut key, an action
// and whether it is disabled; a separator is null. A menu never opens off the window.
import {captionNodes, el} from './dom.js';

export function closeMenus() {
  for (const menu of document.querySelectorAll('.menu')) menu.remove();
}

export function openMenu(items, x, y, id) {
  closeMenus();
  const menu = el('div', {class: 'menu', role: 'menu', ...(id ? {id} : {})});
  menu.style.left = `${x}px`;
  menu.style.top = `${y}px`;
  for (const item of items) {
    if (!item) {
      menu.append(el('div', {class: 'menu-separator'}));
      continue;
    }
    const [caption, shortcut] = item.caption.split('\t');
    const node = el(
        'div', {
          class: item.disabled ? 'menu-item disabled' : 'menu-item',
          role: 'menuitem',
          'aria-label': caption.replace(/&(.)/g, '$1'),
          ...(item.disabled ? {'aria-disabled': 'true'} : {})
        },
        ...captionNodes(caption), shortcut && el('span', {class: 'shortcut', text: shortcut}));
    node.onclick = (event) => {
      event.stopPropagation();
      if (item.disabled) return;
      closeMenus();
      item.run();
    };
    menu.append(node);
  }
  document.body.append(menu);
  const box = menu.getBoundingClientRect();
  menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - box.width))}px`;
  menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - box.height))}px`;
  return menu;
}

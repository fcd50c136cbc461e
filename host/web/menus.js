// host/web/menus.js: pop-up menus (a component's context menu, the menu bar's menus). A menu is
// a list of items, each a caption with its accelerator and an action; a separator is null.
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
    const node = el(
        'div',
        {class: 'menu-item', role: 'menuitem', 'aria-label': item.caption.replace(/&(.)/g, '$1')},
        ...captionNodes(item.caption));
    node.onclick = () => {
      closeMenus();
      item.run();
    };
    menu.append(node);
  }
  document.body.append(menu);
  return menu;
}

// host/web/droplist.js: a value's list dropped down under its box in the inspector. The arrow
// keys only move its highlight; Enter or a click picks the value highlighted, Escape or Tab
// closes it unpicked, and the focus goes back to the box.

export function closeDropList() {
  document.querySelector('.drop-list')?.remove();
}

// `items` are [{value, label}]; `pick(value)` is called with the one picked.
export function dropList(box, items, value, pick) {
  closeDropList();
  const list = document.createElement('div');
  list.className = 'drop-list';
  list.setAttribute('role', 'listbox');
  list.setAttribute('aria-label', `${box.getAttribute('aria-label') ?? ''} values`);
  list.tabIndex = -1;
  let at = Math.max(0, items.findIndex((item) => item.value === value));
  const lines = items.map((item, index) => {
    const line = document.createElement('div');
    line.className = 'drop-line';
    line.setAttribute('role', 'option');
    line.textContent = item.label || '\u00A0';
    line.addEventListener('mousedown', (event) => event.preventDefault());
    line.addEventListener('click', () => choose(index));
    list.append(line);
    return line;
  });
  const light = (index) => {
    lines[at]?.classList.remove('active');
    lines[at]?.setAttribute('aria-selected', 'false');
    at = Math.max(0, Math.min(items.length - 1, index));
    lines[at]?.classList.add('active');
    lines[at]?.setAttribute('aria-selected', 'true');
    lines[at]?.scrollIntoView({block: 'nearest'});
  };
  const close = () => {
    list.remove();
    if (box.isConnected) box.focus({preventScroll: true});
  };
  function choose(index) {
    close();
    pick(items[index].value);
  }
  list.addEventListener('keydown', (event) => {
    event.stopPropagation();
    const moves = {
      ArrowDown: at + 1,
      ArrowUp: at - 1,
      Home: 0,
      End: items.length - 1,
      PageDown: at + 8,
      PageUp: at - 8
    };
    if (event.key in moves && !(event.altKey && event.key === 'ArrowUp')) {
      event.preventDefault();
      light(moves[event.key]);
    } else if (
        event.key === 'Enter' || (event.altKey && event.key === 'ArrowUp') || event.key === 'F4') {
      event.preventDefault();
      if (event.key === 'Enter' && items.length)
        choose(at);
      else
        close();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      close();
    }
  });
  list.addEventListener('focusout', () => setTimeout(() => {
                                      if (!list.contains(document.activeElement)) list.remove();
                                    }));
  const rect = box.getBoundingClientRect();
  Object.assign(
      list.style, {left: `${rect.left}px`, top: `${rect.bottom}px`, minWidth: `${rect.width}px`});
  document.body.append(list);
  const room = window.innerHeight - rect.bottom;
  if (list.offsetHeight > room && rect.top > room)
    list.style.top = `${rect.top - list.offsetHeight}px`;
  light(at);
  list.focus({preventScroll: true});
  return list;
}

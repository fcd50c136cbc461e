// host/web/splitters.js: the bars between the structure view, the inspector and the form, which
// a drag or the arrow keys move to resize the panels, and the inspector's divider between names
// and values. What a person set is kept by this browser and used again the next time.
import {el} from './dom.js';

const step = 8;  // pixels an arrow key moves a bar

function stored(key, fallback) {
  const value = Number(localStorage.getItem(key));
  return Number.isFinite(value) && value > 0 ? value : fallback;
}

// Follows a drag that starts at the pointer event `down`: `to(x)` gets the pointer's x as it
// moves; the setting is stored once the drag ends.
function dragFrom(down, to, done) {
  down.preventDefault();
  const target = down.currentTarget;
  target.setPointerCapture(down.pointerId);
  const move = (event) => to(event.clientX);
  target.addEventListener('pointermove', move);
  target.addEventListener('pointerup', () => {
    target.removeEventListener('pointermove', move);
    done();
  }, {once: true});
}

// A bar after the panel of that id, which sets the panel's width between `min` and what leaves
// the form room.
function panelBar(id, label, fallback, min) {
  const panel = document.getElementById(id);
  const key = `kivo-${id}-width`;
  const widthOf = (wanted) => Math.round(Math.max(min, Math.min(wanted, window.innerWidth - 320)));
  const set = (wanted) => {
    const width = widthOf(wanted);
    panel.style.width = `${width}px`;
    bar.setAttribute('aria-valuenow', String(width));
  };
  const keep = () => localStorage.setItem(key, String(panel.offsetWidth));
  const bar = el('div', {
    class: 'splitter',
    role: 'separator',
    tabindex: '0',
    'aria-orientation': 'vertical',
    'aria-label': `Width of the ${label}`,
    'aria-valuemin': String(min)
  });
  bar.addEventListener('pointerdown', (down) => {
    if (down.button !== 0) return;
    const from = panel.offsetWidth - down.clientX;
    dragFrom(down, (x) => set(from + x), keep);
  });
  bar.addEventListener('keydown', (event) => {
    if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
    event.preventDefault();
    set(panel.offsetWidth + (event.key === 'ArrowLeft' ? -step : step));
    keep();
  });
  panel.after(bar);
  set(stored(key, fallback));
}

export function buildSplitters() {
  panelBar('structure', 'structure view', 180, 100);
  panelBar('inspector', 'object inspector', 280, 200);
  setDivider(stored('kivo-divider', 0));
}

// The names' column of the inspector that many pixels wide; 0: its share of the panel.
function setDivider(width) {
  const inspector = document.getElementById('inspector');
  if (width > 0)
    inspector.style.setProperty('--divider', `${width}px`);
  else
    inspector.style.removeProperty('--divider');
}

// The grip at the right edge of a row's name, which drags the divider.
export function dividerGrip() {
  const grip = el('span', {class: 'divider-grip', 'aria-hidden': 'true'});
  grip.addEventListener('pointerdown', (down) => {
    if (down.button !== 0) return;
    const inspector = document.getElementById('inspector');
    const from = grip.closest('th').offsetWidth - down.clientX;
    let width = 0;
    dragFrom(
        down,
        (x) => {
          width = Math.round(Math.max(40, Math.min(from + x, inspector.clientWidth - 60)));
          setDivider(width);
        },
        () => {
          if (width) localStorage.setItem('kivo-divider', String(width));
        });
  });
  return grip;
}

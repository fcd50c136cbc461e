// host/web/alignment.js: aligning components: their left sides, centres or right sides, their
// tops, middles or bottoms, spaced equally either way, or snapped to the grid. The places are
// worked out here from where the components stand and go to the server as one step that sets
// them all. The Alignment panel picks one way for each direction, as a desktop designer's does.
import {el} from './dom.js';
import {snap} from './grid.js';
import {say} from './status.js';
import {act, current} from './store.js';

// Each way takes the components' positions along one direction and gives their new ones. All
// components are drawn alike, so an edge or a centre lines up when their positions do: left
// sides and tops line up with the nearest, right sides and bottoms with the farthest.
const ways = {
  none: (at) => at,
  low: (at) => at.map(() => Math.min(...at)),
  high: (at) => at.map(() => Math.max(...at)),
  centre: (at) => at.map(() => Math.round((Math.min(...at) + Math.max(...at)) / 2)),
  spaced: (at) => {
    const order = at.map((value, index) => index).sort((a, b) => at[a] - at[b]);
    const low = at[order[0]], step = (at[order.at(-1)] - low) / Math.max(1, at.length - 1);
    const placed = [...at];
    order.forEach((index, rank) => (placed[index] = Math.round(low + rank * step)));
    return placed;
  },
  grid: (at) => at.map(snap),
};

function placesOf(names) {
  const byName = new Map((current()?.components || []).map((c) => [c.name, c]));
  return names.map((name) => byName.get(name)).filter(Boolean);
}

// Sets the components' places as one step: the horizontal way and the vertical one.
export function align(names, across, down) {
  const components = placesOf(names);
  if (!components.length) return null;
  const lefts = ways[across](components.map((c) => c.left));
  const tops = ways[down](components.map((c) => c.top));
  const places = components.map((c, i) => ({name: c.name, left: lefts[i], top: tops[i]}));
  return act('place', {places});
}

export function alignToGrid(names) {
  return align(names, 'grid', 'grid');
}

function group(legend, name, choices) {
  const box = el('fieldset', {class: 'alignment-group'}, el('legend', {text: legend}));
  choices.forEach(([value, caption], index) => {
    const radio = el('input', {type: 'radio', name, value});
    radio.checked = index === 0;
    box.append(el('label', {class: 'alignment-choice'}, radio, el('span', {text: caption})));
  });
  return box;
}

// The Alignment panel for those components: Enter or OK aligns them, Escape or Cancel closes.
export function showAlignment(names) {
  document.getElementById('alignment')?.remove();
  const back = document.activeElement;
  const across = group('Horizontal', 'align-across', [
    ['none', 'No change'], ['low', 'Left sides'], ['centre', 'Centres'], ['high', 'Right sides'],
    ['spaced', 'Space equally']
  ]);
  const down = group('Vertical', 'align-down', [
    ['none', 'No change'], ['low', 'Tops'], ['centre', 'Centres'], ['high', 'Bottoms'],
    ['spaced', 'Space equally']
  ]);
  const close = () => {
    box.remove();
    if (back?.isConnected) back.focus({preventScroll: true});
  };
  const ok = () => {
    const pick = (group) => group.querySelector('input:checked').value;
    const [h, v] = [pick(across), pick(down)];
    close();
    if (h === 'none' && v === 'none') {
      say('Nothing to align: choose a way across or down.');
      return;
    }
    align(names, h, v);
  };
  const box = el(
      'div', {id: 'alignment', class: 'offer', role: 'dialog', 'aria-label': 'Alignment'},
      el('div', {class: 'alignment-groups'}, across, down),
      el('div', {class: 'offer-buttons'}, el('button', {type: 'button', text: 'OK', onclick: ok}),
         el('button', {type: 'button', text: 'Cancel', onclick: close})));
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.target.matches('button')) {
      event.preventDefault();
      ok();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      close();
    }
    event.stopPropagation();
  });
  document.body.append(box);
  across.querySelector('input').focus();
}

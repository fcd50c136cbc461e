// host/web/uses.js: the Uses view: the units the form's source must use, as the IDE adds them to
// its uses clause, redrawn with every state so that a new event handler's units show at once.
import {el} from './dom.js';

export function usesView(state) {
  const units = state.uses || [];
  const list = el('ul', {class: 'uses-list'});
  for (const unit of units) list.append(el('li', {text: unit}));
  if (!units.length) list.append(el('li', {class: 'uses-none', text: '(none)'}));
  return el(
      'section', {id: 'uses', 'aria-label': 'Uses'}, el('div', {class: 'uses-title', text: 'Uses'}),
      list);
}

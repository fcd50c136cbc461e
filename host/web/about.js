// host/web/about.js: Help > About, the IDE About box with the entries packages put in it.
import {call} from './api.js';
import {el} from './dom.js';
import {closeMenus} from './menus.js';
import {say} from './status.js';

export async function showAboutBox() {
  closeMenus();
  let entries = [];
  try {
    entries = await call('GET', 'about');
  } catch (error) {
    say(error.message, true);
    return;
  }
  const box =
      el('div', {class: 'about-box', role: 'dialog', 'aria-label': 'About the IDE'},
         el('div', {class: 'about-title', text: 'About Kivo IDE'}));
  const list = el('div', {class: 'about-entries'});
  for (const entry of entries) {
    list.append(el(
        'div', {class: 'about-entry'}, el('div', {class: 'about-entry-title', text: entry.title}),
        el('div', {class: 'about-entry-text', text: entry.description}),
        el('div', {class: 'about-entry-text', text: entry.license})));
  }
  if (!entries.length) list.append(el('div', {class: 'about-entry-text', text: 'No entries.'}));
  const ok = el('button', {type: 'button', text: 'OK', onclick: () => box.remove()});
  box.append(list, ok);
  document.body.append(box);
  ok.focus();
}

// host/web/clipboard.js: Cut, Copy, Paste and Duplicate. The clipboard is the system's, as plain
// text: the selection's form text, which the server writes and reads.
import {call} from './api.js';
import {select, selectedNames} from './selection.js';
import {say} from './status.js';
import {act} from './store.js';

async function copied(names) {
  if (!names.length) {
    say('Select the components to copy first.', true);
    return null;
  }
  try {
    const {text} = await call('POST', 'copy', {components: names});
    await navigator.clipboard.writeText(text);
    return names;
  } catch (error) {
    say(error.message, true);
    return null;
  }
}

// Each acts on those components, the selection unless told.
export async function copySelection(components = selectedNames()) {
  const names = await copied(components);
  if (names) say(`Copied ${names.length === 1 ? names[0] : `${names.length} components`}`);
}

export async function cutSelection(components = selectedNames()) {
  const names = await copied(components);
  if (names) await act('delete', {components: names});
}

async function selectPasted(reply) {
  if (reply?.names) await select(reply.names);
}

export async function pasteClipboard() {
  let text;
  try {
    text = await navigator.clipboard.readText();
  } catch (error) {
    say(`The clipboard cannot be read: ${error.message}`, true);
    return;
  }
  await selectPasted(await act('paste', {text}));
}

export async function duplicateSelection() {
  const names = selectedNames();
  if (names.length) await selectPasted(await act('duplicate', {components: names}));
}

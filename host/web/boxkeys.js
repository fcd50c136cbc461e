// host/web/boxkeys.js: a key given to a text box after the fact, as the box would have taken it
// when typed: a character in place of what is selected, Backspace and Delete, the caret keys,
// Ctrl+A; Enter, Escape and any other key go to the box's own key handler.
const carets = {
  ArrowLeft: (input) => Math.max(0, input.selectionStart - 1),
  ArrowRight: (input) => Math.min(input.value.length, input.selectionEnd + 1),
  Home: () => 0,
  End: (input) => input.value.length,
};

function erase(input, back) {
  let {selectionStart: start, selectionEnd: end} = input;
  if (start === end) back ? (start = Math.max(0, start - 1)) : (end = Math.min(input.value.length, end + 1));
  input.setRangeText('', start, end, 'end');
}

export function typeIntoBox(input, key) {
  const ctrl = key.ctrlKey || key.metaKey;
  if (ctrl && key.key.toLowerCase() === 'a') {
    input.select();
  } else if (key.key.length === 1 && !ctrl && !key.altKey) {
    input.setRangeText(key.key, input.selectionStart, input.selectionEnd, 'end');
  } else if ((key.key === 'Backspace' || key.key === 'Delete') && !ctrl) {
    erase(input, key.key === 'Backspace');
  } else if (carets[key.key] && !ctrl && !key.shiftKey) {
    const at = carets[key.key](input);
    input.setSelectionRange(at, at);
  } else {
    input.dispatchEvent(new KeyboardEvent('keydown', {...key, bubbles: true, cancelable: true}));
  }
}

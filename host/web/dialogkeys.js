// host/web/dialogkeys.js: the keys a person presses in a waiting dialog, as the dialog's own
// keyboard takes them: Tab and Shift+Tab walk its controls, the arrow keys move a list's or a
// group's selection, Alt+letter (and the letter alone outside a text box) is an accelerator.
// Each goes to the dialog as a key action; the dialog then says which control has the focus.

const moves = {
  ArrowUp: 'Up',
  ArrowDown: 'Down',
  ArrowLeft: 'Left',
  ArrowRight: 'Right',
  Home: 'Home',
  End: 'End',
};

// The letter or digit of a key, whatever the keyboard layout makes of it with Alt held.
function letterOf(event) {
  const found = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(event.code);
  return found ? found[1] || found[2] : null;
}

// The dialog's name for the key of a keydown event, or null for a key the page handles itself
// (typing and the caret in a text box, Space on a button, Enter and Escape elsewhere).
export function dialogKey(event) {
  if (event.ctrlKey || event.metaKey) return null;
  if (event.key === 'Tab') return event.shiftKey ? 'Shift+Tab' : 'Tab';
  const letter = letterOf(event);
  if (event.altKey) return letter ? `Alt+${letter}` : null;
  const inText = event.target.matches?.('input[type="text"]');
  if (inText) return event.key === 'ArrowUp' || event.key === 'ArrowDown' ? moves[event.key] : null;
  if (moves[event.key]) return moves[event.key];
  if (event.target.matches?.('button')) return null;
  return letter && !event.shiftKey ? letter : null;
}

// host/web/status.js: the status line, which says what an action did or why it was refused.

export function say(text, isError) {
  const bar = document.getElementById('status');
  bar.textContent = text;
  bar.classList.toggle('error', !!isError);
}

// What the status line says now, when it says why something was refused; else ''.
export function refusal() {
  const bar = document.getElementById('status');
  return bar.classList.contains('error') ? bar.textContent : '';
}

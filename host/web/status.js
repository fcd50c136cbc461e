// host/web/status.js: the status line, which says what an action did or why it was refused.

export function say(text, isError) {
  const bar = document.getElementById('status');
  bar.textContent = text;
  bar.classList.toggle('error', !!isError);
}

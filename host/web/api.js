// host/web/api.js: the page's requests to the server. Every request carries the access token and
// the tab's own name; a refusal comes back as an Error with the server's message and reply.
export const token = document.querySelector('meta[name="kivo-token"]').content;
// The tab's own name: kept across a reload, so that a reloaded tab still owns its dialog.
export const tab = sessionStorage.getItem('kivo-tab') || crypto.randomUUID();
sessionStorage.setItem('kivo-tab', tab);

let busy = 0;

// The busy mark in the menu bar shows while a request is out.
function setBusy(change) {
  busy += change;
  const mark = document.getElementById('busy');
  if (mark) mark.hidden = busy === 0;
}

// True while a request is on its way.
export function isBusy() {
  return busy > 0;
}

export function imageUrl(kind, name) {
  return `/api/${kind}?name=${encodeURIComponent(name)}&t=${encodeURIComponent(token)}`;
}

export async function call(method, route, body) {
  setBusy(1);
  try {
    let response;
    try {
      response = await fetch(`/api/${route}`, {
        method,
        headers: {
          'X-Kivo-Token': token,
          'X-Kivo-Tab': tab,
          ...(body ? {'Content-Type': 'application/json'} : {})
        },
        body: body ? JSON.stringify(body) : undefined,
      });
    } catch {
      throw new Error('The designer does not answer: is kivo-ide serve still running?');
    }
    const reply = await response.json().catch(() => ({}));
    if (!response.ok) {
      const error = new Error(reply.error || `The server answered ${response.status}.`);
      error.reply = reply;  // a refused save says what changed on disk
      throw error;
    }
    return reply;
  } finally {
    setBusy(-1);
  }
}

// Tells the server this tab goes (closed or reloading), so that another tab can work the dialog
// it owned at once; a keepalive request outlives the page and still carries the headers.
export function leave() {
  fetch('/api/leave', {
    method: 'POST',
    keepalive: true,
    headers: {'X-Kivo-Token': token, 'X-Kivo-Tab': tab, 'Content-Type': 'application/json'},
    body: '{}',
  }).catch(() => {});
}

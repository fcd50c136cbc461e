// tests/web/harness.mjs: what the browser tests share: Debian's chromium found and launched,
// and `kivo-ide serve` started on a form file, its address read from what it prints.
import {execFileSync, spawn} from 'node:child_process';
import {mkdtempSync} from 'node:fs';
import {join} from 'node:path';
import {chromium} from 'playwright-core';

// Chromium from the KIVO_CHROMIUM setting, else the first `chromium` on PATH.
export function findChromium() {
  if (process.env.KIVO_CHROMIUM) return process.env.KIVO_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {
    }
  }
  throw new Error('chromium not found: install Debian\'s chromium or set KIVO_CHROMIUM');
}

// `options` go before the command (`--port N`).
export function startServer(kivoIde, file, options = []) {
  return new Promise((resolve, reject) => {
    const child =
        spawn(kivoIde, ['--form', file, ...options, 'serve'], {stdio: ['ignore', 'pipe', 'pipe']});
    let out = '', err = '';
    const timer =
        setTimeout(() => reject(new Error(`kivo-ide serve printed no address: ${err}`)), 20000);
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const found = /http:\/\/127\.0\.0\.1:(\d+)\/\?t=[0-9a-f]{64}/.exec(out);
      if (found) {
        clearTimeout(timer);
        resolve({child, address: found[0], port: Number(found[1])});
      }
    });
    child.stderr.on('data', (chunk) => {
      err += chunk;
    });
    child.on('exit', (code) => reject(new Error(`kivo-ide serve ended (${code}): ${err}`)));
  });
}

// A browser profile of its own in `work`, the window that size.
export function launchBrowser(work, viewport = {
  width: 1200,
  height: 800
}) {
  return chromium.launchPersistentContext(mkdtempSync(join(work, 'profile-')), {
    executablePath: findChromium(),
    headless: true,
    viewport,
    args: [
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-gpu', '--disable-quic'
    ],
  });
}

// Stops a server that still runs and waits for its end.
export async function stopServer(server) {
  if (!server || server.exitCode !== null) return;
  const ended = new Promise((resolve) => server.once('exit', resolve));
  server.kill('SIGTERM');
  await ended;
}

// A new tab of the browser on the designer, once it shows the form's components.
export async function openTab(context, address) {
  const tab = await context.newPage();
  tab.on('dialog', (dialog) => {
    throw new Error(`the page opened a browser dialog: ${dialog.message()}`);
  });
  await tab.goto(address);
  await tab.locator('.component').first().waitFor();
  return tab;
}

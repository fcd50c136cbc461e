// tests/web/bench.mjs: how long the browser designer takes on big forms, in headless chromium.
// For each size it writes a form of each layout (tests/web/bigform.mjs: row by row down a tall
// form, and stacked in one square), starts `kivo-ide serve` on it and prints the page's load
// until the form and the structure view are drawn, the server's reply of the whole state, a
// click's selection until the surface and the inspector show it (the structure view is drawn in
// the same task), a keyboard move of it, and a scroll to the form's end until its last component
// is drawn.
//   KIVO_IDE=build/bin/kivo-ide node tests/web/bench.mjs [SIZE...]
import {execFileSync, spawn} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {chromium} from 'playwright-core';
import {bigFormText, nameOf, placeOf, stackedPlaceOf} from './bigform.mjs';

// Each layout with the component a click selects: one near the top of the tall form, and the
// last of the stacked square, which covers the others at its place.
const layouts = [
  {name: 'tall', place: placeOf, picked: () => nameOf(5)},
  {name: 'stacked', place: stackedPlaceOf, picked: (count) => nameOf(count - 1)},
];

const kivoIde = process.env.KIVO_IDE;
if (!kivoIde) throw new Error('KIVO_IDE names the kivo-ide program');
const sizes = process.argv.slice(2).map(Number);
const work = mkdtempSync(join(tmpdir(), 'kivo-bench-'));

function chromiumPath() {
  return process.env.KIVO_CHROMIUM ||
      execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
}

function serve(file) {
  return new Promise((resolve, reject) => {
    const child = spawn(kivoIde, ['--form', file, 'serve'], {stdio: ['ignore', 'pipe', 'inherit']});
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const found = /http:\/\/127\.0\.0\.1:\d+\/\?t=([0-9a-f]{64})/.exec(out);
      if (found) resolve({child, address: found[0], token: found[1]});
    });
    child.on('exit', (code) => reject(new Error(`kivo-ide serve ended (${code})`)));
  });
}

async function seconds(run) {
  const start = performance.now();
  await run();
  return ((performance.now() - start) / 1000).toFixed(3);
}

async function measure(browser, count, layout) {
  const file = join(work, `Big${count}${layout.name}.dfm`);
  writeFileSync(file, bigFormText(count, layout.place));
  const {child, address, token} = await serve(file);
  try {
    const page = await browser.newPage({viewport: {width: 1200, height: 800}});
    const load = await seconds(async () => {
      await page.goto(address);
      await page.locator('.component').first().waitFor({timeout: 600000});
      await page.locator('#structure .structure-item.child').first().waitFor({timeout: 600000});
    });
    // The same state once more, as the server answers it to a tab that has none of it.
    const api = new URL('/api/state', address);
    const headers = {'X-Kivo-Token': token, 'X-Kivo-Tab': 'bench'};
    const reply = await seconds(async () => (await fetch(api, {headers})).json());
    const name = layout.picked(count);
    const select = await seconds(async () => {
      await page.locator(`.component[data-name="${name}"]`).click({timeout: 600000});
      await page.locator(`.component.selected[data-name="${name}"]`).waitFor({timeout: 600000});
      await page.locator('.inspector-title', {hasText: name}).waitFor({timeout: 600000});
    });
    const node = page.locator(`.component[data-name="${name}"]`);
    const left = await node.evaluate((n) => n.style.left);
    const move = await seconds(async () => {
      await page.keyboard.press('Control+ArrowRight');
      await page.waitForFunction((from) => document.querySelector('.component.selected')?.style.left !== from,
                                 left, {timeout: 600000});
    });
    const last = nameOf(count - 1);
    const scroll = await seconds(async () => {
      await page.locator('#form').evaluate((n) => n.scrollTo(0, n.scrollHeight));
      await page.locator(`.component[data-name="${last}"]`).waitFor({timeout: 600000});
    });
    const nodes = await page.evaluate(() => document.getElementsByTagName('*').length);
    console.log(`${count} components, ${layout.name}: load ${load} s, state reply ${reply} s, select ${select} s, ` +
                `move ${move} s, scroll to the end ${scroll} s, ${nodes} elements in the page`);
    await page.close();
  } finally {
    child.kill('SIGTERM');
    await new Promise((resolve) => child.once('exit', resolve));
  }
}

const browser = await chromium.launch({
  executablePath: chromiumPath(),
  headless: true,
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--no-first-run', '--disable-gpu', '--disable-quic'],
});
try {
  for (const count of sizes.length ? sizes : [2000, 20000, 50000])
    for (const layout of layouts) await measure(browser, count, layout);
} finally {
  await browser.close();
  rmSync(work, {recursive: true, force: true});
}

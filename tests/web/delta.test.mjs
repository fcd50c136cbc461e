// tests/web/delta.test.mjs: on a big form the designer's replies carry what an action changed,
// not the whole list of components, and the page that applies them shows what a reload shows.
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {bigFormText, nameOf, placeOf} from './bigform.mjs';
import {launchBrowser, openTab, startServer, stopServer} from './harness.mjs';

const count = 20000;
const work = mkdtempSync(join(tmpdir(), 'kivo-delta-'));
const formFile = join(work, 'Big.dfm');
let server, address, context;

before(async () => {
  writeFileSync(formFile, bigFormText(count));
  ({child: server, address} = await startServer(process.env.KIVO_IDE, formFile));
  context = await launchBrowser(work);
});

after(async () => {
  await context?.close();
  await stopServer(server);
  rmSync(work, {recursive: true, force: true});
});

// What the page shows of every component, as its store holds them.
const shown = (tab) => tab.evaluate(async () => {
  const app = document.querySelector('script[type="module"]').src;
  const {current} = await import(new URL('store.js', app).href);
  return current().components.map(({name, left, top}) => `${name} ${left} ${top}`);
});

test('a move, a set and an undo on 20,000 components are answered with their changes', async () => {
  const tab = await openTab(context, address);
  const replies = [];
  tab.on('response', async (response) => {
    const route = new URL(response.url()).pathname;
    if (['/api/move', '/api/set', '/api/undo'].includes(route))
      replies.push({route, body: await response.text()});
  });
  const name = nameOf(4);  // a UDP server near the top, in view
  const node = tab.locator(`.component[data-name="${name}"]`);
  await node.click();
  await tab.locator('.inspector-title', {hasText: name}).waitFor();

  await tab.keyboard.press('Control+ArrowRight');
  await tab.locator('#status', {hasText: `Moved ${name}`}).waitFor();
  const {left, top} = placeOf(4);
  await tab.waitForFunction(([n, l]) => document.querySelector(`.component[data-name="${n}"]`)
                                            ?.style.left === `${l}px`,
                            [name, left + 1]);

  const server0 = nameOf(0);
  await tab.locator(`.component[data-name="${server0}"]`).click();
  await tab.locator('.inspector-title', {hasText: server0}).waitFor();
  const port = tab.locator('tr[data-property="DefaultPort"] input');
  await port.fill('81');
  await port.press('Enter');
  await tab.waitForFunction(() => document.querySelector('tr.changed[data-property="DefaultPort"]'));

  await tab.locator(`.component[data-name="${server0}"]`).click();
  await tab.keyboard.press('Control+z');
  await tab.locator('#status', {hasText: 'Undid'}).waitFor();

  for (let wait = 0; replies.length < 3 && wait < 100; wait++) await tab.waitForTimeout(100);
  assert.deepEqual(replies.map((r) => r.route), ['/api/move', '/api/set', '/api/undo']);
  for (const {route, body} of replies) {
    assert.ok(body.length < 16384, `${route} answered ${body.length} bytes: ${Object.entries(JSON.parse(body)).map(([k, v]) => `${k} ${JSON.stringify(v).length}`)}`);
    const reply = JSON.parse(body);
    assert.ok(!('components' in reply), `${route} sent the whole list`);
  }
  const moved = JSON.parse(replies[0].body).componentsChanges;
  assert.deepEqual(moved.map((c) => c.changed.map((e) => e.name)), [[name]]);

  const applied = await shown(tab);
  const fresh = await openTab(context, address);
  assert.deepEqual(applied, await shown(fresh), 'the page shows what a new tab shows');
  assert.equal(applied.length, count);
  await fresh.close();
  await tab.close();
});

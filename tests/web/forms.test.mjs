// tests/web/forms.test.mjs: whole real-shaped forms in the browser designer: every object of the
// file in the structure view at its depth, and each visual control on the surface at the place
// that its parent's client area and Align give it.
import assert from 'node:assert/strict';
import {copyFileSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {launchBrowser, openTab, startServer, stopServer} from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const forms = join(here, '..', 'forms');
const kivoIde = process.env.KIVO_IDE;
const work = mkdtempSync(join(tmpdir(), 'kivo-forms-'));
let context;
const servers = [];

before(async () => {
  assert.ok(kivoIde, 'KIVO_IDE names the kivo-ide program');
  context = await launchBrowser(work, {width: 1280, height: 800});
});

after(async () => {
  await context?.close();
  for (const server of servers) await stopServer(server);
  rmSync(work, {recursive: true, force: true});
});

// The designer on a copy of a fixture form: its tab and the copy's path.
async function open(name) {
  const file = join(work, name);
  copyFileSync(join(forms, name), file);
  const {child, address} = await startServer(kivoIde, file);
  servers.push(child);
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin: address});
  const tab = await openTab(context, address);
  return {tab, file};
}

// Each object of a form's text with its depth under the root, read from the text's own lines.
function objectsOf(text) {
  const objects = [];
  let depth = 0, items = 0;  // the objects and the collection items open at this line
  for (const line of text.split(/\r?\n/)) {
    const header = /^\s*(object|inherited|inline)\s+([^\s:]+)\s*:\s*([\w.]+)/i.exec(line);
    if (header) {
      if (depth > 0) objects.push({name: header[2], class: header[3], depth});
      depth++;
    } else if (/^\s*item\b/i.test(line)) {
      items++;
    } else if (/^\s*end>?\s*$/i.test(line)) {
      if (items > 0)
        items--;
      else
        depth--;
    }
  }
  return objects;
}

// The structure view's rows, name, class and depth as the page shows them, gathered as the tree
// scrolls down: it holds only the rows in view.
async function structureRows(tab) {
  const tree = tab.locator('#structure .structure-tree');
  const rows = new Map();
  for (let top = 0;; top += 200) {
    const end = await tree.evaluate((node, at) => {
      node.scrollTop = at;
      return node.scrollTop + node.clientHeight >= node.scrollHeight;
    }, top);
    await tab.waitForTimeout(50);
    for (const row of await tree.locator('.structure-item[data-name]')
             .evaluateAll(
                 (nodes) => nodes.map((n) => ({
                                        top: n.offsetTop,
                                        text: n.querySelector('.structure-label').textContent,
                                        depth: Number(n.dataset.depth)
                                      }))))
      rows.set(row.top, {text: row.text, depth: row.depth});
    if (end) break;
  }
  return [...rows.keys()].sort((a, b) => a - b).map((top) => rows.get(top));
}

// A control's rectangle on the surface, in the form's client pixels.
async function rectangle(tab, name) {
  return tab.locator(`.form-controls [data-name="${name}"]`).evaluate((node) => {
    const origin = node.closest('.form-controls').getBoundingClientRect();
    const box = node.getBoundingClientRect();
    return [box.left - origin.left, box.top - origin.top, box.width, box.height].map(Math.round);
  });
}

test(
    'every object of the main form and the data module is in the structure view at its depth',
    async () => {
      for (const name of ['MainForm.dfm', 'RelayModule.dfm']) {
        const {tab, file} = await open(name);
        const expected = objectsOf(readFileSync(file, 'latin1'));
        assert.ok(expected.length > 10, name);
        assert.deepEqual(
            await structureRows(tab),
            expected.map((o) => ({text: `${o.name}: ${o.class}`, depth: o.depth})));
        await tab.close();
      }
    });

test(
    'the main form is drawn at its client size with its caption and each control laid out',
    async () => {
      const {tab} = await open('MainForm.dfm');
      const surface =
          await tab.locator('.form-surface').evaluate((n) => [n.clientWidth, n.clientHeight]);
      assert.deepEqual(surface, [784, 561]);
      assert.match(
          await tab.locator('.form-title').textContent(),
          /^Relay console \u2014 \u0421\u0435\u0440\u0432\u0435\u0440/);
      // [left, top, width, height] as Align lays them out: top, bottom, left, right, client.
      const expected = {
        pnlTop: [0, 0, 784, 49],
        lblTitle: [12, 6, 164, 23],
        pnlTopButtons: [538, 0, 246, 49],
        btnStart: [546, 12, 75, 25],
        btnClose: [706, 12, 75, 25],
        StatusBar1: [0, 542, 784, 19],
        pnlClients: [0, 49, 185, 493],
        lblClients: [0, 49, 185, 16],
        lbClients: [0, 65, 185, 436],
        pnlClientButtons: [0, 501, 185, 41],
        btnRefresh: [96, 509, 81, 25],
        Splitter1: [185, 49, 4, 493],
        PageControl1: [189, 49, 595, 493],
        tsLog: [193, 73, 587, 465],
        memLog: [193, 73, 587, 436],
        pnlLogTools: [193, 509, 587, 29],
        chkAutoScroll: [201, 515, 121, 17],
        btnClearLog: [697, 511, 75, 25],
      };
      for (const [name, rect] of Object.entries(expected))
        assert.deepEqual(await rectangle(tab, name), rect, name);
      // Texts are the form's characters, in the form's font size and style.
      const title = tab.locator('.form-controls [data-name="lblTitle"]');
      assert.equal(
          await title.textContent(),
          '\u0421\u0435\u0440\u0432\u0435\u0440 \u0440\u0435\u043b\u0435');
      assert.deepEqual(
          await title.evaluate((n) => [n.style.fontSize, n.style.fontWeight]), ['19px', 'bold']);
      assert.equal(
          await tab.locator('.form-controls [data-name="btnStart"]').textContent(), 'Start');
      // The page control shows its tabs and its active page alone.
      assert.deepEqual(
          await tab.locator('[data-name="PageControl1"] > .control-tabs .control-tab')
              .allTextContents(),
          [
            '\u0416\u0443\u0440\u043d\u0430\u043b',
            '\u041d\u0430\u0441\u0442\u0440\u043e\u0439\u043a\u0438', 'Sessions'
          ]);
      assert.ok(await tab.locator('.form-controls [data-name="gbNetwork"]').isHidden());
      // A foreign non-visual object is drawn as a component, with a generic glyph.
      await tab.locator('.component[data-name="tmrStatus"] img').waitFor();
      await tab.close();
    });

const control = (tab, name) => tab.locator(`.form-controls [data-name="${name}"]`);
const inspectorInput = (tab, property) =>
    tab.locator(`#inspector tr[data-property="${property}"] input`);

// Drags from the middle of a node by (dx, dy), in steps as a person's mouse goes.
async function drag(tab, node, dx, dy) {
  const box = await node.boundingBox();
  const x = box.x + box.width / 2, y = box.y + box.height / 2;
  await tab.mouse.move(x, y);
  await tab.mouse.down();
  await tab.mouse.move(x + dx / 2, y + dy / 2, {steps: 3});
  await tab.mouse.move(x + dx, y + dy, {steps: 3});
  await tab.mouse.up();
}

// Clicks a node that selects an object, and waits for the inspector to show it.
async function inspect(tab, node, name) {
  await node.click();
  await tab.waitForFunction(
      (n) => document.querySelector('#inspector tr[data-property="Name"] input')?.value === n,
      name);
}

// Waits until the status line says a text, after the action that makes it.
async function saying(tab, text, action) {
  await tab.evaluate(() => {
    document.getElementById('status').textContent = '';
  });
  await action();
  await tab.locator('#status', {hasText: text}).waitFor();
}

test(
    'a foreign control is selected, moved, sized, renamed with its references, copied, pasted, ' +
        'deleted and undone, and the saved file changes only in the lines those name',
    async () => {
      const {tab, file} = await open('MainForm.dfm');
      const before = readFileSync(file, 'latin1').split('\r\n');
      // Selected by a click on the surface: the inspector shows what the file stores for it.
      await control(tab, 'btnStop').click();
      await control(tab, 'btnStop').and(tab.locator('.selected')).waitFor();
      await tab.locator('#structure .structure-item.selected[data-name="btnStop"]').waitFor();
      assert.equal(await inspectorInput(tab, 'Caption').inputValue(), '\'S&top\'');
      // Moved by the mouse, snapped to the grid, and sized by its corner's handle.
      await saying(tab, 'Moved btnStop', () => drag(tab, control(tab, 'btnStop'), 16, 12));
      assert.deepEqual(await rectangle(tab, 'btnStop'), [538 + 104, 24, 75, 25]);
      await saying(
          tab, 'Sized btnStop',
          () => drag(tab, tab.locator('.size-handle[data-handle="se"]'), 16, 8));
      assert.deepEqual(await rectangle(tab, 'btnStop'), [538 + 104, 24, 91, 33]);
      // Renamed in the inspector: the page control's ActivePage follows, as one step.
      await inspect(tab, tab.locator('#structure .structure-item[data-name="tsLog"]'), 'tsLog');
      await inspectorInput(tab, 'Name').fill('tsJournal');
      await saying(
          tab, 'Renamed tsLog to tsJournal', () => inspectorInput(tab, 'Name').press('Enter'));
      await tab.locator('#structure .structure-item.selected[data-name="tsJournal"]').waitFor();
      assert.ok(await control(tab, 'tsJournal').isVisible());
      // A typed value is one the form reader takes, and is written as typed.
      await inspect(tab, control(tab, 'btnClose'), 'btnClose');
      await inspectorInput(tab, 'Caption').fill('\'&Close');
      await inspectorInput(tab, 'Caption').press('Enter');
      await tab.locator('#status.error').waitFor();
      // Copied and pasted: the copy is drawn and listed; then undone.
      await tab.locator('.form-surface').focus();
      await saying(tab, 'Copied btnClose', () => tab.keyboard.press('Control+C'));
      await saying(tab, 'Pasted', () => tab.keyboard.press('Control+V'));
      const pasted = /Pasted (\S+)/.exec(await tab.locator('#status').textContent())[1];
      assert.notEqual(pasted, 'btnClose');
      assert.equal(await control(tab, pasted).textContent(), 'Close');
      assert.ok((await structureRows(tab)).some((row) => row.text === `${pasted}: TButton`));
      await saying(tab, 'Undid', () => tab.keyboard.press('Control+Z'));
      assert.equal(await control(tab, pasted).count(), 0);
      // Deleted with what is in it, and undone.
      await control(tab, 'pnlLogTools').click({position: {x: 300, y: 5}});
      await saying(tab, 'Deleted pnlLogTools', () => tab.keyboard.press('Delete'));
      assert.equal(await control(tab, 'btnClearLog').count(), 0);
      assert.equal(
          await tab.locator('#structure .structure-item[data-name="chkAutoScroll"]').count(), 0);
      await saying(tab, 'Undid', () => tab.keyboard.press('Control+Z'));
      await control(tab, 'btnClearLog').waitFor();
      await saying(tab, 'Saved', () => tab.keyboard.press('Control+S'));
      // Every line but those the actions named is as it was.
      const after = readFileSync(file, 'latin1').split('\r\n');
      assert.equal(after.length, before.length);
      const changed =
          before.flatMap((line, i) => line === after[i] ? [] : [[line.trim(), after[i].trim()]]);
      assert.deepEqual(changed, [
        ['Left = 88', 'Left = 104'],
        ['Top = 12', 'Top = 24'],
        ['Width = 75', 'Width = 91'],
        ['Height = 25', 'Height = 33'],
        ['ActivePage = tsLog', 'ActivePage = tsJournal'],
        ['object tsLog: TTabSheet', 'object tsJournal: TTabSheet'],
      ]);
      await tab.close();
    });

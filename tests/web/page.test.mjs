// tests/web/page.test.mjs: the designer page worked as a person who designs forms every day works
// it: keys that do what they say, menus by keys, an inspector that fits and is worked from the
// keyboard, alignment, and a form designed with no mouse at all.
import assert from 'node:assert/strict';
import {copyFileSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {launchBrowser, openTab, startServer, stopServer} from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const kivoIde = process.env.KIVO_IDE;
const work = mkdtempSync(join(tmpdir(), 'kivo-page-'));
const formFile = join(work, 'Page.dfm');
let server, address, context, page;

// The requests of a design action on a route, counted from now on.
function counting(tab, route) {
  const seen = {count: 0};
  tab.on('request', (r) => {
    if (new URL(r.url()).pathname === `/api/${route}`) seen.count++;
  });
  return seen;
}

const component = (tab, name) => tab.locator(`.component[data-name="${name}"]`);
const row = (tab, property) => tab.locator(`#inspector tr[data-property="${property}"]`);
const status = (tab, text) => tab.locator('#status', {hasText: text});
const dialog = (tab) => tab.locator('#dialog-layer .dialog');
const control = (tab, name) => dialog(tab).locator(`[data-name="${name}"]`);
const focusedLabel = (tab) =>
    tab.evaluate(() => document.activeElement?.getAttribute('aria-label'));

function openPage() {
  return openTab(context, address);
}

// Ctrl+Z on the design surface, once the undo is done.
async function undo(tab) {
  await tab.evaluate(() => {
    document.getElementById('status').textContent = '';
  });
  await tab.locator('.form-surface').focus();
  await tab.keyboard.press('Control+Z');
  await status(tab, /^Undid/).waitFor();
}

before(async () => {
  assert.ok(kivoIde, 'KIVO_IDE names the kivo-ide program');
  copyFileSync(join(here, '..', '..', 'examples', 'forms', 'DataModule1.dfm'), formFile);
  ({child: server, address} = await startServer(kivoIde, formFile));
  context = await launchBrowser(work);
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin: address});
  page = await openPage();
});

after(async () => {
  await context?.close();
  await stopServer(server);
  rmSync(work, {recursive: true, force: true});
});

test(
    'Enter presses the focused button; on the surface it runs the default action, which shows its event',
    async () => {
      const defaults = counting(page, 'default');
      await component(page, 'KvTCPServer1').click();
      await page.locator('.inspector-title', {hasText: 'KvTCPServer1'}).waitFor();
      await page.getByRole('tab', {name: 'Events'}).focus();
      await page.keyboard.press('Enter');
      await page.locator('#inspector .tab.active', {hasText: 'Events'}).waitFor();
      await page.getByRole('tab', {name: 'Properties'}).focus();
      await page.keyboard.press('Enter');
      await page.locator('#inspector .tab.active', {hasText: 'Properties'}).waitFor();
      await page.locator('#help').focus();
      await page.keyboard.press('Enter');
      await page.getByRole('menuitem', {name: 'About...'}).waitFor();
      await page.keyboard.press('Escape');
      await page.locator('.menu').waitFor({state: 'detached'});
      assert.equal(defaults.count, 0, 'Enter on a button ran the default action');

      // The default event is the first the inspector lists: OnConnect, not the OnStatus declared
      // first; the Events page comes to the front with its row focused.
      await page.locator('.form-surface').focus();
      await page.keyboard.press('Enter');
      await status(page, 'Created KvTCPServer1Connect for KvTCPServer1.OnConnect').waitFor();
      await page.locator('#inspector .tab.active', {hasText: 'Events'}).waitFor();
      assert.equal(await focusedLabel(page), 'OnConnect');
      assert.equal(
          await row(page, 'OnConnect').locator('input').inputValue(), 'KvTCPServer1Connect');
      assert.equal(await row(page, 'OnStatus').locator('input').inputValue(), '');
      await page.getByRole('tab', {name: 'Properties'}).click();
      await component(page, 'KvTCPServer1').dblclick();
      await status(page, 'KvTCPServer1.OnConnect is handled by KvTCPServer1Connect').waitFor();
      assert.equal(await focusedLabel(page), 'OnConnect');
      assert.equal(defaults.count, 2);
      await undo(page);
      await page.getByRole('tab', {name: 'Properties'}).click();
    });

test(
    'Enter on a palette item places it at a free place, selected, the surface focused',
    async () => {
      await page.locator('.palette-item[title="TKvTCPClient"]').focus();
      await page.keyboard.press('Enter');
      await status(page, 'Added KvTCPClient2').waitFor();
      await page.locator('.component.selected[data-name="KvTCPClient2"]').waitFor();
      assert.equal(await focusedLabel(page), 'Design surface');
      await page.keyboard.press('Delete');
      await component(page, 'KvTCPClient2').waitFor({state: 'detached'});
    });

test('the context menu acts on what it was opened on, and is worked by its keys', async () => {
  await component(page, 'KvUDPServer1').click({button: 'right'});
  const menu = page.locator('#context-menu');
  for (const name
           of ['Cut', 'Copy', 'Paste', 'Delete', 'Select All', 'Align...', 'Align to Grid',
               'Rename...'])
    await menu.getByRole('menuitem', {name, exact: true}).waitFor();
  await menu.getByRole('menuitem', {name: /^About/}).waitFor();
  // The arrows move the menu's highlight, not the selection; the accelerator deletes the one the
  // menu was opened on.
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  assert.equal(await menu.locator('.menu-item.active').count(), 1);
  await page.locator('.component.selected[data-name="KvUDPServer1"]').waitFor();
  await page.keyboard.press('d');
  await component(page, 'KvUDPServer1').waitFor({state: 'detached'});
  assert.equal(await component(page, 'KvAntiFreeze1').count(), 1);
  assert.equal(await focusedLabel(page), 'Design surface');
  await undo(page);

  // Enter runs the item highlighted; Escape closes and gives the focus back.
  await component(page, 'KvUDPServer1').click();
  await page.keyboard.press('Shift+F10');
  await menu.waitFor();
  await page.keyboard.press('End');
  await page.keyboard.press('Enter');
  await page.getByRole('textbox', {name: 'New name of KvUDPServer1'}).waitFor();
  await page.keyboard.press('Escape');

  // The empty form has a menu of its own.
  await page.locator('.form-surface').click({button: 'right', position: {x: 200, y: 130}});
  await menu.getByRole('menuitem', {name: 'Select All'}).waitFor();
  assert.equal(await menu.getByRole('menuitem', {name: 'Delete'}).count(), 0);
  await page.keyboard.press('a');
  await menu.waitFor({state: 'detached'});
  await page.locator('.inspector-title', {hasText: '4 components selected'}).waitFor();
  await page.keyboard.press('Escape');
});

test('the menu bar opens by Alt and its letter and by F10; the arrows go along it', async () => {
  await page.locator('.form-surface').focus();
  await page.keyboard.press('Alt+h');
  await page.locator('#help-menu .menu-item.active', {hasText: 'About'}).waitFor();
  await page.keyboard.press('Enter');
  await page.getByRole('dialog', {name: 'About the IDE'}).waitFor();
  await page.keyboard.press('Enter');
  await page.getByRole('dialog', {name: 'About the IDE'}).waitFor({state: 'detached'});
  await page.keyboard.press('F10');
  await page.locator('#file-menu').waitFor();
  await page.keyboard.press('ArrowRight');
  await page.locator('#edit-menu').waitFor();
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  await page.locator('#help-menu').waitFor();
  await page.keyboard.press('Escape');
  await page.locator('.menu').waitFor({state: 'detached'});
  await page.keyboard.press('Alt+e');
  await page.locator('#edit-menu').waitFor();
  await page.keyboard.press('Escape');
});

test(
    'the Binding Editor: a letter typed over the selected port is dropped as the dialog drops it; its accelerators sit in their words',
    async () => {
      await component(page, 'KvTCPServer1').click();
      await page.getByRole('button', {name: 'Edit Bindings'}).click();
      await dialog(page).waitFor();
      await control(page, 'lbBindings').locator('.line').first().click();
      const port = control(page, 'edtPort').locator('input');
      await page.waitForFunction(
          () => document.querySelector('[data-name="edtPort"] input')?.value === '80: http,www');
      await port.click();
      await port.press('Control+A');
      await port.pressSequentially('http');
      await port.press('End');
      await page.waitForFunction(
          () => document.querySelector('[data-name="lbBindings"] .line')?.textContent ===
              '0.0.0.0:80');
      await port.press('Control+A');
      await port.pressSequentially('8x1');
      await page.waitForFunction(
          () => document.querySelector('[data-name="lbBindings"] .line')?.textContent ===
              '0.0.0.0:81');
      // "IPv4": the underlined 4 follows "IPv" with no gap.
      const gap = await control(page, 'rdoBindingType').evaluate((group) => {
        const u = group.querySelector('label u');
        const range = document.createRange();
        range.selectNodeContents(u.previousSibling);
        return u.getBoundingClientRect().left - range.getBoundingClientRect().right;
      });
      assert.ok(Math.abs(gap) < 1, `a gap of ${gap} pixels before the accelerator`);
      await page.keyboard.press('Escape');
      await dialog(page).waitFor({state: 'detached'});
    });

test('a dialog whose tab was closed is worked by another tab at once', async () => {
  const owner = await openPage();
  await component(owner, 'KvTCPServer1').click();
  await owner.getByRole('button', {name: 'Edit Bindings'}).click();
  await dialog(owner).waitFor();
  await page.locator('#dialog-layer .dialog.elsewhere').waitFor();
  // As a person closes a tab: the page's unload handlers run.
  await owner.close({runBeforeUnload: true});
  // Well within the time after which a tab not heard from gives its dialog up.
  await page.locator('#dialog-layer .dialog:not(.elsewhere)').waitFor({timeout: 3500});
  await page.keyboard.press('Escape');
  await dialog(page).waitFor({state: 'detached'});
});

const focusedRow = (tab) =>
    tab.evaluate(() => document.activeElement?.closest('tr[data-property]')?.dataset.property);

test(
    'the inspector from the keys: Up and Down between rows, a list dropped by Alt+Down or F4 picks only on Enter, Ctrl+Enter opens the dialog',
    async () => {
      await component(page, 'KvTCPClient1').click();
      await page.locator('.inspector-title', {hasText: 'KvTCPClient1'}).waitFor();
      await row(page, 'Host').locator('input').focus();
      await page.keyboard.press('ArrowDown');
      assert.equal(await focusedRow(page), 'Intercept');
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowDown');
      assert.equal(await focusedRow(page), 'IPVersion');
      await page.keyboard.press('ArrowUp');
      assert.equal(await focusedRow(page), 'IOHandler');
      await page.keyboard.press('ArrowDown');

      const sets = counting(page, 'set');
      const version = row(page, 'IPVersion').locator('select');
      await page.keyboard.press('Alt+ArrowDown');
      const list = page.getByRole('listbox', {name: 'IPVersion values'});
      await list.waitFor();
      assert.equal(await list.locator('.active').textContent(), 'Kv_IPv4');
      await page.keyboard.press('ArrowDown');
      assert.equal(await list.locator('.active').textContent(), 'Kv_IPv6');
      await page.keyboard.press('Escape');
      await list.waitFor({state: 'detached'});
      assert.equal(await version.inputValue(), 'Kv_IPv4');
      assert.equal(await focusedRow(page), 'IPVersion');
      await page.keyboard.press('F4');
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('ArrowDown');
      assert.equal(sets.count, 0, 'an arrow in the dropped list set the value');
      await page.keyboard.press('Enter');
      await status(page, 'Changed KvTCPClient1.IPVersion').waitFor();
      assert.equal(await version.inputValue(), 'Kv_IPv6');
      assert.equal(sets.count, 1);
      await undo(page);

      // Up and Down on a closed drop-down move between rows; they never change its value.
      await version.focus();
      await page.keyboard.press('ArrowDown');
      assert.equal(await focusedRow(page), 'Name');
      assert.equal(sets.count, 1);

      await component(page, 'KvTCPServer1').click();
      await page.locator('.inspector-title', {hasText: 'KvTCPServer1'}).waitFor();
      await row(page, 'Bindings').locator('input').focus();
      await page.keyboard.press('Control+Enter');
      await dialog(page).waitFor();
      await page.keyboard.press('Escape');
      await dialog(page).waitFor({state: 'detached'});
    });

test(
    'a refused value stays in its box, marked, with the reason, whether Enter or a click left it',
    async () => {
      await component(page, 'KvTCPClient1').click();
      await page.locator('.inspector-title', {hasText: 'KvTCPClient1'}).waitFor();
      const port = row(page, 'Port').locator('input');
      await port.fill('abc');
      await port.press('Enter');
      await page.locator('#status.error').waitFor();
      const reason = await page.locator('#status').textContent();
      await row(page, 'Port').locator('.refused-note', {hasText: reason}).waitFor();
      assert.equal(await port.inputValue(), 'abc');
      assert.equal(await port.getAttribute('aria-invalid'), 'true');
      assert.equal(await focusedRow(page), 'Port');
      await port.fill('ab');
      await page.evaluate(() => document.getElementById('status').classList.remove('error'));
      await page.locator('.inspector-title').click();  // left by a click: sent, refused, kept
      await page.locator('#status.error').waitFor();
      await page.waitForFunction(
          () => document.querySelector('tr[data-property="Port"] input')?.value === 'ab' &&
              document.querySelector('tr[data-property="Port"] .refused-note'));
      await port.focus();
      await port.press('Escape');
      await row(page, 'Port').locator('.refused-note').waitFor({state: 'detached'});
      assert.equal(await port.inputValue(), '0');
      await port.fill('2020');
      await port.press('Enter');
      await status(page, 'Changed KvTCPClient1.Port').waitFor();
      await undo(page);
    });

test(
    'the inspector fits its panel from 1024x700; the panels and the divider are resized, and kept for the next visit',
    async () => {
      await page.setViewportSize({width: 1024, height: 700});
      try {
        await component(page, 'KvTCPServer1').click();
        await page.locator('.inspector-title', {hasText: 'KvTCPServer1'}).waitFor();
        const fits = () => page.evaluate(() => {
          const panel = document.getElementById('inspector');
          const right = panel.getBoundingClientRect().left + panel.clientLeft + panel.clientWidth;
          return [...panel.querySelectorAll('tr[data-property] .value-line > :last-child')].every(
              (node) => node.getBoundingClientRect().right <= right + 0.5);
        });
        assert.ok(await fits(), 'a row reaches past the inspector');
        await row(page, 'TerminateWaitTime').locator('input').focus();
        assert.equal(await page.locator('#inspector').evaluate((n) => n.scrollLeft), 0);

        const bar = page.getByRole('separator', {name: 'Width of the object inspector'});
        const width = () => page.locator('#inspector').evaluate((n) => n.offsetWidth);
        const before = await width();
        const box = await bar.boundingBox();
        await page.mouse.move(box.x + 2, box.y + 100);
        await page.mouse.down();
        await page.mouse.move(box.x + 82, box.y + 100, {steps: 4});
        await page.mouse.up();
        assert.equal(await width(), before + 80);
        await bar.focus();
        await page.keyboard.press('ArrowLeft');
        assert.equal(await width(), before + 72);
        const name = () => row(page, 'Name').locator('th').evaluate((n) => n.offsetWidth);
        const grip = await row(page, 'Name').locator('.divider-grip').boundingBox();
        await page.mouse.move(grip.x + 2, grip.y + 5);
        await page.mouse.down();
        await page.mouse.move(grip.x - 28, grip.y + 5, {steps: 3});
        await page.mouse.up();
        const named = await name();
        assert.ok(await fits());

        await page.reload();
        await page.locator('.component').first().waitFor();
        await component(page, 'KvTCPServer1').click();
        await page.locator('.inspector-title', {hasText: 'KvTCPServer1'}).waitFor();
        assert.equal(await width(), before + 72);
        assert.equal(await name(), named);
        await bar.focus();
        for (let i = 0; i < 9; i++) await page.keyboard.press('ArrowLeft');
        assert.equal(await width(), before);
      } finally {
        await page.setViewportSize({width: 1200, height: 800});
      }
    });

test(
    'structure rows: one stop of the tab order, worked by the arrows, Shift for a range, Enter for the default action; Shift+click a range',
    async () => {
      const tree = page.getByRole('tree', {name: 'Components'});
      const title = page.locator('.inspector-title');
      await tree.focus();
      await page.keyboard.press('Home');
      await title.filter({hasText: 'DataModule1'}).waitFor();
      await page.keyboard.press('ArrowDown');
      await title.filter({hasText: 'KvTCPServer1'}).waitFor();
      await page.keyboard.press('Shift+ArrowDown');
      await page.keyboard.press('Shift+ArrowDown');
      await title.filter({hasText: '3 components selected'}).waitFor();
      assert.deepEqual(
          await page.locator('.component.selected')
              .evaluateAll((n) => n.map((c) => c.dataset.name)),
          ['KvTCPServer1', 'KvUDPServer1', 'KvTCPClient1']);
      await page.keyboard.press('ArrowDown');
      await title.filter({hasText: 'KvAntiFreeze1'}).waitFor();
      await page.keyboard.press('ArrowUp');
      await title.filter({hasText: 'KvTCPClient1'}).waitFor();
      await page.keyboard.press('Enter');
      await status(page, 'KvTCPClient1.OnConnected is handled by KvTCPClient1Connected').waitFor();
      assert.equal(await focusedLabel(page), 'OnConnected');
      await page.getByRole('tab', {name: 'Properties'}).click();

      const structureRow = (name) =>
          page.locator(`#structure .structure-item[data-name="${name}"]`);
      await structureRow('KvUDPServer1').click();
      await structureRow('KvAntiFreeze1').click({modifiers: ['Shift']});
      await title.filter({hasText: '3 components selected'}).waitFor();
      await structureRow('KvTCPServer1').click({modifiers: ['Shift']});
      await title.filter({hasText: '2 components selected'}).waitFor();
      assert.equal(await page.locator('#structure .structure-item.selected').count(), 2);
    });

test(
    'a rename box left by a click renames; a refused name stays in the box, marked, the reason said',
    async () => {
      await component(page, 'KvUDPServer1').click();
      await page.keyboard.press('F2');
      const box = page.getByRole('textbox', {name: 'New name of KvUDPServer1'});
      await box.fill('Listener');
      await page.locator('.form-surface').click({position: {x: 200, y: 130}});
      await status(page, 'Renamed KvUDPServer1 to Listener').waitFor();
      await component(page, 'Listener').click();
      await page.keyboard.press('F2');
      const again = page.getByRole('textbox', {name: 'New name of Listener'});
      await again.fill('KvTCPClient1');
      await page.locator('.form-surface').click({position: {x: 200, y: 130}});
      await page.locator('#status.error').waitFor();
      await page.locator('input.rename.refused').waitFor();
      assert.equal(await again.inputValue(), 'KvTCPClient1');
      await again.press('Escape');
      await again.waitFor({state: 'detached'});
      await undo(page);
      await component(page, 'KvUDPServer1').waitFor();
    });

// The components' places as the server has them, by name: [left, top].
function places(tab) {
  return tab.evaluate(async () => {
    const headers = {
      'X-Kivo-Token': document.querySelector('meta[name="kivo-token"]').content,
      'X-Kivo-Tab': sessionStorage.getItem('kivo-tab')
    };
    const state = await (await fetch('/api/state', {headers})).json();
    return Object.fromEntries(state.components.map((c) => [c.name, [c.left, c.top]]));
  });
}

const lefts = async (tab) => Object.values(await places(tab)).map(([left]) => left);
const tops = async (tab) => Object.values(await places(tab)).map(([, top]) => top);

test(
    'alignment from the menus: each way one step, undone whole; a move that moves nothing says so',
    async () => {
      await page.locator('.form-surface').click({position: {x: 200, y: 130}});
      await page.keyboard.press('Control+a');
      await page.locator('.inspector-title', {hasText: '4 components selected'}).waitFor();
      const before = await lefts(page);
      await page.keyboard.press('Alt+e');
      await page.keyboard.press('l');
      const panel = page.getByRole('dialog', {name: 'Alignment'});
      await panel.waitFor();
      await page.keyboard.press('ArrowDown');  // Horizontal: Left sides
      await page.keyboard.press('Enter');
      await status(page, 'Aligned 4 components').waitFor();
      assert.deepEqual(await lefts(page), [40, 40, 40, 40]);
      await undo(page);
      assert.deepEqual(await lefts(page), before);
      assert.match(
          await page.locator('#status').textContent(), /^Undid alignment of 4 components$/);

      // Right sides and bottoms at once: one step.
      await page.keyboard.press('Alt+e');
      await page.keyboard.press('l');
      await panel.waitFor();
      for (const key
               of ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Tab', 'ArrowDown', 'ArrowDown',
                   'ArrowDown'])
        await page.keyboard.press(key);
      await page.keyboard.press('Enter');
      await status(page, 'Aligned 4 components').waitFor();
      assert.deepEqual(await lefts(page), [128, 128, 128, 128]);
      assert.deepEqual(await tops(page), [80, 80, 80, 80]);
      await undo(page);

      // Space equally down, two components over a third.
      await component(page, 'KvTCPServer1').click();
      await component(page, 'KvTCPClient1').click({modifiers: ['Shift']});
      await page.keyboard.press('Control+Shift+ArrowDown');
      await page.keyboard.press('Control+Shift+ArrowDown');  // tops 16 and 96
      await page.waitForFunction(
          () => document.querySelector('.component[data-name="KvTCPServer1"]')?.offsetTop === 32);
      await component(page, 'KvUDPServer1').click({modifiers: ['Shift']});
      await component(page, 'KvTCPServer1').click({button: 'right'});
      await page.locator('#context-menu').getByRole('menuitem', {name: 'Align...'}).click();
      await panel.waitFor();
      await panel.getByRole('radio', {name: 'Space equally'}).nth(1).check();
      await panel.getByRole('button', {name: 'OK'}).click();
      await status(page, 'Aligned 3 components').waitFor();
      const at = await places(page);
      assert.deepEqual(
          ['KvTCPServer1', 'KvUDPServer1', 'KvTCPClient1'].map((n) => at[n][1]), [56, 16, 96]);
      for (let i = 0; i < 3; i++) await undo(page);

      // Align to Grid snaps a component moved off it.
      await component(page, 'KvUDPServer1').click();
      await page.keyboard.press('Control+ArrowRight');
      await status(page, 'Moved KvUDPServer1').waitFor();
      await page.keyboard.press('Shift+F10');
      await page.locator('#context-menu').waitFor();
      await page.keyboard.press('g');
      await status(page, 'Aligned KvUDPServer1').waitFor();
      assert.equal((await places(page)).KvUDPServer1[0], 128);

      await component(page, 'KvTCPServer1').click();
      await page.keyboard.press('Control+Shift+ArrowUp');
      await page.keyboard.press('Control+Shift+ArrowUp');
      await page.keyboard.press('Control+Shift+ArrowUp');
      await status(page, 'Moved nothing: KvTCPServer1 stays where it was').waitFor();
      assert.equal((await places(page)).KvTCPServer1[1], 0);
      for (let i = 0; i < 4; i++) await undo(page);
    });

test(
    '"(modified)" shows on a narrow form and in the tab\'s title; a component without a bitmap of its own is drawn with the IDE\'s',
    async () => {
      await page.locator('.form-surface').click({position: {x: 200, y: 130}});
      await page.locator('.inspector-title', {hasText: 'DataModule1'}).waitFor();
      const width = row(page, 'Width').locator('input');
      await width.fill('40');
      await width.press('Enter');
      await status(page, 'Changed DataModule1.Width').waitFor();
      const shown = await page.evaluate(() => {
        const title = document.querySelector('.form-title').getBoundingClientRect();
        const mark = document.querySelector('.form-modified').getBoundingClientRect();
        return mark.width > 0 && mark.right <= title.right + 0.5;
      });
      assert.ok(shown, '"(modified)" is cut off');
      assert.match(await page.title(), /\(modified\)/);
      await undo(page);

      const trace = page.locator('.palette-item[title="TKvTraceRoute"]');
      await page.waitForFunction(
          () =>
              document.querySelector('.palette-item[title="TKvTraceRoute"] img')?.naturalWidth > 0);
      assert.equal((await trace.textContent()).trim(), '');
      await trace.focus();
      await page.keyboard.press('Enter');
      await status(page, 'Added KvTraceRoute1').waitFor();
      await page.waitForFunction(
          () => document.querySelector('.component[data-name="KvTraceRoute1"] img')?.naturalWidth >
              0);
      assert.doesNotMatch(await component(page, 'KvTraceRoute1').textContent(), /\?/);
      await undo(page);
    });

test(
    'a tab whose server stopped and another took its port says so, and a reload shows no raw JSON',
    async () => {
      const file = join(work, 'Stopped.dfm');
      copyFileSync(formFile, file);
      const first = await startServer(kivoIde, file);
      const tab = await openTab(context, first.address);
      try {
        await stopServer(first.child);
        const second = await startServer(kivoIde, file, ['--port', String(first.port)]);
        try {
          await status(tab, 'The designer that served this page has stopped').waitFor();
          await tab.reload();
          const text = await tab.locator('body').textContent();
          assert.match(text, /The designer that served this page has stopped/);
          assert.doesNotMatch(text, /^\s*\{/);
        } finally {
          await stopServer(second.child);
        }
      } finally {
        await tab.close();
      }
    });

// Presses Tab until the focus is on what the selector finds, as a person tabs to a control.
async function tabTo(tab, selector) {
  for (let i = 0; i < 200; i++) {
    if (await tab.evaluate((s) => !!document.activeElement?.matches(s), selector)) return;
    await tab.keyboard.press('Tab');
  }
  throw new Error(`Tab never reached ${selector}`);
}

test(
    'a form designed with the keys alone: two components placed, a reference wired, a handler made, both aligned, a binding added, saved',
    async () => {
      const file = join(work, 'Keys.dfm');
      copyFileSync(formFile, file);
      const own = await startServer(kivoIde, file);
      const tab = await openTab(context, own.address);
      try {
        await tab.evaluate(() => {
          window.pointerEvents = 0;
          for (const type of ['mousedown', 'pointerdown', 'mouseup', 'dblclick', 'contextmenu'])
            document.addEventListener(type, () => window.pointerEvents++, true);
        });
        const placeFrom = async (page, className) => {
          await tabTo(tab, `#palette .tab[data-page="${page}"]`);
          await tab.keyboard.press('Enter');
          await tabTo(tab, `.palette-item[title="${className}"]`);
          await tab.keyboard.press('Enter');
        };
        await placeFrom('Kivo Servers', 'TKvTCPServer');
        await status(tab, 'Added KvTCPServer2').waitFor();
        await placeFrom('Kivo I/O Handlers', 'TKvServerIOHandlerStack');
        await status(tab, 'Added KvServerIOHandlerStack1').waitFor();

        // The server, from the structure view, gets the handler as its IOHandler.
        await tabTo(tab, '.structure-tree');
        await tab.keyboard.press('End');
        await tab.keyboard.press('ArrowUp');
        await tab.locator('.inspector-title', {hasText: 'KvTCPServer2'}).waitFor();
        await tabTo(tab, 'tr[data-property="IOHandler"] select');
        await tab.keyboard.press('F4');
        await tab.getByRole('listbox', {name: 'IOHandler values'}).waitFor();
        await tab.keyboard.press('ArrowDown');
        await tab.keyboard.press('Enter');
        await status(tab, 'Changed KvTCPServer2.IOHandler').waitFor();

        // Its default action makes a handler.
        await tabTo(tab, '.structure-tree');
        await tab.keyboard.press('Enter');
        await status(tab, 'Created KvTCPServer2Connect for KvTCPServer2.OnConnect').waitFor();

        // Both aligned by their left sides.
        await tabTo(tab, '.structure-tree');
        await tab.keyboard.press('Shift+ArrowDown');
        await tab.locator('.inspector-title', {hasText: '2 components selected'}).waitFor();
        await tab.keyboard.press('Alt+e');
        await tab.keyboard.press('l');
        await tab.getByRole('dialog', {name: 'Alignment'}).waitFor();
        await tab.keyboard.press('ArrowDown');
        await tab.keyboard.press('Enter');
        await status(tab, 'Aligned 2 components').waitFor();

        // A binding added in the Binding Editor.
        await tabTo(tab, '.structure-tree');
        await tab.keyboard.press('ArrowUp');
        await tab.locator('.inspector-title', {hasText: 'KvTCPServer2'}).waitFor();
        await tabTo(tab, '#inspector .inspector-tabs .tab:first-child');
        await tab.keyboard.press('Enter');
        await tab.locator('#inspector .tab.active', {hasText: 'Properties'}).waitFor();
        await tabTo(tab, 'tr[data-property="Bindings"] input');
        await tab.keyboard.press('Control+Enter');
        await dialog(tab).waitFor();
        await tab.keyboard.press('Alt+N');
        await control(tab, 'lbBindings').locator('.line.selected').waitFor();
        await tab.keyboard.press('Alt+P');
        await tab.waitForFunction(
            () => document.activeElement?.closest('#dialog-layer .control')?.dataset.name ===
                'edtPort');
        await tab.keyboard.type('9090');
        await tab.waitForFunction(
            () => [...document.querySelectorAll('[data-name="lbBindings"] .line')].some(
                (l) => l.textContent === '0.0.0.0:9090'));
        await tab.keyboard.press('Enter');
        await dialog(tab).waitFor({state: 'detached'});

        await tab.keyboard.press('Control+s');
        await status(tab, /saved|wrote|written/i).waitFor();
        assert.equal(await tab.evaluate(() => window.pointerEvents), 0, 'a mouse event happened');

        const text = readFileSync(file, 'utf8');
        const server =
            /object KvTCPServer2: TKvTCPServer\r?\n([\s\S]*?)\r?\n  end/.exec(text)?.[1] ?? '';
        const handler =
            /object KvServerIOHandlerStack1: TKvServerIOHandlerStack\r?\n([\s\S]*?)\r?\n  end/
                .exec(text)
                ?.[1] ??
            '';
        assert.match(server, /IOHandler = KvServerIOHandlerStack1/);
        assert.match(server, /OnConnect = KvTCPServer2Connect/);
        assert.match(server, /Port = 9090/);
        const left = (body) => /Left = (\d+)/.exec(body)?.[1];
        assert.ok(left(server));
        assert.equal(left(server), left(handler));
      } finally {
        await tab.close();
        await stopServer(own.child);
      }
    });

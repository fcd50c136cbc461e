// tests/web/designer.test.mjs: the browser designer in a real browser. Starts `kivo-ide serve`
// on a copy of a form file, drives Debian's chromium through playwright-core as a person would,
// and keeps screenshots of the package's dialogs in tests/web/artifacts.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {bigFormText, nameOf, placeOf} from './bigform.mjs';
import {launchBrowser, openTab, startServer as startHarnessServer} from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const artifacts = process.env.KIVO_WEB_ARTIFACTS || join(here, 'artifacts');
const kivoIde = process.env.KIVO_IDE;
const work = mkdtempSync(join(tmpdir(), 'kivo-web-'));
const formFile = join(work, 'Designer.dfm');
let server, address, port, context, page;

function startServer(file = formFile) {
  return startHarnessServer(kivoIde, file);
}

// A raw request, so that its Host and Origin headers are exactly what the test says.
function raw(path, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = request(
        {host: '127.0.0.1', port, path, headers: {Host: `127.0.0.1:${port}`, ...headers}},
        (res) => {
          res.resume();
          res.on('end', () => resolve(res.statusCode));
        });
    req.on('error', reject);
    req.end();
  });
}

function openPage() {
  return openTab(context, address);
}

const dialog = (tab) => tab.locator('#dialog-layer .dialog');
const control = (tab, name) => dialog(tab).locator(`[data-name="${name}"]`);
const bindingsValue = (tab) => tab.locator('tr[data-property="Bindings"] input');

async function openBindingEditor(tab) {
  await tab.locator('.component[data-name="KvTCPServer1"]').click();
  await tab.getByRole('button', {name: 'Edit Bindings'}).click();
  await dialog(tab).waitFor();
}

async function shoot(tab, name) {
  mkdirSync(artifacts, {recursive: true});
  await dialog(tab).screenshot({path: join(artifacts, name)});
}

before(async () => {
  assert.ok(kivoIde, 'KIVO_IDE names the kivo-ide program');
  copyFileSync(join(here, '..', '..', 'examples', 'forms', 'DataModule1.dfm'), formFile);
  ({child: server, address, port} = await startServer());
  context = await launchBrowser(work);
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin: address});
  page = await openPage();
});

after(async () => {
  await context?.close();
  // A server stopped with unsaved changes writes a recovery file beside the form first.
  if (server && server.exitCode === null) {
    const ended = new Promise((resolve) => server.once('exit', resolve));
    server.kill('SIGTERM');
    await ended;
  }
  rmSync(work, {recursive: true, force: true});
});

test(
    'requests without the token, for another host or from another origin are refused', async () => {
      assert.equal(await raw('/'), 403);
      assert.equal(await raw('/api/state'), 403);
      const token = new URL(address).searchParams.get('t');
      assert.equal(await raw(`/?t=${token}`), 200);
      assert.equal(await raw(`/?t=${token}`, {Host: `kivo.test:${port}`}), 403);
      assert.equal(await raw(`/?t=${token}`, {Origin: 'http://kivo.test'}), 403);
    });

test('the palette shows five pages with bitmaps and class names', async () => {
  await assert.doesNotReject(page.locator('#palette .tab').nth(4).waitFor());
  assert.equal(await page.locator('#palette .tab').count(), 5);
  const first = page.locator('.palette-item').first();
  assert.match(await first.getAttribute('title'), /^TKv/);
  const width = await first.locator('img').evaluate((img) => img.complete && img.naturalWidth);
  assert.equal(width, 24);
});

test(
    'the Binding Editor adds a binding, takes a port and gives the inspector its value',
    async () => {
      await openBindingEditor(page);
      assert.equal(await dialog(page).getAttribute('aria-label'), 'KvTCPServer1');
      assert.equal(await control(page, 'lblBindings').locator('u').textContent(), 'B');
      assert.ok(await control(page, 'edtPort').evaluate((n) => n.classList.contains('disabled')));
      await control(page, 'btnNew').click();
      const port = control(page, 'edtPort').locator('input');
      await port.waitFor();
      await assert.doesNotReject(
          dialog(page).locator('[data-name="edtPort"]:not(.disabled)').waitFor());
      await port.click();
      await port.press('Control+A');
      await port.pressSequentially('8080');
      await page.waitForFunction(
          () => [...document.querySelectorAll('[data-name="lbBindings"] .line')].some(
              (l) => l.textContent.endsWith(':8080')));
      await shoot(page, 'binding-editor.png');
      await control(page, 'btnOk').click();
      await dialog(page).waitFor({state: 'detached'});
      assert.match(await bindingsValue(page).inputValue(), /0\.0\.0\.0:8080/);
      await page.getByRole('button', {name: 'Save'}).click();
      await page.locator('#status', {hasText: /saved|wrote|written/i}).waitFor();
      assert.match(readFileSync(formFile, 'utf8'), /8080/);
    });

// Adds a binding in the open Binding Editor and types text as its address, as a person does,
// until the list shows it; returns the address box.
async function typeNewAddress(tab, text) {
  await control(tab, 'btnNew').click();
  const address = control(tab, 'edtIPAddress').locator('input');
  await dialog(tab).locator('[data-name="edtIPAddress"]:not(.disabled)').waitFor();
  await address.click();
  await address.press('Control+A');
  await address.press('Backspace');
  await address.pressSequentially(text);
  await tab.waitForFunction(
      (t) => [...document.querySelectorAll('[data-name="lbBindings"] .line')].some(
          (l) => l.textContent.startsWith(t)),
      text);
  return address;
}

test('a typed address that OK drops is named in the status line', async () => {
  await page.locator('.component[data-name="KvTCPServer1"]').click();
  await page.getByRole('button', {name: 'Edit Bindings', exact: true}).first().waitFor();
  await page.locator('button.more[aria-label="Edit Bindings"]').click();
  await dialog(page).waitFor();
  await typeNewAddress(page, '1.2.3.999');
  await control(page, 'btnOk').click();
  await dialog(page).waitFor({state: 'detached'});
  await page.locator('#status', {hasText: 'dropped "1.2.3.999:'}).waitFor();
  assert.doesNotMatch(await bindingsValue(page).inputValue(), /1\.2\.3\.999/);
});

test('a typed address with markup shows as text', async () => {
  const markup = '<img src=x onerror=alert(1)>';
  await openBindingEditor(page);
  const address = await typeNewAddress(page, markup);
  assert.equal(await address.inputValue(), markup);
  assert.equal(await page.locator('img[src="x"]').count(), 0);
  await address.press('Escape');
  await dialog(page).waitFor({state: 'detached'});
  assert.doesNotMatch(await bindingsValue(page).inputValue(), /onerror/);
});

test('the About verb shows the About dialog, and Enter closes it', async () => {
  await page.locator('.component[data-name="KvTCPServer1"]').click({button: 'right'});
  await page.getByRole('menuitem', {name: /About/}).first().click();
  await dialog(page).waitFor();
  assert.equal(await dialog(page).getAttribute('aria-label'), 'About');
  assert.equal(await control(page, 'lblName').textContent(), 'KIVO');
  assert.match(await control(page, 'lblVersion').textContent(), /Version 10\.6\.2\.0/);
  const picture = control(page, 'imLogo');
  await page.waitForFunction(
      () => document.querySelector('[data-name="imLogo"]')?.naturalWidth === 554);
  assert.equal(await picture.evaluate((img) => img.naturalHeight), 336);
  await shoot(page, 'about-dialog.png');
  await page.keyboard.press('Enter');
  await dialog(page).waitFor({state: 'detached'});
});

test('Help > About lists the IDE About box\'s entries', async () => {
  await page.locator('#help').click();
  await page.getByRole('menuitem', {name: 'About...'}).click();
  const box = page.getByRole('dialog', {name: 'About the IDE'});
  await box.waitFor();
  assert.match(await box.textContent(), /Kivo/);
  await box.getByRole('button', {name: 'OK'}).click();
});

test(
    'components: added from the palette, renamed, deleted; a property typed in the inspector',
    async () => {
      const count = await page.locator('.component').count();
      await page.locator('#palette .tab', {hasText: 'Kivo Servers'}).click();
      await page.locator('.palette-item[title="TKvUDPServer"]').dblclick();
      const added = page.locator('.component').nth(count);
      await added.waitFor();
      assert.equal(await added.getAttribute('data-name'), 'KvUDPServer2');
      assert.ok(await added.evaluate((n) => n.classList.contains('selected')));
      const port = page.locator('tr[data-property="DefaultPort"] input');
      await port.evaluate((n) => {
        n.dataset.typed = 'yes';
      });
      await port.fill('5353');
      await port.press('Enter');
      await page.locator('tr[data-property="DefaultPort"] input:not([data-typed])').waitFor();
      assert.equal(await port.inputValue(), '5353');

      await added.click({button: 'right'});
      await page.getByRole('menuitem', {name: 'Rename...'}).click();
      const rename = page.getByRole('textbox', {name: 'New name of KvUDPServer2'});
      await rename.fill('<b>Bold</b>');
      await rename.press('Enter');
      await page.locator('#status.error').waitFor();  // not an identifier: refused, shown as text
      assert.match(await page.locator('#status').textContent(), /<b>Bold<\/b>/);
      await added.click({button: 'right'});
      await page.getByRole('menuitem', {name: 'Rename...'}).click();
      await rename.fill('Resolver');
      await rename.press('Enter');
      await page.locator('.component[data-name="Resolver"]').waitFor();

      await page.locator('.component[data-name="Resolver"]').click({button: 'right'});
      await page.getByRole('menuitem', {name: 'Delete'}).click();
      await page.locator('.component[data-name="Resolver"]').waitFor({state: 'detached'});
      assert.equal(await page.locator('.component').count(), count);
    });

test(
    'components of the form file renamed and deleted, one added in a freed one\'s place: saved',
    async () => {
      const component = (name) => page.locator(`.component[data-name="${name}"]`);
      await component('KvUDPServer1').click({button: 'right'});
      await page.getByRole('menuitem', {name: 'Rename...'}).click();
      const rename = page.getByRole('textbox', {name: 'New name of KvUDPServer1'});
      await rename.fill('Listener');
      await rename.press('Enter');
      await component('Listener').waitFor();

      // The client read from the file goes; a new client takes its name (and, most likely, the
      // freed one's memory), and must get an object of its own at the end of the form.
      await component('KvTCPClient1').click({button: 'right'});
      await page.getByRole('menuitem', {name: 'Delete'}).click();
      await component('KvTCPClient1').waitFor({state: 'detached'});
      await page.locator('#palette .tab', {hasText: 'Kivo Clients'}).click();
      await page.locator('.palette-item[title="TKvTCPClient"]').dblclick();
      await component('KvTCPClient1').waitFor();

      await page.getByRole('button', {name: 'Save'}).click();
      await page.locator('#status', {hasText: `Saved ${formFile}.`}).waitFor();
      const written = readFileSync(formFile, 'utf8');
      assert.doesNotMatch(written, /[^\r]\n/);  // the file's CR LF line breaks throughout
      const saved = written.replaceAll('\r\n', '\n');
      assert.match(
          saved, /\n  object Listener: TKvUDPServer\n    Left = 128\n    Top = 16\n  end\n/);
      assert.doesNotMatch(saved, /KvUDPServer1|OnConnected|Left = 40\n    Top = 80/);
      const tail = saved.slice(saved.indexOf('\n  object KvAntiFreeze1'));
      assert.match(
          tail, /^\n  object KvAntiFreeze1: TKvAntiFreeze\n    Left = 128\n    Top = 80\n  end\n/);
      assert.match(tail, /\n  end\n  object KvTCPClient1: TKvTCPClient\n(    .*\n)*  end\nend\n$/);
      const listed = execFileSync(kivoIde, ['--form', formFile, 'components'], {encoding: 'utf8'});
      assert.equal(
          listed,
          'KvTCPServer1: TKvTCPServer\nListener: TKvUDPServer\nKvAntiFreeze1: TKvAntiFreeze\n' +
              'KvTCPClient1: TKvTCPClient\n');

      await page.getByRole('button', {name: 'Save'}).click();
      await page.locator('#status', {hasText: 'Nothing to save'}).waitFor();
    });

test('two tabs see one form, and a dialog open in one blocks design in the other', async () => {
  const other = await openPage();
  await openBindingEditor(page);
  await other.locator('.dialog.elsewhere').waitFor();
  await other.locator('.palette-item').first().dblclick();
  await other.locator('#status.error', {hasText: 'another tab'}).waitFor();
  await page.keyboard.press('Escape');
  await dialog(page).waitFor({state: 'detached'});
  await dialog(other).waitFor({state: 'detached'});
  const before = await page.locator('.component').count();
  await other.locator('.palette-item').first().dblclick();
  await other.locator('.component').nth(before).waitFor();
  await page.locator('.component').nth(before).waitFor();
  await other.close();
});

// Adds a component of that class from the palette in that tab; returns its name.
async function addFromPalette(tab, paletteTab, className) {
  await tab.locator('#palette .tab', {hasText: paletteTab}).click();
  const before = await tab.locator('.component').count();
  await tab.locator(`.palette-item[title="${className}"]`).dblclick();
  await tab.locator('.component').nth(before).waitFor();
  return tab.locator('.component.selected').getAttribute('data-name');
}

const inspectorInput = (tab, property) => tab.locator(`tr[data-property="${property}"] input`);

// Waits until the inspector has been drawn anew after an action.
async function afterRedraw(tab, property, action) {
  await inspectorInput(tab, property).evaluate((n) => {
    n.dataset.old = 'yes';
  });
  await action();
  await tab.locator(`tr[data-property="${property}"] input:not([data-old])`).waitFor();
}

test(
    'an inspector edit goes to the component it was started on, whatever another tab does',
    async () => {
      const other = await openPage();
      await page.locator('.component[data-name="KvTCPServer1"]').click();
      const port = inspectorInput(page, 'DefaultPort');
      await port.click();
      await port.press('Control+A');
      await port.pressSequentially('8181');
      // Meanwhile the other tab selects another server and changes the form.
      const added = await addFromPalette(other, 'Kivo Servers', 'TKvUDPServer');
      await afterRedraw(other, 'DefaultPort', async () => {
        await inspectorInput(other, 'DefaultPort').fill('5454');
        await inspectorInput(other, 'DefaultPort').press('Enter');
      });
      await page.waitForTimeout(1500);  // this tab has looked at the server again
      assert.equal(await page.locator('.inspector-title').textContent(), 'KvTCPServer1');
      await afterRedraw(page, 'DefaultPort', () => port.press('Enter'));
      assert.equal(await port.inputValue(), '8181');
      await other.locator(`.component[data-name="${added}"]`).click();
      await other.locator('.inspector-title', {hasText: added}).waitFor();
      assert.equal(await inspectorInput(other, 'DefaultPort').inputValue(), '5454');

      // An edit whose component another tab deleted meanwhile is refused, not applied elsewhere.
      await page.locator(`.component[data-name="${added}"]`).click();
      await page.locator('.inspector-title', {hasText: added}).waitFor();
      await port.click();
      await port.press('Control+A');
      await port.pressSequentially('1234');
      await other.locator(`.component[data-name="${added}"]`).click({button: 'right'});
      await other.getByRole('menuitem', {name: 'Delete'}).click();
      await other.locator(`.component[data-name="${added}"]`).waitFor({state: 'detached'});
      await page.waitForTimeout(1500);
      await port.press('Enter');
      await page.locator('#status.error', {hasText: added}).waitFor();
      await page.locator('.component[data-name="KvTCPServer1"]').click();
      await page.locator('.inspector-title', {hasText: 'KvTCPServer1'}).waitFor();
      assert.equal(await port.inputValue(), '8181');
      await other.close();
    });

test('a dialog whose tab was closed is taken over by an open tab, without a reload', async () => {
  const other = await openPage();
  await openBindingEditor(other);
  await page.locator('.dialog.elsewhere').waitFor();
  await other.close();
  await page.locator('#dialog-layer .dialog:not(.elsewhere)').waitFor({timeout: 15000});
  await page.keyboard.press('Escape');
  await dialog(page).waitFor({state: 'detached'});
});

test(
    'keys act on what was last clicked: Delete after a click, focus kept after a commit',
    async () => {
      const added = await addFromPalette(page, 'Kivo Servers', 'TKvUDPServer');
      const port = inspectorInput(page, 'DefaultPort');
      await port.fill('99');
      await afterRedraw(page, 'DefaultPort', () => port.press('Enter'));
      assert.equal(
          await page.evaluate(() => document.activeElement.closest('tr')?.dataset.property),
          'DefaultPort');
      await page.locator(`.component[data-name="${added}"]`).click();
      await page.keyboard.press('Delete');
      await page.locator(`.component[data-name="${added}"]`).waitFor({state: 'detached'});
    });

test(
    'the Binding Editor from the keyboard alone: Alt+N, Tab to the port, type it, Alt+6, Enter',
    async () => {
      await openBindingEditor(page);
      const before = await bindingsValue(page).inputValue();
      const focusedName = () => page.evaluate(
          () => document.activeElement?.closest('#dialog-layer .control')?.dataset.name ?? '');
      const waitFocus = (name) => page.waitForFunction(
          (wanted) => document.activeElement?.closest('#dialog-layer .control')?.dataset.name ===
              wanted,
          name);
      await page.keyboard.press('Alt+N');
      await control(page, 'lbBindings').locator('.line.selected').waitFor();
      await page.keyboard.press('Shift+Tab');
      await waitFocus('rdoBindingType');
      for (let i = 0; i < 8; i++) await page.keyboard.press('Tab');  // round the dialog, in it
      await waitFocus('rdoBindingType');
      await page.keyboard.press('Shift+Tab');
      await waitFocus('edtPort');
      assert.equal(
          await control(page, 'edtPort')
              .locator('input')
              .evaluate((n) => n.selectionStart === 0 && n.selectionEnd === n.value.length),
          true);
      await page.keyboard.type('8081');
      await page.keyboard.press('Alt+6');
      await control(page, 'rdoBindingType').locator('input[type="radio"]').nth(1).and(
          page.locator(':checked')).waitFor();
      assert.equal(await focusedName(), 'rdoBindingType');
      await page.keyboard.press('Enter');
      await dialog(page).waitFor({state: 'detached'});
      assert.equal(await bindingsValue(page).inputValue(), `${before},[::]:8081`);
    });

test('a dialog is dragged by its caption, kept on screen, and centred as the window resizes',
     async () => {
       await page.setViewportSize({width: 1024, height: 700});
       await openBindingEditor(page);
       const box = async () => dialog(page).boundingBox();
       const centred = await box();
       assert.equal(Math.round(centred.x + centred.width / 2), 512);
       const title = dialog(page).locator('.titlebar .title');
       const grip = await title.boundingBox();
       await page.mouse.move(grip.x + 5, grip.y + 5);
       await page.mouse.down();
       await page.mouse.move(grip.x - 95, grip.y - 45, {steps: 4});
       await page.mouse.up();
       const moved = await box();
       assert.deepEqual([moved.x - centred.x, moved.y - centred.y], [-100, -50]);
       const there = await title.boundingBox();
       await page.mouse.move(there.x + 5, there.y + 5);  // a drag past the edge stops at it
       await page.mouse.down();
       await page.mouse.move(there.x - 3000, there.y + 5, {steps: 2});
       await page.mouse.up();
       assert.equal((await box()).x, 0);
       await page.keyboard.press('Escape');
       await dialog(page).waitFor({state: 'detached'});
       await openBindingEditor(page);
       await page.setViewportSize({width: 1200, height: 800});
       // The resize reaches the page a moment later: the dialog follows it.
       await page.waitForFunction(() => {
         const again = document.querySelector('#dialog-layer .dialog').getBoundingClientRect();
         return Math.round(again.x + again.width / 2) === 600;
       });
       await page.keyboard.press('Escape');
       await dialog(page).waitFor({state: 'detached'});
     });

test(
    'Problems: a second server on the demo form\'s port shows a line that selects it, and a ' +
        'port changed in the Binding Editor clears it',
    async () => {
      const duplicate = page.locator('#problems .problem[data-rule="duplicate-binding"]');
      assert.equal(await duplicate.count(), 0);
      const name = await addFromPalette(page, 'Kivo Servers', 'TKvTCPServer');
      const added = page.locator(`.component[data-name="${name}"]`);
      const bindings = bindingsValue(page);
      await bindings.fill('0.0.0.0:80');
      await bindings.press('Enter');
      await duplicate.waitFor();
      assert.equal(
          await duplicate.locator('.problem-text').textContent(),
          `0.0.0.0:80 on ${name} is already bound on KvTCPServer1`);
      assert.equal(await duplicate.getAttribute('data-component'), name);
      await page.locator(`.component.has-error[data-name="${name}"]`).waitFor();
      assert.equal(await page.locator('.component.has-error').count(), 1);
      // Marked or not, a component is drawn at its design place, wherever it comes in the page:
      // a duplicate, marked too, stands where its Left and Top say as well.
      await added.click();
      await page.keyboard.press('Control+D');
      const marked = page.locator('.component.has-error');
      await page.waitForFunction(() => document.querySelectorAll('.component.has-error').length === 2);
      const offPlace = (nodes) => nodes.map(
          (n) => [n.offsetLeft - parseInt(n.style.left), n.offsetTop - parseInt(n.style.top)]);
      const [unmarked] = await page.locator('.component[data-name="KvTCPServer1"]').evaluateAll(offPlace);
      assert.deepEqual(await marked.evaluateAll(offPlace), [unmarked, unmarked]);
      await page.keyboard.press('Delete');
      await page.waitForFunction(() => document.querySelectorAll('.component.has-error').length === 1);

      // With another component selected and the server scrolled out of sight, the line selects
      // the server, brings it into view, and opens nothing.
      await page.locator('.component[data-name="KvTCPServer1"]').click();
      await page.locator('.component.selected[data-name="KvTCPServer1"]').waitFor();
      const viewport = page.viewportSize();
      await page.setViewportSize({width: viewport.width, height: 240});
      await duplicate.scrollIntoViewIfNeeded();
      const inView = (node) => node.getBoundingClientRect().top >= 0 &&
          node.getBoundingClientRect().bottom <= window.innerHeight;
      assert.equal(await added.evaluate(inView), false);
      await duplicate.click();
      await page.locator(`.component.selected[data-name="${name}"]`).waitFor();
      await page.waitForFunction(inView, await added.elementHandle());
      await page.setViewportSize(viewport);
      assert.equal(await page.locator('.component.selected').count(), 1);
      assert.equal(await page.locator('#dialog-layer').isHidden(), true);

      await page.getByRole('button', {name: 'Edit Bindings'}).click();
      await dialog(page).waitFor();
      await control(page, 'lbBindings').locator('.line').first().click();
      await dialog(page).locator('[data-name="edtPort"]:not(.disabled)').waitFor();
      const port = control(page, 'edtPort').locator('input');
      await port.click();
      await port.press('Control+A');
      await port.pressSequentially('8091');
      await page.waitForFunction(
          () => [...document.querySelectorAll('[data-name="lbBindings"] .line')].some(
              (l) => l.textContent === '0.0.0.0:8091'));
      await control(page, 'btnOk').click();
      await dialog(page).waitFor({state: 'detached'});
      await duplicate.waitFor({state: 'detached'});
      assert.equal(await page.locator('.component.has-error').count(), 0);

      await added.click({button: 'right'});
      await page.getByRole('menuitem', {name: 'Delete'}).click();
      await added.waitFor({state: 'detached'});
    });

test(
    'a form with every kind of property changed through the page, saved, differs from what it ' +
        'was only in the changed lines, each at its place in its class\'s order',
    async () => {
      const readForm = () => readFileSync(formFile, 'utf8').replaceAll('\r\n', '\n');
      // Saves, and waits for a save's line in the status bar (a line of an earlier change may
      // still come first), or an error.
      const save = async () => {
        await page.getByRole('button', {name: 'Save'}).click();
        await page.waitForFunction(() => {
          const status = document.getElementById('status');
          return status.classList.contains('error') ||
              /^(Saved|Nothing to save)/.test(status.textContent);
        });
        return page.locator('#status').textContent();
      };
      assert.match(await save(), /^(Saved|Nothing to save)/);
      const before = readForm();
      const valueBox = (property) =>
          page.locator(`tr[data-property="${property}"] :is(input, select)`);
      // Sets a property of a component through its inspector row, and waits for the redraw.
      const setValue = async (component, property, value) => {
        await page.locator(`.component[data-name="${component}"]`).click();
        await page.locator(`.inspector-title`, {hasText: component}).waitFor();
        const box = valueBox(property);
        await box.evaluate((n) => {
          n.dataset.old = 'yes';
        });
        if (await box.evaluate((n) => n.tagName === 'SELECT')) {
          await box.selectOption(value);
        } else {
          await box.fill(value);
          await box.press('Enter');
        }
        // Drawn anew, after the server took the value.
        await page.waitForFunction(([p, v]) => {
          const shown = document.querySelector(`tr[data-property="${p}"] :is(input, select)`);
          return shown && !shown.dataset.old && shown.value === v;
        }, [property, value]);
      };
      // One collection item and one value changed in place; a Boolean, an integer, an
      // enumeration and a string set for the first time.
      await page.locator('.component[data-name="KvTCPServer1"]').click();
      const bindings = (await bindingsValue(page).inputValue()).split(',');
      assert.equal(bindings[0], '0.0.0.0:80');
      await setValue('KvTCPServer1', 'Bindings', ['0.0.0.0:8000', ...bindings.slice(1)].join(','));
      const oldPort = await valueBox('DefaultPort').inputValue();
      const newPort = String(Number(oldPort) + 1);
      await setValue('KvTCPServer1', 'DefaultPort', newPort);
      await setValue('KvAntiFreeze1', 'OnlyWhenIdle', 'False');
      await setValue('KvTCPClient1', 'Port', '8080');
      await setValue('KvTCPClient1', 'IPVersion', 'Kv_IPv6');
      await setValue('KvTCPClient1', 'Host', 'example.test');
      assert.equal(await save(), `Saved ${formFile}.`);

      // Each change on its own: the text before it with that change alone.
      const change = (text, component, edit) => {
        const start = text.indexOf(`\n  object ${component}: `);
        assert.notEqual(start, -1, component);
        const end = text.indexOf('\n  end\n', start);
        return text.slice(0, start) + edit(text.slice(start, end)) + text.slice(end);
      };
      let expected = change(
          before, 'KvTCPServer1',
          (object) =>
              object
                  .replace(
                      /(\n    Bindings = <\n      item\n        IP = '0\.0\.0\.0'\n        Port = )80\n/,
                      (all, head) => `${head}8000\n`)
                  .replace(`\n    DefaultPort = ${oldPort}\n`, `\n    DefaultPort = ${newPort}\n`));
      expected = change(
          expected, 'KvAntiFreeze1',
          (object) => object.replace('\n    Left = ', '\n    OnlyWhenIdle = False\n    Left = '));
      expected = change(
          expected, 'KvTCPClient1',
          (object) => object.replace(
              /^(\n  object KvTCPClient1: TKvTCPClient)/,
              '$1\n    Host = \'example.test\'\n    Port = 8080\n    IPVersion = Kv_IPv6'));
      assert.equal(readForm(), expected);
    });

const saved = () => readFileSync(formFile, 'utf8');
const component = (tab, name) => tab.locator(`.component[data-name="${name}"]`);

// Empties the status line, so that the words an earlier action left are not taken for those of
// the next one.
async function clearStatus(tab) {
  await tab.evaluate(() => {
    document.getElementById('status').textContent = '';
  });
}

// Presses a key and waits for the status line its own answer writes.
async function pressAndSee(tab, key, text) {
  await clearStatus(tab);
  await tab.keyboard.press(key);
  await tab.locator('#status', {hasText: text}).waitFor();
}

async function save(tab) {
  await clearStatus(tab);
  await tab.getByRole('button', {name: 'Save'}).click();
  await tab.locator('#status', {hasText: /^(Saved|Nothing to save)/}).waitFor();
  return saved();
}

test('an idle tab is told its state is unchanged; a select sends no parts and keeps the Problems view', async () => {
  const poll = await page.waitForResponse((r) => r.url().includes('/api/state?have='));
  assert.deepEqual(Object.keys(await poll.json()).sort(), ['revision', 'unchanged']);

  const title = page.locator('#problems .problems-title');
  await title.evaluate((node) => node.setAttribute('data-mark', 'drawn'));
  const selected = page.waitForResponse((r) => r.url().endsWith('/api/select'));
  await component(page, 'Listener').click();
  const reply = await (await selected).json();
  assert.equal(reply.selected, 'Listener');
  assert.ok(!('components' in reply) && !('problems' in reply), 'the select resent the parts');
  await page.locator('.component.selected[data-name="Listener"]').waitFor();
  assert.equal(await title.getAttribute('data-mark'), 'drawn');
});

// The point of the design surface at (left, top) of the form, in the page.
async function surfacePoint(tab, left, top) {
  const box = await tab.locator('.form-surface').boundingBox();
  return {x: box.x + 1 + left, y: box.y + 1 + top};
}

test('a component dragged from the palette lands snapped where dropped, and moves', async () => {
  await page.locator('#palette .tab', {hasText: 'Kivo Servers'}).click();
  const before = await page.locator('.component').count();
  await page.locator('.palette-item[title="TKvUDPServer"]').dragTo(page.locator('.form-surface'), {
    targetPosition: {x: 14 + 159, y: 14 + 103}
  });
  await page.locator('.component').nth(before).waitFor();
  const name = await page.locator('.component.selected').getAttribute('data-name');
  await page.locator('#status', {hasText: `Added ${name}`}).waitFor();
  const placed = (await save(page)).replaceAll('\r\n', '\n');
  assert.match(placed, new RegExp(`object ${name}: TKvUDPServer\n(    .*\n)*?    Left = 160\n    Top = 104\n`));

  // Dragged elsewhere: only its Left and Top lines change.
  const from = await component(page, name).locator('.component-frame').boundingBox();
  await page.mouse.move(from.x + 10, from.y + 10);
  await page.mouse.down();
  await page.mouse.move(from.x + 40, from.y + 30, {steps: 4});
  await page.mouse.move(from.x + 10 + 62, from.y + 10 + 21, {steps: 4});
  await page.mouse.up();
  await page.locator('#status', {hasText: `Moved ${name}`}).waitFor();
  const moved = (await save(page)).replaceAll('\r\n', '\n');
  const changed = moved.split('\n').filter((line, i) => line !== placed.split('\n')[i]);
  assert.deepEqual(changed, ['    Left = 224', '    Top = 128']);
});

test('three selected by a rubber band move by keyboard; undo and redo give back the bytes', async () => {
  // A third component in the top row, beside the file's two there.
  await page.locator('.palette-item[title="TKvUDPServer"]').dragTo(page.locator('.form-surface'), {
    targetPosition: {x: 14 + 176, y: 14 + 16}
  });
  await page.locator('#status', {hasText: 'Added'}).waitFor();
  const before = await save(page);
  const start = await surfacePoint(page, 30, 2);
  const end = await surfacePoint(page, 210, 24);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.mouse.move(end.x, end.y, {steps: 5});
  await page.mouse.up();
  await page.waitForFunction(() => document.querySelectorAll('.component.selected').length === 3);
  await pressAndSee(page, 'Control+ArrowRight', 'Moved 3 components');
  await pressAndSee(page, 'Shift+Control+ArrowDown', 'Moved 3 components');
  await page.getByRole('button', {name: 'Edit'}).click();
  await page.getByRole('menuitem', {name: 'Undo move of 3 components'}).waitFor();
  await page.keyboard.press('Escape');
  const after = await save(page);
  assert.notEqual(after, before);
  await pressAndSee(page, 'Control+Z', 'Undid move of 3 components');
  await pressAndSee(page, 'Control+Z', 'Undid move of 3 components');
  assert.equal(await save(page), before);
  await pressAndSee(page, 'Control+Y', 'Redid move of 3 components');
  await pressAndSee(page, 'Control+Shift+Z', 'Redid move of 3 components');
  assert.equal(await save(page), after);
});

test('a keyboard move in one tab keeps the move another tab made meanwhile', async () => {
  const placeOf = (text) => /object Listener: .*\n(?:    .*\n)*?    Left = (\d+)\n    Top = (\d+)\n/
      .exec(text.replaceAll('\r\n', '\n')).slice(1).map(Number);
  const [left, top] = placeOf(await save(page));
  await component(page, 'Listener').click();
  // This tab hears nothing of the form until its move is sent.
  const held = [];
  await page.route('**/api/state**', (route) => held.push(route));
  const other = await openPage();
  await component(other, 'Listener').click();
  await other.keyboard.press('Shift+Control+ArrowRight');
  await other.locator('#status', {hasText: 'Moved Listener'}).waitFor();
  await other.close();
  await page.keyboard.press('Control+ArrowDown');
  await page.locator('#status', {hasText: 'Moved Listener'}).waitFor();
  await page.unroute('**/api/state**');
  for (const route of held) await route.continue().catch(() => {});  // one the page gave up
  assert.deepEqual(placeOf(await save(page)), [left + 8, top + 1]);
});

test('two copied components paste with unique names; the clipboard holds form text', async () => {
  await component(page, 'KvTCPServer1').click();
  await component(page, 'Listener').click({modifiers: ['Shift']});
  await page.waitForFunction(() => document.querySelectorAll('.component.selected').length === 2);
  await page.keyboard.press('Control+C');
  await page.locator('#status', {hasText: 'Copied 2 components'}).waitFor();
  const text = await page.evaluate(() => navigator.clipboard.readText());
  assert.match(text, /^object KvTCPServer1: TKvTCPServer\r?\n/);
  await page.keyboard.press('Control+V');
  await page.locator('#status', {hasText: 'Pasted KvTCPServer2, Listener1'}).waitFor();
  await page.waitForFunction(() => document.querySelectorAll('.component.selected').length === 2);
  const form = (await save(page)).replaceAll('\r\n', '\n');
  const objectText = (name) => {
    const found = new RegExp(`\n  object ${name}: (.*)\n((?:    .*\n)*)  end\n`).exec(form);
    return [found[1], found[2].replace(/ {4}(Left|Top) = \d+\n/g, '')];
  };
  assert.deepEqual(objectText('KvTCPServer2'), objectText('KvTCPServer1'));
  assert.deepEqual(objectText('Listener1'), objectText('Listener'));

  // The clipboard's text, put in a form file, reads as the same components.
  const clipFile = join(work, 'Clip.dfm');
  writeFileSync(clipFile, `object Clip: TDataModule\n${text}end\n`);
  const listed = execFileSync(kivoIde, ['--form', clipFile, 'components'], {encoding: 'utf8'});
  assert.equal(listed, 'KvTCPServer1: TKvTCPServer\nListener: TKvUDPServer\n');
  const port = execFileSync(kivoIde, ['--form', clipFile, 'get', 'KvTCPServer1.Bindings'],
                            {encoding: 'utf8'});
  assert.equal(port, execFileSync(kivoIde, ['--form', formFile, 'get', 'KvTCPServer2.Bindings'],
                                  {encoding: 'utf8'}));

  // Text that is not form text is refused, and says so.
  await page.evaluate(() => navigator.clipboard.writeText('hello, world'));
  await page.keyboard.press('Control+V');
  await page.locator('#status.error', {hasText: 'no form text'}).waitFor();
});

test('the structure view selects both ways and filters; the form itself is inspected', async () => {
  const tree = page.locator('#structure');
  await tree.locator('.structure-item[data-name="KvTCPServer1"]').click();
  await page.locator('.component.selected[data-name="KvTCPServer1"]').waitFor();
  await component(page, 'Listener').click();
  await tree.locator('.structure-item.selected[data-name="Listener"]').waitFor();
  await tree.getByRole('searchbox').fill('udp');
  const shown = await tree.locator('.structure-item[data-name]').evaluateAll(
      (nodes) => nodes.map((n) => n.textContent));
  assert.ok(shown.length > 0 && shown.every((t) => /udp/i.test(t)), shown.join(', '));
  await tree.getByRole('searchbox').fill('');

  // The form, selected in the tree: its Name renames the file's first line, its size the surface.
  await tree.locator('.structure-item[data-form]').click();
  await page.locator('.inspector-title', {hasText: 'DataModule1'}).waitFor();
  await afterRedraw(page, 'Width', async () => {
    await inspectorInput(page, 'Width').fill('400');
    await inspectorInput(page, 'Width').press('Enter');
  });
  assert.equal((await page.locator('.form-surface').boundingBox()).width, 400);
  await afterRedraw(page, 'Name', async () => {
    await inspectorInput(page, 'Name').fill('Designed');
    await inspectorInput(page, 'Name').press('Enter');
  });
  await page.locator('.inspector-title', {hasText: 'Designed'}).waitFor();
  const text = await save(page);
  assert.match(text, /^object Designed: TDataModule1\r\n/);
  assert.match(text, /\r\n  Width = 400\r\n/);
});

test('the keyboard: arrows select the nearest, menus by key, Escape closes them, F2, Ctrl+D', async () => {
  await component(page, 'KvTCPServer1').click();
  const left = async () => page.locator('.component.selected').evaluate((n) => n.offsetLeft);
  const from = await left();
  await page.keyboard.press('ArrowRight');
  await page.locator('.component.selected:not([data-name="KvTCPServer1"])').waitFor();
  assert.ok(await left() > from);
  await page.keyboard.press('ArrowLeft');  // and back to the one it came from
  await page.locator('.component.selected[data-name="KvTCPServer1"]').waitFor();
  await component(page, 'Listener').click();
  await page.keyboard.press('Shift+F10');
  await page.locator('#context-menu').getByRole('menuitem', {name: 'Rename...'}).waitFor();
  await page.keyboard.press('Escape');
  await page.locator('#context-menu').waitFor({state: 'detached'});
  await page.locator('.component.selected[data-name="Listener"]').waitFor();  // still selected
  await page.locator('#help').click();
  await page.getByRole('menuitem', {name: 'About...'}).click();
  await page.getByRole('dialog', {name: 'About the IDE'}).waitFor();
  await page.keyboard.press('Escape');
  await page.getByRole('dialog', {name: 'About the IDE'}).waitFor({state: 'detached'});

  await component(page, 'Listener').click();
  await page.keyboard.press('F2');
  const rename = page.getByRole('textbox', {name: 'New name of Listener'});
  await rename.fill('Receiver');
  await rename.press('Enter');
  await page.locator('#status', {hasText: 'Renamed Listener to Receiver'}).waitFor();
  await page.keyboard.press('Control+D');
  await page.locator('#status', {hasText: /^Duplicated as Receiver1$/}).waitFor();
  await page.locator('.component.selected[data-name="Receiver1"]').waitFor();
  await page.keyboard.press('Delete');
  await component(page, 'Receiver1').waitFor({state: 'detached'});
  await page.keyboard.press('Escape');  // the form: Delete leaves it be
  await page.keyboard.press('Delete');
  assert.equal(await page.locator('#status.error').count(), 0);
});

const inspectorRow = (tab, property) => tab.locator(`#inspector tr[data-property="${property}"]`);

// The form file's lines, whatever its line breaks.
const lines = (text) => text.split(/\r?\n/);

async function inspect(tab, name) {
  await component(tab, name).click();
  await tab.locator('.inspector-title', {hasText: name}).waitFor();
}

// Deletes that component alone: it is selected first, as the menu deletes the whole selection.
async function deleteComponent(tab, name) {
  await inspect(tab, name);
  await component(tab, name).click({button: 'right'});
  await tab.getByRole('menuitem', {name: 'Delete'}).click();
  await component(tab, name).waitFor({state: 'detached'});
}

// Ctrl+Z on the design surface, once the undo is done.
async function undo(tab) {
  await tab.evaluate(() => {
    document.getElementById('status').textContent = '';
  });
  await tab.locator('.form-surface').focus();
  await tab.keyboard.press('Control+Z');
  await tab.locator('#status', {hasText: /^Undid/}).waitFor();
}

test(
    'a server\'s IOHandler wired from the drop-down follows a rename of the handler and is ' +
        'emptied by its delete',
    async () => {
      const handler = await addFromPalette(page, 'Kivo I/O Handlers', 'TKvServerIOHandlerStack');
      await inspect(page, 'KvTCPServer1');
      const pick = inspectorRow(page, 'IOHandler').locator('select');
      assert.deepEqual(await pick.locator('option').allTextContents(), ['(none)', handler]);
      await pick.selectOption({label: handler});
      await page.locator('#inspector tr.changed[data-property="IOHandler"]').waitFor();
      assert.ok(lines(await save(page)).includes(`    IOHandler = ${handler}`));

      await page.locator(`.component[data-name="${handler}"]`).click({button: 'right'});
      await page.getByRole('menuitem', {name: 'Rename...'}).click();
      const rename = page.getByRole('textbox', {name: `New name of ${handler}`});
      await rename.fill('ServerStack');
      await rename.press('Enter');
      await component(page, 'ServerStack').waitFor();
      const renamed = lines(await save(page));
      assert.ok(renamed.includes('    IOHandler = ServerStack'));
      assert.ok(renamed.includes('  object ServerStack: TKvServerIOHandlerStack'));

      await deleteComponent(page, 'ServerStack');
      assert.doesNotMatch(await save(page), /IOHandler|ServerStack/);
      await inspect(page, 'KvTCPServer1');
      assert.equal(await inspectorRow(page, 'IOHandler').locator('select').inputValue(), '');
      assert.equal(await inspectorRow(page, 'IOHandler').getAttribute('class'), '');

      // Undo gives back the handler and the reference to it.
      await undo(page);
      const restored = lines(await save(page));
      assert.ok(restored.includes('    IOHandler = ServerStack'), restored.join('\n'));
      assert.ok(restored.includes('  object ServerStack: TKvServerIOHandlerStack'));
      await deleteComponent(page, 'ServerStack');
    });

test(
    'three servers selected show what they share, and DefaultPort typed once sets each',
    async () => {
      const second = await addFromPalette(page, 'Kivo Servers', 'TKvTCPServer');
      const third = await addFromPalette(page, 'Kivo Servers', 'TKvTCPServer');
      const before = await save(page);
      await inspect(page, 'KvTCPServer1');
      for (const name of [second, third])
        await page.locator(`.component[data-name="${name}"]`).click({modifiers: ['Shift']});
      await page.locator('.inspector-title', {hasText: '3 components selected'}).waitFor();
      const port = inspectorInput(page, 'DefaultPort');
      assert.equal(await port.inputValue(), '');  // KvTCPServer1's port, and 0 twice
      assert.equal(await inspectorRow(page, 'DefaultPort').getAttribute('class'), 'changed');
      assert.equal(await inspectorRow(page, 'Name').count(), 0);
      assert.equal(await page.getByRole('button', {name: 'Edit Bindings'}).count(), 0);
      await afterRedraw(page, 'DefaultPort', async () => {
        await port.fill('7070');
        await port.press('Enter');
      });
      assert.equal(await port.inputValue(), '7070');
      const set = await save(page);
      assert.equal(lines(set).filter((line) => line === '    DefaultPort = 7070').length, 3, set);

      // One undo gives each its own value back.
      await undo(page);
      assert.equal(await save(page), before);
      for (const name of [second, third]) await deleteComponent(page, name);
    });

test(
    'a double click on an empty event names its handler, and the Uses view shows the units ' +
        'its parameters need',
    async () => {
      const server = await addFromPalette(page, 'Kivo Servers', 'TKvUDPServer');
      await inspect(page, server);
      await page.getByRole('tab', {name: 'Events'}).click();
      assert.equal(await inspectorRow(page, 'DefaultPort').count(), 0);
      const units = page.locator('#uses li');
      assert.ok(!(await units.allTextContents()).includes('KvSocketHandle'));
      await inspectorRow(page, 'OnUDPRead').locator('th').dblclick();
      await page.locator('#uses li', {hasText: 'KvSocketHandle'}).waitFor();
      assert.equal(await inspectorInput(page, 'OnUDPRead').inputValue(), `${server}UDPRead`);
      assert.equal(await inspectorRow(page, 'OnUDPRead').getAttribute('class'), 'changed');
      assert.ok(lines(await save(page)).includes(`    OnUDPRead = ${server}UDPRead`));
      await page.getByRole('tab', {name: 'Properties'}).click();
      await inspectorRow(page, 'DefaultPort').waitFor();
      await deleteComponent(page, server);
    });

test(
    'the filter narrows the rows by name, and the line under the grid gives a row\'s type',
    async () => {
      await inspect(page, 'KvTCPServer1');
      const all = await page.locator('#inspector tr[data-property]').count();
      await page.getByRole('searchbox', {name: 'Filter by name'}).fill('port');
      const shown = await page.locator('#inspector tr[data-property]')
                        .evaluateAll((rows) => rows.map((r) => r.dataset.property));
      assert.ok(shown.length > 0 && shown.length < all, shown.join());
      assert.ok(shown.every((name) => /port/i.test(name)), shown.join());
      await inspectorInput(page, 'DefaultPort').click();
      assert.equal(await page.locator('.inspector-description').textContent(), 'DefaultPort: Word');
      assert.equal(await inspectorRow(page, 'DefaultPort').getAttribute('class'), 'changed');
      await page.getByRole('searchbox', {name: 'Filter by name'}).fill('');
      assert.equal(await page.locator('#inspector tr[data-property]').count(), all);
      assert.equal(await inspectorRow(page, 'ListenQueue').getAttribute('class'), '');
    });

// Types a value into a row of the inspector for KvTCPServer1, as a person does, once the
// inspector shows it, and waits for the inspector's redraw.
async function typeInto(tab, property, value) {
  await tab.locator('.component[data-name="KvTCPServer1"]').click();
  await tab.locator('.inspector-title', {hasText: 'KvTCPServer1'}).waitFor();
  await afterRedraw(tab, property, async () => {
    await inspectorInput(tab, property).fill(value);
    await inspectorInput(tab, property).press('Enter');
  });
}

test('binding entries the editor drops are named in the status line and under the row', async () => {
  await typeInto(page, 'Bindings', '0.0.0.0:80,garbage');
  await page.locator('#status.error', {hasText: 'dropped "garbage": not an address and port'})
      .waitFor();
  assert.equal(await page.locator('tr[data-property="Bindings"] .dropped').textContent(),
               'dropped "garbage": not an address and port');
  assert.equal(await bindingsValue(page).inputValue(), '0.0.0.0:80');
});

// Changes the root's first line on disk, as another program would.
// Another program's change to the form file: OldCreateOrder turned over.
function editOnDisk(file) {
  const text = readFileSync(file, 'utf8');
  writeFileSync(file, text.replace(/OldCreateOrder = (\w+)/,
                                   (_, value) => `OldCreateOrder = ${value === 'True' ? 'False' : 'True'}`));
}

test('a save refused by a change on disk offers save as, save over (confirmed) and reload', async () => {
  const refused = page.getByRole('alertdialog', {name: 'Save refused'});
  await typeInto(page, 'DefaultPort', '8101');
  editOnDisk(formFile);
  await page.getByRole('button', {name: 'Save'}).click();
  await refused.waitFor();
  assert.match(await refused.textContent(), /now reads 'OldCreateOrder = True'/);
  await refused.getByRole('button', {name: 'Save as...'}).click();
  await page.getByRole('textbox', {name: 'New file name'}).fill('Copy.dfm');
  await page.getByRole('textbox', {name: 'New file name'}).press('Enter');
  const copy = join(work, 'Copy.dfm');
  await page.locator('#status', {hasText: `Saved ${copy}. It is the form's file from now on.`})
      .waitFor();
  assert.match(readFileSync(copy, 'utf8'), /DefaultPort = 8101/);
  assert.match(readFileSync(formFile, 'utf8'), /OldCreateOrder = True/);

  await typeInto(page, 'DefaultPort', '8102');
  editOnDisk(copy);
  await page.getByRole('button', {name: 'Save'}).click();
  await refused.getByRole('button', {name: 'Save over it...'}).click();
  const confirm = page.getByRole('alertdialog', {name: 'Save over the file'});
  assert.match(await confirm.textContent(),
               /^Save over .*Copy\.dfm\? Since it was read, line \d+ now reads 'OldCreateOrder = True' where it read 'OldCreateOrder = False'/);
  await confirm.getByRole('button', {name: 'Save over it'}).click();
  await page.locator('#status', {hasText: `Saved ${copy}.`}).waitFor();
  assert.match(readFileSync(copy, 'utf8'), /OldCreateOrder = False[^]*DefaultPort = 8102/);

  // Ctrl+S takes the Save button's way.
  await typeInto(page, 'DefaultPort', '8103');
  editOnDisk(copy);
  await page.keyboard.press('Control+S');
  await refused.getByRole('button', {name: 'Reload from disk'}).click();
  await page.locator('#status', {hasText: `Reloaded ${copy} from disk.`}).waitFor();
  await page.locator('.component[data-name="KvTCPServer1"]').click();
  await page.waitForFunction(
      () => document.querySelector('tr[data-property="DefaultPort"] input')?.value === '8102');
  assert.match(readFileSync(copy, 'utf8'), /OldCreateOrder = True/);
});

test('unsaved changes left by a stopped server are offered by the next, and restored', async () => {
  await typeInto(page, 'DefaultPort', '8104');
  await page.waitForFunction(
      () => document.querySelector('tr[data-property="DefaultPort"] input')?.value === '8104');
  const ended = new Promise((resolve) => server.once('exit', resolve));
  server.kill('SIGHUP');
  await ended;
  const copy = join(work, 'Copy.dfm');
  assert.match(readFileSync(`${copy}.recovery`, 'utf8'), /DefaultPort = 8104/);
  // An older run's changes, which the offer names beside the newest.
  const older = `${copy}.recovery.7`;
  writeFileSync(older, readFileSync(copy, 'utf8'));
  utimesSync(older, new Date(Date.now() - 3600e3), new Date(Date.now() - 3600e3));
  ({child: server, address, port} = await startServer(copy));
  page = await openPage();
  const offer = page.getByRole('alertdialog', {name: 'Unsaved changes found'});
  await offer.waitFor();
  assert.match(await offer.textContent(),
               /Copy\.dfm\.recovery holds changes to .*Copy\.dfm.*Older changes are kept in .*Copy\.dfm\.recovery\.7\./);
  assert.doesNotMatch(await offer.textContent(), /changed after/);
  rmSync(older);
  await offer.getByRole('button', {name: 'Restore them'}).click();
  await offer.waitFor({state: 'detached'});
  await page.locator('#status', {hasText: 'Restored the changes kept in'}).waitFor();
  await page.getByRole('button', {name: 'Save'}).click();
  await page.locator('#status', {hasText: `Saved ${copy}.`}).waitFor();
  assert.match(readFileSync(copy, 'utf8'), /DefaultPort = 8104/);
  assert.equal(existsSync(`${copy}.recovery`), false);
});

// Stops the server with unsaved changes to the copy, changes the copy on disk afterwards and
// starts the next server on it; answers that server's offer.
async function offerAfterTheFormChanged(copy) {
  await typeInto(page, 'DefaultPort', '8105');
  const ended = new Promise((resolve) => server.once('exit', resolve));
  server.kill('SIGTERM');
  await ended;
  editOnDisk(copy);
  ({child: server, address, port} = await startServer(copy));
  page = await openPage();
  const offer = page.getByRole('alertdialog', {name: 'Unsaved changes found'});
  await offer.waitFor();
  return offer;
}

test('the offer says when the form changed since, and removing its file is confirmed', async () => {
  const copy = join(work, 'Copy.dfm');
  const offer = await offerAfterTheFormChanged(copy);
  assert.match(await offer.textContent(),
               /that an earlier run did not save\..*Copy\.dfm' changed after the run that wrote this recovery read it \(line \d+ now reads 'OldCreateOrder = False' where it read 'OldCreateOrder = True'\); restoring would undo that change\./);
  const confirm = page.getByRole('alertdialog', {name: 'Remove the recovery file'});
  await offer.getByRole('button', {name: 'Remove the file...'}).click();
  assert.match(await confirm.textContent(), /^Remove .*Copy\.dfm\.recovery\? The changes it holds are lost\./);
  await confirm.getByRole('button', {name: 'Cancel'}).click();
  await offer.waitFor();
  assert.equal(existsSync(`${copy}.recovery`), true);
  await offer.getByRole('button', {name: 'Remove the file...'}).click();
  await confirm.getByRole('button', {name: 'Remove it'}).click();
  await page.locator('#status', {hasText: `Removed ${copy}.recovery.`}).waitFor();
  assert.equal(await page.getByRole('alertdialog').count(), 0);
  assert.equal(existsSync(`${copy}.recovery`), false);
});

// A form of the text given on a server of its own, open in a tab of its own.
// Runs `run` on a tab of a server of its own, on a form of that text, and stops that server.
async function onOwnForm(fileName, text, run) {
  const file = join(work, fileName);
  writeFileSync(file, text);
  const own = await startServer(file);
  const tab = await context.newPage();
  try {
    await tab.goto(own.address);
    await tab.locator('.component').first().waitFor();
    await run(tab);
  } finally {
    await tab.close();
    await stopServer(own.child);
  }
}

async function stopServer(child) {
  const ended = new Promise((resolve) => child.once('exit', resolve));
  child.kill('SIGTERM');
  await ended;
}

const inView = (node) => {
  const box = node.getBoundingClientRect(), view = document.getElementById('form').getBoundingClientRect();
  return box.top >= view.top && box.bottom <= view.bottom;
};

test('a big form keeps only what is in view in the page; a component far down is scrolled to, selected and moved', async () => {
  const count = 3000;
  await onOwnForm('Big.dfm', bigFormText(count), async (tab) => {
    const far = count - 50, name = nameOf(far), first = nameOf(0);
    const counted = (selector) => tab.locator(selector).count();
    assert.ok(await counted('.component') < count / 5, 'every component is in the page');
    assert.ok(await counted('#structure .structure-item.child') < count / 5);
    const findings = Number(/(\d+) warnings/.exec(await tab.locator('.problems-title').textContent())[1]);
    assert.ok(findings > 100 && await counted('#problems .problem') < findings / 2);
    assert.equal(await counted(`.component[data-name="${name}"]`), 0);

    // Scrolled down with the wheel, the far one is drawn; what is left above is not.
    await tab.locator('#form').hover();
    const farNode = component(tab, name);
    for (let turns = 0; turns < 40 && !await farNode.count(); turns++) {
      await tab.mouse.wheel(0, 1500);
      await tab.waitForTimeout(50);
    }
    await farNode.waitFor({timeout: 5000});
    await farNode.scrollIntoViewIfNeeded();
    assert.equal(await counted(`.component[data-name="${first}"]`), 0);
    await farNode.click();
    await tab.locator('.inspector-title', {hasText: name}).waitFor();
    assert.ok(await farNode.evaluate((n) => n.classList.contains('selected')));

    // Dragged two grid steps right and one down, it lands there, and undo brings it back.
    const box = await farNode.boundingBox();
    const {left, top} = placeOf(far);
    await tab.mouse.move(box.x + 10, box.y + 10);
    await tab.mouse.down();
    await tab.mouse.move(box.x + 20, box.y + 15);
    await tab.mouse.move(box.x + 26, box.y + 18);
    await tab.mouse.up();
    await tab.locator('#status', {hasText: `Moved ${name}`}).waitFor();
    assert.deepEqual(await farNode.evaluate((n) => [n.style.left, n.style.top]),
                     [`${left + 16}px`, `${top + 8}px`]);

    // Back at the top, the arrow keys still act on the far one's neighbours and bring them into
    // view; the filtered structure view reaches it too.
    await tab.locator('#form').evaluate((n) => n.scrollTo(0, 0));
    await component(tab, first).waitFor();
    await tab.keyboard.press('ArrowUp');
    const above = component(tab, nameOf(far - 12));
    await tab.locator(`.component.selected[data-name="${nameOf(far - 12)}"]`).waitFor();
    await tab.waitForFunction(inView, await above.elementHandle());
    await tab.locator('#form').evaluate((n) => n.scrollTo(0, 0));
    await tab.locator('#structure .structure-tree').hover();
    await tab.mouse.wheel(0, 100000);
    await tab.locator(`#structure .structure-item[data-name="${nameOf(count - 1)}"]`).waitFor();
    await tab.locator('#structure').getByRole('searchbox').fill(name);
    const row = tab.locator(`#structure .structure-item[data-name="${name}"]`);
    assert.equal(await row.count(), 1, 'the filtered tree is drawn where it was scrolled to');
    await row.click();
    await tab.locator(`.component.selected[data-name="${name}"]`).waitFor();
    await tab.waitForFunction(inView, await farNode.elementHandle());
  });
});

test('keys given while a rename is on its way act after it, in order, on what it renamed', async () => {
  await onOwnForm('Keys.dfm', bigFormText(8), async (tab) => {
    await component(tab, 'KvUDPServer1').click();
    await tab.locator('.inspector-title', {hasText: 'KvUDPServer1'}).waitFor();
    // The server answers the rename only once the keys after it are given.
    const held = new Promise((resolve) => tab.route('**/api/rename', resolve));
    await tab.keyboard.press('F2');
    const rename = tab.getByRole('textbox', {name: 'New name of KvUDPServer1'});
    await rename.fill('Foo');
    await rename.press('Enter');
    const route = await held;
    await tab.keyboard.press('Control+D');
    await tab.keyboard.press('Control+ArrowRight');
    await route.continue();
    await tab.locator('#status', {hasText: /^Moved Foo1/}).waitFor();
    const {left} = placeOf(1);
    assert.equal(await component(tab, 'Foo').evaluate((n) => n.style.left), `${left}px`);
    assert.equal(await component(tab, 'KvUDPServer1').count(), 0);
  });
});

async function renameByKeys(tab, newName) {
  await tab.keyboard.press('F2');
  await tab.keyboard.press('Control+A');
  await tab.keyboard.type(newName);
  await tab.keyboard.press('Enter');
}

// Renames a component by keys, its server's answer held until the returned function is called;
// later renames go straight through.
async function renameByKeysHeld(tab, name, newName) {
  await component(tab, name).click();
  await tab.locator('.inspector-title', {hasText: name}).waitFor();
  let release = null;
  const released = new Promise((resolve) => { release = resolve; });
  let first = true;
  const reached = new Promise((resolve) => tab.route('**/api/rename', async (route) => {
    if (!first) return route.continue();
    first = false;
    resolve();
    await released;
    await route.continue();
  }));
  await renameByKeys(tab, newName);
  await reached;
  return release;
}

test('keys given behind a rename go into the rename box a queued F2 opens', async () => {
  await onOwnForm('RenameTwice.dfm', bigFormText(8), async (tab) => {
    const release = await renameByKeysHeld(tab, 'KvTCPClient2', 'Cli2');
    await renameByKeys(tab, 'Cli3');
    release();
    await tab.locator('#status', {hasText: /^Renamed Cli2 to Cli3/}).waitFor();
    await component(tab, 'Cli3').waitFor();
    assert.deepEqual(await tab.locator('.component.selected').evaluateAll((n) => n.map((c) => c.dataset.name)),
                     ['Cli3']);
  });
});

test('keys queued behind a refused rename are dropped, the refusal shown', async () => {
  await onOwnForm('RenameRefused.dfm', bigFormText(8), async (tab) => {
    const sent = [];
    tab.on('request', (r) => sent.push(new URL(r.url()).pathname));
    const release = await renameByKeysHeld(tab, 'KvUDPServer1', 'kvtcpserver0');
    await tab.keyboard.press('Control+ArrowRight');
    await tab.keyboard.press('Delete');
    release();
    await tab.locator('#status.error').waitFor();
    // A key given once the refusal is shown acts, after whatever the dropped ones would have done.
    await tab.keyboard.press('Control+ArrowDown');
    await tab.locator('#status', {hasText: /^Moved KvUDPServer1/}).waitFor();
    const {left, top} = placeOf(1);
    assert.deepEqual(await component(tab, 'KvUDPServer1').evaluate((n) => [n.style.left, n.style.top]),
                     [`${left}px`, `${top + 1}px`]);
    assert.equal(sent.filter((p) => p.endsWith('/delete')).length, 0);
    assert.equal(sent.filter((p) => p.endsWith('/move')).length, 1);
  });
});

test('undoing a rename or a delete selects the component again, and the next keys act on it', async () => {
  await onOwnForm('UndoSelects.dfm', bigFormText(8), async (tab) => {
    const deletes = [];
    tab.on('request', (r) => r.url().endsWith('/delete') && deletes.push(r.postDataJSON().components));
    await component(tab, 'KvTCPServer4').click();
    await tab.locator('.inspector-title', {hasText: 'KvTCPServer4'}).waitFor();
    await tab.keyboard.press('F2');
    const box = tab.getByRole('textbox', {name: 'New name of KvTCPServer4'});
    await box.fill('Srv4');
    await box.press('Enter');
    await tab.locator('#status', {hasText: /^Renamed KvTCPServer4 to Srv4/}).waitFor();
    await tab.keyboard.press('Control+Z');
    await tab.keyboard.press('Control+ArrowDown');
    await tab.locator('#status', {hasText: /^Moved KvTCPServer4/}).waitFor();
    const {left, top} = placeOf(4);
    assert.equal(await component(tab, 'KvTCPServer4').evaluate((n) => n.style.top), `${top + 1}px`);

    await component(tab, 'KvAntiFreeze3').click();
    await tab.locator('.inspector-title', {hasText: 'KvAntiFreeze3'}).waitFor();
    const undos = [];
    const undone = new Promise((resolve) => tab.on('response', (r) => {
      if (r.url().endsWith('/undo') && undos.push(r) === 2) resolve();
    }));
    for (const key of ['Delete', 'Control+Z', 'Delete', 'Control+Z']) await tab.keyboard.press(key);
    await undone;
    await tab.locator('.component.selected[data-name="KvAntiFreeze3"]').waitFor();
    assert.deepEqual(deletes, [['KvAntiFreeze3'], ['KvAntiFreeze3']]);
    // The move before them is still done.
    assert.deepEqual(await component(tab, 'KvTCPServer4').evaluate((n) => [n.style.left, n.style.top]),
                     [`${left}px`, `${top + 1}px`]);
  });
});

test('selecting all of a big form leaves the view where it was', async () => {
  await onOwnForm('SelectAll.dfm', bigFormText(600), async (tab) => {
    const top = await tab.locator('#form').evaluate((n) => {
      n.scrollTo(0, 1000);
      return n.scrollTop;
    });
    assert.ok(top > 0);
    await tab.keyboard.press('Control+A');
    await tab.locator('.inspector-title', {hasText: '600 components selected'}).waitFor();
    assert.equal(await tab.locator('#form').evaluate((n) => n.scrollTop), top);
  });
});

test('of components at one place only the one on top is drawn, and one selected under it; a rubber band there selects them all', async () => {
  const stacked = [1, 2, 3, 4, 5].map((n) => `  object Stack${n}: TKvUDPServer\n    Left = 40\n    Top = 40\n  end\n`);
  const text = `object DataModule1: TDataModule\n  OldCreateOrder = False\n${stacked.join('')}` +
      '  object Apart: TKvUDPServer\n    Left = 200\n    Top = 200\n  end\nend\n';
  await onOwnForm('Stacked.dfm', text, async (tab) => {
    const drawn = () => tab.locator('.component').evaluateAll((nodes) => nodes.map((n) => n.dataset.name));
    assert.deepEqual(await drawn(), ['Stack5', 'Apart']);
    await tab.locator('#structure .structure-item[data-name="Stack1"]').click();
    await tab.locator('.component.selected[data-name="Stack1"]').waitFor();
    assert.deepEqual(await drawn(), ['Stack1', 'Stack5', 'Apart']);

    const from = await surfacePoint(tab, 24, 24), to = await surfacePoint(tab, 90, 90);
    await tab.mouse.move(from.x, from.y);
    await tab.mouse.down();
    await tab.mouse.move(to.x, to.y, {steps: 4});
    await tab.mouse.up();
    await tab.locator('.inspector-title', {hasText: '5 components selected'}).waitFor();
    assert.deepEqual(await drawn(), ['Stack5', 'Apart']);  // the top one's mark shows for all
  });
});

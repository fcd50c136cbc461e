// tests/web/code.test.mjs: the form's unit in the browser designer. On a new data module and its
// unit (`kivo-ide new`), a person places a TCP server, double-clicks its OnExecute event and
// saves: the Code view shows the new handler, and the unit on disk holds the field, the
// declaration, the body and the units, and compiles with Free Pascal. A unit the designer cannot
// follow is left as it is, the status line saying why.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {launchBrowser, openTab, startServer, stopServer} from './harness.mjs';

const kivoIde = process.env.KIVO_IDE;
const declarations = process.env.KIVO_UNIT_DECLARATIONS;
const work = mkdtempSync(join(tmpdir(), 'kivo-code-'));
let context;

before(async () => {
  assert.ok(kivoIde && declarations, 'KIVO_IDE and KIVO_UNIT_DECLARATIONS name the programs');
  context = await launchBrowser(work);
});

after(async () => {
  await context?.close();
  rmSync(work, {recursive: true, force: true});
});

// A new data module FILE.dfm with its unit, served and open in a tab.
async function designNew(name, changeUnit = (text) => text) {
  const form = join(work, `${name}.dfm`);
  execFileSync(kivoIde, ['new', form]);
  const unit = join(work, `${name}.pas`);
  writeFileSync(unit, changeUnit(readFileSync(unit, 'utf8')));
  const {child, address} = await startServer(kivoIde, form);
  const tab = await context.newPage();
  await tab.goto(address);
  await tab.locator('#palette .tab').first().waitFor();
  return {server: child, tab, unit};
}

async function placeServer(tab) {
  await tab.locator('#palette .tab', {hasText: 'Kivo Servers'}).click();
  await tab.locator('.palette-item[title="TKvTCPServer"]').dblclick();
  await tab.locator('.component[data-name="KvTCPServer1"]').waitFor();
}

async function save(tab) {
  await tab.getByRole('button', {name: 'Save'}).click();
  return (await tab.locator('#status', {hasText: /^Saved/}).textContent());
}

function compile(unit) {
  execFileSync(declarations, [work]);
  const check = join(work, 'Check1.pas');
  writeFileSync(
      check,
      'unit Check1;\n\ninterface\n\nimplementation\n\nuses Server, KvCustomTCPServer;\n\n' +
          'procedure Check;\nvar\n  E: TKvServerThreadEvent;\nbegin\n' +
          '  E := @DataModule1.KvTCPServer1Execute;\nend;\n\nend.\n');
  return execFileSync('fpc', ['-Mobjfpc', '-B', `-FU${work}`, `-Fu${work}`, check],
                      {encoding: 'utf8'});
}

test('a TCP server placed, its OnExecute handler made and saved: the unit holds it and compiles',
     async () => {
       const {server, tab, unit} = await designNew('Server');
       try {
         await tab.locator('#code .code-title', {hasText: 'Server.pas'}).waitFor();
         await placeServer(tab);
         await tab.getByRole('tab', {name: 'Events'}).click();
         await tab.locator('#inspector tr[data-property="OnExecute"] th').dblclick();
         const header = 'procedure TDataModule1.KvTCPServer1Execute(AContext: TKvContext);';
         // The Code view shows the new body, marked and in view.
         const current = tab.locator('#code .code-line.current');
         await current.waitFor();
         assert.equal(await current.textContent(), header);
         const inView = await current.evaluate((line) => {
           const box = line.closest('.code-text').getBoundingClientRect();
           const own = line.getBoundingClientRect();
           return own.top >= box.top && own.bottom <= box.bottom;
         });
         assert.ok(inView);
         assert.match(await save(tab), /^Saved .*Server\.dfm\.$/);
         const text = readFileSync(unit, 'utf8');
         for (const part of [
                'System.SysUtils, System.Classes, KvTCPServer, KvContext;\r\n',
                '    KvTCPServer1: TKvTCPServer;\r\n' +
                    '    procedure KvTCPServer1Execute(AContext: TKvContext);\r\n  private\r\n',
                `\r\n${header}\r\nbegin\r\n\r\nend;\r\n\r\nend.\r\n`,
         ])
           assert.ok(text.includes(part), `${part}\n--- in ---\n${text}`);
         assert.doesNotThrow(() => compile(unit));
       } finally {
         await tab.close();
         await stopServer(server);
       }
     });

test('a unit it cannot follow is left as it is, and the status line says why', async () => {
  const {server, tab, unit} = await designNew(
      'Guarded', (text) => text.replace('  private', '  {$IFDEF DEBUG}\r\n  {$ENDIF}\r\n  private'));
  try {
    const before = readFileSync(unit, 'utf8');
    // Nothing to change in it yet; a component is, and the Code view says why it cannot be.
    await tab.locator('#code .code-title', {hasText: 'Guarded.pas'}).waitFor();
    await placeServer(tab);
    await tab.locator('#code .code-note', {hasText: 'conditional directive'}).waitFor();
    const said = await save(tab);
    assert.match(said, /Guarded\.pas' was left as it is: line 10: a conditional directive/);
    assert.equal(readFileSync(unit, 'utf8'), before);
    assert.match(readFileSync(join(work, 'Guarded.dfm'), 'utf8'), /object KvTCPServer1: TKvTCPServer/);
  } finally {
    await tab.close();
    await stopServer(server);
  }
});

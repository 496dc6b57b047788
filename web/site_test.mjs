// The page in Debian's chromium, headless, driven by playwright-core, against the built site
// served on 127.0.0.1 by this test: ① ② ③ ④ by their accessible names, the summary the page
// shows against the native program's, the drawn figures against the native surface's visible
// ones, an option, a refused file's dialog, a screenshot, and the reload with no network.
//   node web/site_test.mjs SITE NATIVE_HAKOHIGE SCREENSHOT.png
import { spawn, execFileSync } from 'node:child_process';
import { createInterface } from 'node:readline';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';

const [site, native, screenshot] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const sheet = 'データ２';

function nativeJson(args) {
  return JSON.parse(execFileSync(native, args, { encoding: 'utf8' }));
}

function visibleFigures(surface) {
  return surface.figures.filter((f) => f.visible).length + (surface.sketchFigures ?? []).length;
}

const server = spawn('/usr/bin/python3', [join(here, 'serve.py'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
let browser;
try {
  const url = await new Promise((resolve, reject) => {
    createInterface({ input: server.stdout }).once('line', resolve);
    server.once('exit', (code) => reject(new Error(`the server stopped (${code})`)));
  });
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  const started = Date.now();
  await page.goto(url);
  await page.waitForSelector('body[data-ready="yes"]', { timeout: 20000 });
  await page.getByLabel('シート').selectOption(sheet);
  await page.getByRole('button', { name: '① データの読み込み' }).click();
  await page.getByRole('button', { name: '② 四分位数等を表示' }).click();
  await page.getByRole('img', { name: '四分位数の表' }).waitFor();
  await page.getByRole('button', { name: '③ 箱ひげ図を表示' }).click();
  const plot = page.getByRole('img', { name: '箱ひげ図' });
  await plot.waitFor();
  console.log(`site_test: first plot ${Date.now() - started} ms after navigation`);

  const shown = JSON.parse(await page.locator('#summary').textContent());
  const expected = nativeJson(['summary', '--sheet', sheet, '--format', 'json']);
  expected.file = 'データＣ.xlsx';
  assert.deepEqual(shown, expected, 'the page\'s summary is the native program\'s');

  const drawn = () => plot.locator('.figures > .figure').count();
  assert.equal(await drawn(), visibleFigures(nativeJson(['surface', 'plot', '--sheet', sheet])), 'figures of the plot');
  assert.equal(await page.getByRole('img', { name: '四分位数の表' }).locator('.figures > .figure').count(),
    visibleFigures(nativeJson(['surface', 'table', '--sheet', sheet])), 'figures of the table');
  await page.screenshot({ path: screenshot, fullPage: true });

  await page.getByRole('button', { name: '④ 求め方を見る' }).click();
  const explanation = page.getByRole('img', { name: '求め方' });
  await explanation.waitFor();
  assert.equal(await explanation.locator('.figures > .figure').count(),
    visibleFigures(nativeJson(['surface', 'explain', '--sheet', sheet])), 'figures of ④');

  await page.getByLabel('横向き').check();
  await plot.waitFor();
  assert.equal(await drawn(), visibleFigures(nativeJson(['surface', 'plot', '--sheet', sheet, '--horizontal'])),
    'figures of the plot on its side');
  assert.equal(await page.getByRole('button', { name: '③ 箱ひげ図を表示' }).isEnabled(), true, 'the stage kept');

  // A file the reader refuses: its message in the dialog, the page still there.
  await page.locator('#file').setInputFiles({ name: '壊れた.xlsx', mimeType: 'application/octet-stream', buffer: Buffer.from('PK\x03\x04 not a workbook') });
  const dialog = page.getByRole('dialog');
  await dialog.waitFor();
  assert.match(await dialog.textContent(), /エラー \d+/);
  assert.match(await dialog.textContent(), /壊れた\.xlsx/);
  await dialog.getByRole('button', { name: 'OK' }).click();
  assert.equal(await plot.count(), 1, 'the plot of the last good file stays');
  // Cells pasted from a spreadsheet: a table of two series; a paste of no numbers is refused.
  const paste = (text) => page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  }, text);
  await paste('国語\t数学\n7\t10\n3\t20\n9\t30\n5\t40\n');
  await page.getByRole('button', { name: '① データの読み込み' }).click();
  await page.getByRole('button', { name: '② 四分位数等を表示' }).click();
  const pasted = JSON.parse(await page.locator('#summary').textContent());
  assert.deepEqual(pasted.series.map((s) => [s.name, s.q1, s.median, s.q3]), [['国語', 4, 6, 8], ['数学', 15, 25, 35]],
    'the pasted cells\' quartiles');
  await paste('あいう\n');
  await page.getByRole('button', { name: '① データの読み込み' }).click();
  await dialog.waitFor();
  assert.match(await dialog.textContent(), /エラー \d+/);
  await dialog.getByRole('button', { name: 'OK' }).click();

  // After one visit the site opens with no network, from the service worker's cache.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.context().setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="yes"]', { timeout: 20000 });
  await page.getByRole('button', { name: '① データの読み込み' }).click();
  assert.equal(await page.getByRole('button', { name: '② 四分位数等を表示' }).isEnabled(), true, '① offline');
  assert.match(await page.locator('#version').textContent(), /^版 \S+$/, 'the version shown');
  assert.deepEqual(problems, [], 'no script errors');
  console.log('site_test: passed');
} finally {
  if (browser) await browser.close();
  server.kill();
}

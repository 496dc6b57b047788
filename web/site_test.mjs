// The page in Debian's chromium, headless, driven by playwright-core, against the built site
// served on 127.0.0.1 by this test: ① ② ③ ④ by their accessible names; the summary the page
// shows against the native program's for every bundled sheet and for a CP932 CSV opened through
// the file chooser; the drawn figures against the native surface's visible ones; the plot's
// pixels against the native PNG; an option, the histogram and its 度数分布表, saving, the print
// preview, a practice problem checked, a refused file's dialog, a file too large, a paste, and
// the reload with no network. (Its figures, the time to the first plot and the memory, are
// bench/web/page_bench.mjs's.)
//   node web/site_test.mjs SITE NATIVE_HAKOHIGE SCREENSHOT.png
import { spawn, execFileSync } from 'node:child_process';
import { createInterface } from 'node:readline';
import { mkdtempSync, readFileSync, writeFileSync, rmSync, openSync, ftruncateSync, closeSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';

const [site, native, screenshot] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const work = mkdtempSync(join(tmpdir(), 'hakohige-site-'));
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
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, acceptDownloads: true });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  await page.goto(url);
  await page.waitForSelector('body[data-ready="yes"]', { timeout: 20000 });
  const step = (name) => page.getByRole('button', { name }).click();
  const shownSummary = async () => JSON.parse(await page.locator('#summary').textContent());
  await page.getByLabel('シート').selectOption(sheet);
  await step('① データの読み込み');
  await step('② 四分位数等を表示');
  await page.getByRole('img', { name: '四分位数の表' }).waitFor();
  await step('③ 箱ひげ図を表示');
  const plot = page.getByRole('img', { name: '箱ひげ図', exact: true });
  await plot.waitFor();

  const expected = nativeJson(['summary', '--sheet', sheet, '--format', 'json']);
  expected.file = 'データＣ.xlsx';
  assert.deepEqual(await shownSummary(), expected, 'the page\'s summary is the native program\'s');

  const drawn = () => plot.locator('.figures > .figure').count();
  assert.equal(await drawn(), visibleFigures(nativeJson(['surface', 'plot', '--sheet', sheet])), 'figures of the plot');
  assert.equal(await page.getByRole('img', { name: '四分位数の表' }).locator('.figures > .figure').count(),
    visibleFigures(nativeJson(['surface', 'table', '--sheet', sheet])), 'figures of the table');
  await page.screenshot({ path: screenshot, fullPage: true });
  // What a screen reader is told of the table and the plot, as on the desktop.
  const description = (name) => page.getByRole('img', { name }).evaluate((svg) =>
    document.getElementById(svg.getAttribute('aria-describedby') ?? '')?.textContent ?? '');
  assert.match(await description('四分位数の表'), /^ゆきみ町: 最小値 \S+, 第1四分位数 \S+, 中央値 6\.9, /, 'the table described');
  assert.match(await description('箱ひげ図'), /^縦軸 /, 'the plot described');

  // The plot's pixels against the desktop's own PNG of it at one pixel a pixel: the two agree
  // but for antialiasing and the glyphs' own shapes.
  const nativePng = join(work, 'plot.png');
  execFileSync(native, ['render', '--sheet', sheet, '--plot', nativePng, '--scale', '1'], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  const pagePng = await plot.screenshot();
  const differing = await page.evaluate(async ([a, b]) => {
    const pixels = async (b64) => {
      const img = new Image();
      img.src = `data:image/png;base64,${b64}`;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width; c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return { w: img.width, h: img.height, data: g.getImageData(0, 0, img.width, img.height).data };
    };
    const p = await pixels(a), q = await pixels(b);
    // The desktop's picture has a frame of one pixel round the surface; the page's has none.
    const w = p.w - 2, h = p.h - 2;
    if (Math.abs(w - q.w) > 1 || Math.abs(h - q.h) > 1) return { size: `${w}×${h} against ${q.w}×${q.h}` };
    // The ink of each: a dark pixel of one with no dark pixel at or next to it in the other
    // differs (a line one pixel over is antialiasing); the share is of all dark pixels.
    const cw = Math.min(w, q.w), ch = Math.min(h, q.h);
    const dark = (d, width, x, y) => (d[4 * (y * width + x)] + d[4 * (y * width + x) + 1] + d[4 * (y * width + x) + 2]) / 3 < 128;
    const inkP = (x, y) => dark(p.data, p.w, x + 1, y + 1), inkQ = (x, y) => dark(q.data, q.w, x, y);
    const near = (ink, x, y) => {
      for (let dy = -1; dy <= 1; ++dy) for (let dx = -1; dx <= 1; ++dx) {
        const xx = x + dx, yy = y + dy;
        if (xx >= 0 && yy >= 0 && xx < cw && yy < ch && ink(xx, yy)) return true;
      }
      return false;
    };
    let off = 0, ink = 0;
    for (let y = 0; y < ch; ++y) {
      for (let x = 0; x < cw; ++x) {
        if (inkP(x, y)) { ++ink; if (!near(inkQ, x, y)) ++off; }
        if (inkQ(x, y)) { ++ink; if (!near(inkP, x, y)) ++off; }
      }
    }
    return { share: off / ink, off, ink };
  }, [readFileSync(nativePng).toString('base64'), pagePng.toString('base64')]);
  assert.equal(differing.size, undefined, `the plot's size in pixels: ${differing.size}`);
  console.log(`site_test: ${differing.off} of ${differing.ink} (${(differing.share * 100).toFixed(2)} %) dark pixels of the plot differ from the native PNG`);
  assert.ok(differing.share < 0.01, 'the plot looks as the desktop draws it');

  // ④: a tab per series, and how the axis was chosen.
  await step('④ 求め方を見る');
  const explanation = page.getByRole('img', { name: /^求め方/ });
  await explanation.waitFor();
  assert.equal(await explanation.locator('.figures > .figure').count(),
    visibleFigures(nativeJson(['surface', 'explain', '--sheet', sheet])), 'figures of ④');
  await page.getByRole('tab', { name: 'かざはな村' }).click();
  assert.equal(await page.getByRole('img', { name: '求め方: かざはな村' }).locator('.figures > .figure').count(),
    visibleFigures(nativeJson(['surface', 'explain', '--sheet', sheet, '--series', 'C'])), 'figures of ④ for C');
  await page.getByRole('tab', { name: '目盛りの決め方' }).click();
  assert.equal(await page.getByRole('img', { name: '求め方: 目盛りの決め方' }).locator('.figures > .figure').count(),
    visibleFigures(nativeJson(['surface', 'explain-axis', '--sheet', sheet])), 'figures of the axis\'s explanation');

  // A number of the table clicked: the table's columns are W/7.6 wide after the labels' one and its
  // rows H/6 high under the names', so かざはな村's 第1四分位数 (column C, the fourth row) is at
  // 2.5/7.6 of the width and 4.5/6 of the height. Its tab opens with that step marked.
  const table = page.getByRole('img', { name: '四分位数の表' });
  const tableBox = await table.boundingBox();
  await table.click({ position: { x: tableBox.width * 2.5 / 7.6, y: tableBox.height * 4.5 / 6 } });
  assert.equal(await page.getByRole('tab', { name: 'かざはな村' }).getAttribute('aria-selected'), 'true', 'the clicked series\' tab');
  assert.equal(await page.getByRole('img', { name: '求め方: かざはな村' }).locator('.figures > .role-marked').count(), 1, 'its step marked');
  // With 数学I, 分散と標準偏差の求め方 before the axis's tab.
  await page.getByLabel('数学I（平均値・外れ値）').check();
  await page.getByRole('tab', { name: '分散と標準偏差の求め方' }).click();
  assert.equal(await page.getByRole('img', { name: '求め方: 分散と標準偏差の求め方' }).locator('.figures > .figure').count(),
    visibleFigures(nativeJson(['surface', 'explain-dispersion', '--sheet', sheet, '--outliers'])), 'figures of 分散と標準偏差');
  await page.getByLabel('数学I（平均値・外れ値）').uncheck();

  // The histogram and its 度数分布表, at the width the core starts from and at one typed.
  await step('ヒストグラム…');
  const histogram = page.getByRole('img', { name: 'ヒストグラム' });
  await histogram.waitFor();
  // ゆきみ町 runs from −7.6 to 21.5: width 2 gives the 15 classes from −8 to 22, 5 the 7 from −10
  // to 25, 1 too many (30) and 10 too few (4); 5 is the one nearest 5 to 10 classes.
  assert.equal(await page.getByLabel('階級の幅:').inputValue(), '5', 'the width the histogram starts from');
  assert.deepEqual(await page.locator('#class-widths option').evaluateAll((os) => os.map((o) => o.value)), ['2', '5'], 'the widths offered');
  assert.equal(await histogram.locator('.figures > .figure').count(),
    visibleFigures(nativeJson(['surface', 'histogram', '--sheet', sheet, '--series', 'B'])), 'figures of the histogram');
  await page.getByLabel('階級の幅:').fill('２');
  await page.getByLabel('階級の幅:').press('Enter');
  assert.equal(await page.getByRole('img', { name: '度数分布表' }).locator('.figures > .figure').count(),
    visibleFigures(nativeJson(['surface', 'frequency', '--sheet', sheet, '--series', 'B', '--class-width', '2'])), 'figures of the 度数分布表 at 2');
  const bars = await page.getByRole('img', { name: 'ヒストグラム' }).locator('.figures > .figure').count();
  await page.getByLabel('度数折れ線').check();
  assert.ok(await page.getByRole('img', { name: 'ヒストグラム' }).locator('.figures > .figure').count() > bars, 'the 度数折れ線 drawn');
  await page.getByLabel('度数折れ線').uncheck();
  await page.getByLabel('階級の幅:').fill('0.01');
  await page.getByLabel('階級の幅:').press('Enter');
  assert.match(await page.locator('#class-width-note').textContent(), /階級が .* になります/, 'too many classes told');

  // Saving: the plot as SVG and as PNG, through the browser's download.
  const saved = async (name) => {
    const [download] = await Promise.all([page.waitForEvent('download'), step(name)]);
    const path = join(work, download.suggestedFilename());
    await download.saveAs(path);
    return { name: download.suggestedFilename(), bytes: readFileSync(path) };
  };
  const svg = await saved('箱ひげ図を SVG で保存');
  assert.equal(svg.name, 'データＣ_データ２_箱ひげ図.svg');
  assert.match(svg.bytes.toString('utf8'), /^<\?xml[^]*<svg[^]*<style>[^]*ゆきみ町/, 'the saved SVG holds its drawing rules and texts');
  const png = await saved('箱ひげ図を PNG で保存');
  assert.equal(png.bytes.subarray(1, 4).toString('latin1'), 'PNG', 'the saved PNG');

  // 印刷…: the core's handout, its pages shown and printed alone, as many as the desktop's PDF
  // of the same choices has.
  const pdfPages = (bytes) => (bytes.toString('latin1').match(/\/Type\s*\/Page(?![a-zA-Z])/g) ?? []).length;
  const nativeHandout = (flags) => {
    const out = join(work, 'handout.pdf');
    execFileSync(native, ['render', '--sheet', sheet, '--handout', out, ...flags], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
    return pdfPages(readFileSync(out));
  };
  await step('印刷…');
  const handoutPages = page.locator('#handout .handout-page');
  assert.equal(await handoutPages.count(), 1, 'the handout on one page');
  assert.equal(await page.locator('#handout-pages').textContent(), 'A4 横、1 ページ');
  await page.getByLabel('答えを隠す').check();
  await page.getByLabel('求め方のページを付ける').check();
  assert.equal(await handoutPages.count(), nativeHandout(['--blank', '--explain-pages']), 'the blank handout\'s pages with the explanations');
  await page.emulateMedia({ media: 'print' });
  assert.equal(await page.getByRole('button', { name: '① データの読み込み' }).isVisible(), false, 'no controls printed');
  assert.equal(await plot.isVisible(), false, 'only the handout printed');
  assert.equal(pdfPages(await page.pdf({ preferCSSPageSize: true })), await handoutPages.count(), 'a printed page for each of the handout');
  await page.emulateMedia({ media: 'screen' });
  await page.getByLabel('答えを隠す').uncheck();
  await page.getByLabel('求め方のページを付ける').uncheck();

  await page.getByLabel('横向き').check();
  await plot.waitFor();
  assert.equal(await drawn(), visibleFigures(nativeJson(['surface', 'plot', '--sheet', sheet, '--horizontal'])),
    'figures of the plot on its side');
  assert.equal(await page.getByRole('button', { name: '③ 箱ひげ図を表示' }).isEnabled(), true, 'the stage kept');
  await page.getByLabel('横向き').uncheck();
  await page.getByLabel('きりのよい目盛り').check();
  const roundPlot = nativeJson(['surface', 'plot', '--sheet', sheet, '--round-axis']);
  assert.equal(await drawn(), visibleFigures(roundPlot), 'figures of the plot on round ticks');
  assert.deepEqual(await plot.locator('.texts text').allTextContents(), roundPlot.texts.map((t) => t.text).filter((t) => t !== ''),
    'the round ticks\' labels');
  await page.getByLabel('きりのよい目盛り').uncheck();

  // Every bundled sheet: the summary the page shows is the native program's.
  for (const s of execFileSync(native, ['sheets'], { encoding: 'utf8' }).split('\n').filter((l) => l !== '')) {
    await page.getByLabel('シート').selectOption(s);
    await step('① データの読み込み');
    const want = nativeJson(['summary', '--sheet', s, '--format', 'json']);
    want.file = 'データＣ.xlsx';
    assert.deepEqual(await shownSummary(), want, `the summary of ${s}`);
  }

  // 練習: problem 4 of やさしい holds 14, 1, 2, 25, 8, 4, 12, 3, 9: in order 1 2 3 4 8 9 12 14 25,
  // so 最小値 1, 第1四分位数 (2 + 3) ÷ 2 = 2.5, 中央値 8, 第3四分位数 (12 + 14) ÷ 2 = 13, 最大値 25,
  // 四分位範囲 10.5; 10 is wrong, and 2.5 typed with full-width digits is right.
  await step('練習…');
  await page.getByLabel('問題番号').fill('4');
  await page.getByLabel('問題番号').dispatchEvent('change');
  assert.match(await page.locator('#practice-question').textContent(), /問題番号 4（やさしい）/);
  assert.equal(await page.locator('#practice-work .values').textContent(), '14,  1,  2,  25,  8,  4,  12,  3,  9');
  const typed = ['1', '２．５', '8', '13', '25', '10'];
  const fields = page.locator('#practice-work .fields input');
  for (let i = 0; i < typed.length; ++i) await fields.nth(i).fill(typed[i]);
  await step('答え合わせ');
  assert.deepEqual(await page.locator('#practice-work .mark').allTextContents(), ['○', '○', '○', '○', '○', '×']);
  assert.match(await page.locator('#practice-feedback').textContent(), /^求め方:\n[^]*四分位範囲/, 'the step of the wrong answer');
  await fields.nth(5).fill('10.5');
  await step('答え合わせ');
  assert.equal(await page.locator('#practice-feedback').textContent(), '全部正解です。');
  assert.equal(await page.locator('#practice-score').textContent(), '答え合わせ 1 問　全部正解 0 問', 'a problem counts with its first check');
  // Problem 3 is a read problem: its box plots, and each statement marked with its reason.
  await page.getByLabel('問題番号').fill('3');
  await page.getByLabel('問題番号').dispatchEvent('change');
  await page.getByRole('img', { name: '練習の箱ひげ図' }).waitFor();
  await step('答え合わせ');
  const marks = await page.locator('#practice-work .mark').allTextContents();
  assert.ok(marks.length >= 2 && marks.every((m) => m === '選んでください'), 'nothing chosen');
  await page.locator('#practice-work .statement').first().getByRole('radio').first().check();
  await step('答え合わせ');
  assert.match((await page.locator('#practice-work .mark').allTextContents())[0], /^[○×]$/);
  assert.match(await page.locator('#practice-work .reason').first().textContent(), /^答え: /);
  // 外れ値 alone: problem 1 holds 19, 19, 16, 14, 19, 0, 19, 20, 16, 18, 22, 21, in order
  // 0 14 16 16 18 19 | 19 19 19 20 21 22: Q1 16, Q3 19.5, 四分位範囲 3.5, the fences 10.75 and
  // 24.75, and 0 the one 外れ値.
  const kindBox = (name) => page.getByRole('group', { name: '問題の種類' }).getByLabel(name);
  await kindBox('外れ値').check();
  await kindBox('計算').uncheck();
  await kindBox('読み取り').uncheck();
  await page.getByLabel('問題番号').fill('1');
  await page.getByLabel('問題番号').dispatchEvent('change');
  const outlierAnswers = ['16', '19.5', '3.5', '10.75', '24.75', '0'];
  for (let i = 0; i < outlierAnswers.length; ++i) await fields.nth(i).fill(outlierAnswers[i]);
  await step('答え合わせ');
  assert.deepEqual(await page.locator('#practice-work .mark').allTextContents(), ['○', '○', '○', '○', '○', '○'], 'the 外れ値 problem');
  // 度数分布表 alone: problem 1 leaves the 度数 of 35 以上 40 未満 (38 and 39 of its values) and of
  // 55 以上 60 未満 (58) blank.
  await kindBox('度数分布表').check();
  await kindBox('外れ値').uncheck();
  await page.getByLabel('35 以上 40 未満の度数').fill('2');
  await page.getByLabel('55 以上 60 未満の度数').fill('2');
  await step('答え合わせ');
  assert.deepEqual(await page.locator('#practice-work .mark').allTextContents(), ['○', '×'], 'the 度数分布表 problem');
  assert.match(await page.locator('#practice-feedback').textContent(), /^求め方:\n55 以上 60 未満の階級に入る値は 1 個/);
  // 比べて説明する alone: problem 1 has A組 (31 values: 34 38 38 40×4 41×4 42 42 43 44×6 45×4 46 46
  // 48 49 50 50 53 in order, ranks 1, 8, 16, 24, 31) and B組 (27 values: 41 42 45 47 47 49×5 51×7 52
  // 53 53 54 54 56 56 57 57 58, ranks 1, 7, 14, 21, 27). B組 is better on all five numbers, so
  // 中央値, 箱の位置 and 最大値・最小値 show it; 51 > 44 makes statement 1 正しい, and A組's 中央値
  // 44 below 50 makes statement 2 正しくない.
  await kindBox('比べて説明する').check();
  await kindBox('度数分布表').uncheck();
  await page.getByRole('img', { name: '練習の箱ひげ図' }).waitFor();
  assert.deepEqual(await page.locator('#practice-work table.five tr').allInnerTexts(),
    ['\t最小値\t第1四分位数\t中央値\t第3四分位数\t最大値', 'A組\t34\t41\t44\t45\t53', 'B組\t41\t49\t51\t54\t58']);
  await page.getByRole('radiogroup', { name: '記録がよいといえる組' }).getByLabel('A組').check();
  const features = page.getByRole('group', { name: '理由になる特徴' });
  await features.getByLabel('中央値').check();
  await step('答え合わせ');
  assert.deepEqual(await page.locator('#practice-work .mark').allTextContents(), ['×', '×', '選んでください', '選んでください']);
  await page.getByRole('radiogroup', { name: '記録がよいといえる組' }).getByLabel('B組').check();
  await features.getByLabel('箱の位置（第1四分位数から第3四分位数まで）').check();
  await features.getByLabel('最大値・最小値').check();
  const claims = page.locator('#practice-work .statement:not(.better)');
  await claims.nth(0).getByLabel('正しい', { exact: true }).check();
  await claims.nth(1).getByLabel('正しくない').check();
  await step('答え合わせ');
  assert.deepEqual(await page.locator('#practice-work .mark').allTextContents(), ['○', '○', '○', '○'], 'the 比べて説明する problem');
  assert.match(await claims.nth(1).locator('.reason').textContent(), /^答え: 正しくない。A組の中央値は 44 回で/);
  assert.match(await page.locator('#practice-feedback').textContent(),
    /^理由になる特徴: 中央値、箱の位置（第1四分位数から第3四分位数まで）、最大値・最小値\n解答例: B組の方が記録がよいといえます。/);
  // 対応 alone: problem 1's histograms on classes of 5 from 30 to 65. ア (21 values) has 11 in
  // 30–35, 4, 3, 1, 1, 1 in the next five classes: six bars; its 中央値 is the 11th value, 34.
  // イ's 中央値 is 57 (the 14th of 27), ウ's 48 (the 11th of 21); the box plots show イ's, ウ's,
  // ア's, so ア ③, イ ①, ウ ②.
  await kindBox('対応').check();
  await kindBox('比べて説明する').uncheck();
  const matchHistogram = page.getByRole('img', { name: 'アのヒストグラム' });
  await matchHistogram.waitFor();
  assert.equal(await matchHistogram.locator('rect:not(.background)').count(), 6, 'ア\'s bars');
  await page.getByRole('img', { name: '箱ひげ図 ①、②、③' }).waitFor();
  await page.getByLabel('アの箱ひげ図').selectOption('①');
  await page.getByLabel('イの箱ひげ図').selectOption('①');
  await step('答え合わせ');
  assert.deepEqual(await page.locator('#practice-work .mark').allTextContents(), ['×', '○', '選んでください'], 'the 対応 problem');
  assert.equal(await page.locator('#practice-feedback').textContent(),
    'アのヒストグラムでは、中央値は 30 以上 35 未満の階級にあります。中央値がこの階級にある箱ひげ図は ③ だけです。\n' +
    'ウのヒストグラムでは、中央値は 45 以上 50 未満の階級にあります。中央値がこの階級にある箱ひげ図は ② だけです。');
  await page.getByLabel('アの箱ひげ図').selectOption('③');
  await page.getByLabel('ウの箱ひげ図').selectOption('②');
  await step('答え合わせ');
  assert.deepEqual(await page.locator('#practice-work .mark').allTextContents(), ['○', '○', '○'], 'the 対応 problem answered');
  assert.equal(await page.locator('#practice-feedback').textContent(), '全部正解です。');
  await kindBox('計算').check();
  await kindBox('読み取り').check();
  await kindBox('対応').uncheck();

  // A file the reader refuses: its message in the dialog, the page still there.
  const dialog = page.getByRole('dialog');
  const refused = async (pattern) => {
    await dialog.waitFor();
    assert.match(await dialog.textContent(), pattern);
    await dialog.getByRole('button', { name: 'OK' }).click();
  };
  const stageBefore = await page.locator('body').getAttribute('data-stage');
  await page.locator('#file').setInputFiles({ name: '壊れた.xlsx', mimeType: 'application/octet-stream', buffer: Buffer.from('PK\x03\x04 not a workbook') });
  await refused(/エラー \d+[^]*壊れた\.xlsx/);
  assert.equal(await page.locator('#file-name').textContent(), 'データＣ.xlsx', 'the last good file stays');
  assert.equal(await page.locator('body').getAttribute('data-stage'), stageBefore, 'and its stage');
  // A file too large is refused before it is read, naming the file and the limit.
  const large = join(work, '大きな表.csv');
  const fd = openSync(large, 'w');
  ftruncateSync(fd, 65 * 1024 * 1024);
  closeSync(fd);
  await page.locator('#file').setInputFiles(large);
  await refused(/ファイル「大きな表\.csv」は 65 MB あり、このページで開ける大きさ（64 MB まで）を超えています。/);

  // A CSV in CP932 (Windows' Shift_JIS, with ① and an IBM extension) through the file chooser:
  // the summary is the native program's for the same file.
  const csv = join(work, '記録①.csv');
  writeFileSync(csv, execFileSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'],
    { input: '番号,①組,髙橋班\n1,7,10\n2,3,20\n3,9,30\n4,5,40\n5,6,\n' }));
  await page.locator('#file').setInputFiles(csv);
  await step('① データの読み込み');
  const wantCsv = nativeJson(['summary', '--file', csv, '--format', 'json']);
  wantCsv.file = '記録①.csv';
  assert.deepEqual(await shownSummary(), wantCsv, 'the CP932 CSV\'s summary');
  assert.deepEqual(wantCsv.series.map((s) => s.name), ['①組', '髙橋班'], 'the CSV\'s headers decoded');
  // The same file read in the bundled book's layout, as the desktop's 読み方 reads it.
  await page.getByLabel('読み方').selectOption('book');
  await step('① データの読み込み');
  const wantBook = nativeJson(['summary', '--file', csv, '--layout', 'book', '--format', 'json']);
  wantBook.file = '記録①.csv';
  assert.deepEqual(await shownSummary(), wantBook, 'the CSV in the book\'s layout');
  await page.getByLabel('読み方').selectOption('');

  // Cells pasted from a spreadsheet: a table of two series; a paste of no numbers is refused.
  const paste = (text) => page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  }, text);
  await paste('国語\t数学\n7\t10\n3\t20\n9\t30\n5\t40\n');
  await step('① データの読み込み');
  await step('② 四分位数等を表示');
  assert.deepEqual((await shownSummary()).series.map((s) => [s.name, s.q1, s.median, s.q3]), [['国語', 4, 6, 8], ['数学', 15, 25, 35]],
    'the pasted cells\' quartiles');
  // A table of more than six number columns: the first six are offered ticked, fewer can be taken.
  await paste('a\tb\tc\td\te\tf\tg\n5\t2\t3\t4\t5\t6\t7\n9\t3\t4\t5\t6\t7\t8\n');
  const columns = page.getByRole('group', { name: '使う列（6 つまで）:' }).getByRole('checkbox');
  assert.equal(await columns.count(), 7, 'every number column offered');
  await columns.nth(0).uncheck();
  await columns.nth(6).check();
  await step('① データの読み込み');
  assert.deepEqual((await shownSummary()).series.map((s) => s.name), ['b', 'c', 'd', 'e', 'f', 'g'], 'the columns chosen');
  await paste('あいう\n');
  await step('① データの読み込み');
  await refused(/エラー \d+/);
  await step('付属のブックに戻す');
  assert.equal(await page.locator('#file-name').textContent(), 'データＣ.xlsx', 'back on the bundled workbook');
  assert.equal(await page.getByRole('button', { name: '付属のブックに戻す' }).isVisible(), false);

  // After one visit the site opens with no network, from the service worker's cache.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="yes"]', { timeout: 20000 });
  await step('① データの読み込み');
  assert.equal(await page.getByRole('button', { name: '② 四分位数等を表示' }).isEnabled(), true, '① offline');
  assert.match(await page.locator('#version').textContent(), /^版 \S+$/, 'the version shown');
  assert.deepEqual(problems, [], 'no script errors');
  console.log('site_test: passed');
} finally {
  if (browser) await browser.close();
  server.kill();
  rmSync(work, { recursive: true, force: true });
}

// The page's own figures (the core's are core_bench.mjs's) in Debian's headless chromium: the
// site's size as a host sends it (plain and gzip), the time from navigation to the first drawn plot (① ② ③ pressed as soon as the page is
// ready) on a first visit and on a visit from the service worker's cache, and the memory of the
// tab (the JavaScript heap, the module's WebAssembly memory) and of all the browser's processes.
//   node bench/web/page_bench.mjs [SITE]      (SITE: build-web/site; ./run web builds it)
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const { chromium } = createRequire(join(root, 'web', 'package.json'))('playwright-core');
const site = process.argv[2] ?? join(root, 'build-web', 'site');
const runs = 5;

let plain = 0, packed = 0;
for (const f of readdirSync(site)) {
  const bytes = readFileSync(join(site, f));
  plain += statSync(join(site, f)).size;
  packed += gzipSync(bytes, { level: 9 }).length;
}
console.log(`site: ${(plain / 1e6).toFixed(2)} MB, ${(packed / 1e3).toFixed(0)} KB with gzip`);

// The proportional set size of this program's descendants named chromium, in MB.
function browserMegabytes() {
  const children = new Map();
  for (const p of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const parent = Number(readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
      children.set(parent, [...(children.get(parent) ?? []), Number(p)]);
    } catch { /* gone */ }
  }
  let kb = 0;
  const visit = (p) => {
    try {
      if (/^Name:\s+chrom/m.test(readFileSync(`/proc/${p}/status`, 'utf8')))
        kb += Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${p}/smaps_rollup`, 'utf8'))?.[1] ?? 0);
    } catch { /* gone */ }
    for (const c of children.get(p) ?? []) visit(c);
  };
  visit(process.pid);
  return kb / 1024;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const server = spawn('/usr/bin/python3', [join(root, 'web', 'serve.py'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((resolve) => createInterface({ input: server.stdout }).once('line', resolve));
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
try {
  const first = [], cached = [];
  let heap = 0, wasm = 0, pss = 0;
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    const page = await context.newPage();
    for (const times of [first, cached]) {
      const started = performance.now();
      await (times === first ? page.goto(url) : page.reload());
      await page.waitForSelector('body[data-ready="yes"]');
      for (const name of ['① データの読み込み', '② 四分位数等を表示', '③ 箱ひげ図を表示']) await page.getByRole('button', { name }).click();
      await page.getByRole('img', { name: '箱ひげ図' }).waitFor();
      times.push(performance.now() - started);
      if (times === first) await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    }
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    heap = (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'JSHeapUsedSize').value / 1048576;
    wasm = await page.evaluate(() => (globalThis.hakohigeMemoryBytes?.() ?? 0) / 1048576);
    pss = browserMegabytes();
    await context.close();
  }
  console.log(`first plot: ${median(first).toFixed(0)} ms on a first visit, ${median(cached).toFixed(0)} ms from the cache (median of ${runs})`);
  console.log(`memory: JavaScript heap ${heap.toFixed(1)} MB, the module's memory ${wasm.toFixed(1)} MB, the browser's processes ${pss.toFixed(0)} MB (PSS)`);
} finally {
  await browser.close();
  server.kill();
}

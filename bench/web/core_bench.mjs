// The browser build's figures: the sizes of what a browser downloads (plain and gzip), the
// command line for node against the native program (whole processes), and in process the set-up
// of the module, the first ① + ② and summary, and ① + ② on every sheet (measure.mjs) under node
// and in Debian's headless Chromium (driven by playwright-core from web/node_modules, where the
// page's build installs it; without it the Chromium row is left out and said so). Each process or
// browser context is fresh, so the module is compiled anew each time; the medians are printed.
//
//   node bench/web/core_bench.mjs [BUILD_WEB_DIR [NATIVE_HAKOHIGE]]
import { spawnSync } from 'node:child_process';
import { readFileSync, statSync, existsSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { dirname, join, extname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { measure } from './measure.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');
const web = resolve(process.argv[2] ?? join(root, 'build-web'));
const native = process.argv[3] ?? join(root, 'build', 'bin', 'hakohige');
const site = join(web, 'site');
const workbook = join(root, 'assets', 'データＣ.xlsx');
const RUNS = 7;

const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];
const medians = (results) => Object.fromEntries(Object.keys(results[0]).map((k) => [k, median(results.map((r) => r[k]))]));
const ms = (x) => `${x < 10 ? x.toFixed(2) : x.toFixed(1)} ms`;

if (process.argv[2] === '--once') {
  // One fresh process: the module made from its bytes under node.
  const dir = process.argv[3];
  const { loadHakohige } = await import(pathToFileURL(join(dir, 'hakohige.mjs')).href);
  const wasmBinary = readFileSync(join(dir, 'hakohige-core.wasm'));
  const result = await measure(() => loadHakohige({ wasmBinary }), readFileSync(join(dir, 'データＣ.xlsx')));
  process.stdout.write(JSON.stringify(result));
  process.exit(0);
}

console.log('sizes (plain, gzip -9):');
for (const f of ['site/hakohige-core.wasm', 'site/hakohige-core.mjs', 'site/hakohige.mjs', 'node/hakohige.wasm', 'node/hakohige.js']) {
  const path = join(web, f);
  if (!existsSync(path)) continue;
  const bytes = readFileSync(path);
  console.log(`  ${f}: ${statSync(path).size.toLocaleString('en')} B, ${gzipSync(bytes, { level: 9 }).length.toLocaleString('en')} B`);
}

// Whole processes: `summary --format json` on the bundled workbook; peak memory from GNU time
// when it is there.
function processTimes(command, args) {
  const times = [], peaks = [];
  const timed = existsSync('/usr/bin/time');
  for (let i = 0; i < RUNS; ++i) {
    const t = performance.now();
    const r = timed ? spawnSync('/usr/bin/time', ['-f', '%M', command, ...args], { encoding: 'utf8' })
                    : spawnSync(command, args, { encoding: 'utf8' });
    times.push(performance.now() - t);
    if (r.status !== 0) throw new Error(`${command} ${args.join(' ')}: ${r.stderr}`);
    if (timed) peaks.push(Number(r.stderr.trim().split('\n').pop()) / 1024);
  }
  return `${ms(median(times))}` + (peaks.length ? `, peak ${median(peaks).toFixed(0)} MiB` : '');
}
console.log('summary --format json, whole process (median of %d):', RUNS);
const args = ['summary', '--file', workbook, '--format', 'json'];
if (existsSync(native)) console.log(`  native: ${processTimes(native, args)}`);
console.log(`  node:   ${processTimes('node', [join(web, 'node', 'hakohige.js'), ...args])}`);
console.log(`  node itself (-e 0): ${processTimes('node', ['-e', '0'])}`);

function show(label, r) {
  console.log(`${label}: module ready ${ms(r.ready)}, first ①+② ${ms(r.firstLoadAndTable)}, first summary ${ms(r.firstSummary)}; ` +
              `then ①+② on all six sheets ${ms(r.loadAndTableSixSheets)}, a summary ${ms(r.summaryEach)}; ` +
              `module memory ${r.moduleMemoryMiB.toFixed(0)} MiB`);
}

const underNode = [];
for (let i = 0; i < RUNS; ++i) {
  const r = spawnSync('node', [fileURLToPath(import.meta.url), '--once', site], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(r.stderr);
  underNode.push(JSON.parse(r.stdout));
}
show(`in process, node ${process.version} (median of ${RUNS})`, medians(underNode));

let chromium;
try {
  chromium = createRequire(join(root, 'web', 'package.json'))('playwright-core').chromium;
} catch {
  console.log('in Chromium: not measured (no playwright-core in web/node_modules: build the page first)');
}
if (chromium) {
  const types = { '.mjs': 'text/javascript', '.js': 'text/javascript', '.wasm': 'application/wasm', '.html': 'text/html' };
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path === '/' ? null : path.startsWith('/bench/') ? join(here, path.slice(7)) : join(site, path.slice(1));
    if (!file) { res.writeHead(200, { 'content-type': 'text/html' }); res.end('<!doctype html><title>bench</title>'); return; }
    try {
      const body = readFileSync(file);
      res.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
      res.end(body);
    } catch { res.writeHead(404); res.end(); }
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  try {
    const runs = [];
    for (let i = 0; i < RUNS; ++i) {
      const context = await browser.newContext();
      const page = await context.newPage();
      await page.goto(url);
      runs.push(await page.evaluate(async () => {
        const { measure } = await import('/bench/measure.mjs');
        const { loadHakohige } = await import('/hakohige.mjs');
        const bytes = new Uint8Array(await (await fetch('/データＣ.xlsx')).arrayBuffer());
        return measure(() => loadHakohige(), bytes);
      }));
      await context.close();
    }
    show(`in Chromium ${browser.version()} headless (median of ${RUNS}; ready includes fetching and compiling the .wasm from 127.0.0.1)`, medians(runs));
  } finally {
    await browser.close();
    server.close();
  }
}

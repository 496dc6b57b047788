// The page's module gives what the command line prints: a lesson of build-web/site opened on a
// file's bytes answers summary, explain and every surface with the same bytes, on standard output
// and standard error, and the same exit code, as the native program run on that file by its name.
//
//   node page_test.mjs PROGRAM SITE_DIR FILE...
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { basename, dirname } from 'node:path';

const [program, site, ...files] = process.argv.slice(2);
const { loadHakohige } = await import(`${site}/hakohige.mjs`);
const hk = await loadHakohige({ wasmBinary: readFileSync(`${site}/hakohige-core.wasm`) });

let passed = 0, failed = 0;
function same(label, answer, args, cwd) {
  const r = spawnSync(program, args, { cwd, encoding: 'buffer' });
  const want = { code: r.status, out: r.stdout.toString('utf8'), err: r.stderr.toString('utf8') };
  // A handout is dated by the clock: a run that spans midnight gives two dates, not a fault.
  if (args[1] === 'handout') {
    const undated = (t) => t.replace(/\d+年\d+月\d+日/g, 'DATE');
    want.out = undated(want.out);
    answer = { ...answer, out: undated(answer.out) };
  }
  if (want.code === answer.code && want.out === answer.out && want.err === answer.err) { ++passed; return; }
  ++failed;
  console.log(`differs: ${label}`);
  for (const k of ['code', 'out', 'err'])
    if (want[k] !== answer[k]) console.log(`  ${k}:\n    native: ${JSON.stringify(want[k]).slice(0, 400)}\n    page:   ${JSON.stringify(answer[k]).slice(0, 400)}`);
}

const views = [{}, { horizontal: true }, { values: true }, { outliers: true }, { roundAxis: true },
  { horizontal: true, values: true, outliers: true, roundAxis: true }];
const flags = (v) => [v.horizontal && '--horizontal', v.values && '--values', v.outliers && '--outliers',
  v.roundAxis && '--round-axis'].filter(Boolean);

for (const file of files) {
  const name = basename(file), cwd = dirname(file);
  const lesson = hk.lesson();
  const opened = lesson.open(readFileSync(file), name);
  if (opened.code !== 0) {
    // A file that cannot be opened is refused as summary refuses it.
    same(`${name}: open`, { code: opened.code, out: '', err: opened.err }, ['summary', '--file', name, '--format', 'json'], cwd);
    lesson.free();
    continue;
  }
  const { kind, sheets } = JSON.parse(opened.out);
  const native = spawnSync(program, ['sheets', '--file', name], { cwd, encoding: 'utf8' }).stdout;
  if (kind !== 'table' && native !== sheets.map((s) => s + '\n').join('')) { ++failed; console.log(`differs: ${name}: sheets`); } else ++passed;
  for (const sheet of kind === 'table' ? [''] : sheets) {
    lesson.choose(sheet);
    const at = sheet ? ['--sheet', sheet] : [];
    same(`${name} ${sheet}: summary`, lesson.summary(), ['summary', '--file', name, ...at, '--format', 'json'], cwd);
    same(`${name} ${sheet}: explain`, lesson.explain(), ['explain', '--file', name, ...at, '--format', 'json'], cwd);
    same(`${name} ${sheet}: explain C`, lesson.explain('C'), ['explain', '--file', name, ...at, '--series', 'C', '--format', 'json'], cwd);
    for (const view of views) {
      lesson.setView(view);
      for (const k of ['table', 'plot'])
        same(`${name} ${sheet}: surface ${k} ${flags(view)}`, lesson.surface(k), ['surface', k, '--file', name, ...at, ...flags(view)], cwd);
    }
    lesson.setView({ roundAxis: true });
    same(`${name} ${sheet}: summary round`, lesson.summary(), ['summary', '--file', name, ...at, '--round-axis', '--format', 'json'], cwd);
    same(`${name} ${sheet}: explain round`, lesson.explain(), ['explain', '--file', name, ...at, '--round-axis', '--format', 'json'], cwd);
    lesson.setView({});
    for (const layout of ['book', 'table']) {
      lesson.setLayout(layout);
      same(`${name} ${sheet}: summary ${layout}`, lesson.summary(), ['summary', '--file', name, ...at, '--layout', layout, '--format', 'json'], cwd);
      same(`${name} ${sheet}: surface plot ${layout}`, lesson.surface('plot'), ['surface', 'plot', '--file', name, ...at, '--layout', layout], cwd);
    }
    lesson.setLayout('');
    same(`${name} ${sheet}: histogram`, lesson.surface('histogram', { series: 'B' }), ['surface', 'histogram', '--file', name, ...at, '--series', 'B'], cwd);
    same(`${name} ${sheet}: frequency`, lesson.surface('frequency', { series: 'C', classWidth: 5 }), ['surface', 'frequency', '--file', name, ...at, '--series', 'C', '--class-width', '5'], cwd);
    same(`${name} ${sheet}: explain-axis`, lesson.surface('explain-axis'), ['surface', 'explain-axis', '--file', name, ...at], cwd);
    same(`${name} ${sheet}: explain-dispersion`, lesson.surface('explain-dispersion'), ['surface', 'explain-dispersion', '--file', name, ...at], cwd);
    // The stage's steps, and the window's surface after them, on a lesson of its own: hidden
    // figures keep where an earlier sheet's plot left them, as in the window.
    const fresh = hk.lesson();
    fresh.open(readFileSync(file), name);
    fresh.choose(sheet);
    const steps = [fresh.load(), fresh.table(), fresh.plot()];
    const stage = steps.map((s) => s.out).join(' ');
    if (steps.every((s) => s.code === 0) && stage !== 'loaded tabled plotted') { ++failed; console.log(`differs: ${name} ${sheet}: stages ${stage}`); }
    else if (steps.every((s) => s.code === 0))
      same(`${name} ${sheet}: Picture3 after ③`, { code: 0, out: fresh.picture3(), err: steps[0].err }, ['surface', 'plot', '--file', name, ...at], cwd);
    if (steps.every((s) => s.code === 0)) {
      // The handout of the lesson at ③, dated today, is what `surface handout` prints.
      // What ① noted the command says first, as for Picture3.
      const after = (a) => ({ ...a, err: steps[0].err + a.err });
      same(`${name} ${sheet}: handout`, after(fresh.handout({ explanations: true })), ['surface', 'handout', '--file', name, ...at, '--explain-pages'], cwd);
      same(`${name} ${sheet}: blank handout`, after(fresh.handout({ blank: true, sorted: true, heading: '見出し', fileName: true })),
           ['surface', 'handout', '--file', name, ...at, '--blank', '--sorted-data', '--heading', '見出し', '--file-name'], cwd);
    }
    fresh.free();
  }
  lesson.free();
}
for (const [level, seed] of [['easy', 1], ['normal', 7], ['hard', 42]])
  same(`practice ${level} ${seed}`, hk.practice({ count: 5, level, seed }),
       ['practice', '--count', '5', '--level', String(level), '--seed', String(seed), '--format', 'json'], '.');
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);

// The browser build's timings, the same in node and in a page: the module made ready, the
// bundled workbook opened by its bytes, the first ① + ② and summary, then ① + ② on each of the
// six sheets, repeated (the work bench/page_bench.cpp times natively). Times in milliseconds.
export async function measure(makeCore, bytes, rounds = 20) {
  const now = () => performance.now();
  const t0 = now();
  const hk = await makeCore();
  const ready = now() - t0;
  const lesson = hk.lesson();
  const t1 = now();
  const { sheets } = JSON.parse(lesson.open(bytes, 'データＣ.xlsx').out);
  lesson.choose(sheets[0]);
  lesson.load();
  lesson.table();
  const firstLoadAndTable = now() - t1;
  const t2 = now();
  const summary = lesson.summary();
  const firstSummary = now() - t2;
  if (summary.code !== 0) throw new Error(summary.err);
  const perRound = [];
  for (let r = 0; r < rounds; ++r) {
    const t = now();
    for (const sheet of sheets) {
      lesson.choose(sheet);
      lesson.load();
      lesson.table();
    }
    perRound.push(now() - t);
  }
  const t3 = now();
  for (let r = 0; r < rounds; ++r) lesson.summary();
  const summaryEach = (now() - t3) / rounds;
  perRound.sort((a, b) => a - b);
  const memory = hk.memoryBytes();
  lesson.free();
  return { ready, firstLoadAndTable, firstSummary, loadAndTableSixSheets: perRound[perRound.length >> 1], summaryEach,
           moduleMemoryMiB: memory / 1048576 };
}

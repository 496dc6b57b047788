// The page's face of the core: loads the WebAssembly module and hands out lessons.
//
//   import { loadHakohige } from './hakohige.mjs';
//   const hk = await loadHakohige();                 // options go to the module (e.g. wasmBinary)
//   const lesson = hk.lesson();
//   lesson.open(await bundledWorkbook(), 'データＣ.xlsx');   // {code, out, err}; out: {file, kind, sheets}
//   lesson.choose('データ２'); lesson.load(); lesson.table(); lesson.plot();
//   JSON.parse(lesson.summary().out); JSON.parse(lesson.surface('plot').out);
//
// Every answer is {code, out, err} as the command line gives it: code 0 done, 1 a failure (err
// holds its report and advice), 2 bad usage. A lesson holds memory in the module until free().
import createHakohigeCore from './hakohige-core.mjs';

export async function loadHakohige(options = {}) {
  const core = await createHakohigeCore(options);
  return {
    lesson() {
      const l = new core.Lesson();
      return {
        open: (bytes, name) => l.open(bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes), name),
        choose: (sheet = '') => l.choose(sheet),
        setColumns: (names = []) => l.setColumns(Array.isArray(names) ? names.join(',') : names),
        setLayout: (layout = '') => l.setLayout(layout),  // 'book', 'table', or '' told by the content
        setView: ({ horizontal = false, values = false, outliers = false, roundAxis = false } = {}) =>
          l.setView(horizontal, values, outliers, roundAxis),
        load: () => l.load(),
        table: () => l.table(),
        plot: () => l.plot(),
        summary: () => l.summary(),
        explain: (series = '') => l.explain(series),
        surface: (kind, { series = '', classWidth = 0, marked = '', polygon = false } = {}) =>
          l.surface(kind, series, classWidth, marked, polygon),
        tableCell: (x, y) => l.tableCell(x, y),
        // The handout's A4 pages of placed surfaces; `date` is today's by default.
        handout: ({ blank = false, explanations = false, sorted = false, fileName = false, heading = '', date = new Date() } = {}) =>
          l.handout(blank, explanations, sorted, fileName, heading, date.getFullYear(), date.getMonth() + 1, date.getDate()),  // in twips on the table; out {column, result} or null
        tableSeries: () => l.tableSeries(),
        classWidths: (series) => l.classWidths(series),
        descriptions: () => l.descriptions(),  // out {table, plot}: what a screen reader is told
        picture2: () => l.picture2(),
        picture3: () => l.picture3(),
        free: () => l.delete(),
      };
    },
    practice: ({ count, level, seed }) => core.practice(String(count), String(level), String(seed)),
    // One problem of the 練習 window by its number, level and kinds (['compute', 'outlier']; none:
    // the level's mix), its box plots, and 答え合わせ of the answers given (one per field or
    // statement).
    practiceProblem: (number, level, kinds = []) => core.practiceProblem(String(number), String(level), kinds.join(',')),
    practiceFigure: (number, level, kinds = []) => core.practiceFigure(String(number), String(level), kinds.join(',')),
    practiceCheck: (number, level, answers, kinds = []) =>
      core.practiceCheck(String(number), String(level), answers.join('\n'), kinds.join(',')),
    memoryBytes: () => core.HEAP8.buffer.byteLength,  // the module's memory as it has grown
  };
}

// The workbook the program ships, beside this file, as bytes.
export async function bundledWorkbook(base = import.meta.url) {
  const response = await fetch(new URL('データＣ.xlsx', base));
  return new Uint8Array(await response.arrayBuffer());
}

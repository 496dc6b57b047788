// The page: the lesson of the desktop window over the core's module. The sheet choice, ① ② ③,
// the view options and own data ask the module; the table, the plot, ④'s explanations, the
// histogram and its 度数分布表 are the Surfaces it gives, drawn by surface_svg. A failure is shown
// as a dialog with the core's own message and advice. Files are read in memory: nothing leaves
// the device.
import { HandoutJson, SurfaceJson, handoutSvgs, surfaceSvg } from './surface_svg.js';
import { saveSvg, savePng } from './save.js';
import { PracticeCore, setUpPractice } from './practice.js';

interface Answer { code: number; out: string; err: string }
interface View { horizontal: boolean; values: boolean; outliers: boolean; roundAxis: boolean }
interface PageLesson {
  open(bytes: Uint8Array, name: string): Answer;
  choose(sheet: string): void;
  setColumns(names: string[]): Answer;
  setView(v: View): void;
  load(): Answer; table(): Answer; plot(): Answer;
  summary(): Answer;
  surface(kind: string, options?: { series?: string; classWidth?: number; marked?: string; polygon?: boolean }): Answer;
  setLayout(layout: string): Answer;
  tableCell(x: number, y: number): Answer;
  handout(o: { blank: boolean; explanations: boolean; sorted: boolean; fileName: boolean; heading: string }): Answer;
  tableSeries?(): Answer;
  classWidths?(series: string): Answer;
  descriptions(): Answer;
  picture2(): string; picture3(): string;
  free(): void;
}
interface Hakohige extends Partial<PracticeCore> { lesson(): PageLesson; memoryBytes?(): number }
interface CoreModule {
  loadHakohige(): Promise<Hakohige>;
  bundledWorkbook(): Promise<Uint8Array>;
}
interface SummarySeries { column: string; name: string; count: number }
interface Summary { sheet: string; title: string; series: SummarySeries[] }

const stages = ['chosen', 'loaded', 'tabled', 'plotted'] as const;
type Stage = (typeof stages)[number];

// The largest file the page reads. A workbook is read whole into the module's memory (and
// unpacked there), so a bound well inside the module's own keeps the page working; the desktop
// reads no more of a table than this either.
const largestFile = 64 * 1024 * 1024;

function byId<T extends HTMLElement>(id: string): T {
  const e = document.getElementById(id);
  if (!e) throw new Error(`#${id} is missing`);
  return e as T;
}

const ui = {
  sheet: byId<HTMLSelectElement>('sheet'),
  title: byId<HTMLElement>('title'),
  file: byId<HTMLInputElement>('file'),
  fileName: byId<HTMLElement>('file-name'),
  columnsChoice: byId<HTMLElement>('columns-choice'),
  columns: byId<HTMLElement>('columns'),
  ownData: byId<HTMLElement>('own-data'),
  layout: byId<HTMLSelectElement>('layout'),
  bundled: byId<HTMLButtonElement>('bundled'),
  polygon: byId<HTMLInputElement>('polygon'),
  drop: byId<HTMLElement>('drop'),
  load: byId<HTMLButtonElement>('load'),
  table: byId<HTMLButtonElement>('table'),
  plot: byId<HTMLButtonElement>('plot'),
  explain: byId<HTMLButtonElement>('explain'),
  histogram: byId<HTMLButtonElement>('histogram'),
  print: byId<HTMLButtonElement>('print'),
  handoutPanel: byId<HTMLElement>('handout-panel'),
  handout: byId<HTMLElement>('handout'),
  handoutHeading: byId<HTMLInputElement>('handout-heading'),
  handoutBlank: byId<HTMLInputElement>('handout-blank'),
  handoutSorted: byId<HTMLInputElement>('handout-sorted'),
  handoutExplanations: byId<HTMLInputElement>('handout-explanations'),
  handoutFileName: byId<HTMLInputElement>('handout-file-name'),
  handoutPages: byId<HTMLElement>('handout-pages'),
  practice: byId<HTMLButtonElement>('practice'),
  explanation: byId<HTMLElement>('explanation'),
  explainTabs: byId<HTMLElement>('explain-tabs'),
  explainPicture: byId<HTMLElement>('explain-picture'),
  horizontal: byId<HTMLInputElement>('horizontal'),
  values: byId<HTMLInputElement>('values'),
  mathOne: byId<HTMLInputElement>('math-one'),
  roundAxis: byId<HTMLInputElement>('round-axis'),
  notes: byId<HTMLElement>('notes'),
  figure2: byId<HTMLElement>('figure2'),
  figure3: byId<HTMLElement>('figure3'),
  picture2: byId<HTMLElement>('picture2'),
  picture3: byId<HTMLElement>('picture3'),
  tableHint: byId<HTMLElement>('table-hint'),
  histogramPanel: byId<HTMLElement>('histogram-panel'),
  histogramSeries: byId<HTMLSelectElement>('histogram-series'),
  classWidth: byId<HTMLInputElement>('class-width'),
  classWidths: byId<HTMLDataListElement>('class-widths'),
  classWidthNote: byId<HTMLElement>('class-width-note'),
  histogramPicture: byId<HTMLElement>('histogram-picture'),
  frequencyPicture: byId<HTMLElement>('frequency-picture'),
  summary: byId<HTMLElement>('summary'),
  dialog: byId<HTMLDialogElement>('failure'),
  dialogText: byId<HTMLElement>('failure-text'),
  dialogTitle: byId<HTMLElement>('failure-title'),
  status: byId<HTMLElement>('status'),
};

let hakohige: Hakohige;
const bundledName = 'データＣ.xlsx';
let bundledBytes: Uint8Array | null = null;
let lesson: PageLesson;
let stage: Stage = 'chosen';
let summary: Summary | null = null;
let fileName = '';
// The tab of ④ shown: a series' column letter, 'dispersion' or 'axis'; the result whose
// derivation it marks (a number clicked in the table), or ''.
let explainTab = '';
let explainMarked = '';

// The dialog of a failure: the core's message and advice, under the page's title as the desktop
// puts its window's title over it, or a heading of what failed.
function showFailure(text: string, heading = '箱ひげ図の学習'): void {
  ui.dialogTitle.textContent = heading;
  ui.dialogText.textContent = text.trim();
  if (!ui.dialog.open) ui.dialog.showModal();
}

function setNotes(text: string): void {
  ui.notes.textContent = text.trim();
  ui.notes.hidden = text.trim() === '';
}

function drawSurface(where: HTMLElement, json: string, label: string): void {
  where.replaceChildren();
  if (json === '') return;
  where.append(surfaceSvg(JSON.parse(json) as SurfaceJson, label));
}

function option(value: string, text: string): HTMLOptionElement {
  const o = document.createElement('option');
  o.value = value;
  o.textContent = text;
  return o;
}

function seriesCaption(s: SummarySeries): string {
  return s.name === '' ? `列 ${s.column}` : s.name;
}

// The buttons and pictures as the stage leaves them: each step opens the next one.
function showStage(): void {
  const at = stages.indexOf(stage);
  ui.load.disabled = false;
  ui.table.disabled = at < 1;
  ui.plot.disabled = at < 2;
  ui.explain.disabled = at < 2;
  ui.histogram.disabled = at < 2;
  ui.print.disabled = at < 3;
  drawSurface(ui.picture2, at >= 2 ? lesson.picture2() : '', '四分位数の表');
  drawSurface(ui.picture3, at >= 3 ? lesson.picture3() : '', '箱ひげ図');
  describe();
  ui.figure2.hidden = at < 2;
  ui.figure3.hidden = at < 3;
  ui.tableHint.hidden = at < 2;
  summary = null;
  if (at >= 1) {
    const s = lesson.summary();
    ui.summary.textContent = s.code === 0 ? s.out : '';
    if (s.code === 0) summary = JSON.parse(s.out) as Summary;
  } else {
    ui.summary.textContent = '';
  }
  ui.title.textContent = summary?.title ?? '';
  if (at < 3) ui.handoutPanel.hidden = true;
  else if (!ui.handoutPanel.hidden) showHandout();
  if (at < 2) {
    ui.explanation.hidden = true;
    ui.histogramPanel.hidden = true;
  } else {
    if (!ui.explanation.hidden) showExplanation();
    if (!ui.histogramPanel.hidden) listHistogramSeries();
  }
  document.body.dataset.stage = stage;
}

// The pictures' descriptions for a screen reader, from the core, as the window's: the hidden
// paragraphs under them, named by aria-describedby.
function describe(): void {
  const a = lesson.descriptions();
  const d = a.code === 0 ? (JSON.parse(a.out) as { table: string; plot: string }) : { table: '', plot: '' };
  for (const [where, id, text] of [[ui.picture2, 'table-description', d.table], [ui.picture3, 'plot-description', d.plot]] as const) {
    byId<HTMLElement>(id).textContent = text;
    where.querySelector('svg')?.setAttribute('aria-describedby', id);
  }
}

// One step: its stage, or the failure's dialog with the stage left where it was.
function step(what: () => Answer, notes = false): boolean {
  const a = what();
  if (a.code !== 0) {
    showFailure(a.err);
    return false;
  }
  stage = a.out.trim() as Stage;
  if (notes) setNotes(a.err);
  return true;
}

function replay(to: Stage): void {
  const at = stages.indexOf(to);
  stage = 'chosen';
  if (at >= 1 && step(() => lesson.load(), true) && at >= 2 && step(() => lesson.table())) {
    if (at >= 3) step(() => lesson.plot());
  }
  showStage();
}

// ④: one tab per named series, with 数学I 分散と標準偏差の求め方, and 目盛りの決め方 once the plot
// is drawn.
function showExplanation(): void {
  const named = summary?.series ?? [];
  const tabs: { id: string; caption: string; enabled: boolean }[] =
    named.map((s) => ({ id: s.column, caption: seriesCaption(s), enabled: true }));
  if (ui.mathOne.checked) tabs.push({ id: 'dispersion', caption: '分散と標準偏差の求め方', enabled: true });
  tabs.push({ id: 'axis', caption: '目盛りの決め方', enabled: stage === 'plotted' });
  if (!tabs.some((t) => t.id === explainTab && t.enabled)) explainTab = tabs[0].id;
  ui.explainTabs.replaceChildren();
  for (const t of tabs) {
    const b = document.createElement('button');
    b.type = 'button';
    b.setAttribute('role', 'tab');
    b.textContent = t.caption;
    b.disabled = !t.enabled;
    b.dataset.tab = t.id;
    b.setAttribute('aria-selected', String(t.id === explainTab));
    b.tabIndex = t.id === explainTab ? 0 : -1;
    if (!t.enabled) b.title = '③ 箱ひげ図を表示 を押すと、目盛りの決め方がここに出ます。';
    ui.explainTabs.append(b);
  }
  const a = explainTab === 'axis' ? lesson.surface('explain-axis')
    : explainTab === 'dispersion' ? lesson.surface('explain-dispersion')
      : lesson.surface('explain', { series: explainTab, marked: explainMarked });
  if (a.code !== 0) {
    showFailure(a.err);
    return;
  }
  ui.explanation.hidden = false;
  const caption = tabs.find((t) => t.id === explainTab)?.caption ?? '';
  drawSurface(ui.explainPicture, a.out, `求め方: ${caption}`);
}

// 印刷…: the core's handout of the lesson as it stands, its A4 pages shown here and printed alone.
function showHandout(): void {
  ui.handoutSorted.disabled = !ui.handoutBlank.checked;
  const a = lesson.handout({
    blank: ui.handoutBlank.checked, explanations: ui.handoutExplanations.checked,
    sorted: ui.handoutBlank.checked && ui.handoutSorted.checked, fileName: ui.handoutFileName.checked,
    heading: ui.handoutHeading.value.trim(),
  });
  if (a.code !== 0) {
    showFailure(a.err, '印刷');
    return;
  }
  const pages = handoutSvgs(JSON.parse(a.out) as HandoutJson);
  ui.handout.replaceChildren(...pages);
  ui.handoutPages.textContent = `A4 横、${pages.length} ページ`;
  ui.handoutPanel.hidden = false;
}

// The marked step of ④ brought into view (a long series puts it far below the values).
function showMarked(): void {
  const mark = ui.explainPicture.querySelector('.role-marked');
  (mark ?? ui.explanation).scrollIntoView({ block: mark ? 'center' : 'start' });
}

function chooseTab(id: string): void {
  explainTab = id;
  explainMarked = '';
  showExplanation();
  (ui.explainTabs.querySelector(`[data-tab="${CSS.escape(id)}"]`) as HTMLButtonElement | null)?.focus();
}

// The histogram's series: the named ones with values.
function listHistogramSeries(): void {
  const was = ui.histogramSeries.value;
  ui.histogramSeries.replaceChildren();
  const withValues = (summary?.series ?? []).filter((s) => s.count > 0);
  for (const s of withValues) ui.histogramSeries.append(option(s.column, seriesCaption(s)));
  if (withValues.some((s) => s.column === was)) ui.histogramSeries.value = was;
  ui.histogramPanel.hidden = false;
  fillWidths(was !== ui.histogramSeries.value);
}

// The widths offered for the series, the histogram's own first; a new series starts from it.
function fillWidths(fresh: boolean): void {
  ui.classWidths.replaceChildren();
  ui.classWidthNote.textContent = '';
  const series = ui.histogramSeries.value;
  if (series === '') {
    ui.classWidthNote.textContent = '値のある系列がありません。';
    ui.histogramPicture.replaceChildren();
    ui.frequencyPicture.replaceChildren();
    return;
  }
  if (lesson.classWidths) {
    const a = lesson.classWidths(series);
    if (a.code === 0) {
      const w = JSON.parse(a.out) as { classWidth: number; choices: number[] };
      for (const c of w.choices) ui.classWidths.append(option(String(c), String(c)));
      if (fresh || ui.classWidth.value.trim() === '') ui.classWidth.value = String(w.classWidth);
    }
  }
  drawHistogram();
}

// The histogram and its table for the width typed; a width the core refuses leaves its sentence
// under the choices and the pictures as they were.
function drawHistogram(): void {
  const series = ui.histogramSeries.value;
  const typed = ui.classWidth.value.trim();
  const width = typed === '' ? 0 : Number(typed.replace(/[０-９．]/g, (c) => String.fromCharCode(c.charCodeAt(0) - 0xfee0)));
  if (typed !== '' && !(width > 0 && Number.isFinite(width))) {
    ui.classWidthNote.textContent = '階級の幅は 0 より大きい数にしてください。';
    return;
  }
  const histogram = lesson.surface('histogram', { series, classWidth: width, polygon: ui.polygon.checked });
  const table = histogram.code === 0 ? lesson.surface('frequency', { series, classWidth: width }) : histogram;
  if (table.code !== 0) {
    ui.classWidthNote.textContent = table.err.trim();
    return;
  }
  ui.classWidthNote.textContent = '';
  drawSurface(ui.histogramPicture, histogram.out, 'ヒストグラム');
  drawSurface(ui.frequencyPicture, table.out, '度数分布表');
}

// A number of the table clicked: ④ on its series with its derivation marked, as the window's
// click opens it. The core finds the cell from the point in the table's twips.
function tableClicked(e: MouseEvent): void {
  if (stages.indexOf(stage) < 2) return;
  const svg = ui.picture2.querySelector('svg');
  if (!svg) return;
  const box = svg.getBoundingClientRect();
  const view = svg.viewBox.baseVal;
  const a = lesson.tableCell((e.clientX - box.left) * (view.width / box.width), (e.clientY - box.top) * (view.height / box.height));
  const cell = a.code === 0 ? (JSON.parse(a.out) as { column: string; result: string } | null) : null;
  if (!cell) return;
  explainTab = cell.column;
  explainMarked = cell.result;
  showExplanation();
  showMarked();
}

function view(): View {
  return {
    horizontal: ui.horizontal.checked, values: ui.values.checked, outliers: ui.mathOne.checked,
    roundAxis: ui.roundAxis.checked,
  };
}

// A table's number columns, offered for ① when there are more than six: the first six ticked.
function listColumns(): void {
  ui.columns.replaceChildren();
  ui.columnsChoice.hidden = true;
  if (!lesson.tableSeries) return;
  const a = lesson.tableSeries();
  if (a.code !== 0) return;
  const names = JSON.parse(a.out) as string[];
  if (names.length <= 6) return;
  names.forEach((name, i) => {
    const label = document.createElement('label');
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.value = name;
    box.checked = i < 6;
    label.append(box, ` ${name}`);
    ui.columns.append(label);
  });
  ui.columnsChoice.hidden = false;
}

function chosenColumns(): boolean {
  if (ui.columnsChoice.hidden) return true;
  const names = Array.from(ui.columns.querySelectorAll('input')).filter((b) => b.checked).map((b) => b.value);
  if (names.length === 0 || names.length > 6) {
    showFailure(`使う列を 1 つから 6 つまで選んでください（いま ${names.length} つです）。`, '列を選んでください');
    return false;
  }
  const a = lesson.setColumns(names);
  if (a.code !== 0) {
    showFailure(a.err);
    return false;
  }
  return true;
}

function openBytes(bytes: Uint8Array, name: string): void {
  const fresh = hakohige.lesson();
  const a = fresh.open(bytes, name);
  if (a.code !== 0) {
    fresh.free();
    showFailure(a.err);
    return;
  }
  if (lesson) lesson.free();
  lesson = fresh;
  fileName = name;
  ui.fileName.textContent = name;
  const opened = JSON.parse(a.out) as { sheets?: string[] };
  ui.sheet.replaceChildren();
  for (const s of opened.sheets ?? []) ui.sheet.append(option(s, s));
  // A table has no sheets to choose, as the window hides its buttons for one.
  byId<HTMLElement>('sheet-choice').hidden = (opened.sheets ?? []).length === 0;
  lesson.setView(view());
  stage = 'chosen';
  setNotes('');
  // Own data may be read in the book's layout or as a table; the bundled workbook is the book.
  ui.ownData.hidden = name === bundledName && bytes === bundledBytes;
  ui.layout.value = '';
  listColumns();
  showStage();
}

function megabytes(bytes: number): string {
  return (Math.ceil((bytes / (1024 * 1024)) * 10) / 10).toString();
}

async function openFile(file: File): Promise<void> {
  if (file.size > largestFile) {
    showFailure(`ファイル「${file.name}」は ${megabytes(file.size)} MB あり、このページで開ける大きさ（${megabytes(largestFile)} MB まで）を超えています。\n`
      + '使うシートや列だけを新しいファイルに写して保存してから、そのファイルを開いてください。');
    return;
  }
  let bytes: Uint8Array;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch {
    showFailure(`ファイル「${file.name}」を読めませんでした。\nファイルがほかのアプリで開かれていないか確かめてください。`);
    return;
  }
  openBytes(bytes, file.name);
}

// The name a saved picture gets: the file's, the sheet's and what it shows.
function savedName(what: string): string {
  const base = fileName.replace(/\.[^.]*$/, '');
  const sheet = summary?.sheet ?? '';
  return [base, sheet, what].filter((p) => p !== '').join('_').replace(/[\\/:*?"<>|]/g, '_');
}

const pictureWhat: Record<string, string> = {
  picture2: '四分位数の表', picture3: '箱ひげ図', 'histogram-picture': 'ヒストグラム', 'frequency-picture': '度数分布表',
};

function wire(): void {
  ui.sheet.addEventListener('change', () => {
    lesson.choose(ui.sheet.value);
    stage = 'chosen';
    setNotes('');
    showStage();
  });
  ui.load.addEventListener('click', () => {
    if (chosenColumns()) step(() => lesson.load(), true);
    showStage();
  });
  ui.table.addEventListener('click', () => { step(() => lesson.table()); showStage(); });
  ui.plot.addEventListener('click', () => { step(() => lesson.plot()); showStage(); });
  ui.explain.addEventListener('click', () => {
    explainMarked = '';
    showExplanation();
    ui.explanation.scrollIntoView({ block: 'start' });
  });
  ui.explainTabs.addEventListener('click', (e) => {
    const b = (e.target as HTMLElement).closest('button');
    if (b?.dataset.tab) chooseTab(b.dataset.tab);
  });
  // Arrow keys move between the tabs, as in the desktop's tab bar.
  ui.explainTabs.addEventListener('keydown', (e) => {
    if (e.key !== 'ArrowRight' && e.key !== 'ArrowLeft') return;
    const tabs = Array.from(ui.explainTabs.querySelectorAll<HTMLButtonElement>('button:not(:disabled)'));
    const at = tabs.findIndex((t) => t.dataset.tab === explainTab);
    const next = tabs[(at + (e.key === 'ArrowRight' ? 1 : tabs.length - 1)) % tabs.length];
    if (next?.dataset.tab) chooseTab(next.dataset.tab);
    e.preventDefault();
  });
  ui.picture2.addEventListener('click', tableClicked);
  ui.histogram.addEventListener('click', () => {
    listHistogramSeries();
    ui.histogramPanel.scrollIntoView({ block: 'start' });
  });
  ui.histogramSeries.addEventListener('change', () => fillWidths(true));
  ui.polygon.addEventListener('change', drawHistogram);
  ui.layout.addEventListener('change', () => {
    const a = lesson.setLayout(ui.layout.value);
    if (a.code !== 0) showFailure(a.err);
    stage = 'chosen';
    setNotes('');
    listColumns();
    showStage();
  });
  ui.bundled.addEventListener('click', () => { if (bundledBytes) openBytes(bundledBytes, bundledName); });
  ui.classWidth.addEventListener('change', drawHistogram);
  ui.classWidth.addEventListener('keydown', (e) => { if (e.key === 'Enter') drawHistogram(); });
  ui.print.addEventListener('click', () => {
    showHandout();
    ui.handoutPanel.scrollIntoView({ block: 'start' });
  });
  for (const box of [ui.handoutBlank, ui.handoutSorted, ui.handoutExplanations, ui.handoutFileName, ui.handoutHeading]) {
    box.addEventListener('change', showHandout);
  }
  byId<HTMLButtonElement>('handout-print').addEventListener('click', () => window.print());
  const core = hakohige;
  if (core.practiceProblem && core.practiceFigure && core.practiceCheck) {
    ui.practice.addEventListener('click', setUpPractice(core as PracticeCore, (text) => showFailure(text, '練習')));
  } else {
    ui.practice.hidden = true;
  }
  for (const b of Array.from(document.querySelectorAll<HTMLButtonElement>('[data-close]'))) {
    b.addEventListener('click', () => { byId(b.dataset.close!).hidden = true; });
  }
  for (const b of Array.from(document.querySelectorAll<HTMLButtonElement>('[data-save]'))) {
    b.addEventListener('click', () => {
      const svg = byId(b.dataset.of!).querySelector('svg');
      if (!svg) return;
      const name = savedName(pictureWhat[b.dataset.of!] ?? '図');
      if (b.dataset.save === 'svg') saveSvg(svg, name);
      else savePng(svg, name).catch(() => showFailure('PNG を作れませんでした。SVG で保存してください。', '保存できませんでした'));
    });
  }
  for (const box of [ui.horizontal, ui.values, ui.mathOne, ui.roundAxis]) {
    box.addEventListener('change', () => {
      const was = stage;
      lesson.setView(view());
      replay(was);
    });
  }
  ui.file.addEventListener('change', () => {
    const f = ui.file.files?.[0];
    if (f) void openFile(f);
    ui.file.value = '';
  });
  for (const ev of ['dragenter', 'dragover']) {
    ui.drop.addEventListener(ev, (e) => { e.preventDefault(); ui.drop.classList.add('over'); });
  }
  for (const ev of ['dragleave', 'drop']) ui.drop.addEventListener(ev, () => ui.drop.classList.remove('over'));
  ui.drop.addEventListener('drop', (e) => {
    e.preventDefault();
    const f = (e as DragEvent).dataTransfer?.files?.[0];
    if (f) void openFile(f);
  });
  // Cells copied from a spreadsheet (Ctrl+V anywhere but in a field): read as a table, as the
  // desktop's 貼り付け does.
  document.addEventListener('paste', (e) => {
    const target = e.target as HTMLElement | null;
    if (target && (target.isContentEditable || target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement)) return;
    const text = e.clipboardData?.getData('text/plain') ?? '';
    e.preventDefault();
    openBytes(new TextEncoder().encode(text), '貼り付けたデータ');
  });
}

async function start(): Promise<void> {
  ui.status.textContent = '読み込んでいます…';
  const core = (await import(new URL('./hakohige.mjs', import.meta.url).href)) as CoreModule;
  hakohige = await core.loadHakohige();
  // The module's memory, for the page's bench (bench/web/page_bench.mjs) to read.
  (globalThis as { hakohigeMemoryBytes?: () => number }).hakohigeMemoryBytes = () => hakohige.memoryBytes?.() ?? 0;
  bundledBytes = await core.bundledWorkbook();
  openBytes(bundledBytes, bundledName);
  ui.status.textContent = '';
  wire();
  document.body.dataset.ready = 'yes';
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('./sw.js').catch(() => { /* the page works without it */ });
}

start().catch(() => {
  ui.status.textContent = 'ページを準備できませんでした。ブラウザーを新しくしてから、もう一度開いてください。';
});

// The page: the lesson of the desktop window over the core's module. The sheet choice, ① ② ③,
// the view options and own data ask the module; the table and the plot are the Surfaces it
// gives, drawn by surface_svg. A failure is shown as a dialog with the core's own message and
// advice. Files are read in memory: nothing leaves the device.
import { SurfaceJson, surfaceSvg } from './surface_svg.js';

interface Answer { code: number; out: string; err: string }
interface PageLesson {
  open(bytes: Uint8Array, name: string): Answer;
  choose(sheet: string): void;
  setView(v: { horizontal: boolean; values: boolean; outliers: boolean }): void;
  load(): Answer; table(): Answer; plot(): Answer;
  summary(): Answer;
  surface(kind: string, options?: { series?: string }): Answer;
  picture2(): string; picture3(): string;
  free(): void;
}
interface Hakohige { lesson(): PageLesson }
interface CoreModule {
  loadHakohige(): Promise<Hakohige>;
  bundledWorkbook(): Promise<Uint8Array>;
}

const stages = ['chosen', 'loaded', 'tabled', 'plotted'] as const;
type Stage = (typeof stages)[number];

function byId<T extends HTMLElement>(id: string): T {
  const e = document.getElementById(id);
  if (!e) throw new Error(`#${id} is missing`);
  return e as T;
}

const ui = {
  sheet: byId<HTMLSelectElement>('sheet'),
  file: byId<HTMLInputElement>('file'),
  fileName: byId<HTMLElement>('file-name'),
  drop: byId<HTMLElement>('drop'),
  load: byId<HTMLButtonElement>('load'),
  table: byId<HTMLButtonElement>('table'),
  plot: byId<HTMLButtonElement>('plot'),
  explain: byId<HTMLButtonElement>('explain'),
  explanation: byId<HTMLElement>('explanation'),
  series: byId<HTMLSelectElement>('series'),
  explainPicture: byId<HTMLElement>('explain-picture'),
  horizontal: byId<HTMLInputElement>('horizontal'),
  values: byId<HTMLInputElement>('values'),
  mathOne: byId<HTMLInputElement>('math-one'),
  notes: byId<HTMLElement>('notes'),
  picture2: byId<HTMLElement>('picture2'),
  picture3: byId<HTMLElement>('picture3'),
  summary: byId<HTMLElement>('summary'),
  dialog: byId<HTMLDialogElement>('failure'),
  dialogText: byId<HTMLElement>('failure-text'),
  status: byId<HTMLElement>('status'),
};

let lesson: PageLesson;
let stage: Stage = 'chosen';

function showFailure(text: string): void {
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

// The buttons and pictures as the stage leaves them: each step opens the next one.
function showStage(): void {
  const at = stages.indexOf(stage);
  ui.load.disabled = false;
  ui.table.disabled = at < 1;
  ui.plot.disabled = at < 2;
  ui.explain.disabled = at < 3;
  if (at < 3) ui.explanation.hidden = true;
  drawSurface(ui.picture2, at >= 2 ? lesson.picture2() : '', '四分位数の表');
  drawSurface(ui.picture3, at >= 3 ? lesson.picture3() : '', '箱ひげ図');
  if (at >= 1) {
    const s = lesson.summary();
    ui.summary.textContent = s.code === 0 ? s.out : '';
    listSeries(s.code === 0 ? s.out : '');
  } else {
    ui.summary.textContent = '';
  }
  document.body.dataset.stage = stage;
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

// The explanation's series: those of the summary, by column letter (a table's names may repeat).
function listSeries(summary: string): void {
  const was = ui.series.value;
  ui.series.replaceChildren();
  if (summary === '') return;
  const named = (JSON.parse(summary) as { series: { column: string; name: string }[] }).series;
  for (const s of named) {
    const o = document.createElement('option');
    o.value = s.column;
    o.textContent = s.name === '' ? `列 ${s.column}` : s.name;
    ui.series.append(o);
  }
  if (named.some((s) => s.column === was)) ui.series.value = was;
}

// ④: how the chosen series' numbers were found, drawn from the core's explanation surface.
function showExplanation(): void {
  const a = lesson.surface('explain', { series: ui.series.value });
  if (a.code !== 0) {
    showFailure(a.err);
    return;
  }
  ui.explanation.hidden = false;
  drawSurface(ui.explainPicture, a.out, '求め方');
}

function view(): { horizontal: boolean; values: boolean; outliers: boolean } {
  return { horizontal: ui.horizontal.checked, values: ui.values.checked, outliers: ui.mathOne.checked };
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
  ui.fileName.textContent = name;
  const opened = JSON.parse(a.out) as { sheets?: string[] };
  ui.sheet.replaceChildren();
  for (const s of opened.sheets ?? []) {
    const o = document.createElement('option');
    o.value = s;
    o.textContent = s;
    ui.sheet.append(o);
  }
  ui.sheet.disabled = (opened.sheets ?? []).length === 0;
  lesson.setView(view());
  stage = 'chosen';
  setNotes('');
  showStage();
}

async function openFile(file: File): Promise<void> {
  try {
    openBytes(new Uint8Array(await file.arrayBuffer()), file.name);
  } catch {
    showFailure(`ファイル「${file.name}」を読めませんでした。\nファイルがほかのアプリで開かれていないか確かめてください。`);
  }
}

let hakohige: Hakohige;

async function start(): Promise<void> {
  ui.status.textContent = '読み込んでいます…';
  const core = (await import(new URL('./hakohige.mjs', import.meta.url).href)) as CoreModule;
  hakohige = await core.loadHakohige();
  openBytes(await core.bundledWorkbook(), 'データＣ.xlsx');
  ui.status.textContent = '';

  ui.sheet.addEventListener('change', () => {
    lesson.choose(ui.sheet.value);
    stage = 'chosen';
    setNotes('');
    showStage();
  });
  ui.load.addEventListener('click', () => { step(() => lesson.load(), true); showStage(); });
  ui.table.addEventListener('click', () => { step(() => lesson.table()); showStage(); });
  ui.plot.addEventListener('click', () => { step(() => lesson.plot()); showStage(); });
  ui.explain.addEventListener('click', () => {
    showExplanation();
    ui.explanation.scrollIntoView({ block: 'start' });
  });
  ui.series.addEventListener('change', showExplanation);
  for (const box of [ui.horizontal, ui.values, ui.mathOne]) {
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
  document.body.dataset.ready = 'yes';
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('./sw.js').catch(() => { /* the page works without it */ });
}

start().catch(() => {
  ui.status.textContent = 'ページを準備できませんでした。ブラウザーを新しくしてから、もう一度開いてください。';
});

// 練習 in the page, as the desktop's 練習 window: one problem at a time by its number, level and
// kinds (the same problem as the window's for the same choices), six fields for a compute or an
// 外れ値 problem, the box plots and a choice per statement for a read problem, and for a
// 比べて説明する problem the box plots, the five numbers, the better group, the features that show
// it and the statements to judge, for a 対応 problem the histograms, each with a choice of its box
// plot, over the box plots on the same axis; 答え合わせ marks each
// answer ○, × or 数で答えましょう / 選んでください with the steps or reasons, and the score of the
// sitting counts each problem once, with its first 答え合わせ. The problems, the marks and the
// texts come from the core's module; the page shows them.
import { SurfaceJson, surfaceSvg } from './surface_svg.js';

interface Answer { code: number; out: string; err: string }
export interface PracticeCore {
  practiceProblem(number: number, level: string, kinds: string[]): Answer;
  practiceFigure(number: number, level: string, kinds: string[]): Answer;
  practiceCheck(number: number, level: string, answers: string[], kinds: string[]): Answer;
}
interface Problem {
  number: number; level: string; kind: 'compute' | 'read' | 'match' | 'outlier' | 'frequency' | 'compare'; question: string;
  values?: string; unit?: string; fields?: { key: string; name: string }[];
  headers?: string[]; rows?: string[][]; blanks?: { row: number; column: number; name: string }[];
  statements?: string[]; choices?: string[];
  groups?: { name: string; five: string[] }[]; parts?: string[]; features?: string[];
  names?: string[]; boxes?: string[];
}
interface MatchFigures { histograms: SurfaceJson[]; boxes: SurfaceJson }
interface Checked { allRight: boolean; marks: string[]; feedback?: string; reasons?: string[] }

function byId<T extends HTMLElement>(id: string): T {
  return document.getElementById(id) as T;
}

function element<K extends keyof HTMLElementTagNameMap>(name: K, cls: string, text = ''): HTMLElementTagNameMap[K] {
  const e = document.createElement(name);
  if (cls) e.className = cls;
  if (text) e.textContent = text;
  return e;
}

// A radio button or check box with its text, in one label.
function choice(type: 'radio' | 'checkbox', name: string, value: number, text: string): HTMLLabelElement {
  const label = element('label', 'choice');
  const input = element('input', '');
  input.type = type;
  input.name = name;
  input.value = String(value);
  label.append(input, ` ${text}`);
  return label;
}

export function setUpPractice(core: PracticeCore, fail: (text: string) => void): () => void {
  const level = byId<HTMLSelectElement>('practice-level');
  const number = byId<HTMLInputElement>('practice-number');
  const question = byId<HTMLElement>('practice-question');
  const work = byId<HTMLElement>('practice-work');
  const feedback = byId<HTMLElement>('practice-feedback');
  const score = byId<HTMLElement>('practice-score');
  const panel = byId<HTMLElement>('practice-panel');
  const kindBoxes = Array.from(byId<HTMLElement>('practice-kinds').querySelectorAll('input'));
  // The kinds checked, as the window's boxes: one stays checked.
  const kinds = (): string[] => kindBoxes.filter((b) => b.checked).map((b) => b.value);
  let problem: Problem | null = null;
  let inputs: HTMLInputElement[] = [];
  let selects: HTMLSelectElement[] = [];
  let marks: HTMLElement[] = [];
  let reasons: HTMLElement[] = [];
  const checked = new Set<string>();
  let right = 0;

  function show(): void {
    const n = Math.min(999999, Math.max(1, Math.trunc(Number(number.value)) || 1));
    number.value = String(n);
    const a = core.practiceProblem(n, level.value, kinds());
    if (a.code !== 0) {
      fail(a.err);
      return;
    }
    problem = JSON.parse(a.out) as Problem;
    question.textContent = `問題番号 ${problem.number}（${problem.level}）\n${problem.question}`;
    work.replaceChildren();
    feedback.textContent = '';
    inputs = [];
    selects = [];
    marks = [];
    reasons = [];
    if (problem.kind === 'match') {
      // Each histogram with the choice of its box plot under it, then the box plots, all on one axis.
      const figure = core.practiceFigure(problem.number, level.value, kinds());
      if (figure.code !== 0) {
        fail(figure.err);
        return;
      }
      const figures = JSON.parse(figure.out) as MatchFigures;
      const names = problem.names ?? [];
      figures.histograms.forEach((h, i) => {
        const box = element('div', 'picture match');
        box.append(surfaceSvg(h, `${names[i] ?? ''}のヒストグラム`));
        const label = element('label', 'match-choice', `${names[i] ?? ''}の箱ひげ図 `);
        const select = element('select', '');
        select.append(element('option', '', '選ぶ'));
        (problem!.boxes ?? []).forEach((b, j) => {
          const option = element('option', '', b);
          option.value = String(j);
          select.append(option);
        });
        select.options[0].value = '';
        label.append(select);
        const mark = element('span', 'mark');
        mark.setAttribute('aria-live', 'polite');
        label.append(mark);
        box.append(label);
        work.append(box);
        selects.push(select);
        marks.push(mark);
      });
      const boxes = element('div', 'picture match');
      boxes.append(surfaceSvg(figures.boxes, '箱ひげ図 ' + (problem.boxes ?? []).join('、')));
      work.append(boxes);
      feedback.textContent = 'ヒストグラムごとに箱ひげ図を選んで「答え合わせ」を押しましょう。';
    } else if (problem.kind === 'frequency') {
      work.append(element('p', 'values', problem.values ?? ''));
      // The 度数分布表 with its blank cells to fill in, each with its mark beside it.
      const table = element('table', 'frequency');
      const head = element('tr', '');
      for (const h of problem.headers ?? []) head.append(element('th', '', h));
      table.append(head);
      const cells = (problem.rows ?? []).map((row) => {
        const tr = element('tr', '');
        const tds = row.map((text) => element('td', '', text));
        tr.append(...tds);
        table.append(tr);
        return tds;
      });
      for (const b of problem.blanks ?? []) {
        const input = element('input', '');
        input.inputMode = 'decimal';
        input.size = 5;
        input.setAttribute('aria-label', b.name);
        const mark = element('span', 'mark');
        cells[b.row]?.[b.column]?.append(input, mark);
        inputs.push(input);
        marks.push(mark);
      }
      work.append(table);
      feedback.textContent = '';
    } else if (problem.kind !== 'read' && problem.kind !== 'compare') {
      work.append(element('p', 'values', problem.values ?? ''));
      const grid = element('div', 'fields');
      for (const f of problem.fields ?? []) {
        const label = element('label', 'field', f.name);
        const input = element('input', '');
        input.inputMode = f.key === 'outliers' ? 'text' : 'decimal';
        if (f.key === 'outliers') input.placeholder = '「、」で区切って。ないときは「なし」';
        input.dataset.key = f.key;
        input.setAttribute('aria-label', f.name);
        label.htmlFor = input.id = `answer-${f.key}`;
        const mark = element('span', 'mark');
        mark.setAttribute('aria-live', 'polite');
        grid.append(label, input, mark);
        inputs.push(input);
        marks.push(mark);
      }
      work.append(grid);
      feedback.textContent = '答えを書いて「答え合わせ」を押すと、ここに求め方が出ます。';
    } else {
      const figure = core.practiceFigure(problem.number, level.value, kinds());
      if (figure.code === 0 && figure.out !== '') {
        const json = JSON.parse(figure.out) as SurfaceJson & { usedWidth: number };
        const svg = surfaceSvg(json, '練習の箱ひげ図');
        // Only the columns the series use, as the window shows them.
        svg.setAttribute('viewBox', `0 0 ${json.usedWidth} ${json.scaleHeight}`);
        svg.setAttribute('width', String(Math.ceil(json.usedWidth / 15)));
        const box = element('div', 'picture');
        box.append(svg);
        work.append(box);
      }
      if (problem.kind === 'compare') {
        // The five numbers of each group, then (1): the group and the features that show it.
        const table = element('table', 'five');
        const head = element('tr', '');
        head.append(element('th', ''), ...(problem.headers ?? []).map((h) => element('th', '', h)));
        table.append(head);
        for (const g of problem.groups ?? []) {
          const tr = element('tr', '');
          tr.append(element('th', '', g.name), ...g.five.map((v) => element('td', '', v)));
          table.append(tr);
        }
        work.append(table);
        const parts = problem.parts ?? [];
        const better = element('fieldset', 'statement better');
        better.append(element('legend', '', parts[0] ?? ''));
        const groups = element('div', 'choices');
        groups.setAttribute('role', 'radiogroup');
        groups.setAttribute('aria-label', '記録がよいといえる組');
        (problem.groups ?? []).forEach((g, j) => groups.append(choice('radio', 'better', j, g.name)));
        const groupMark = element('span', 'mark');
        groups.append(groupMark);
        const features = element('div', 'features');
        features.setAttribute('role', 'group');
        features.setAttribute('aria-label', '理由になる特徴');
        (problem.features ?? []).forEach((f, j) => features.append(choice('checkbox', 'feature', j, f)));
        const featuresMark = element('span', 'mark');
        features.append(featuresMark);
        better.append(groups, features);
        marks.push(groupMark, featuresMark);
        work.append(better, element('p', 'part', parts[1] ?? ''));
      }
      // The comparison's parts are (1) and (2), so its statements are numbered 1., 2., ….
      const numbered = problem.kind === 'compare' ? (i: number) => `${i + 1}. ` : (i: number) => `(${i + 1}) `;
      (problem.statements ?? []).forEach((text, i) => {
        const block = element('fieldset', 'statement');
        const legend = element('legend', '', numbered(i) + text);
        block.append(legend);
        (problem!.choices ?? []).forEach((c, j) => block.append(choice('radio', `statement-${i}`, j, c)));
        const mark = element('span', 'mark');
        const reason = element('p', 'reason');
        reason.hidden = true;
        block.append(mark, reason);
        marks.push(mark);
        reasons.push(reason);
        work.append(block);
      });
    }
    (inputs[0] ?? selects[0])?.focus();
  }

  function check(): void {
    if (!problem) return;
    const chosen = (name: string): string =>
      (work.querySelector(`input[name="${name}"]:checked`) as HTMLInputElement | null)?.value ?? '';
    const statements = (problem.statements ?? []).map((_, i) => chosen(`statement-${i}`));
    const answers = problem.kind === 'read' ? statements
      : problem.kind === 'match' ? selects.map((s) => s.value)
      : problem.kind === 'compare'
        ? [chosen('better'), Array.from(work.querySelectorAll<HTMLInputElement>('input[name="feature"]:checked'))
          .map((b) => b.value).join(','), ...statements]
        : inputs.map((i) => i.value.replace(/\n/g, ' '));
    const a = core.practiceCheck(problem.number, level.value, answers, kinds());
    if (a.code !== 0) {
      fail(a.err);
      return;
    }
    const c = JSON.parse(a.out) as Checked;
    c.marks.forEach((m, i) => {
      if (!marks[i]) return;
      marks[i].textContent = m;
      marks[i].className = `mark ${m === '○' ? 'right' : m === '×' ? 'wrong' : 'missing'}`;
    });
    feedback.textContent = c.feedback ?? '';
    if (c.reasons) {
      c.reasons.forEach((r, i) => { if (reasons[i]) { reasons[i].textContent = r; reasons[i].hidden = false; } });
    }
    const key = `${problem.number} ${level.value} ${kinds().join(',')}`;
    if (!checked.has(key)) {
      checked.add(key);
      if (c.allRight) ++right;
    }
    score.textContent = `答え合わせ ${checked.size} 問　全部正解 ${right} 問`;
  }

  level.addEventListener('change', show);
  for (const box of kindBoxes) {
    box.addEventListener('change', () => {
      if (kinds().length === 0) box.checked = true;
      show();
    });
  }
  number.addEventListener('change', show);
  byId<HTMLButtonElement>('practice-next').addEventListener('click', () => {
    const n = Number(number.value);
    number.value = String(n >= 999999 ? 1 : n + 1);
    show();
  });
  byId<HTMLButtonElement>('practice-check').addEventListener('click', check);
  work.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' && e.target instanceof HTMLInputElement && e.target.type !== 'radio') check();
  });
  return () => {
    panel.hidden = false;
    if (!problem) show();
    panel.scrollIntoView({ block: 'start' });
  };
}

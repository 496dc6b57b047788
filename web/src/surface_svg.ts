// Draws a Surface's JSON (the core's surfaceJson) as SVG, as the desktop's painter does: the
// printed texts first, each at its top-left corner, and the placed texts (`sketchTexts`); then
// the named figures from the bottom of the stacking order up (the JSON lists the top first); then
// the added figures (`sketchFigures`), and the knockout texts on white boxes measured from their
// drawn text. Lengths are twips (15 to a CSS
// pixel at 100 %), y downwards; the viewBox keeps twips, so the SVG scales as a whole.
// Every text from a file reaches the page as a text node, never as markup.

const svgNs = 'http://www.w3.org/2000/svg';
const twipsPerPixel = 15;
const twipsPerPoint = 20;

export interface SurfaceText { x: number; y: number; text: string; points?: number; whole?: string }
export interface SurfaceFigure {
  name: string; index?: number; kind: 'line' | 'rect' | 'plus' | 'circle';
  x1?: number; y1?: number; x2?: number; y2?: number; style?: string;
  left?: number; top?: number; width?: number; height?: number; fill?: string;
  x?: number; y?: number; size?: number; visible?: boolean;
}
export interface SketchText { x: number; y: number; points: number; anchor: string; text: string; knockout?: boolean }
export interface SurfaceJson {
  surface: string; scaleWidth: number; scaleHeight: number; fontSize: number;
  texts: SurfaceText[]; figures: SurfaceFigure[];
  sketchTexts?: SketchText[]; sketchFigures?: SurfaceFigure[];
}

function el<K extends keyof SVGElementTagNameMap>(name: K, attrs: Record<string, string | number>): SVGElementTagNameMap[K] {
  const e = document.createElementNS(svgNs, name);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, String(v));
  return e;
}

// A font size in points as whole pixels, as the desktop sets it, in twips.
function fontTwips(points: number): number {
  return Math.round((points * twipsPerPoint) / twipsPerPixel) * twipsPerPixel;
}

// A line's width in twips: one or two whole pixels.
function lineWidth(style?: string): number {
  return (style === 'thick' ? 2 : 1) * twipsPerPixel;
}

function figureClass(f: SurfaceFigure): string {
  return `figure ${f.kind} role-${f.name}` + (f.style ? ` ${f.style}` : '');
}

function drawFigure(g: SVGGElement, f: SurfaceFigure): void {
  const cls = figureClass(f);
  if (f.kind === 'line') {
    const line = el('line', { x1: f.x1!, y1: f.y1!, x2: f.x2!, y2: f.y2!, class: cls, 'stroke-width': lineWidth(f.style) });
    if (f.style === 'dotted') line.setAttribute('stroke-dasharray', `${twipsPerPixel} ${twipsPerPixel}`);
    g.append(line);
  } else if (f.kind === 'rect') {
    // The border lies inside the figure's extent.
    const w = Math.abs(f.width!), h = Math.abs(f.height!);
    const left = Math.min(f.left!, f.left! + f.width!), top = Math.min(f.top!, f.top! + f.height!);
    const half = twipsPerPixel / 2;
    if (w <= 2 * half || h <= 2 * half) {
      g.append(el('rect', { x: left, y: top, width: Math.max(w, twipsPerPixel), height: Math.max(h, twipsPerPixel), class: cls + ' solid-box' }));
    } else {
      g.append(el('rect', { x: left + half, y: top + half, width: w - 2 * half, height: h - 2 * half, class: cls + (f.fill === 'shaded' ? ' shaded' : ''), 'stroke-width': twipsPerPixel }));
    }
  } else {
    const s = f.size ?? 90;
    if (f.kind === 'circle') {
      g.append(el('circle', { cx: f.x!, cy: f.y!, r: s / 2, class: cls, 'stroke-width': twipsPerPixel }));
    } else {
      const p = el('path', { d: `M${f.x! - s / 2} ${f.y!}h${s}M${f.x!} ${f.y! - s / 2}v${s}`, class: cls, 'stroke-width': twipsPerPixel });
      g.append(p);
    }
  }
}

function drawText(parent: SVGElement, x: number, y: number, points: number, text: string, anchor = 'topLeft'): SVGTextElement {
  const size = fontTwips(points);
  const t = el('text', { x, y, 'font-size': size, class: 'text' });
  if (anchor.endsWith('Centre')) t.setAttribute('text-anchor', 'middle');
  else if (anchor.endsWith('Right')) t.setAttribute('text-anchor', 'end');
  if (anchor.startsWith('top')) t.setAttribute('dominant-baseline', 'text-before-edge');
  else if (anchor.startsWith('middle')) t.setAttribute('dominant-baseline', 'central');
  else t.setAttribute('dominant-baseline', 'text-after-edge');
  t.textContent = text;
  parent.append(t);
  return t;
}

// The SVG of one surface; `label` is its accessible name.
export function surfaceSvg(s: SurfaceJson, label: string): SVGSVGElement {
  const svg = el('svg', {
    viewBox: `0 0 ${s.scaleWidth} ${s.scaleHeight}`,
    width: Math.ceil(s.scaleWidth / twipsPerPixel), height: Math.ceil(s.scaleHeight / twipsPerPixel),
    role: 'img', 'aria-label': label, class: `surface surface-${s.surface}`,
  });
  svg.append(el('rect', { x: 0, y: 0, width: s.scaleWidth, height: s.scaleHeight, class: 'background' }));
  const texts = el('g', { class: 'texts' });
  for (const t of s.texts) if (t.text !== '') drawText(texts, t.x, t.y, t.points ?? s.fontSize, t.text);
  svg.append(texts);
  const sketchUnder = el('g', { class: 'sketch-texts' });
  for (const t of s.sketchTexts ?? []) if (!t.knockout) drawText(sketchUnder, t.x, t.y, t.points, t.text, t.anchor);
  svg.append(sketchUnder);
  const figures = el('g', { class: 'figures' });
  for (let i = s.figures.length - 1; i >= 0; --i) if (s.figures[i].visible) drawFigure(figures, s.figures[i]);
  for (const f of s.sketchFigures ?? []) drawFigure(figures, f);
  svg.append(figures);
  const knockouts = el('g', { class: 'knockouts' });
  svg.append(knockouts);
  const pending = (s.sketchTexts ?? []).filter((t) => t.knockout);
  for (const t of pending) {
    const box = el('rect', { class: 'knockout' });
    knockouts.append(box);
    const text = drawText(knockouts, t.x, t.y, t.points, t.text, t.anchor);
    box.dataset.for = t.text;
    // Measured once the SVG is in the document (getBBox needs layout).
    requestAnimationFrame(() => {
      try {
        const b = text.getBBox();
        box.setAttribute('x', String(b.x - twipsPerPixel)); box.setAttribute('y', String(b.y));
        box.setAttribute('width', String(b.width + 2 * twipsPerPixel)); box.setAttribute('height', String(b.height));
      } catch { /* not drawn (hidden): no box needed */ }
    });
  }
  return svg;
}

export interface PlacedSurfaceJson {
  left: number; top: number; scale: number; bandTop: number; bandHeight: number;
  frame: 'bare' | 'bordered'; surface: SurfaceJson;
}
export interface HandoutJson { width: number; height: number; pages: { items: PlacedSurfaceJson[] }[] }

// The one-pixel frame round a bordered picture of a handout, surface twips on each side.
const frameTwips = 15;

// A handout's pages, each an A4 SVG in page twips: every placed surface is its own SVG at its
// corner and scale, showing its band (a long explanation runs on down the columns), framed where
// the window frames it.
export function handoutSvgs(h: HandoutJson): SVGSVGElement[] {
  return h.pages.map((page, i) => {
    const svg = el('svg', {
      viewBox: `0 0 ${h.width} ${h.height}`, role: 'img', 'aria-label': `${i + 1} ページ`, class: 'handout-page',
    });
    svg.append(el('rect', { x: 0, y: 0, width: h.width, height: h.height, class: 'background' }));
    for (const p of page.items) {
      const placed = surfaceSvg(p.surface, p.surface.surface);
      const w = p.surface.scaleWidth;
      const f = p.frame === 'bordered' ? frameTwips : 0;
      placed.setAttribute('x', String(p.left));
      placed.setAttribute('y', String(p.top));
      placed.setAttribute('width', String((w + 2 * f) * p.scale));
      placed.setAttribute('height', String((p.bandHeight + 2 * f) * p.scale));
      placed.setAttribute('viewBox', `${-f} ${p.bandTop - f} ${w + 2 * f} ${p.bandHeight + 2 * f}`);
      placed.removeAttribute('role');
      if (f > 0) {
        placed.append(el('rect', {
          x: -f / 2, y: p.bandTop - f / 2, width: w + f, height: p.bandHeight + f, class: 'frame', 'stroke-width': f,
        }));
      }
      svg.append(placed);
    }
    return svg;
  });
}

// How many figures the SVG draws (the page's test counts them against the JSON's visible ones).
export function drawnFigures(svg: SVGSVGElement): number {
  return svg.querySelectorAll('.figures > .figure').length;
}

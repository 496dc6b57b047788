// Saving a drawn surface as a file on the device: SVG (the drawing itself, with the page's
// drawing rules written into it so that it looks the same opened anywhere) or PNG (the same SVG
// drawn at twice its size on a canvas, sharp on a projector and in a word processor). Nothing
// leaves the device: the file is handed to the browser's own download.

const svgNs = 'http://www.w3.org/2000/svg';

// The rules of style.css that draw a surface, copied into the saved file.
function drawingRules(): string {
  const rules: string[] = [];
  for (const sheet of Array.from(document.styleSheets)) {
    let list: CSSRuleList;
    try { list = sheet.cssRules; } catch { continue; }
    for (const r of Array.from(list)) {
      if (r instanceof CSSStyleRule && r.selectorText.startsWith('svg')) rules.push(r.cssText);
    }
  }
  return rules.join('\n');
}

// The SVG's text as a file of its own: its size in pixels, the drawing rules inside.
export function svgText(svg: SVGSVGElement): string {
  const copy = svg.cloneNode(true) as SVGSVGElement;
  copy.setAttribute('xmlns', svgNs);
  const style = document.createElementNS(svgNs, 'style');
  style.textContent = drawingRules();
  copy.insertBefore(style, copy.firstChild);
  return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(copy) + '\n';
}

function download(blob: Blob, name: string): void {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

export function saveSvg(svg: SVGSVGElement, name: string): void {
  download(new Blob([svgText(svg)], { type: 'image/svg+xml' }), `${name}.svg`);
}

// The PNG of the SVG at `scale` times its pixel size, on white.
export async function pngBlob(svg: SVGSVGElement, scale = 2): Promise<Blob> {
  const width = Number(svg.getAttribute('width')), height = Number(svg.getAttribute('height'));
  const image = new Image();
  const url = URL.createObjectURL(new Blob([svgText(svg)], { type: 'image/svg+xml' }));
  try {
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = width * scale;
    canvas.height = height * scale;
    const g = canvas.getContext('2d');
    if (!g) throw new Error('no canvas');
    g.fillStyle = '#fff';
    g.fillRect(0, 0, canvas.width, canvas.height);
    g.drawImage(image, 0, 0, canvas.width, canvas.height);
    return await new Promise<Blob>((resolve, reject) =>
      canvas.toBlob((b) => (b ? resolve(b) : reject(new Error('no PNG'))), 'image/png'));
  } finally {
    URL.revokeObjectURL(url);
  }
}

export async function savePng(svg: SVGSVGElement, name: string): Promise<void> {
  download(await pngBlob(svg), `${name}.png`);
}

#!/usr/bin/env node
// Draws the card pictures that Noto Emoji lacks (colours, numbers, shapes, furniture, a few bathroom things) into
// resources/words/pictures/NAME.svg. Flat and rounded like Noto: each shape has a base tone, a shade drawn a little
// below it, and a highlight; no outlines. Run: node tools/words/draw.mjs
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const outDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../resources/words/pictures');
const SIZE = 256;
const SHADE_DROP = { x: 4, y: 7 }; // how far the shade shows below and right of a shape

const svg = (body) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="${SIZE}" height="${SIZE}" viewBox="0 0 ${SIZE} ${SIZE}">\n${body}\n</svg>\n`;
const f = (n) => Math.round(n * 10) / 10;

const rect = (x, y, w, h, r) => `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${r}" fill="FILL"/>`;
// Rounded polygon: the fill is stroked in its own colour so corners come out round.
function polygon(points, round = 18) {
  const d = points.map(([x, y], i) => `${i ? 'L' : 'M'}${f(x)} ${f(y)}`).join(' ') + ' Z';
  return `<path d="${d}" fill="FILL" stroke="FILL" stroke-width="${round}" stroke-linejoin="round"/>`;
}
function tonedPolygon(points, tone, highlight, round) {
  const p = polygon(points, round);
  const shade = `<g transform="translate(${SHADE_DROP.x} ${SHADE_DROP.y})">${p.replace(/FILL/g, tone.shade)}</g>`;
  return `${shade}\n${p.replace(/FILL/g, tone.base)}${highlight ? `\n${highlight.replace(/LIGHT/g, tone.light)}` : ''}`;
}
// One shape in three tones: the shade copy peeks out below, the base covers it, a soft highlight sits top left.
const tonedAll = (shape, tone, highlight) => {
  const shade = `<g transform="translate(${SHADE_DROP.x} ${SHADE_DROP.y})">${shape.replace(/FILL/g, tone.shade)}</g>`;
  return `${shade}\n${shape.replace(/FILL/g, tone.base)}${highlight ? `\n${highlight.replace(/LIGHT/g, tone.light)}` : ''}`;
};
const gleam = (x, y, rx, ry, rot = -30) =>
  `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" transform="rotate(${rot} ${x} ${y})" fill="LIGHT" opacity="0.85"/>`;

const T = {
  red: { base: '#e53935', shade: '#b71c1c', light: '#ff8a80' },
  orange: { base: '#fb8c00', shade: '#d26a00', light: '#ffcc80' },
  yellow: { base: '#fdd835', shade: '#e0b000', light: '#fff59d' },
  green: { base: '#43a047', shade: '#2e7d32', light: '#a5d6a7' },
  blue: { base: '#1e88e5', shade: '#1460b0', light: '#90caf9' },
  purple: { base: '#8e24aa', shade: '#6a1b9a', light: '#ce93d8' },
  pink: { base: '#f48fb1', shade: '#d86a92', light: '#fde0ea' },
  brown: { base: '#8d5a3b', shade: '#6b3f26', light: '#c28e6a' },
  black: { base: '#3b3b3b', shade: '#1f1f1f', light: '#7a7a7a' },
  white: { base: '#fafafa', shade: '#cfd5dc', light: '#ffffff' },
  grey: { base: '#9e9e9e', shade: '#757575', light: '#d6d6d6' },
  gold: { base: '#f2b824', shade: '#c98a0c', light: '#fde9a0' },
  lime: { base: '#9ccc65', shade: '#6f9e3a', light: '#dcedc8' },
  coral: { base: '#ff7043', shade: '#d84315', light: '#ffccbc' },
  teal: { base: '#26a69a', shade: '#00796b', light: '#9de0d8' },
  wood: { base: '#c98a4b', shade: '#9c6230', light: '#e6b17a' },
  darkWood: { base: '#9c6230', shade: '#74441d', light: '#c98a4b' },
  cream: { base: '#fff3dc', shade: '#e3cfa8', light: '#ffffff' },
  sky: { base: '#7cc4f2', shade: '#4f9fd8', light: '#c8e8fb' },
};

const pictures = {};

// ---- colours: a paint splash --------------------------------------------------------------------------------

function blob(cx, cy, radii) {
  const pts = radii.map((r, i) => {
    const a = (i / radii.length) * Math.PI * 2;
    return [cx + Math.cos(a) * r, cy + Math.sin(a) * r];
  });
  // Closed Catmull-Rom curve through the points, as cubic Béziers.
  let d = `M${f(pts[0][0])} ${f(pts[0][1])}`;
  for (let i = 0; i < pts.length; i++) {
    const p0 = pts[(i - 1 + pts.length) % pts.length], p1 = pts[i], p2 = pts[(i + 1) % pts.length];
    const p3 = pts[(i + 2) % pts.length];
    const c1 = [p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6];
    const c2 = [p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6];
    d += ` C${f(c1[0])} ${f(c1[1])} ${f(c2[0])} ${f(c2[1])} ${f(p2[0])} ${f(p2[1])}`;
  }
  return d + ' Z';
}
const SPLASH = [88, 66, 96, 78, 70, 90, 62, 84, 92, 70, 80, 64, 94, 74, 86, 60];
const DROPS = [[36, 52, 13], [222, 70, 10], [214, 204, 15], [48, 208, 9], [128, 20, 8]];
for (const name of ['red', 'orange', 'yellow', 'green', 'blue', 'purple', 'pink', 'brown', 'black', 'white', 'grey']) {
  const tone = T[name];
  const parts = [tonedAll(`<path d="${blob(128, 130, SPLASH)}" fill="FILL"/>`, tone,
    `${gleam(96, 96, 26, 13)}\n<circle cx="132" cy="78" r="7" fill="LIGHT" opacity="0.85"/>`)];
  for (const [x, y, r] of DROPS) {
    parts.push(tonedAll(`<circle cx="${x}" cy="${y}" r="${r}" fill="FILL"/>`, tone,
      `<circle cx="${f(x - r / 3)}" cy="${f(y - r / 3)}" r="${f(r / 3)}" fill="LIGHT" opacity="0.85"/>`));
  }
  pictures[`colour-${name}`] = svg(parts.join('\n'));
}

// "Colourful": the same splash in bands of the rainbow, each band with its own shade.
{
  const bands = ['red', 'orange', 'yellow', 'green', 'blue', 'purple'];
  const top = 36, h = 190 / bands.length;
  const clip = `<clipPath id="splash"><path d="${blob(128, 130, SPLASH)}"/></clipPath>`;
  const fill = (key, dx, dy) => `<g transform="translate(${dx} ${dy})"><g clip-path="url(#splash)">` +
    bands.map((b, i) => `<rect x="20" y="${f(top + i * h)}" width="220" height="${f(h + 1)}" fill="${T[b][key]}"/>`).join('') + '</g></g>';
  const drops = DROPS.map(([x, y, r], i) => tonedAll(`<circle cx="${x}" cy="${y}" r="${r}" fill="FILL"/>`, T[bands[i % bands.length]],
    `<circle cx="${f(x - r / 3)}" cy="${f(y - r / 3)}" r="${f(r / 3)}" fill="LIGHT" opacity="0.85"/>`));
  pictures['colour-colourful'] = svg([`<defs>${clip}</defs>`, fill('shade', SHADE_DROP.x, SHADE_DROP.y), fill('base', 0, 0),
    `<g opacity="0.85">${gleam(96, 96, 26, 13).replace('LIGHT', '#ffffff')}</g>`, ...drops].join('\n'));
}

// ---- numbers: a big numeral over that many dots ----------------------------------------------------------

// Centre lines of the digits in a 100 x 160 box, drawn as thick round strokes.
const DIGITS = {
  0: 'M50 18 C18 18 12 56 12 80 C12 104 18 142 50 142 C82 142 88 104 88 80 C88 56 82 18 50 18 Z',
  1: 'M28 46 L58 18 L58 142',
  2: 'M16 50 C16 10 86 6 86 50 C86 84 40 108 16 142 L88 142',
  3: 'M18 32 C30 10 84 8 84 44 C84 70 60 78 46 78 C64 78 88 88 88 112 C88 150 28 156 14 128',
  4: 'M66 142 L66 18 L12 104 L92 104',
  5: 'M84 18 L30 18 L24 72 C40 62 88 58 88 104 C88 150 30 154 14 126',
  6: 'M80 24 C52 12 16 34 16 96 C16 128 34 144 52 144 C74 144 88 128 88 104 C88 80 72 66 52 66 C32 66 18 80 16 96',
  7: 'M12 18 L88 18 C68 56 52 96 44 142',
  8: 'M50 78 C26 78 20 62 20 48 C20 28 34 16 50 16 C66 16 80 28 80 48 C80 62 74 78 50 78 C24 78 14 94 14 110 C14 132 30 144 50 144 C70 144 86 132 86 110 C86 94 76 78 50 78 Z',
  9: 'M20 136 C48 148 84 126 84 64 C84 32 66 16 48 16 C28 16 12 30 12 54 C12 78 28 92 48 92 C66 92 80 82 84 64',
};
const NUMBER_TONES = ['red', 'orange', 'green', 'blue', 'purple', 'teal', 'pink', 'gold', 'brown', 'sky'];
const DOT_TONE = { base: '#ffb300', shade: '#e08a00', light: '#ffe082' };

function numeral(n, tone) {
  const digits = String(n).split('');
  const stroke = digits.length === 1 ? 26 : 24;
  const scale = digits.length === 1 ? 0.92 : 0.8;
  const w = 100 * scale, gap = 10;
  const total = digits.length * w + (digits.length - 1) * gap;
  const x0 = (SIZE - total) / 2, y0 = 14;
  const strokes = (colour, dx, dy) => digits.map((d, i) =>
    `<path d="${DIGITS[d]}" transform="translate(${f(x0 + i * (w + gap) + dx)} ${f(y0 + dy)}) scale(${scale})" fill="none" stroke="${colour}" stroke-width="${f(stroke / scale)}" stroke-linecap="round" stroke-linejoin="round"/>`).join('\n');
  const light = digits.map((d, i) =>
    `<path d="${DIGITS[d]}" transform="translate(${f(x0 + i * (w + gap) - 2)} ${f(y0 - 3)}) scale(${scale})" fill="none" stroke="${tone.light}" stroke-width="${f(5 / scale)}" stroke-linecap="round" stroke-linejoin="round" opacity="0.55"/>`).join('\n');
  return [strokes(tone.shade, 3, 5), strokes(tone.base, 0, 0), light].join('\n');
}

function dots(n) {
  // Up to ten a row, the second row under the first, so 11 to 20 read as "ten and some more".
  const rows = n <= 5 ? [n] : n <= 10 ? [5, n - 5] : [10, n - 10];
  const r = n <= 5 ? 16 : n <= 10 ? 12 : 9;
  const step = n <= 5 ? 42 : n <= 10 ? 34 : 23;
  const top = rows.length === 1 ? 214 : 196;
  const out = [];
  rows.forEach((count, row) => {
    const y = top + row * (r * 2 + 8);
    const x0 = SIZE / 2 - ((Math.max(...rows) - 1) * step) / 2;
    for (let i = 0; i < count; i++) {
      const x = x0 + i * step;
      out.push(tonedAll(`<circle cx="${f(x)}" cy="${f(y)}" r="${r}" fill="FILL"/>`, { ...DOT_TONE, shade: DOT_TONE.shade },
        `<circle cx="${f(x - r / 3)}" cy="${f(y - r / 3)}" r="${f(r / 3)}" fill="LIGHT" opacity="0.9"/>`)
        .replace(`translate(${SHADE_DROP.x} ${SHADE_DROP.y})`, 'translate(1.5 2.5)'));
    }
  });
  return out.join('\n');
}

for (let n = 1; n <= 20; n++) {
  const tone = T[NUMBER_TONES[(n - 1) % NUMBER_TONES.length]];
  pictures[`number-${n}`] = svg(`<g transform="translate(0 -4) scale(1 1)">${numeral(n, tone)}</g>\n${dots(n)}`);
}

// ---- shapes ----------------------------------------------------------------------------------------------------

const regular = (sides, r, cx = 128, cy = 132, turn = -Math.PI / 2) =>
  Array.from({ length: sides }, (_, i) => [cx + r * Math.cos(turn + (i * 2 * Math.PI) / sides), cy + r * Math.sin(turn + (i * 2 * Math.PI) / sides)]);
const starPoints = Array.from({ length: 10 }, (_, i) => {
  const a = -Math.PI / 2 + (i * Math.PI) / 5, r = i % 2 ? 44 : 100;
  return [128 + r * Math.cos(a), 136 + r * Math.sin(a)];
});
const shapeGleam = gleam(92, 92, 20, 10);
pictures['shape-circle'] = svg(tonedAll('<circle cx="128" cy="128" r="96" fill="FILL"/>', T.red, shapeGleam));
pictures['shape-square'] = svg(tonedAll(rect(36, 36, 184, 184, 20), T.blue, gleam(78, 74, 20, 10)));
pictures['shape-triangle'] = svg(tonedPolygon([[128, 34], [226, 210], [30, 210]], T.green, gleam(104, 118, 16, 8, -60), 24));
pictures['shape-rectangle'] = svg(tonedAll(rect(18, 66, 220, 124, 18), T.orange, gleam(60, 96, 20, 9, -20)));
pictures['shape-oval'] = svg(tonedAll('<ellipse cx="128" cy="128" rx="108" ry="70" fill="FILL"/>', T.purple, gleam(76, 98, 24, 10, -20)));
pictures['shape-star'] = svg(tonedPolygon(starPoints, T.gold, gleam(100, 108, 12, 6, -40), 16));
pictures['shape-heart'] = svg(tonedAll('<path d="M128 222 C96 196 24 154 24 96 C24 58 52 34 82 34 C104 34 120 48 128 66 C136 48 152 34 174 34 C204 34 232 58 232 96 C232 154 160 196 128 222 Z" fill="FILL"/>', T.pink, gleam(70, 82, 20, 11, -40)));
pictures['shape-diamond'] = svg(tonedPolygon([[128, 22], [214, 128], [128, 234], [42, 128]], T.teal, gleam(100, 92, 14, 7, -50), 20));
pictures['shape-pentagon'] = svg(tonedPolygon(regular(5, 100, 128, 136), T.sky, gleam(88, 92, 18, 8, -35), 20));
pictures['shape-hexagon'] = svg(tonedPolygon(regular(6, 100, 128, 128, 0), T.yellow, gleam(84, 76, 18, 8, -30), 20));
pictures['shape-octagon'] = svg(tonedPolygon(regular(8, 100, 128, 128, Math.PI / 8), T.coral, gleam(84, 70, 18, 8, -30), 18));
pictures['shape-semicircle'] = svg(tonedAll('<path d="M20 172 A108 108 0 0 1 236 172 Z" fill="FILL" stroke="FILL" stroke-width="12" stroke-linejoin="round"/>', T.lime, gleam(78, 112, 20, 9, -35)));

// ---- furniture -------------------------------------------------------------------------------------------------

const knob = (x, y, r = 6) => `<circle cx="${x}" cy="${y}" r="${r}" fill="#f2c14e"/><circle cx="${x - 2}" cy="${y - 2}" r="${r / 3}" fill="#fff3c4"/>`;
const part = (shape, tone, hl = '') => tonedAll(shape, tone, hl);

pictures.table = svg([
  part(rect(50, 112, 20, 104, 8), T.darkWood), part(rect(186, 112, 20, 104, 8), T.darkWood),
  part(rect(56, 112, 144, 22, 6), T.darkWood),
  part(rect(22, 88, 212, 30, 12), T.wood, '<rect x="36" y="94" width="120" height="6" rx="3" fill="LIGHT"/>'),
].join('\n'));

pictures.sofa = svg([
  part(rect(40, 206, 16, 22, 5), T.darkWood), part(rect(200, 206, 16, 22, 5), T.darkWood),
  part(rect(42, 62, 172, 106, 34), T.blue, '<rect x="62" y="72" width="70" height="8" rx="4" fill="LIGHT" opacity="0.7"/>'),
  part(rect(52, 146, 76, 44, 16), T.sky), part(rect(128, 146, 76, 44, 16), T.sky),
  part(rect(28, 172, 200, 40, 16), T.blue),
  part(rect(14, 112, 50, 100, 24), T.blue, '<rect x="24" y="122" width="10" height="40" rx="5" fill="LIGHT" opacity="0.7"/>'),
  part(rect(192, 112, 50, 100, 24), T.blue),
].join('\n'));

pictures.desk = svg([
  part(rect(198, 104, 20, 112, 8), T.darkWood),
  part(rect(36, 104, 90, 112, 10), T.wood),
  part(rect(46, 116, 70, 40, 8), T.darkWood), knob(81, 136),
  part(rect(46, 164, 70, 40, 8), T.darkWood), knob(81, 184),
  part(rect(18, 78, 220, 30, 12), T.wood, '<rect x="32" y="84" width="120" height="6" rx="3" fill="LIGHT"/>'),
].join('\n'));

pictures.wardrobe = svg([
  part(rect(66, 218, 18, 18, 4), T.darkWood), part(rect(172, 218, 18, 18, 4), T.darkWood),
  part(rect(52, 20, 152, 204, 16), T.wood, '<rect x="62" y="30" width="8" height="80" rx="4" fill="LIGHT"/>'),
  part(rect(64, 36, 60, 172, 10), T.wood), part(rect(132, 36, 60, 172, 10), T.wood),
  `<rect x="125" y="36" width="6" height="172" rx="3" fill="${T.wood.shade}"/>`,
  knob(114, 122), knob(142, 122),
].join('\n'));

const BOOK_TONES = [T.red, T.blue, T.green, T.gold, T.purple, T.orange, T.teal];
function shelfBooks(y, heights, x0) {
  let x = x0;
  return heights.map(([w, h], i) => {
    const b = part(rect(x, y - h, w, h, 4), BOOK_TONES[(i + x0) % BOOK_TONES.length],
      `<rect x="${x + 3}" y="${y - h + 8}" width="${w - 6}" height="5" rx="2" fill="LIGHT" opacity="0.8"/>`);
    x += w + 4;
    return b;
  }).join('\n');
}
pictures.bookshelf = svg([
  part(rect(40, 16, 176, 224, 14), T.wood),
  `<rect x="54" y="30" width="148" height="196" rx="6" fill="${T.darkWood.shade}"/>`,
  ...[90, 154, 218].map((y) => part(rect(50, y, 156, 12, 4), T.wood)),
  shelfBooks(90, [[18, 54], [22, 48], [16, 58], [20, 44], [24, 52], [18, 40]], 58),
  shelfBooks(154, [[24, 50], [16, 56], [20, 46], [22, 54], [18, 42]], 61),
  shelfBooks(218, [[20, 52], [22, 44], [18, 58], [24, 50], [16, 46], [20, 40]], 57),
].join('\n'));

pictures.lamp = svg([
  part('<ellipse cx="128" cy="222" rx="58" ry="16" fill="FILL"/>', T.darkWood),
  part(rect(120, 112, 16, 108, 8), T.grey),
  part('<path d="M84 30 L172 30 L210 124 L46 124 Z" fill="FILL" stroke="FILL" stroke-width="16" stroke-linejoin="round"/>', T.gold,
    '<path d="M92 44 L108 44 L84 110 L68 110 Z" fill="LIGHT" opacity="0.8"/>'),
].join('\n'));

pictures.stool = svg([
  part('<path d="M84 110 L52 226" stroke="FILL" stroke-width="18" stroke-linecap="round"/>', T.darkWood),
  part('<path d="M172 110 L204 226" stroke="FILL" stroke-width="18" stroke-linecap="round"/>', T.darkWood),
  part('<path d="M128 112 L128 222" stroke="FILL" stroke-width="18" stroke-linecap="round"/>', T.darkWood),
  part('<path d="M70 176 L186 176" stroke="FILL" stroke-width="12" stroke-linecap="round"/>', T.darkWood),
  part('<ellipse cx="128" cy="104" rx="84" ry="26" fill="FILL"/>', T.wood, '<ellipse cx="104" cy="96" rx="36" ry="8" fill="LIGHT"/>'),
].join('\n'));

const bars = (x0, x1, y0, y1, count, tone) => Array.from({ length: count }, (_, i) => {
  const x = x0 + ((x1 - x0) * (i + 1)) / (count + 1);
  return part(rect(f(x - 5), y0, 10, y1 - y0, 5), tone);
}).join('\n');
pictures.cot = svg([
  part(rect(30, 40, 22, 196, 10), T.wood), part(rect(204, 40, 22, 196, 10), T.wood),
  part(rect(46, 150, 164, 30, 10), T.sky, '<rect x="60" y="154" width="80" height="6" rx="3" fill="LIGHT"/>'),
  bars(46, 210, 86, 206, 7, T.cream),
  part(rect(40, 76, 176, 16, 8), T.wood), part(rect(40, 200, 176, 16, 8), T.wood),
  '<circle cx="41" cy="40" r="13" fill="#f48fb1"/><circle cx="215" cy="40" r="13" fill="#f48fb1"/>',
].join('\n'));

function bunk(y) {
  return [
    part(rect(36, y + 34, 184, 22, 8), T.blue, `<rect x="44" y="${y + 38}" width="90" height="5" rx="2" fill="LIGHT"/>`),
    part(rect(42, y + 14, 46, 24, 10), T.white),
    part(rect(30, y + 54, 196, 16, 6), T.wood),
  ].join('\n');
}
pictures['bunk-bed'] = svg([
  part(rect(24, 16, 18, 222, 8), T.wood), part(rect(214, 16, 18, 222, 8), T.wood),
  bunk(34), bunk(142),
  part(rect(176, 70, 10, 166, 5), T.darkWood), part(rect(214, 70, 10, 166, 5), T.darkWood),
  ...[104, 140, 176, 212].map((y) => part(rect(176, y, 48, 8, 4), T.darkWood)),
].join('\n'));

pictures['rocking-chair'] = svg([
  part('<path d="M32 212 Q128 252 224 200" fill="none" stroke="FILL" stroke-width="16" stroke-linecap="round"/>', T.darkWood),
  part('<path d="M76 226 L86 150 M176 220 L170 150" stroke="FILL" stroke-width="14" stroke-linecap="round"/>', T.darkWood),
  part('<path d="M84 44 L100 146" stroke="FILL" stroke-width="16" stroke-linecap="round"/>', T.wood),
  part('<path d="M104 46 L118 140 M124 48 L136 140" stroke="FILL" stroke-width="10" stroke-linecap="round"/>', T.wood),
  part('<path d="M78 36 Q112 20 146 40" fill="none" stroke="FILL" stroke-width="16" stroke-linecap="round"/>', T.wood),
  part('<path d="M142 42 L152 142" stroke="FILL" stroke-width="14" stroke-linecap="round"/>', T.wood),
  part(rect(80, 138, 112, 22, 10), T.wood, '<rect x="92" y="142" width="60" height="5" rx="2" fill="LIGHT"/>'),
  part('<path d="M150 100 L196 104" stroke="FILL" stroke-width="12" stroke-linecap="round"/>', T.wood),
  part('<path d="M190 106 L184 148" stroke="FILL" stroke-width="12" stroke-linecap="round"/>', T.wood),
].join('\n'));

// ---- bathroom ----------------------------------------------------------------------------------------------

pictures.toothpaste = svg(`<g transform="rotate(-30 128 128)">\n${[
  part('<path d="M58 92 L180 92 Q196 92 204 104 L218 128 L204 152 Q196 164 180 164 L58 164 Q50 164 50 156 L50 100 Q50 92 58 92 Z" fill="FILL"/>', T.white,
    '<rect x="62" y="100" width="110" height="8" rx="4" fill="LIGHT"/>'),
  part(rect(86, 110, 72, 36, 10), T.blue, '<rect x="96" y="116" width="40" height="6" rx="3" fill="LIGHT"/>'),
  part(rect(34, 90, 20, 76, 4), T.teal),
  part(rect(214, 112, 30, 32, 8), T.blue),
].join('\n')}\n</g>`);

pictures.towel = svg([
  part(rect(34, 150, 188, 70, 18), T.teal),
  part(rect(48, 96, 164, 66, 16), T.pink, '<rect x="60" y="104" width="90" height="7" rx="3" fill="LIGHT"/>'),
  `<rect x="48" y="144" width="164" height="10" fill="${T.white.base}"/>`,
  part(rect(62, 42, 140, 66, 16), T.gold, '<rect x="74" y="50" width="80" height="7" rx="3" fill="LIGHT"/>'),
  `<rect x="62" y="90" width="140" height="10" fill="${T.white.base}"/>`,
  `<rect x="34" y="200" width="188" height="10" fill="${T.white.base}"/>`,
].join('\n'));

fs.mkdirSync(outDir, { recursive: true });
for (const [name, text] of Object.entries(pictures)) fs.writeFileSync(path.join(outDir, `${name}.svg`), text);
console.log(`${Object.keys(pictures).length} pictures`);

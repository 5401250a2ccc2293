'use strict';
// Small generated pictures, so that avatars, default pictures and layout sketches the console
// asks for exist without shipping binary files: flat-colour PNGs.
const zlib = require('node:zlib');

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// A width x height RGB picture whose pixel colours come from `pixelAt(x, y)` as [r, g, b].
function rgbPng(width, height, pixelAt) {
  const rows = [];
  for (let y = 0; y < height; y++) {
    const row = Buffer.alloc(1 + width * 3);
    for (let x = 0; x < width; x++) {
      const [cr, cg, cb] = pixelAt(x, y);
      row[1 + x * 3] = cr; row[2 + x * 3] = cg; row[3 + x * 3] = cb;
    }
    rows.push(row);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; header[9] = 2; // 8-bit RGB
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(Buffer.concat(rows))),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// A size x size picture: a person's outline in `fg` on `bg`, both [r, g, b].
function discPng(size, bg, fg) {
  const r = size / 2;
  return rgbPng(size, size, (x, y) => {
    const inside = (x - r + 0.5) ** 2 + (y - r * 0.8) ** 2 < (r * 0.38) ** 2 ||
      ((x - r + 0.5) ** 2) / (r * 0.7) ** 2 + ((y - size) ** 2) / (r * 0.75) ** 2 < 1;
    return inside ? fg : bg;
  });
}

const BLUE = [0, 122, 255];
const WHITE = [255, 255, 255];
const PAGE = [236, 239, 244];
const LINE = [210, 214, 222];

function inBox(x, y, left, top, right, bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

// Sketches of the two ways a widget opens on a site: "top" a chat window, "bottom" a landing page.
function layoutPng(kind) {
  const w = 200;
  const h = 140;
  const card = (x, y) => inBox(x, y, 50, 8, 150, 132);
  if (kind === 'top') {
    return rgbPng(w, h, (x, y) => {
      if (!card(x, y)) return PAGE;
      if (y < 30) return BLUE;
      if (inBox(x, y, 58, 42, 118, 56) || inBox(x, y, 58, 84, 104, 98)) return LINE;
      if (inBox(x, y, 92, 62, 142, 76)) return BLUE;
      if (inBox(x, y, 58, 112, 142, 124)) return PAGE;
      return WHITE;
    });
  }
  return rgbPng(w, h, (x, y) => {
    if (!card(x, y)) return PAGE;
    if (y < 62) return (x - 100) ** 2 + (y - 34) ** 2 < 13 ** 2 ? WHITE : BLUE;
    if (inBox(x, y, 60, 72, 140, 84) || inBox(x, y, 60, 92, 140, 104) || inBox(x, y, 60, 112, 140, 124)) return LINE;
    return WHITE;
  });
}

function colourOf(name) {
  let h = 0;
  for (const ch of name) h = (h * 31 + ch.codePointAt(0)) >>> 0;
  const palette = [[0, 122, 255], [52, 199, 89], [255, 149, 0], [175, 82, 222], [255, 59, 48], [90, 200, 250]];
  return palette[h % palette.length];
}

function avatarPng(name) {
  return discPng(96, colourOf(name), [255, 255, 255]);
}

module.exports = { avatarPng, discPng, layoutPng, crc32 };

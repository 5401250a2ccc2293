'use strict';
// Requests outside the envelope: stored JSON files, the dollar price, the hooks upload,
// multipart uploads and everything served back from them (pictures, files, voices,
// downloads), the purchase page and the notification sounds.
const fs = require('node:fs');
const path = require('node:path');
const { ok, fail, jsonParam } = require('./ops/answer');
const { sendJson, sendBytes, sendEmpty, sendText, readJsonBody } = require('./respond');
const { readMultipart } = require('./uploads');
const { purchase } = require('./ops/billing');
const { layoutPng } = require('./media');
const { patternName } = require('./requests');

const JSON_LIMIT = 8 * 1024 * 1024;
const BUILT_IN_PICTURES = new Set(['none', 'defwi']);
const SAFE_NAME = /^[A-Za-z0-9][A-Za-z0-9._]{0,160}$/;

function sniffType(bytes) {
  if (bytes.length > 3 && bytes[0] === 0x89 && bytes[1] === 0x50) return 'image/png';
  if (bytes.length > 3 && bytes[0] === 0xff && bytes[1] === 0xd8) return 'image/jpeg';
  if (bytes.length > 3 && bytes.subarray(0, 3).toString('latin1') === 'GIF') return 'image/gif';
  if (bytes.length > 12 && bytes.subarray(8, 12).toString('latin1') === 'WEBP') return 'image/webp';
  return 'application/octet-stream';
}

function baseUrl(req) {
  return `http://${req.headers.host || '127.0.0.1'}`;
}

// --- stored JSON files ---------------------------------------------------------------------

function storedFile(kind) {
  return (req, res, ctx, match) => {
    const text = ctx.model.content[kind].get(match[1]);
    if (text === undefined) return sendEmpty(res);
    return sendBytes(res, 200, 'application/json', Buffer.from(text, 'utf8'));
  };
}

function dollarPrice(req, res, ctx) {
  sendJson(res, 200, ok(ctx.model.dollarPrice));
}

async function hooksUpload(req, res, ctx) {
  const body = await readJsonBody(req, JSON_LIMIT);
  if (!body || typeof body !== 'object' || Array.isArray(body)) return sendJson(res, 400, fail('Body must be a JSON object'));
  const { widget, json } = body;
  if (typeof body.browser !== 'string' || typeof widget !== 'string') return sendJson(res, 200, fail('Missing browser or widget'));
  if (!ctx.model.widget(widget)) return sendJson(res, 200, fail('Widget not found'));
  if (typeof json !== 'string' || jsonParam(json, 'array') === undefined) return sendJson(res, 200, fail('"json" must be a JSON list text'));
  ctx.model.content.hooks.set(widget, json);
  return sendJson(res, 200, ok(true));
}

// --- uploads -----------------------------------------------------------------------------

async function readUpload(req, res, needed, fileRequired) {
  const { fields, file } = await readMultipart(req);
  const missing = needed.find((k) => typeof fields[k] !== 'string');
  const problem = missing ? `Missing field ${missing}`
    : file && file.truncated ? 'File too large'
      : fileRequired && !file ? 'Missing file part' : undefined;
  if (problem) {
    sendJson(res, 200, fail(problem));
    return undefined;
  }
  return { fields, file };
}

function storedName(ctx, wanted, folder) {
  let name = SAFE_NAME.test(wanted || '') ? wanted : ctx.random.code(20);
  if (ctx.files.has(`${folder}/${name}`)) name = `${ctx.random.code(6)}${name}`;
  return name;
}

function chatUpload(folder) {
  return async (req, res, ctx) => {
    const upload = await readUpload(req, res, ['browser', 'name'], true);
    if (!upload) return undefined;
    const name = storedName(ctx, upload.fields.name, folder);
    ctx.files.put(`${folder}/${name}`, upload.file.bytes, sniffType(upload.file.bytes));
    return sendJson(res, 200, ok(`${baseUrl(req)}/${folder}/${name}`));
  };
}

function dropPicture(ctx, name) {
  if (name && !BUILT_IN_PICTURES.has(name)) ctx.files.remove(`pictures/op/${name}.png`);
}

// Operator photos, and widget pictures (sent with the "au" "itswidget").
async function profilePhoto(req, res, ctx) {
  const upload = await readUpload(req, res, ['browser', 'newp', 'lastp', 'au'], false);
  if (!upload) return undefined;
  const { newp, lastp, au } = upload.fields;
  const op = ctx.model.operator(au);
  if (!op && au !== 'itswidget') return sendJson(res, 200, fail('Operator not found'));
  if (!BUILT_IN_PICTURES.has(newp)) {
    if (!upload.file) return sendJson(res, 200, fail('Missing file part'));
    if (!SAFE_NAME.test(newp)) return sendJson(res, 200, fail('Invalid picture name'));
    ctx.files.put(`pictures/op/${newp}.png`, upload.file.bytes, sniffType(upload.file.bytes));
  }
  if (lastp !== newp) dropPicture(ctx, lastp);
  if (op) op.picture = newp;
  return sendJson(res, 200, ok(newp));
}

async function landingPhoto(req, res, ctx) {
  const upload = await readUpload(req, res, ['browser', 'newp', 'wiau'], true);
  if (!upload) return undefined;
  if (!ctx.model.widget(upload.fields.wiau)) return sendJson(res, 200, fail('Widget not found'));
  const name = `landing${upload.fields.wiau}${ctx.random.code(8)}`;
  ctx.files.put(`pictures/landing/${name}.png`, upload.file.bytes, sniffType(upload.file.bytes));
  return sendJson(res, 200, ok(`${baseUrl(req)}/pictures/landing/${name}.png`));
}

// --- serving stored bytes ------------------------------------------------------------------

function serveStored(prefix) {
  return (req, res, ctx, match) => {
    const file = ctx.files.get(`${prefix}/${match[1]}`);
    if (!file) return sendText(res, 404, 'not found');
    return sendBytes(res, 200, file.type, file.bytes, { 'cache-control': 'no-store' });
  };
}

function download(req, res, ctx, match, url) {
  const name = (url.searchParams.get('file') || '').split('/').pop();
  const found = ['files', 'voices', 'pictures/op', 'pictures/landing']
    .map((folder) => ctx.files.get(`${folder}/${name}`)).find(Boolean);
  if (!found) return sendText(res, 404, 'not found');
  return sendBytes(res, 200, found.type, found.bytes, { 'content-disposition': `attachment; filename="${name}"` });
}

// The console hands these to Qt Multimedia, which goes by the bytes, not the name, so they
// are real MP3s made by assets/make-sounds.sh, read once on first use. Only the files present
// there exist: any other number is a 404.
const SOUNDS_DIR = path.join(__dirname, '..', 'assets', 'fx');
let sounds;

function soundFiles() {
  if (!sounds) {
    sounds = new Map(fs.readdirSync(SOUNDS_DIR)
      .filter((name) => /^\d+\.mp3$/.test(name))
      .map((name) => [name, fs.readFileSync(path.join(SOUNDS_DIR, name))]));
  }
  return sounds;
}

function sound(req, res, ctx, match) {
  const bytes = soundFiles().get(`${match[1]}.mp3`);
  if (!bytes) return sendText(res, 404, 'not found');
  return sendBytes(res, 200, 'audio/mpeg', bytes);
}

function appImage(req, res, ctx, match) {
  sendBytes(res, 200, 'image/png', layoutPng(match[1]));
}

// --- the payment page: a stand-in for the service's gateway -------------------------------------

function escapeHtml(text) {
  return String(text).replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

function purchasePage(req, res, ctx, match, url) {
  const code = url.searchParams.get('id') || '';
  const invoice = ctx.model.invoices.find((i) => i.code === code);
  if (!invoice) return sendText(res, 404, '<!doctype html><meta charset="utf-8"><p>Invoice not found</p>', 'text/html; charset=utf-8');
  if (url.searchParams.get('confirm') === '1') purchase(ctx.model, code);
  const paid = invoice.data.status === 'purchased';
  const action = paid ? '<p>پرداخت شد / Paid</p>'
    : `<p><a href="?id=${encodeURIComponent(code)}&amp;confirm=1">پرداخت آزمایشی / Simulated payment</a></p>`;
  const html = `<!doctype html><html dir="rtl"><meta charset="utf-8"><title>Nuvaro</title>
<body style="font-family:sans-serif;max-width:420px;margin:40px auto">
<h2>صورتحساب ${escapeHtml(code)}</h2><p>مبلغ: ${escapeHtml(invoice.data.price)} تومان</p>${action}</body></html>`;
  return sendText(res, 200, html, 'text/html; charset=utf-8');
}

// Routes marked OPERATION are operations of the service that the console calls; the rest are the files it
// shows (pictures, sounds, downloads) and the payment stand-in.
const OPERATION = true;

const ROUTES = [
  ['GET', /^php\/flows\/jsons\/([^/]+)\.json$/, storedFile('flows'), OPERATION],
  ['GET', /^php\/qa\/jsons\/([^/]+)\.json$/, storedFile('qa'), OPERATION],
  ['GET', /^php\/bot\/dollar-price\.php$/, dollarPrice, OPERATION],
  ['POST', /^php\/hooks\/upload\.php$/, hooksUpload, OPERATION],
  ['POST', /^php\/chat\/upload-file\.php$/, chatUpload('files'), OPERATION],
  ['POST', /^php\/chat\/upload-voice-file\.php$/, chatUpload('voices'), OPERATION],
  ['POST', /^php\/op\/upload-profile-photo\.php$/, profilePhoto, OPERATION],
  ['POST', /^php\/wi\/upload-landing-photo\.php$/, landingPhoto, OPERATION],
  ['GET', /^pictures\/op\/([^/]+\.png)$/, serveStored('pictures/op')],
  ['GET', /^pictures\/landing\/([^/]+\.png)$/, serveStored('pictures/landing')],
  ['GET', /^files\/([^/]+)$/, serveStored('files')],
  ['GET', /^voices\/([^/]+)$/, serveStored('voices')],
  ['GET', /^php\/util\/downloader\.php$/, download],
  ['GET', /^php\/purchase\/purchase\.php$/, purchasePage],
  ['GET', /^php\/fx\/(\d+)\.mp3$/, sound],
  ['GET', /^online-app-images\/([a-z]+)\.png$/, appImage],
];

function findPlainRoute(method, path) {
  for (const [m, pattern, handler, operation] of ROUTES) {
    const match = pattern.exec(path);
    if (match && (m === method || (m === 'GET' && method === 'HEAD'))) {
      return { handler, match, name: patternName(pattern), operation: operation === OPERATION };
    }
  }
  return undefined;
}

const plainOperationPaths = () => ROUTES.filter((r) => r[3] === OPERATION).map((r) => patternName(r[1]));

module.exports = { findPlainRoute, plainOperationPaths, sniffType };

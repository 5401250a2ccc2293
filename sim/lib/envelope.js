'use strict';
// Reading the enciphered request envelope {"e","f","h","p"} that arrives at api/v1.php.

class EnvelopeError extends Error {}

const MEMBERS = ['e', 'f', 'h', 'p'];

function isPlainObject(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

// Splits "path?k=v&k=v". The console percent-encodes everything but letters, digits and
// ". - _ ~ @", so a "+" is a literal plus and never a space.
function parseQueryForm(f) {
  const mark = f.indexOf('?');
  const path = mark < 0 ? f : f.slice(0, mark);
  const query = mark < 0 ? '' : f.slice(mark + 1);
  const params = {};
  if (query.length === 0) return { path, params };
  for (const pair of query.split('&')) {
    if (pair.length === 0) continue;
    const eq = pair.indexOf('=');
    const rawKey = eq < 0 ? pair : pair.slice(0, eq);
    const rawValue = eq < 0 ? '' : pair.slice(eq + 1);
    params[decodePart(rawKey)] = decodePart(rawValue);
  }
  return { path, params };
}

function decodePart(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    throw new EnvelopeError('malformed percent-encoding in the query');
  }
}

function readEnvelope(body, cipher) {
  let plain;
  try {
    plain = cipher.decrypt(body);
  } catch (err) {
    throw new EnvelopeError(`body does not decipher (${err.message})`);
  }
  let envelope;
  try {
    envelope = JSON.parse(plain);
  } catch {
    throw new EnvelopeError('deciphered body is not JSON');
  }
  return checkEnvelope(envelope);
}

function checkEnvelope(envelope) {
  if (!isPlainObject(envelope)) throw new EnvelopeError('envelope is not an object');
  const keys = Object.keys(envelope);
  if (keys.length !== MEMBERS.length || !MEMBERS.every((k) => keys.includes(k))) {
    throw new EnvelopeError(`envelope members must be exactly e, f, h, p (got ${keys.join(', ')})`);
  }
  const { e, f, h, p } = envelope;
  if (!Number.isInteger(e)) throw new EnvelopeError('"e" must be an integer');
  if (typeof f !== 'string' || f.length === 0) throw new EnvelopeError('"f" must be a non-empty text');
  if (h === '1') {
    if (!isPlainObject(p)) throw new EnvelopeError('parameter form needs "p" to be an object');
    if (f.includes('?')) throw new EnvelopeError('parameter form must not carry a query in "f"');
    return { form: 'P', f, path: f, params: p, sentAt: e };
  }
  if (h === '0') {
    if (p !== '') throw new EnvelopeError('query form needs "p" to be the empty text');
    const { path, params } = parseQueryForm(f);
    return { form: 'Q', f, path, params, sentAt: e };
  }
  throw new EnvelopeError('"h" must be the text "0" or "1"');
}

// The counterpart used by tests and tools that talk to the simulator like the console does.
function encodeQueryValue(text) {
  return String(text).replace(/[^A-Za-z0-9.\-_~@]/gu, (ch) =>
    [...Buffer.from(ch, 'utf8')].map((b) => `%${b.toString(16).toUpperCase().padStart(2, '0')}`).join(''));
}

function buildEnvelope(cipher, f, params, now = Date.now()) {
  const envelope = params === undefined
    ? { e: now, f, h: '0', p: '' }
    : { e: now, f, h: '1', p: params };
  return cipher.encrypt(JSON.stringify(envelope));
}

function queryPath(path, pairs) {
  const query = Object.entries(pairs)
    .map(([k, v]) => `${encodeQueryValue(k)}=${encodeQueryValue(v)}`)
    .join('&');
  return query ? `${path}?${query}` : path;
}

module.exports = { EnvelopeError, readEnvelope, parseQueryForm, buildEnvelope, queryPath, encodeQueryValue };

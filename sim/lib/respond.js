'use strict';
// Small helpers for writing answers and reading bodies.

class BodyError extends Error {}

function sendJson(res, status, value) {
  // Kept for the request log: whether the service's answer was "Ok".
  res.answerStatus = value && typeof value === 'object' ? value.status_message : undefined;
  const body = Buffer.from(JSON.stringify(value), 'utf8');
  res.writeHead(status, { 'content-type': 'application/json', 'content-length': body.length });
  res.end(body);
}

function sendBytes(res, status, type, bytes, headers = {}) {
  res.writeHead(status, { 'content-type': type, 'content-length': bytes.length, ...headers });
  res.end(bytes);
}

// An absent stored file: 200 with nothing in it, which the console reads as "no list".
function sendEmpty(res) {
  res.writeHead(200, { 'content-length': 0 });
  res.end();
}

function sendText(res, status, text, type = 'text/plain; charset=utf-8') {
  sendBytes(res, status, type, Buffer.from(text, 'utf8'));
}

function readBody(req, limit) {
  return new Promise((resolve, reject) => {
    const parts = [];
    let size = 0;
    req.on('data', (d) => {
      size += d.length;
      if (size > limit) {
        reject(new BodyError('body too large'));
        req.destroy();
        return;
      }
      parts.push(d);
    });
    req.on('end', () => resolve(Buffer.concat(parts)));
    req.on('error', reject);
  });
}

async function readJsonBody(req, limit) {
  const text = (await readBody(req, limit)).toString('utf8');
  try {
    return JSON.parse(text);
  } catch {
    throw new BodyError('body is not JSON');
  }
}

module.exports = { BodyError, sendJson, sendBytes, sendEmpty, sendText, readBody, readJsonBody };

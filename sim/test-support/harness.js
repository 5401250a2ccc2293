'use strict';
// Starts a simulator inside the test process and talks to it the way the console does.
// (Kept outside test/ so that the test runner does not take it for a test file.)
const { createSim } = require('../lib/app');
const { buildEnvelope, queryPath } = require('../lib/envelope');
const { createCipher } = require('../lib/cipher');

const KEY = 'test-key-0123456';
const IV = 'test-iv-76543210';
const BROWSER = 'mqr75av9wbcijkl4utxyes8opzf36n1d2ghmqr75av9wbcij';
const DEMO = { mail: 'demo@nuvaro.local', password: 'demo1234', au: 'opdemo' };

async function startSim(t, options = {}) {
  const lines = [];
  const sim = createSim({ key: KEY, iv: IV, visitors: false, log: (line) => lines.push(line), ...options });
  const port = await sim.listen(0);
  t.after(() => sim.close());
  const base = `http://127.0.0.1:${port}`;
  const cipher = createCipher(KEY, IV);

  async function postBody(body) {
    const res = await fetch(`${base}/api/v1.php`, { method: 'POST', body });
    const text = await res.text();
    return { status: res.status, type: res.headers.get('content-type'), text, json: text ? safeJson(text) : undefined };
  }

  // Parameter form; answers the decoded JSON answer (or the raw reply for non-200).
  async function post(path, params) {
    const reply = await postBody(buildEnvelope(cipher, path, { browser: BROWSER, ...params }));
    return reply.status === 200 ? reply.json : reply;
  }

  // Query form with the console's percent-encoding.
  async function get(path, pairs) {
    const reply = await postBody(buildEnvelope(cipher, queryPath(path, pairs)));
    return reply.status === 200 ? reply.json : reply;
  }

  async function control(path, body) {
    const res = await fetch(`${base}/__sim/${path}`, body === undefined ? {} : { method: 'POST', body: JSON.stringify(body) });
    return { status: res.status, json: await res.json() };
  }

  return { sim, port, base, cipher, lines, postBody, post, get, control };
}

function safeJson(text) {
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

module.exports = { startSim, KEY, IV, BROWSER, DEMO };

'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { spawn } = require('node:child_process');
const { createCipher } = require('../lib/cipher');
const { readEnvelope, parseQueryForm, EnvelopeError, buildEnvelope } = require('../lib/envelope');
const { startSim, KEY, IV, BROWSER, DEMO } = require('../test-support/harness');

const cipher = createCipher(KEY, IV);

test('the cipher round-trips Persian and emoji text and is deterministic for a fixed key and IV', () => {
  const text = JSON.stringify({ e: 1, f: 'chat/send.php', h: '1', p: { data: 'سلام دنیا 👩‍💻' } });
  const once = cipher.encrypt(text);
  assert.equal(cipher.decrypt(once), text);
  assert.equal(cipher.encrypt(text), once);
  assert.match(once, /^[A-Za-z0-9+/]+=*$/);
});

test('keys and IVs must be 16 bytes of UTF-8', () => {
  assert.throws(() => createCipher('short', IV), /16 bytes/);
  assert.throws(() => createCipher(KEY, 'ابجدابجدابجدابجد'), /16 bytes/); // 16 characters, 32 bytes
});

test('envelopes that break the rules are refused with a reason', () => {
  const seal = (value) => cipher.encrypt(typeof value === 'string' ? value : JSON.stringify(value));
  const cases = [
    ['not Base64', '***', /decipher/],
    ['wrong key', createCipher('another-key-0000', IV).encrypt('{"e":1,"f":"x","h":"1","p":{}}'), /decipher|JSON/],
    ['not JSON', seal('hello'), /not JSON/],
    ['a list', seal([1, 2]), /not an object/],
    ['missing "p"', seal({ e: 1, f: 'x', h: '1' }), /exactly/],
    ['extra member', seal({ e: 1, f: 'x', h: '1', p: {}, q: 1 }), /exactly/],
    ['"e" not an integer', seal({ e: '1', f: 'x', h: '1', p: {} }), /"e"/],
    ['"h" a number', seal({ e: 1, f: 'x', h: 1, p: {} }), /"h"/],
    ['parameter form with text "p"', seal({ e: 1, f: 'x', h: '1', p: '' }), /object/],
    ['query form with object "p"', seal({ e: 1, f: 'x?a=1', h: '0', p: {} }), /empty text/],
    ['bad percent-encoding', seal({ e: 1, f: 'x?a=%E0%A4', h: '0', p: '' }), /percent/],
  ];
  for (const [name, body, reason] of cases) {
    assert.throws(() => readEnvelope(body, cipher), (err) => err instanceof EnvelopeError && reason.test(err.message), name);
  }
});

test('query pairs are percent-decoded, "+" staying a plus', () => {
  const cases = [
    ['a=b%26c', 'b&c'],
    ['a=x%3Dy', 'x=y'],
    ['a=1+1', '1+1'],
    ['a=1%2B1', '1+1'],
    ['a=two%20words', 'two words'],
    ['a=%D8%B3%D9%84%D8%A7%D9%85', 'سلام'],
    ['a=', ''],
    ['a', ''],
  ];
  for (const [query, value] of cases) {
    assert.deepEqual(parseQueryForm(`op/x.php?${query}`), { path: 'op/x.php', params: { a: value } }, query);
  }
  assert.deepEqual(parseQueryForm('op/x.php'), { path: 'op/x.php', params: {} });
});

test('a bad body gets HTTP 400 and a log line that holds no secret', async (t) => {
  const s = await startSim(t);
  const secret = cipher.encrypt(JSON.stringify({ e: 1, f: `sign/in.php?mail=${DEMO.mail}&password=${DEMO.password}`, h: '0', p: {} }));
  for (const body of ['', 'not base64 at all', secret]) {
    const reply = await s.postBody(body);
    assert.equal(reply.status, 400);
    assert.equal(reply.json.status_message, 'Bad Request');
  }
  assert.equal(s.lines.filter((l) => l.includes('rejected')).length, 3);
  assert.ok(s.lines.every((l) => !l.includes(DEMO.password)));
});

test('an unknown operation is a 404, a wrong form or a missing parameter a failure answer', async (t) => {
  const s = await startSim(t);
  assert.equal((await s.post('nope/none.php', {})).status, 404);
  assert.equal((await s.post('sign/in.php', { mail: DEMO.mail, password: DEMO.password })).status_message, 'Expected the query form');
  assert.equal((await s.get('op/get-op.php', { browser: BROWSER })).status_message, 'Missing parameter au');
  assert.equal((await s.post('op/change-op.php', { au: 'opdemo', name: 7, post: '' })).status_message, 'Parameter name must be a text');
});

test('values with "&", "=", "+", spaces and Persian survive the query form', async (t) => {
  const s = await startSim(t);
  const passwords = ['a&b=c+d', 'two words here', 'رمز عبور ۱۲۳', '100%+&=#'];
  for (const [i, password] of passwords.entries()) {
    const mail = `user${i}@example.com`;
    assert.equal((await s.post('sign/up.php', { name: 'N', mail, password })).status_message, 'Ok');
    const answer = await s.get('sign/in.php', { browser: BROWSER, mail, password });
    assert.equal(answer.status_message, 'Ok', password);
    assert.equal(answer.data.mail, mail);
  }
});

test('answers are JSON with the JSON content type', async (t) => {
  const s = await startSim(t);
  const reply = await s.postBody(buildEnvelope(cipher, 'op/get-op.php?browser=x&au=opdemo'));
  assert.equal(reply.status, 200);
  assert.equal(reply.type, 'application/json');
  assert.equal(reply.json.status_message, 'Ok');
});

test('the command line prints the listening line with the real port and refuses bad arguments', async () => {
  const server = path.join(__dirname, '..', 'server.js');
  const child = spawn(process.execPath, [server, '--port', '0', '--key', KEY, '--iv', IV, '--seed', 'empty', '--quiet'], { stdio: ['ignore', 'pipe', 'pipe'] });
  const line = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      if (out.includes('\n')) resolve(out.split('\n')[0]);
    });
    child.on('exit', (code) => reject(new Error(`exited ${code}`)));
  });
  const match = /^sim listening on 127\.0\.0\.1:(\d+)$/.exec(line);
  assert.ok(match, line);
  const res = await fetch(`http://127.0.0.1:${match[1]}/__sim/state`);
  assert.equal((await res.json()).widgets.length, 0);
  child.kill('SIGTERM');
  await new Promise((resolve) => child.on('exit', resolve));

  for (const args of [['--port', '0'], ['--port', '0', '--key', 'short', '--iv', IV], ['--port', '0', '--key', KEY, '--iv', IV, '--seed', 'big']]) {
    const bad = spawn(process.execPath, [server, ...args], { stdio: 'ignore' });
    const code = await new Promise((resolve) => bad.on('exit', resolve));
    assert.equal(code, 2, args.join(' '));
  }
});

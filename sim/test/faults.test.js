'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startSim, BROWSER } = require('../test-support/harness');

const getOp = (s) => s.get('op/get-op.php', { browser: BROWSER, au: 'opdemo' });

test('each fault kind changes the next matching answer', async (t) => {
  const s = await startSim(t);
  const cases = [
    [{ kind: 'http500' }, (r) => assert.equal(r.status, 500)],
    [{ kind: 'status', status_message: 'Server busy' }, (r) => assert.deepEqual(r, { status_message: 'Server busy' })],
    [{ kind: 'noCharge' }, (r) => assert.deepEqual(r, { status_message: 'No Charge' })],
    [{ kind: 'garbage' }, (r) => assert.equal(r, undefined)], // a 200 whose body is no JSON
    [{ kind: 'delay', ms: 120 }, (r, elapsed) => { assert.equal(r.status_message, 'Ok'); assert.ok(elapsed >= 110, `${elapsed} ms`); }],
  ];
  for (const [fault, check] of cases) {
    assert.equal((await s.control('fault', { path: 'op/get-op.php', ...fault })).status, 200);
    const started = Date.now();
    check(await getOp(s), Date.now() - started);
    assert.equal((await getOp(s)).status_message, 'Ok', `${fault.kind} lasts for one request only`);
  }
});

test('a dropped request ends without an answer', async (t) => {
  const s = await startSim(t);
  await s.control('fault', { path: 'op/', kind: 'drop' });
  await assert.rejects(getOp(s));
  assert.equal((await getOp(s)).status_message, 'Ok');
});

test('a fault matches by prefix, counts down and leaves other paths alone', async (t) => {
  const s = await startSim(t);
  await s.control('fault', { path: 'op/get', kind: 'status', status_message: 'Nope', count: 2 });
  assert.equal((await s.get('wi/get.php', { browser: BROWSER, au: 'wishop' })).status_message, 'Ok');
  assert.equal((await s.get('op/get-di.php', { browser: BROWSER, au: 'opdemo' })).status_message, 'Nope');
  assert.equal((await getOp(s)).status_message, 'Nope');
  assert.equal((await getOp(s)).status_message, 'Ok');
  assert.deepEqual((await s.control('faults')).json.faults, []);
});

test('"No Charge" on sending a message, and faults on plain paths', async (t) => {
  const s = await startSim(t);
  await s.control('fault', { path: 'chat/send.php', kind: 'noCharge' });
  const send = await s.post('chat/send.php', { chone: 'vimaryam7q', chtwo: 'wishop', type: 'TEXT', data: 'x', wiau: 'wishop', reply: '0', department: 'sales', from: 'opdemo', client: 'wishop', freceivers: 'null', mail: '' });
  assert.deepEqual(send, { status_message: 'No Charge' });
  assert.equal(s.sim.model.messagesOf('vimaryam7q-wishop').length, 2); // nothing was stored

  await s.control('fault', { path: 'php/flows/jsons/', kind: 'http500' });
  assert.equal((await fetch(`${s.base}/php/flows/jsons/wishop.json?un=x`)).status, 500);
  assert.equal((await fetch(`${s.base}/php/flows/jsons/wishop.json?un=x`)).status, 200);
});

test('bad fault requests are refused and a reset disarms everything', async (t) => {
  const s = await startSim(t);
  for (const body of [{ kind: 'explode' }, { kind: 'status' }, { kind: 'delay', ms: -1 }, { kind: 'drop', count: 0 }]) {
    assert.equal((await s.control('fault', body)).status, 400, JSON.stringify(body));
  }
  await s.control('fault', { kind: 'http500', count: 5 });
  await s.post('quick-reply/add.php', { au: 'widocs', title: 'x', content: 'y' }).catch(() => {});
  assert.equal((await s.control('reset', {})).json.ok, true);
  assert.equal((await getOp(s)).status_message, 'Ok');
  assert.equal((await s.post('quick-reply/get.php', { au: 'widocs' })).data.length, 2);
});

test('the request log names each operation once per request with its outcome, and a reset empties it', async (t) => {
  const s = await startSim(t);
  await getOp(s);
  await s.control('fault', { path: 'quick-reply/add.php', kind: 'status', status_message: 'Nope' });
  await s.post('quick-reply/add.php', { au: 'widocs', title: 'x', content: 'y' });
  await s.post('quick-reply/add.php', { au: 'widocs', content: 'y' }); // a missing parameter is refused
  await s.get('hooks/jsons/wishop.json', [['un', 'x']]);
  await fetch(`${s.base}/php/flows/jsons/wishop.json?un=x`);
  await fetch(`${s.base}/pictures/op/none.png`); // a picture is not an operation
  const log = (await s.control('requests')).json;
  assert.deepEqual(log.requests.map((r) => [r.operation, r.outcome, r.fault]), [
    ['op/get-op.php', 'ok', undefined],
    ['quick-reply/add.php', 'fault', 'status'],
    ['quick-reply/add.php', 'refused', undefined],
    ['hooks/jsons/*.json', 'ok', undefined],
    ['php/flows/jsons/*.json', 'ok', undefined],
  ]);
  assert.deepEqual(log.operations['quick-reply/add.php'], { count: 2, ok: 0, refused: 1, fault: 1, failed: 0 });
  assert.deepEqual((await s.control(`requests?after=${log.requests[3].seq}`)).json.requests.map((r) => r.operation), ['php/flows/jsons/*.json']);
  await s.control('reset', {});
  assert.deepEqual((await s.control('requests')).json.requests, []);
});

test('the catalogue lists every operation the log can name', async (t) => {
  const s = await startSim(t);
  const { api, plain } = (await s.control('operations')).json;
  assert.ok(api.includes('sign/in.php') && api.includes('hooks/jsons/*.json') && api.includes('help-center/jsons/*.json'));
  assert.deepEqual(plain.filter((p) => p.includes('jsons')), ['php/flows/jsons/*.json', 'php/qa/jsons/*.json']);
  assert.ok(!plain.some((p) => p.startsWith('pictures/') || p.includes('fx')));
});

test('the digest changes with the part of the model a request changed, and only then', async (t) => {
  const s = await startSim(t);
  const before = (await s.control('digest')).json;
  await s.post('quick-reply/get.php', { au: 'widocs' });
  await s.control('fault', { path: 'quick-reply/add.php', kind: 'http500' });
  await s.post('quick-reply/add.php', { au: 'widocs', title: 'x', content: 'y' });
  assert.deepEqual((await s.control('digest')).json, before);
  await s.post('quick-reply/add.php', { au: 'widocs', title: 'x', content: 'y' });
  const after = (await s.control('digest')).json;
  const changed = Object.keys(before.parts).filter((part) => before.parts[part] !== after.parts[part]);
  assert.deepEqual(changed, ['quickReplies']);
  assert.notEqual(after.digest, before.digest);
});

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

'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startSim, BROWSER, DEMO } = require('../test-support/harness');

const OPERATOR_MEMBERS = ['id', 'au', 'name', 'picture', 'mail', 'pass', 'first-step', 'post', 'connection-status', 'app-settings'];

test('sign-in answers the operator for the right password only', async (t) => {
  const s = await startSim(t);
  const cases = [
    [DEMO.mail, DEMO.password, 'Ok'],
    ['DEMO@nuvaro.local', DEMO.password, 'Ok'],
    [DEMO.mail, 'demo12345', 'Wrong mail or password'],
    [DEMO.mail, '', 'Wrong mail or password'],
    ['nobody@nuvaro.local', DEMO.password, 'Wrong mail or password'],
  ];
  for (const [mail, password, status] of cases) {
    const answer = await s.get('sign/in.php', { browser: BROWSER, mail, password });
    assert.equal(answer.status_message, status, `${mail} / ${password}`);
    if (status === 'Ok') {
      assert.deepEqual(Object.keys(answer.data), OPERATOR_MEMBERS);
      assert.equal(answer.data.au, DEMO.au);
      assert.equal(answer.data.pass, '');
      assert.equal(answer.data['first-step'], '0');
      assert.equal(typeof JSON.parse(answer.data['app-settings']).newMessageSound, 'string');
    } else {
      assert.equal(answer.data, undefined);
    }
  }
});

test('no answer or state dump ever carries a password', async (t) => {
  const s = await startSim(t);
  const answers = [
    await s.get('op/get-op.php', { browser: BROWSER, au: 'opdemo' }),
    await s.get('op/get-di.php', { browser: BROWSER, au: 'opdemo' }),
    await s.get('wi/get-di.php', { browser: BROWSER, au: 'wishop' }),
    (await s.control('state')).json,
  ];
  for (const text of answers.map((a) => JSON.stringify(a))) {
    for (const secret of ['demo1234', 'sara-demo-77', 'reza-demo-77']) assert.ok(!text.includes(secret));
  }
});

test('sign-up, recovery and the new password work together', async (t) => {
  const s = await startSim(t, { seed: 'empty' });
  assert.deepEqual(await s.post('sign/up.php', { name: 'Ava', mail: 'ava@example.com', password: 'first-pass' }), { status_message: 'Ok', data: '1' });
  assert.equal((await s.post('sign/up.php', { name: 'Ava', mail: 'ava@example.com', password: 'x1234' })).status_message, 'Mail already registered');
  const op = (await s.get('sign/in.php', { browser: BROWSER, mail: 'ava@example.com', password: 'first-pass' })).data;
  assert.equal(op['first-step'], '1');

  assert.equal((await s.get('sign/forget.php', { mail: 'nobody@example.com' })).status_message, 'Operator not found');
  assert.equal((await s.get('sign/forget.php', { mail: 'ava@example.com' })).status_message, 'Ok');
  const [code] = Object.keys((await s.control('state')).json.resetCodes);
  assert.equal((await s.get('sign/reset-pass.php', { rp: 'wrong', pass: 'second-pass' })).status_message, 'Invalid reset code');
  assert.equal((await s.get('sign/reset-pass.php', { rp: code, pass: 'second-pass' })).status_message, 'Ok');
  assert.equal((await s.get('sign/reset-pass.php', { rp: code, pass: 'third-pass' })).status_message, 'Invalid reset code');
  assert.equal((await s.get('sign/in.php', { browser: BROWSER, mail: 'ava@example.com', password: 'first-pass' })).status_message, 'Wrong mail or password');
  assert.equal((await s.get('sign/in.php', { browser: BROWSER, mail: 'ava@example.com', password: 'second-pass' })).status_message, 'Ok');

  const changed = await s.post('op/change-op.php', { au: op.au, name: 'آوا', post: 'مدیر' });
  assert.deepEqual([changed.data.name, changed.data.post, changed.data['first-step']], ['آوا', 'مدیر', '0']);
});

test('memberships carry the widget, grade, operator and operator record', async (t) => {
  const s = await startSim(t);
  const mine = (await s.get('op/get-di.php', { browser: BROWSER, au: 'opdemo' })).data;
  assert.deepEqual(mine.map((d) => [d.au, d.grade]), [['wishop', 'creator'], ['widocs', 'creator'], ['wiblog', 'operator']]);
  assert.deepEqual(Object.keys(mine[0]), ['id', 'au', 'grade', 'op-au', 'op-obj']);
  assert.equal(mine[0]['op-obj'].au, 'opdemo');
  assert.deepEqual(await s.get('op/get-di.php', { browser: BROWSER, au: 'ghost' }), { status_message: 'Operator not found' });
});

test('app settings are stored as the given JSON text', async (t) => {
  const s = await startSim(t);
  const settings = JSON.stringify({ newMessageSound: '3', newMessageFromVisitorSound: '11', newMessageInConversation: '100', notifWaiting: 'false', notifForMe: 'true', tokens: ['t1'] });
  const answer = await s.post('op/set-settings.php', { au: 'opdemo', settings });
  assert.equal(answer.data['app-settings'], settings);
  assert.equal((await s.get('op/get-op.php', { browser: BROWSER, au: 'opdemo' })).data['app-settings'], settings);
  assert.equal((await s.post('op/set-settings.php', { au: 'opdemo', settings: 'not json' })).status_message, 'Settings must be a JSON object text');
});

test('operators are added to and removed from a widget', async (t) => {
  const s = await startSim(t);
  assert.deepEqual(await s.post('op/check-di.php', { widget: 'widocs', mail: 'reza@nuvaro.local' }), { status_message: 'Ok', data: true });
  assert.deepEqual(await s.post('op/check-di.php', { widget: 'widocs', mail: 'new@example.com' }), { status_message: 'Ok', data: false });
  assert.equal((await s.post('op/create.php', { widget: 'widocs', mail: 'reza@nuvaro.local', pass: '' })).status_message, 'Ok');
  assert.equal((await s.post('op/create.php', { widget: 'widocs', mail: 'new@example.com', pass: '' })).status_message, 'A new operator needs a password');
  assert.equal((await s.post('op/create.php', { widget: 'widocs', mail: 'new@example.com', pass: 'pass-1234' })).status_message, 'Ok');
  const grades = (await s.get('wi/get-di.php', { browser: BROWSER, au: 'widocs' })).data.map((d) => [d['op-obj'].mail, d.grade]);
  assert.deepEqual(grades.slice(-2), [['reza@nuvaro.local', 'operator'], ['new@example.com', 'operator']]);
  assert.equal((await s.post('op/delete-di.php', { widget: 'widocs', op: 'opreza' })).status_message, 'Ok');
  assert.equal((await s.post('op/delete-di.php', { widget: 'widocs', op: 'opdemo' })).status_message, 'Membership not found'); // the creator stays
});

test('plans and invoices travel in their two forms', async (t) => {
  const s = await startSim(t);
  const plan = await s.get('invoice/get-remaining.php', { browser: BROWSER, au: 'opdemo' });
  assert.equal(typeof plan.data.data, 'object');
  assert.equal(plan.data.data.conversations, '312.0');
  assert.equal(plan.data.data.status, 'purchased');

  const list = (await s.get('invoice/get-invoices.php', { browser: BROWSER, au: 'opdemo' })).data;
  assert.ok(list.length >= 3);
  for (const item of list) {
    const inner = JSON.parse(item.data);
    assert.deepEqual(Object.keys(inner), ['conversations', 'operators', 'archive', 'upload', 'modifyDate', 'buyDate', 'expDate', 'price', 'status', 'noBrand']);
    assert.ok(Object.values(inner).every((v) => typeof v === 'string'));
  }

  const data = JSON.stringify({ conversations: '400.0', operators: '1', archive: '1', upload: '4', modifyDate: '1700000000000', buyDate: '0', expDate: '0', price: '16000', status: 'wait', noBrand: 'false' });
  assert.equal((await s.get('invoice/add.php', { browser: BROWSER, au: 'opdemo', code: '1234567890', data })).status_message, 'Ok');
  assert.equal((await s.get('invoice/add.php', { browser: BROWSER, au: 'opdemo', code: '1234567891', data: '{"price":"1"}' })).status_message, 'Invoice data lacks conversations');
  const added = (await s.get('invoice/get-invoices.php', { browser: BROWSER, au: 'opdemo' })).data.find((i) => i.code === '1234567890');
  assert.equal(JSON.parse(added.data).price, '16000');

  const ai = await s.get('invoice/get-ai-remaining.php', { browser: BROWSER, au: 'wishop' });
  assert.equal(ai.data.data.conversations, '12.5');
  assert.deepEqual(await s.get('invoice/get-remaining.php', { browser: BROWSER, au: 'opreza' }), { status_message: 'No plan' });
  assert.equal((await s.get('invoice/free.php', { browser: BROWSER, au: 'opreza' })).status_message, 'Ok');
  assert.equal((await s.get('invoice/get-remaining.php', { browser: BROWSER, au: 'opreza' })).data.data.conversations, '50.0');
});

test('paying on the purchase page adds the invoice to the plan', async (t) => {
  const s = await startSim(t);
  const page = await fetch(`${s.base}/php/purchase/purchase.php?id=1184302276`);
  assert.match(await page.text(), /confirm=1/);
  await fetch(`${s.base}/php/purchase/purchase.php?id=1184302276&confirm=1`);
  const plan = await s.get('invoice/get-remaining.php', { browser: BROWSER, au: 'opdemo' });
  assert.equal(plan.data.data.conversations, '1312.0');
  assert.equal((await fetch(`${s.base}/php/purchase/purchase.php?id=0000000000`)).status, 404);
});

test('the dollar price is a plain GET answering an integer', async (t) => {
  const s = await startSim(t);
  const res = await fetch(`${s.base}/php/bot/dollar-price.php`);
  assert.deepEqual(await res.json(), { status_message: 'Ok', data: 61000 });
});

test('operator-to-operator chats get a stand-in visitor record', async (t) => {
  const s = await startSim(t);
  await s.get('sign/in.php', { browser: BROWSER, mail: DEMO.mail, password: DEMO.password });
  const channel = 'operatorsChat-opdemoaannnnnndddopsara';
  const answer = await s.get('chat/op-chat-click.php', { browser: BROWSER, channel, wiAu: 'operatorsChat' });
  assert.deepEqual([answer.data.id, answer.data.au, answer.data['widget-au'], answer.data.name], ['operator', 'opdemoaannnnnndddopsara', 'operatorsChat', 'Sara Karimi']);
  assert.equal((await s.get('chat/op-chat-click.php', { browser: BROWSER, channel: 'wishop-vialireza3', wiAu: 'operatorsChat' })).status_message, 'Not an operator channel');
});

test('operator statistics count the operator\'s own conversations in the range', async (t) => {
  const s = await startSim(t);
  const day = 24 * 3600;
  const today = new Date();
  today.setHours(0, 0, 0, 0);
  const st = String(Math.floor(today.getTime() / 1000) - 3 * day);
  const et = String(Math.floor(today.getTime() / 1000));
  const answer = await s.post('analytics/op.php', { au: 'opdemo', wi: 'wishop', st, et });
  assert.deepEqual(Object.keys(answer.data), ['startTime', 'endTime', 'ppr', 'at', 'mtpd', 'ps', 'ac', 'mtr', 'mtc', 'cs', 'cr', 'am']);
  for (const key of ['ppr', 'at', 'mtpd', 'ac', 'mtr', 'mtc', 'cs', 'cr', 'am']) assert.ok(Number.isInteger(answer.data[key]), key);
  assert.ok(answer.data.cs >= 2 && answer.data.ac >= 1);
  assert.equal((await s.post('analytics/op.php', { au: 'opdemo', wi: 'wishop', st: 'x', et })).status_message, 'Invalid range');
});

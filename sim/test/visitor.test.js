'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startSim, BROWSER, DEMO } = require('../test-support/harness');

const MESSAGE_MEMBERS = ['id', 'type', 'data', 'reply', 'from', 'time', 'visitor', 'channel', 'department'];
const TIME = /^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$/;

function sendParams(overrides) {
  return {
    chone: 'vimaryam7q', chtwo: 'wishop', type: 'TEXT', data: 'سلام مریم جان، بله موجوده', wiau: 'wishop', reply: '0',
    department: 'sales', from: 'opdemo', client: 'wishop', freceivers: 'null', mail: '', ...overrides,
  };
}

test('a sent message is stored, answered in the message shape and found by the sync', async (t) => {
  const s = await startSim(t);
  const before = (await s.post('chat/receive.php', { chone: 'vimaryam7q', chtwo: 'wishop', after: '1970-01-01 12:00:00' })).data;
  assert.equal(before.length, 2);

  const sent = await s.post('chat/send.php', sendParams({ mail: { mail: 'maryam.h@example.com', title: 't', content: 'c' } }));
  assert.equal(sent.status_message, 'Ok');
  assert.deepEqual(Object.keys(sent.data), MESSAGE_MEMBERS);
  assert.match(sent.data.time, TIME);
  assert.deepEqual([sent.data.channel, sent.data.visitor, sent.data.department], ['vimaryam7q-wishop', 'vimaryam7q', 'sales']);

  const after = (await s.post('chat/receive.php', { chone: 'vimaryam7q', chtwo: 'wishop', after: sent.data.time })).data;
  assert.ok(after.some((m) => m.id === sent.data.id));
  assert.ok(after.every((m) => m.time >= sent.data.time));

  const v = (await s.post('vi/get-vi.php', { au: 'vimaryam7q', wiau: 'wishop' })).data;
  assert.equal(v['last-message'], `opdemo&^:-spli-ter&^:-${sent.data.data}`);
  assert.equal(v['active-op'], '["sales:opdemo"]'); // answering takes the department
});

test('sending is refused for unknown conversations, unknown kinds and blocked visitors', async (t) => {
  const s = await startSim(t);
  const cases = [
    [{ chone: 'ghost' }, 'Visitor not found'],
    [{ chtwo: 'widocs' }, 'Visitor not found'],
    [{ type: 'SHOUT' }, 'Unknown message type SHOUT'],
    [{ chone: 'vispam4400' }, 'Visitor is blocked'],
    [{ department: undefined }, 'Missing parameter department'],
  ];
  for (const [overrides, status] of cases) {
    assert.equal((await s.post('chat/send.php', sendParams(overrides))).status_message, status, JSON.stringify(overrides));
  }
});

test('a widget whose creator has no charge answers "No Charge"', async (t) => {
  const s = await startSim(t);
  s.sim.model.remaining.delete('opdemo');
  assert.equal((await s.post('chat/send.php', sendParams({}))).status_message, 'No Charge');
});

test('edits and deletions are stored as messages of their own', async (t) => {
  const s = await startSim(t);
  const first = (await s.post('chat/send.php', sendParams({ data: 'typo' }))).data;
  const edit = await s.post('chat/send.php', sendParams({ type: 'EDIT', data: 'fixed', reply: first.id }));
  const del = await s.post('chat/send.php', sendParams({ type: 'DELETE', data: first.id }));
  assert.deepEqual([edit.data.type, edit.data.reply, del.data.type, del.data.data], ['EDIT', first.id, 'DELETE', first.id]);
});

test('operators chat with each other on their pair channel', async (t) => {
  const s = await startSim(t);
  const pair = 'opdemoaannnnnndddopsara';
  const sent = await s.post('chat/send.php', sendParams({ chone: pair, chtwo: 'operatorsChat', client: 'opop', department: 'all', wiau: 'operatorsChat' }));
  assert.equal(sent.data.channel, `${pair}-operatorsChat`);
  const all = (await s.post('chat/receive.php', { chone: pair, chtwo: 'operatorsChat', after: '1970-01-01 12:00:00' })).data;
  assert.equal(all.length, 3); // two seeded and this one
  assert.equal((await s.post('vi/get-vi.php', { au: pair, wiau: 'operatorsChat' })).data.id, 'operator');
});

test('who holds a conversation: set, close one department, close all, block', async (t) => {
  const s = await startSim(t);
  const steps = [
    ['vi/set-op.php', { vi: 'vialireza3', op: '["support:opdemo","sales:opsara"]', wi: 'wishop' }, '["support:opdemo","sales:opsara"]'],
    ['chat/close.php', { viau: 'vialireza3', widget: 'wishop', department: 'support' }, '["sales:opsara"]'],
    ['chat/close.php', { viau: 'vialireza3', widget: 'wishop', department: 'allDelete' }, '[]'],
    ['conv/block.php', { vi: 'vialireza3', wi: 'wishop' }, 'blocked'],
  ];
  for (const [path, params, activeOp] of steps) {
    assert.equal((await s.post(path, params)).status_message, 'Ok', path);
    assert.equal((await s.post('vi/get-vi.php', { au: 'vialireza3', wiau: 'wishop' })).data['active-op'], activeOp, path);
  }
  const closed = await s.post('chat/close.php', { viau: 'vikianmehr', widget: 'wishop', department: 'sales' });
  assert.equal(closed.data['active-op'], '[]');
  assert.equal((await s.post('chat/close-g.php', { visau: [['wishop', 'vimaryam7q'], ['widocs', 'viemmadocs']], wisau: ['wishop', 'widocs'] })).status_message, 'Ok');
  assert.equal(s.sim.model.visitor('viemmadocs').activeOp, '[]');
});

test('visitor data and tags are changed and answered back', async (t) => {
  const s = await startSim(t);
  const data = await s.post('vi/set-data.php', { au: 'vibrowse19', wiau: 'wishop', name: 'آرمان', mail: 'arman@example.com', phone: '0912', desc: '' });
  assert.deepEqual([data.data.name, data.data.mail, data.data.phone, data.data.descr], ['آرمان', 'arman@example.com', '0912', '']);
  const tags = await s.post('vi/set-tags.php', { au: 'vibrowse19', tags: '["vip","خرید"]', wiau: 'wishop' });
  assert.equal(tags.data, '["vip","خرید"]');
  assert.equal((await s.post('vi/set-tags.php', { au: 'vibrowse19', tags: '[1]', wiau: 'wishop' })).status_message, '"tags" must be a JSON list text of texts');
});

test('visits, statistics, rating and address information', async (t) => {
  const s = await startSim(t);
  const all = (await s.post('vi/visits.php', { au: '["wishop"]' })).data;
  assert.ok(all.length >= 8);
  assert.ok(all.every((v) => Array.isArray(v.visits) && v['widget-au'] === 'wishop'));
  const visits = (await s.get('vi/get-vi-statics.php', { browser: BROWSER, viAu: 'vialireza3' })).data;
  assert.deepEqual(Object.keys(visits[0]), ['id', 'page', 'time']);
  assert.equal((await s.post('vi/get-vi-rate.php', { viau: 'vialireza3', opau: 'opdemo', wiau: 'wishop' })).data, '4');
  const place = await s.get('util/ip-information.php', { ip: '2.176.45.9' });
  assert.equal(place.status, 'success');
  assert.equal(place.status_message, undefined);
  assert.deepEqual(Object.keys(place), ['status', 'country', 'regionName', 'city', 'lat', 'lon', 'isp']);
  assert.equal((await s.get('util/ip-information.php', { ip: 'NaN' })).status, 'fail');
});

test('a group message reaches the visitors that match', async (t) => {
  const s = await startSim(t);
  await s.get('sign/in.php', { browser: BROWSER, mail: DEMO.mail, password: DEMO.password });
  const answer = await s.post('chat/send-to-all.php', { im: 'تخفیف ۲۰٪ تا جمعه', wi: 'wishop', vc: '2', hd: '1', hc: '1' });
  assert.equal(answer.status_message, 'Ok');
  const reached = Number(answer.data);
  assert.ok(reached >= 2);
  const last = s.sim.model.messagesOf('vialireza3-wishop').at(-1);
  assert.deepEqual([last.data, last.from], ['تخفیف ۲۰٪ تا جمعه', 'opdemo']);
});

test('a send retried under the same client code is stored once', async (t) => {
  const s = await startSim(t);
  const first = await s.post('chat/send.php', sendParams({ data: 'once', cid: 'k2x9q' }));
  const again = await s.post('chat/send.php', sendParams({ data: 'once', cid: 'k2x9q' }));
  assert.equal(again.status_message, 'Ok');
  assert.equal(again.data.id, first.data.id);
  const other = await s.post('chat/send.php', sendParams({ data: 'once', cid: 'zz7aa' }));
  assert.notEqual(other.data.id, first.data.id);
  const all = (await s.post('chat/receive.php', { chone: 'vimaryam7q', chtwo: 'wishop', after: '1970-01-01 12:00:00' })).data;
  assert.equal(all.filter((m) => m.data === 'once').length, 2);
  assert.ok(all.every((m) => !('cid' in m)));
});

'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startSim, BROWSER } = require('../test-support/harness');
const { buildEnvelope } = require('../lib/envelope');

const VISITOR_MEMBERS = ['id', 'au', 'widget-au', 'name', 'phone', 'mail', 'descr', 'tags', 'ip', 'os', 'browser', 'active-op', 'last-message-ts', 'last-message', 'last-action'];

test('the conversation list holds the visitors of the asked widgets, newest first', async (t) => {
  const s = await startSim(t);
  const list = (await s.post('conv/get.php', { widget: '["wishop","widocs"]' })).data;
  assert.equal(list.length, 12);
  assert.ok(list.every((v) => ['wishop', 'widocs'].includes(v['widget-au'])));
  assert.deepEqual(Object.keys(list[0]), VISITOR_MEMBERS);
  assert.ok(list.every((v) => Object.values(v).every((x) => typeof x === 'string')));
  const stamps = list.map((v) => v['last-message-ts'] || v['last-action']);
  assert.deepEqual(stamps, [...stamps].sort().reverse());
  assert.equal((await s.post('conv/get.php', { widget: 'wishop' })).status_message, '"widget" must be a JSON list text');
});

test('a widget carries its configuration as a JSON text in the console\'s form', async (t) => {
  const s = await startSim(t);
  const w = (await s.get('wi/get.php', { browser: BROWSER, au: 'wishop' })).data;
  assert.deepEqual(Object.keys(w), ['id', 'au', 'name', 'title', 'content', 'config']);
  const config = JSON.parse(w.config);
  assert.equal(Object.keys(config)[0], 'nightmode');
  assert.deepEqual(config.departements.map((d) => d.code), ['sales', 'support']);
  assert.equal(JSON.parse(config.whRange).length, 22);
  assert.equal(config.asigns[0].tag, 'r7cart00ab');
  for (const key of ['nightmode', 'btact', 'enaVoice', 'rating', 'showOperatorsOnLanding']) assert.match(config[key], /^(true|false)$/, key);
  assert.equal((await s.get('wi/get.php', { browser: BROWSER, au: 'nothing' })).status_message, 'Widget not found');
});

test('widgets are created, edited and deleted', async (t) => {
  const s = await startSim(t);
  const fields = { au: 'opdemo', wi: '', name: 'New shop', title: 'Hi', content: 'Welcome', config: '{"color":"0xff007aff","lang":"en"}' };
  const created = await s.post('wi/new.php', fields);
  assert.equal(created.status_message, 'Ok');
  const au = created.data.au;
  assert.deepEqual((await s.get('wi/get-di.php', { browser: BROWSER, au })).data.map((d) => [d['op-au'], d.grade]), [['opdemo', 'creator']]);

  assert.equal((await s.post('wi/edit.php', { ...fields, wi: au, name: 'Renamed', config: '{"lang":"fa"}' })).status_message, 'Ok');
  assert.deepEqual((await s.get('wi/get.php', { browser: BROWSER, au })).data.name, 'Renamed');
  assert.equal((await s.post('wi/edit.php', { ...fields, wi: au, config: '[]' })).status_message, '"config" must be a JSON object text');

  assert.equal((await s.post('wi/delete.php', { wi: au })).status_message, 'Ok');
  assert.equal((await s.post('wi/delete.php', { wi: au })).status_message, 'Widget not found');
  assert.ok(!(await s.get('op/get-di.php', { browser: BROWSER, au: 'opdemo' })).data.some((d) => d.au === au));
});

test('quick replies answer the whole list after every change', async (t) => {
  const s = await startSim(t);
  const titles = (answer) => answer.data.map((q) => q.title);
  const start = await s.post('quick-reply/get.php', { au: 'widocs' });
  assert.deepEqual(titles(start), ['hello', 'install']);
  assert.deepEqual(Object.keys(start.data[0]), ['id', 'title', 'content']);
  const added = await s.post('quick-reply/add.php', { au: 'widocs', title: 'bye', content: 'Have a nice day!' });
  assert.deepEqual(titles(added), ['hello', 'install', 'bye']);
  const id = added.data[2].id;
  assert.deepEqual(titles(await s.post('quick-reply/update.php', { au: 'widocs', id, title: 'ciao', content: 'Ciao!' })), ['hello', 'install', 'ciao']);
  assert.deepEqual(titles(await s.post('quick-reply/delete.php', { au: 'widocs', id })), ['hello', 'install']);
  assert.equal((await s.post('quick-reply/delete.php', { au: 'widocs', id })).status_message, 'Quick reply not found');
});

// The four stored JSON files: two read through the envelope, two with a plain GET.
const STORED = [
  { name: 'help center', store: ['help-center/upload.php', 'P'], read: 'envelope', path: 'help-center/jsons' },
  { name: 'hooks', store: ['php/hooks/upload.php', 'J'], read: 'envelope', path: 'hooks/jsons' },
  { name: 'dialog flow', store: ['flows/upload.php', 'P'], read: 'plain', path: 'php/flows/jsons' },
  { name: 'chat menus', store: ['qa/upload.php', 'P'], read: 'plain', path: 'php/qa/jsons' },
];

test('a stored file reads as an empty body while absent and as the stored list once stored', async (t) => {
  const s = await startSim(t);
  const read = async ({ read, path }, widget) => {
    if (read === 'envelope') {
      const reply = await s.postBody(buildEnvelope(s.cipher, `${path}/${widget}.json?un=k3jd8s9a2m`));
      return { status: reply.status, text: reply.text };
    }
    const res = await fetch(`${s.base}/${path}/${widget}.json?un=k3jd8s9a2m`);
    return { status: res.status, text: await res.text() };
  };
  const json = JSON.stringify([{ code: 'x', title: 'سلام' }]);
  for (const file of STORED) {
    assert.deepEqual(await read(file, 'wiblog'), { status: 200, text: '' }, file.name);
    const [path, form] = file.store;
    const answer = form === 'J'
      ? await (await fetch(`${s.base}/${path}`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ browser: BROWSER, widget: 'wiblog', json }) })).json()
      : await s.post(path, { widget: 'wiblog', json });
    assert.equal(answer.status_message, 'Ok', file.name);
    assert.deepEqual(await read(file, 'wiblog'), { status: 200, text: json }, file.name);
  }
  assert.equal((await s.post('flows/upload.php', { widget: 'widocs', json: '{}' })).status_message, '"json" must be a JSON list text');
});

test('the demo ships content for the shop widget', async (t) => {
  const s = await startSim(t);
  const flows = await (await fetch(`${s.base}/php/flows/jsons/wishop.json?un=a`)).json();
  assert.deepEqual(Object.keys(flows[0]), ['c', 't', 'w', 'r', 'a', 'df']);
  const menus = await (await fetch(`${s.base}/php/qa/jsons/wishop.json?un=a`)).json();
  assert.deepEqual(Object.keys(menus[0]), ['code', 'title', 'itsGroup', 'message', 'jobs', 'conditions']);
  const help = JSON.parse((await s.postBody(buildEnvelope(s.cipher, 'help-center/jsons/wishop.json?un=b'))).text);
  assert.deepEqual(Object.keys(help[0].questions[0]), ['code', 'title', 'elements']);
});

test('bot embedding answers its two identifiers', async (t) => {
  const s = await startSim(t);
  const answer = await s.post('bot/embedding.php', { wi: 'wishop', prompt: 'Be kind' });
  assert.deepEqual(Object.keys(answer.data), ['id', 'public_id']);
});

test('widget statistics are integers over the range, with texts for the range and score', async (t) => {
  const s = await startSim(t);
  const now = Math.floor(Date.now() / 1000);
  const answer = await s.post('analytics/wi.php', { wi: 'wishop', st: String(now - 3 * 86400), et: String(now) });
  assert.deepEqual(Object.keys(answer.data), ['startTime', 'endTime', 'ps', 'mnv', 'vc', 'vnc', 'anv', 'ac', 'mtr', 'mtc', 'cs', 'cr', 'am']);
  assert.equal(typeof answer.data.ps, 'string');
  assert.ok(answer.data.vc >= 5 && answer.data.cr >= 5);
});

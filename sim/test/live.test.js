'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { once } = require('node:events');
const { io } = require('socket.io-client');
const WebSocket = require('ws');
const { startSim, BROWSER } = require('../test-support/harness');

const OPTIONS = { timeout: 10000 };

function connect(t, s, extra = {}) {
  const socket = io(s.base, { transports: ['websocket'], reconnectionDelay: 50, reconnectionDelayMax: 100, ...extra });
  t.after(() => socket.close());
  return socket;
}

async function joined(socket, payload) {
  if (!socket.connected) await once(socket, 'connect');
  return socket.emitWithAck('join', payload);
}

// Keeps every "message" event of a socket from the moment it is made, so that nothing that
// arrives in the same burst is missed; each payload is a JSON text of {"data": <stream event>}.
function inbox(socket) {
  const events = [];
  const waiters = [];
  socket.on('message', (payload) => {
    events.push(payload);
    waiters.splice(0).forEach((wake) => wake());
  });
  return {
    events,
    async next(type) {
      for (;;) {
        const at = events.findIndex((p) => !type || JSON.parse(p).data.type === type);
        if (at >= 0) {
          const [payload] = events.splice(at, 1);
          assert.equal(typeof payload, 'string');
          return JSON.parse(payload).data;
        }
        await new Promise((resolve) => waiters.push(resolve));
      }
    },
  };
}

test('"join" takes an object of rooms, a list, or a JSON text of either', OPTIONS, async (t) => {
  const s = await startSim(t);
  const cases = [{ rooms: ['a', 'b'] }, ['a', 'b'], JSON.stringify({ rooms: ['a', 'b'] }), JSON.stringify(['a', 'b'])];
  for (const payload of cases) {
    const socket = connect(t, s);
    assert.deepEqual(await joined(socket, payload), { ok: true, rooms: ['a', 'b'] });
  }
  const socket = connect(t, s);
  assert.deepEqual(await joined(socket, { rooms: 'a' }), { ok: false });
});

test('a shared presence reaches the other sockets of the rooms with a time added', OPTIONS, async (t) => {
  const s = await startSim(t);
  const listener = connect(t, s);
  const outsider = connect(t, s);
  const sharer = connect(t, s);
  const heard = inbox(listener);
  await joined(listener, { rooms: ['wishoponlineLi'] });
  await joined(outsider, { rooms: ['widocsonlineLi'] });
  await joined(sharer, { rooms: ['wishop', 'wishoponlineLi'] });
  let outsiderGot = false;
  outsider.on('message', () => { outsiderGot = true; });
  sharer.on('message', () => assert.fail('the sharer does not hear itself'));

  const presence = JSON.stringify({ name: 'operator', 'is-typing': false, 'is-typing-val': '' });
  const data = { channels: ['wishop'], from: 'opdemo', type: 'online', receivers: '["wishoponlineLi"]', data: presence };
  assert.deepEqual(await sharer.emitWithAck('share', { rooms: ['wishop', 'wishoponlineLi'], data }), { ok: true });
  const event = await heard.next();
  assert.deepEqual({ ...event, time: undefined }, { ...data, time: undefined });
  assert.ok(Number.isInteger(event.time));
  assert.equal(outsiderGot, false);
});

test('a message sent through the API reaches the widget room enciphered', OPTIONS, async (t) => {
  const s = await startSim(t);
  const socket = connect(t, s);
  const heard = inbox(socket);
  await joined(socket, { rooms: ['wishop'] });
  const sent = (await s.post('chat/send.php', {
    chone: 'vikianmehr', chtwo: 'wishop', type: 'TEXT', data: 'Yes, we ship to Germany 📦', wiau: 'wishop', reply: '0',
    department: 'sales', from: 'opdemo', client: 'wishop', freceivers: 'null', mail: '',
  })).data;
  const event = await heard.next('message');
  assert.deepEqual(Object.keys(event), ['time', 'type', 'data', 'receivers', 'from']);
  assert.equal(event.node, undefined);
  assert.equal(event.from, 'opdemo');
  assert.deepEqual(JSON.parse(event.receivers), ['wishop']);
  assert.notEqual(event.data, JSON.stringify(sent));
  assert.deepEqual(JSON.parse(s.cipher.decrypt(event.data)), sent);

  // The change of hands follows as a visitor record, newer than the message.
  const changed = await heard.next('visitor_changed');
  const visitor = JSON.parse(s.cipher.decrypt(changed.data));
  assert.deepEqual([visitor.au, visitor['active-op']], ['vikianmehr', '["sales:opdemo"]']);
  assert.ok(changed.time > event.time);
});

test('assignment changes and operator chats reach their own rooms only', OPTIONS, async (t) => {
  const s = await startSim(t);
  const widgetRoom = connect(t, s);
  const pairRoom = connect(t, s);
  const widgetHeard = inbox(widgetRoom);
  const pairHeard = inbox(pairRoom);
  const pair = 'opdemoaannnnnndddopsara';
  await joined(widgetRoom, { rooms: ['widocs'] });
  await joined(pairRoom, { rooms: [`${pair}-operatorsChat`] });
  await s.post('vi/set-op.php', { vi: 'viemmadocs', op: '["firstDefault:opsara"]', wi: 'widocs' });
  const changed = await widgetHeard.next('visitor_changed');
  assert.equal(JSON.parse(s.cipher.decrypt(changed.data))['active-op'], '["firstDefault:opsara"]');

  await s.post('chat/send.php', { chone: pair, chtwo: 'operatorsChat', type: 'TEXT', data: 'hi', wiau: 'operatorsChat', reply: '0', department: 'all', from: 'opsara', client: 'opop', freceivers: 'null', mail: '' });
  const message = JSON.parse(s.cipher.decrypt((await pairHeard.next('message')).data));
  assert.deepEqual([message.data, message.channel], ['hi', `${pair}-operatorsChat`]);
  // The widget room heard the assignment only, never the operators' chat.
  assert.deepEqual(widgetHeard.events, []);
});

test('scripted visitors announce presence and write through the control endpoints', OPTIONS, async (t) => {
  const s = await startSim(t);
  const socket = connect(t, s);
  const heard = inbox(socket);
  await joined(socket, { rooms: ['wiblog', 'wiblogonlineLi'] });
  await s.control('visitor/presence', { visitor: 'viparsa555', typing: true, text: 'سلا', url: 'https://safarnameh.example/yazd', title: 'یزد' });
  const presence = await heard.next('online');
  assert.equal(presence.from, 'viparsa555');
  assert.deepEqual(JSON.parse(presence.receivers), ['wiblog']);
  assert.deepEqual(JSON.parse(presence.data), { name: 'widget', 'is-typing': true, 'is-typing-val': 'سلا', 'pg-url': 'https://safarnameh.example/yazd', 'pg-tit': 'یزد' });

  await s.control('visitor/message', { visitor: 'viparsa555', text: 'سلام، هنوز منتظرم' });
  const message = JSON.parse(s.cipher.decrypt((await heard.next('message')).data));
  assert.deepEqual([message.from, message.data, message.department], ['viparsa555', 'سلام، هنوز منتظرم', 'travel']);
});

test('a visitor met just now is stored and announced only when it writes', OPTIONS, async (t) => {
  const s = await startSim(t);
  const socket = connect(t, s);
  const heard = inbox(socket);
  await joined(socket, { rooms: ['widocs'] });
  assert.deepEqual(await s.control('visitor/new', { au: 'vinewcomer', widget: 'widocs', name: 'Nora' }), { status: 200, json: { ok: true, visitor: 'vinewcomer' } });
  const stored = (await s.control('state')).json.visitors.find((v) => v.au === 'vinewcomer');
  assert.deepEqual([stored.widgetAu, stored.name], ['widocs', 'Nora']);
  for (const [body, error] of [[{ au: 'vinewcomer', widget: 'widocs' }, /taken/], [{ au: 'vinobody', widget: 'winone' }, /widget/], [{ widget: 'widocs' }, /au/]]) {
    const refused = await s.control('visitor/new', body);
    assert.equal(refused.status, 400);
    assert.match(refused.json.error, error);
  }
  assert.deepEqual(heard.events, []);

  await s.control('visitor/message', { visitor: 'vinewcomer', text: 'Hello?' });
  const message = JSON.parse(s.cipher.decrypt((await heard.next('message')).data));
  assert.deepEqual([message.from, message.data, message.department], ['vinewcomer', 'Hello?', 'firstDefault']);
});

test('the control endpoint emits built or raw events', OPTIONS, async (t) => {
  const s = await startSim(t);
  const socket = connect(t, s);
  const heard = inbox(socket);
  await joined(socket, { rooms: ['wishop'] });
  await s.control('emit', { room: 'wishop', stream: { type: 'toAllMessage', data: 'now', from: 'opsara', plain: true } });
  assert.deepEqual({ ...(await heard.next()), time: 0 }, { time: 0, type: 'toAllMessage', data: 'now', receivers: '["wishop"]', from: 'opsara', node: 'true' });

  await s.control('emit', { rooms: ['wishop'], payload: '{"data":' });
  await new Promise((resolve) => (heard.events.length ? resolve() : socket.once('message', resolve)));
  assert.deepEqual(heard.events, ['{"data":']);
  assert.equal((await s.control('emit', { room: 'wishop' })).status, 400);
});

test('a numbered burst gives every copy its own record id and a growing time', OPTIONS, async (t) => {
  const s = await startSim(t);
  const socket = connect(t, s);
  const heard = inbox(socket);
  await joined(socket, { rooms: ['bench'] });
  const stream = { type: 'message', data: { id: 'm', type: 'TEXT', data: 'x' }, from: 'v1', plain: true };
  await s.control('burst', { room: 'bench', count: 3, stream, numbered: true, chunk: 2 });
  const events = [await heard.next(), await heard.next(), await heard.next()];
  assert.deepEqual(events.map((e) => JSON.parse(e.data).id), ['m-0', 'm-1', 'm-2']);
  assert.ok(events[0].time < events[1].time && events[1].time < events[2].time);
});

test('dropped sockets reconnect; frozen ones are given up by their clients', OPTIONS, async (t) => {
  const s = await startSim(t, { pingInterval: 150, pingTimeout: 150 });
  const socket = connect(t, s);
  await once(socket, 'connect');
  const reconnected = once(socket.io, 'reconnect');
  assert.equal((await s.control('drop-sockets', {})).json.dropped, 1);
  await reconnected;

  const gone = once(socket, 'disconnect');
  assert.equal((await s.control('freeze', {})).json.frozen, 1);
  assert.equal((await gone)[0], 'ping timeout');
  await s.control('unfreeze', {});
  await once(socket, 'connect');
  assert.deepEqual(await joined(socket, ['wishop']), { ok: true, rooms: ['wishop'] });
});

test('a bare WebSocket client sees the wire format the console decodes', OPTIONS, async (t) => {
  const s = await startSim(t);
  const ws = new WebSocket(`ws://127.0.0.1:${s.port}/socket.io/?EIO=4&transport=websocket`);
  t.after(() => ws.terminate());
  const frames = [];
  const waiters = [];
  ws.on('message', (data) => {
    frames.push(String(data));
    waiters.splice(0).forEach((wake) => wake());
  });
  const frame = async (wanted) => {
    for (;;) {
      const found = frames.find(wanted);
      if (found) return found;
      await new Promise((resolve) => waiters.push(resolve));
    }
  };
  assert.match(await frame((f) => f.startsWith('0{')), /"pingInterval"/);
  ws.send('40');
  await frame((f) => f.startsWith('40'));
  ws.send(`421${JSON.stringify(['join', { rooms: ['wishop'] }])}`); // with an acknowledgement id
  await frame((f) => f.startsWith('431['));
  await s.control('visitor/message', { visitor: 'vimaryam7q', text: 'سلام' });
  const event = await frame((f) => f.startsWith('42["message"'));
  const [name, payload] = JSON.parse(event.slice(2));
  assert.equal(name, 'message');
  const stream = JSON.parse(payload).data;
  assert.equal(JSON.parse(s.cipher.decrypt(stream.data)).data, 'سلام');
});

test('scripted visitors come online and write on their own', OPTIONS, async (t) => {
  const s = await startSim(t, { visitors: true, visitorIntervalMs: 20 });
  const socket = connect(t, s);
  const heard = inbox(socket);
  const widgets = ['wishop', 'widocs', 'wiblog'];
  await joined(socket, { rooms: [...widgets, ...widgets.map((w) => `${w}onlineLi`)] });
  for (;;) {
    const presence = await heard.next('online');
    if (JSON.parse(presence.data).name === 'widget') {
      assert.ok(widgets.includes(JSON.parse(presence.receivers)[0]));
      break;
    }
  }
  const message = JSON.parse(s.cipher.decrypt((await heard.next('message')).data));
  assert.equal(message.from, message.visitor);
  assert.ok(message.data.length > 0);
});

test('a scripted colleague opens and types in a conversation with the presence a console shares', OPTIONS, async (t) => {
  const s = await startSim(t);
  const listener = connect(t, s);
  const heard = inbox(listener);
  await joined(listener, { rooms: ['wiblogonlineLi', 'wishoponlineLi'] });

  const typing = await s.control('colleague', { operator: 'opsara', conversation: 'vi1', typing: true, typingMs: 2500 });
  assert.equal(typing.status, 200);
  const first = await heard.next('online');
  assert.deepEqual({ ...first, time: undefined }, {
    channels: ['wishop', 'widocs', 'wiblog'], from: 'opsara', type: 'online',
    receivers: '["wishoponlineLi","widocsonlineLi","wiblogonlineLi"]',
    data: JSON.stringify({ name: 'operator', 'is-typing': true, 'is-typing-val': 'vi1' }), time: undefined,
  });
  // Still at the keys on the next pass: shared again without waiting for the 7 seconds.
  const second = await heard.next('online');
  assert.equal(JSON.parse(second.data)['is-typing'], true);
  assert.ok(second.time > first.time);

  await s.control('colleague', { operator: 'opsara', conversation: '' });
  const closed = await heard.next('online');
  assert.deepEqual(JSON.parse(closed.data), { name: 'operator', 'is-typing': false, 'is-typing-val': '' });
  assert.deepEqual((await s.control('state')).json.colleagues, [{ operator: 'opsara', conversation: '', typedAt: 0 }]);
  assert.deepEqual((await s.control('colleague', { operator: 'opsara', leave: true })).json, { ok: true, operator: 'opsara', left: true });
  assert.deepEqual((await s.control('state')).json.colleagues, []);

  assert.equal((await s.control('colleague', { operator: 'opnobody' })).status, 400);
  assert.equal((await s.control('colleague', { typing: 'yes' })).status, 400);
});

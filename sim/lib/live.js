'use strict';
// The stream server: Socket.IO on the same HTTP server. Consoles "join" rooms and "share"
// presence; the service pushes "message" events whose payload is the JSON text of
// {"data": <stream event>}. A stream event is {"time","type","data","receivers","from"}:
// records travel enciphered in "data", presence as plain text.
const { Server } = require('socket.io');
const { messageJson, visitorJson } = require('./records');
const { channelIdMaker, onlineRoom, OPERATORS_CHAT } = require('./channels');

function parseMaybeJson(value) {
  if (typeof value !== 'string') return value;
  try {
    return JSON.parse(value);
  } catch {
    return undefined;
  }
}

// "join" arrives as {"rooms": [...]}; a bare list, or JSON texts of either, are taken too.
function readRooms(payload) {
  let value = parseMaybeJson(payload);
  if (value && !Array.isArray(value) && typeof value === 'object') value = parseMaybeJson(value.rooms);
  if (!Array.isArray(value)) return undefined;
  const rooms = value.filter((r) => typeof r === 'string' && r.length > 0);
  return rooms.length === value.length ? rooms : undefined;
}

function createLive(httpServer, { model, cipher, log, pingInterval, pingTimeout }) {
  const io = new Server(httpServer, { pingInterval, pingTimeout, serveClient: false, maxHttpBufferSize: 4e6 });
  let lastTime = 0;
  let frozenAll = false;
  const frozen = new Set();

  // Event times only have to grow; the console drops an event not newer than the last one.
  function nextTime() {
    lastTime = Math.max(Date.now(), lastTime + 1);
    return lastTime;
  }

  function send(rooms, event) {
    const stamped = { ...event, time: event.time ?? nextTime() };
    io.to(rooms).except([...frozen].map((s) => s.id)).emit('message', JSON.stringify({ data: stamped }));
    return stamped;
  }

  // Builds and sends a stream event; records are enciphered unless "plain" is asked for.
  function emitStream(rooms, { type, data, from = 'sim', receivers, plain = false, time } = {}) {
    const text = typeof data === 'string' ? data : JSON.stringify(data ?? {});
    const event = {
      time,
      type,
      data: plain ? text : cipher.encrypt(text),
      receivers: typeof receivers === 'string' ? receivers : JSON.stringify(receivers ?? rooms),
      from,
    };
    if (plain) event.node = 'true';
    return send(rooms, event);
  }

  function emitRaw(rooms, event, payload) {
    io.to(rooms).emit(event, payload);
  }

  model.on('message', ({ message, widgetAu }) => {
    const room = widgetAu || channelIdMaker(message.visitor, OPERATORS_CHAT);
    emitStream([room], { type: 'message', data: messageJson(message), from: message.from, receivers: [room] });
  });

  model.on('visitor', ({ visitor, actor }) => {
    if (visitor.widgetAu === OPERATORS_CHAT) return;
    emitStream([visitor.widgetAu], { type: 'visitor_changed', data: visitorJson(visitor), from: actor || 'sim', receivers: [visitor.widgetAu] });
  });

  // A visitor's presence, as the site widget shares it: plain text, to the widget's rooms.
  function visitorPresence(visitor, { typing = false, typingText = '', url = '', title = '' } = {}) {
    const data = JSON.stringify({ name: 'widget', 'is-typing': typing, 'is-typing-val': typingText, 'pg-url': url, 'pg-tit': title });
    return send([visitor.widgetAu, onlineRoom(visitor.widgetAu)], {
      channels: [visitor.widgetAu], from: visitor.au, type: 'online', receivers: JSON.stringify([visitor.widgetAu]), data,
    });
  }

  // A fellow operator's presence, as another console would share it.
  // "is-typing-val" is the conversation its operator has open ("" for none).
  function operatorPresence(opAu, widgetAus, { typing = false, conversation = '' } = {}) {
    const rooms = widgetAus.map(onlineRoom);
    const data = JSON.stringify({ name: 'operator', 'is-typing': typing, 'is-typing-val': conversation });
    return send(rooms, { channels: widgetAus, from: opAu, type: 'online', receivers: JSON.stringify(rooms), data });
  }

  io.on('connection', (socket) => {
    if (frozenAll) freezeSocket(socket);
    socket.on('join', (payload, ack) => {
      if (frozen.has(socket)) return;
      const rooms = readRooms(payload);
      if (!rooms) {
        log('join ignored: payload is not a list of rooms');
        if (typeof ack === 'function') ack({ ok: false });
        return;
      }
      socket.join(rooms);
      if (typeof ack === 'function') ack({ ok: true, rooms });
    });
    socket.on('share', (payload, ack) => {
      if (frozen.has(socket)) return;
      const body = parseMaybeJson(payload);
      const rooms = body && readRooms({ rooms: body.rooms });
      const data = body && parseMaybeJson(body.data);
      if (!rooms || !data || typeof data !== 'object' || Array.isArray(data)) {
        log('share ignored: payload needs "rooms" and a "data" object');
        if (typeof ack === 'function') ack({ ok: false });
        return;
      }
      const stamped = { ...data, time: data.time ?? nextTime() };
      socket.to(rooms).except([...frozen].map((s) => s.id)).emit('message', JSON.stringify({ data: stamped }));
      if (typeof ack === 'function') ack({ ok: true });
    });
    socket.on('disconnect', () => frozen.delete(socket));
  });

  // Closes transports abruptly ("close": the clients reconnect) or says goodbye
  // ("disconnect": a client does not reconnect by itself after that).
  function dropAll(mode) {
    const sockets = [...io.of('/').sockets.values()];
    for (const s of sockets) {
      if (mode === 'disconnect') s.disconnect(true);
      else s.conn.close();
    }
    return sockets.length;
  }

  // A frozen socket gets no pings and no packets and its own packets are ignored, as if
  // the server hung; the client notices through its ping timeout.
  function freezeSocket(socket) {
    const conn = socket.conn;
    clearTimeout(conn.pingIntervalTimer);
    clearTimeout(conn.pingTimeoutTimer);
    conn.pingIntervalTimer = null;
    conn.pingTimeoutTimer = null;
    conn.schedulePing = () => {};
    conn.resetPingTimeout = () => {};
    conn.sendPacket = () => {};
    frozen.add(socket);
  }

  function freeze() {
    frozenAll = true;
    const sockets = [...io.of('/').sockets.values()];
    sockets.forEach(freezeSocket);
    return sockets.length;
  }

  function unfreeze() {
    frozenAll = false;
    const released = [...frozen];
    frozen.clear();
    for (const s of released) s.conn.close();
    return released.length;
  }

  function describe() {
    return {
      frozen: frozenAll,
      sockets: [...io.of('/').sockets.values()].map((s) => ({ id: s.id, rooms: [...s.rooms].filter((r) => r !== s.id), frozen: frozen.has(s) })),
    };
  }

  return { io, emitStream, emitRaw, visitorPresence, operatorPresence, dropAll, freeze, unfreeze, describe, close: () => io.close() };
}

module.exports = { createLive, readRooms };

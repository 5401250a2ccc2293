'use strict';
// The reference receiver: the official Node Socket.IO client takes the same burst beside the console's
// client, decoding each payload's JSON text, and reports how long the burst took from first to last event.
// usage: node socket_ref_client.js URL ROOM COUNT
const path = require('node:path');
const { io } = require(require.resolve('socket.io-client', { paths: [path.join(__dirname, '..', 'sim')] }));

const [url, room, countText] = process.argv.slice(2);
const count = Number(countText);
const socket = io(url, { transports: ['websocket'] });
let received = 0;
let first = 0;
let processorAtFirst = null;

socket.on('connect', () => {
  socket.emit('join', { rooms: [room] });
  // The server handles the join before anything it receives later from this socket.
  socket.emit('ping-check', {}, () => {});
  setTimeout(() => process.stdout.write('ready\n'), 200);
});

socket.on('message', (payload) => {
  const event = JSON.parse(payload).data;
  // Only the burst counts: presence that the console beside it shares in the room is not part of it.
  if (event.type !== 'message') return;
  if (received === 0) {
    first = process.hrtime.bigint();
    processorAtFirst = process.cpuUsage();
  }
  received += 1;
  if (received === count) {
    const ms = Number(process.hrtime.bigint() - first) / 1e6;
    const processor = process.cpuUsage(processorAtFirst);
    const processorMs = (processor.user + processor.system) / 1000;
    process.stdout.write(`received ${received} in ${ms.toFixed(1)} ms, processor ${processorMs.toFixed(1)} ms\n`);
    socket.close();
    process.exit(0);
  }
});

'use strict';
// A stream server that is never the limit: it speaks just enough Socket.IO over a bare WebSocket to be joined,
// encodes a burst of numbered "message" events once before it is asked for them, and on "go" (a line on its
// standard input) writes the ready frames to every joined client as fast as each socket takes them.
// usage: node frame_replayer.js KEY IV COUNT ROOM STREAM_EVENT_JSON
// Prints "listening PORT", then "joined" for each client that joins a room, then "sent N in MS ms, processor MS ms".
const path = require('node:path');
const http = require('node:http');
const readline = require('node:readline');
const simDir = path.join(__dirname, '..', 'sim');
const { WebSocketServer } = require(require.resolve('ws', { paths: [simDir] }));
const { createCipher } = require(path.join(simDir, 'lib', 'cipher.js'));

const [key, iv, countText, room, eventText] = process.argv.slice(2);
const count = Number(countText);
const template = JSON.parse(eventText);
const cipher = createCipher(key, iv);

// The frames go out already framed for the WebSocket (text, final, unmasked as a server sends them), a few
// hundred whole frames to a write, so the sender spends next to nothing per event and its own frames (pings,
// answers) can only fall between whole ones.
const FRAMES_PER_WRITE = 512;

function webSocketFrame(payload) {
  let header;
  if (payload.length < 126) {
    header = Buffer.from([0x81, payload.length]);
  } else if (payload.length < 65536) {
    header = Buffer.alloc(4);
    header[0] = 0x81;
    header[1] = 126;
    header.writeUInt16BE(payload.length, 2);
  } else {
    header = Buffer.alloc(10);
    header[0] = 0x81;
    header[1] = 127;
    header.writeBigUInt64BE(BigInt(payload.length), 2);
  }
  return Buffer.concat([header, payload]);
}

// Stamps grow by a millisecond and end at the moment of encoding, so none lies ahead of the service's clock.
function encodeWrites() {
  const firstTime = Date.now() - count;
  const writes = [];
  let pending = [];
  for (let i = 0; i < count; i += 1) {
    const record = { ...template.data, id: `${template.data.id}-${i}` };
    const event = {
      time: firstTime + i,
      type: template.type,
      data: cipher.encrypt(JSON.stringify(record)),
      receivers: JSON.stringify([room]),
      from: template.from,
    };
    const packet = JSON.stringify(['message', JSON.stringify({ data: event })]);
    pending.push(webSocketFrame(Buffer.from(`42${packet}`, 'utf8')));
    if (pending.length === FRAMES_PER_WRITE || i === count - 1) {
      writes.push(Buffer.concat(pending));
      pending = [];
    }
  }
  return writes;
}

const writes = encodeWrites();
const joined = new Set();
let nextSid = 0;

function answer(ws, text) {
  if (text === '3' || !text.startsWith('4')) return; // pongs and anything but a Socket.IO packet
  if (text.startsWith('40')) {
    ws.send(`40${JSON.stringify({ sid: `replay-${nextSid}` })}`);
    return;
  }
  const event = /^42(\d*)(.*)$/s.exec(text);
  if (!event) return;
  if (event[1] !== '') ws.send(`43${event[1]}[]`);
  let name;
  try {
    name = JSON.parse(event[2])[0];
  } catch {
    return;
  }
  if (name === 'join' && !joined.has(ws)) {
    joined.add(ws);
    process.stdout.write('joined\n');
  }
}

// Writes as fast as the socket takes them: the next write waits only while the socket's buffer is full.
function replayTo(ws) {
  const socket = ws._socket;
  return new Promise((resolve) => {
    let next = 0;
    const pump = () => {
      while (next < writes.length) {
        const last = next === writes.length - 1;
        const taken = socket.write(writes[next], last ? () => resolve() : undefined);
        next += 1;
        if (!taken && !last) {
          socket.once('drain', pump);
          return;
        }
      }
    };
    pump();
  });
}

const server = http.createServer((req, res) => {
  res.writeHead(404);
  res.end();
});
const wss = new WebSocketServer({ server, path: '/socket.io/', perMessageDeflate: false });
wss.on('connection', (ws) => {
  nextSid += 1;
  ws.send(`0${JSON.stringify({ sid: `replay-${nextSid}`, upgrades: [], pingInterval: 25000, pingTimeout: 20000, maxPayload: 1000000 })}`);
  const ping = setInterval(() => ws.send('2'), 25000);
  ws.on('message', (data) => answer(ws, data.toString()));
  ws.on('close', () => {
    clearInterval(ping);
    joined.delete(ws);
  });
});

readline.createInterface({ input: process.stdin }).on('line', async (line) => {
  if (line.trim() !== 'go') return;
  const start = process.hrtime.bigint();
  const processorAtStart = process.cpuUsage();
  await Promise.all([...joined].map(replayTo));
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  const processor = process.cpuUsage(processorAtStart);
  const processorMs = (processor.user + processor.system) / 1000;
  process.stdout.write(`sent ${count * joined.size} in ${ms.toFixed(1)} ms, processor ${processorMs.toFixed(1)} ms\n`);
});

server.listen(0, '127.0.0.1', () => process.stdout.write(`listening ${server.address().port}\n`));

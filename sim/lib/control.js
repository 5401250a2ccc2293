'use strict';
// Endpoints under /__sim/ with which tests and the demo steer the simulator.
const { sendJson, readJsonBody, BodyError } = require('./respond');
const { FaultError } = require('./faults');
const { ColleagueError } = require('./colleague');
const { digestOf } = require('./requests');
const { operationPaths } = require('./ops');
const { plainOperationPaths } = require('./plain');

const LIMIT = 4 * 1024 * 1024;

class ControlError extends Error {}

function rooms(body) {
  const list = body.rooms !== undefined ? body.rooms : body.room !== undefined ? [body.room] : undefined;
  if (!Array.isArray(list) || list.length === 0 || list.some((r) => typeof r !== 'string')) {
    throw new ControlError('"room" (text) or "rooms" (list of texts) is needed');
  }
  return list;
}

function visitorOf(sim, body) {
  const v = sim.model.visitor(body.visitor);
  if (!v) throw new ControlError('unknown "visitor"');
  return v;
}

const ROUTES = {
  'GET state': (sim) => ({ ...sim.model.dump(), faults: sim.faults.list(), uploads: sim.files.list(), live: sim.live.describe(), colleagues: sim.colleagues.describe() }),
  'POST reset': (sim, body) => {
    sim.reset(body.seed);
    return { ok: true, seed: sim.seedName };
  },
  'POST fault': (sim, body) => ({ ok: true, fault: sim.faults.add(body) }),
  'GET faults': (sim) => ({ faults: sim.faults.list() }),
  'GET digest': (sim) => digestOf(sim.model.dump()),
  'GET operations': () => ({ api: operationPaths(), plain: plainOperationPaths() }),
  'GET requests': (sim, body, query) => {
    const after = Number.parseInt(query.get('after') ?? '0', 10) || 0;
    return { last: sim.requests.last(), requests: sim.requests.list(after), operations: sim.requests.byOperation() };
  },
  'POST requests/clear': (sim) => {
    sim.requests.clear();
    return { ok: true };
  },
  'POST faults/clear': (sim) => {
    sim.faults.clear();
    return { ok: true };
  },
  'POST emit': (sim, body) => {
    const event = body.event === undefined ? 'message' : body.event;
    if (typeof event !== 'string') throw new ControlError('"event" must be a text');
    if (body.stream !== undefined) return { ok: true, sent: sim.live.emitStream(rooms(body), body.stream) };
    if (body.payload === undefined) throw new ControlError('"payload" or "stream" is needed');
    sim.live.emitRaw(rooms(body), event, body.payload);
    return { ok: true };
  },
  // Many stream events at once, for the throughput benchmarks: the same event "count" times.
  'POST burst': (sim, body) => {
    const count = Number.isInteger(body.count) && body.count > 0 && body.count <= 1000000 ? body.count : undefined;
    if (count === undefined) throw new ControlError('"count" (1 to 1000000) is needed');
    if (body.stream === undefined) throw new ControlError('"stream" is needed');
    const target = rooms(body);
    // "numbered": each copy's record gets its own id ("<id>-<n>"), so that every copy is a new message.
    const numbered = body.numbered === true && body.stream.data && typeof body.stream.data === 'object';
    const copy = (i) => (numbered ? { ...body.stream, data: { ...body.stream.data, id: `${body.stream.data.id}-${i}` } } : body.stream);
    // "chunk": that many copies per turn of the event loop, so that sockets drain while the burst goes on,
    // as they do with a live service; without it the whole burst is sent in one turn.
    const chunk = Number.isInteger(body.chunk) && body.chunk > 0 ? body.chunk : count;
    let next = 0;
    const sendChunk = () => {
      const end = Math.min(count, next + chunk);
      for (; next < end; next += 1) sim.live.emitStream(target, copy(next));
      if (next < count) setImmediate(sendChunk);
    };
    sendChunk();
    return { ok: true, sent: count };
  },
  'POST drop-sockets': (sim, body) => ({ ok: true, dropped: sim.live.dropAll(body.mode || 'close') }),
  'POST freeze': (sim) => ({ ok: true, frozen: sim.live.freeze() }),
  'POST unfreeze': (sim) => ({ ok: true, released: sim.live.unfreeze() }),
  'POST visitor/message': (sim, body) => {
    if (typeof body.text !== 'string' || body.text.length === 0) throw new ControlError('"text" is needed');
    return { ok: true, message: sim.visitors.write(visitorOf(sim, body), body.text, body.department) };
  },
  // A visitor the service has just met: consoles hear of it only when it writes or shows up.
  'POST visitor/new': (sim, body) => {
    if (typeof body.au !== 'string' || !/^vi[0-9a-z]+$/.test(body.au)) throw new ControlError('"au" (vi + letters or digits) is needed');
    if (sim.model.visitor(body.au)) throw new ControlError('"au" is taken');
    if (typeof body.widget !== 'string' || !sim.model.widget(body.widget)) throw new ControlError('unknown "widget"');
    const name = typeof body.name === 'string' ? body.name : '';
    const visitor = sim.model.addVisitor({ au: body.au, widgetAu: body.widget, name });
    return { ok: true, visitor: visitor.au };
  },
  'POST visitor/presence': (sim, body) => {
    sim.visitors.presence(visitorOf(sim, body), body);
    return { ok: true };
  },
  // A colleague's console opens a conversation, types in it or closes: its presence goes out at once
  // and then as that console would share it.
  'POST colleague': (sim, body) => ({ ok: true, ...sim.colleagues.act(body) }),
  'POST visitors': (sim, body) => {
    if (typeof body.running !== 'boolean') throw new ControlError('"running" (boolean) is needed');
    if (body.running) sim.visitors.start(); else sim.visitors.stop();
    return { ok: true, running: sim.visitors.running() };
  },
};

async function handleControl(req, res, sim, path, query = new URLSearchParams()) {
  const route = ROUTES[`${req.method} ${path}`];
  if (!route) return sendJson(res, 404, { error: `no control endpoint ${req.method} /__sim/${path}` });
  try {
    const body = req.method === 'POST' ? await readJsonBody(req, LIMIT) : {};
    if (body === null || typeof body !== 'object' || Array.isArray(body)) throw new ControlError('body must be a JSON object');
    return sendJson(res, 200, await route(sim, body, query));
  } catch (err) {
    if (err instanceof ControlError || err instanceof FaultError || err instanceof BodyError || err instanceof ColleagueError) {
      return sendJson(res, 400, { error: err.message });
    }
    throw err;
  }
}

module.exports = { handleControl };

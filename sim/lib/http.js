'use strict';
// The HTTP side of the simulator: the enveloped API, the plain paths and the control
// endpoints, with armed faults applied before an answer is produced.
const { readEnvelope, EnvelopeError } = require('./envelope');
const { dispatch, operationOf } = require('./ops');
const { findPlainRoute } = require('./plain');
const { handleControl } = require('./control');
const { sendJson, sendBytes, sendText, readBody, BodyError } = require('./respond');
const { UploadError } = require('./uploads');

const API_PATH = 'api/v1.php';
const ENVELOPE_LIMIT = 32 * 1024 * 1024;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function requestPath(url) {
  return url.pathname.replace(/\/{2,}/g, '/').replace(/^\//, '');
}

// Applies an armed fault. Returns true when the request is finished (answered or dropped).
async function applyFault(fault, req, res) {
  if (!fault) return false;
  switch (fault.kind) {
    case 'delay':
      await sleep(fault.ms);
      return false;
    case 'http500':
      sendJson(res, 500, { status_message: 'Internal Server Error' });
      return true;
    case 'status':
      sendJson(res, 200, { status_message: fault.status_message });
      return true;
    case 'noCharge':
      sendJson(res, 200, { status_message: 'No Charge' });
      return true;
    case 'drop':
      req.socket.destroy();
      return true;
    case 'garbage':
      // A whole answer that no reader can make sense of: the cut-off start of a JSON object.
      sendBytes(res, 200, 'application/json', Buffer.from('{"status_message":"Ok","da', 'utf8'));
      return true;
    default:
      return false;
  }
}

function writeAnswer(res, answer) {
  if (answer && Object.prototype.hasOwnProperty.call(answer, 'raw')) {
    if (answer.raw === '') {
      res.writeHead(200, { 'content-length': 0 });
      return res.end();
    }
    return sendBytes(res, 200, 'application/json', Buffer.from(answer.raw, 'utf8'));
  }
  return sendJson(res, 200, answer);
}

function describeAnswer(answer) {
  if (!answer) return '-';
  if ('raw' in answer) return answer.raw ? `file ${answer.raw.length} chars` : 'no file';
  return answer.status_message ?? `status ${answer.status}`;
}

async function handleApi(req, res, sim) {
  const body = (await readBody(req, ENVELOPE_LIMIT)).toString('utf8');
  let request;
  try {
    request = readEnvelope(body.trim(), sim.cipher);
  } catch (err) {
    if (!(err instanceof EnvelopeError)) throw err;
    sim.log(`POST ${API_PATH} rejected: ${err.message}`);
    return sendJson(res, 400, { status_message: 'Bad Request' });
  }
  // Only the path is logged: queries may hold a password.
  const operation = operationOf(request.path) ?? request.path;
  const fault = sim.faults.take(request.f);
  if (await applyFault(fault, req, res)) {
    sim.requests.record(operation, 'fault', fault.kind);
    return sim.log(`POST ${API_PATH} ${request.path} -> fault`);
  }
  const ctx = { model: sim.model, random: sim.random, log: sim.log, actor: sim.model.operatorOfBrowser(request.params.browser) };
  const result = dispatch(request, ctx);
  if (!result) {
    sim.requests.record(operation, 'failed');
    sim.log(`POST ${API_PATH} ${request.path} -> unknown operation`);
    return sendJson(res, 404, { status_message: 'Unknown operation' });
  }
  const answer = result.answer;
  const taken = !answer || 'raw' in answer || answer.status_message === 'Ok';
  sim.requests.record(operation, taken ? 'ok' : 'refused');
  sim.log(`POST ${API_PATH} ${request.path} -> ${describeAnswer(answer)}`);
  return writeAnswer(res, answer);
}

// The outcome of a plain request once it was answered.
function plainOutcome(res) {
  if (res.statusCode < 200 || res.statusCode >= 300) return 'failed';
  return res.answerStatus === undefined || res.answerStatus === 'Ok' ? 'ok' : 'refused';
}

async function handlePlain(req, res, sim, path, url) {
  const route = findPlainRoute(req.method, path);
  if (!route) {
    sim.log(`${req.method} /${path} -> 404`);
    return sendText(res, 404, 'not found');
  }
  const fault = sim.faults.take(path);
  if (await applyFault(fault, req, res)) {
    if (route.operation) sim.requests.record(route.name, 'fault', fault.kind);
    return sim.log(`${req.method} /${path} -> fault`);
  }
  const ctx = { model: sim.model, files: sim.files, random: sim.random, log: sim.log };
  await route.handler(req, res, ctx, route.match, url);
  if (route.operation) sim.requests.record(route.name, plainOutcome(res));
  return sim.log(`${req.method} /${path} -> ${res.statusCode}`);
}

function createRequestHandler(sim) {
  async function route(req, res) {
    // Joined, not resolved: a path that starts with "//" (the sounds) is not a host.
    const url = new URL(`http://127.0.0.1${req.url.startsWith('/') ? '' : '/'}${req.url}`);
    const path = requestPath(url);
    if (path.startsWith('__sim/')) return handleControl(req, res, sim, path.slice('__sim/'.length), url.searchParams);
    if (path === API_PATH) {
      if (req.method !== 'POST') return sendText(res, 405, 'POST only');
      return handleApi(req, res, sim);
    }
    return handlePlain(req, res, sim, path, url);
  }

  return (req, res) => {
    route(req, res).catch((err) => {
      const expected = err instanceof BodyError || err instanceof UploadError;
      sim.log(`${req.method} ${req.url.split('?')[0]} failed: ${expected ? err.message : err.stack}`);
      if (res.headersSent || res.destroyed) return;
      sendJson(res, expected ? 400 : 500, { status_message: expected ? 'Bad Request' : 'Internal Server Error' });
    });
  };
}

module.exports = { createRequestHandler, API_PATH };

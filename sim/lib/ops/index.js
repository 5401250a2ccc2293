'use strict';
// The catalogue of enveloped operations and the dispatch of one request to its handler.
const operator = require('./operator');
const billing = require('./billing');
const analytics = require('./analytics');
const widget = require('./widget');
const visitor = require('./visitor');
const { fail } = require('./answer');
const { patternName } = require('../requests');

const OPS = { ...operator, ...billing.ops, ...analytics, ...widget.ops, ...visitor };
const PATTERNS = [...widget.patterns];

function findOperation(path) {
  if (Object.prototype.hasOwnProperty.call(OPS, path)) return { op: OPS[path], match: null, name: path };
  for (const op of PATTERNS) {
    const match = op.match.exec(path);
    if (match) return { op, match, name: patternName(op.match) };
  }
  return undefined;
}

// The operation a path belongs to ("hooks/jsons/*.json" for every widget's hooks), or undefined.
function operationOf(path) {
  return findOperation(path)?.name;
}

// Checks that the console used the form and the parameter names the operation expects.
function checkRequest(op, request) {
  const formName = (f) => (f === 'P' ? 'parameter' : 'query');
  if (op.form !== request.form) return `Expected the ${formName(op.form)} form`;
  const loose = new Set(op.loose || []);
  for (const name of op.need) {
    const value = request.params[name];
    if (value === undefined) return `Missing parameter ${name}`;
    if (!loose.has(name) && typeof value !== 'string') return `Parameter ${name} must be a text`;
  }
  return undefined;
}

// Returns { answer } for a known operation (a JSON answer, or { raw } for stored files),
// or undefined when no operation has this path.
function dispatch(request, ctx) {
  const found = findOperation(request.path);
  if (!found) return undefined;
  const problem = checkRequest(found.op, request);
  if (problem) {
    ctx.log(`${request.path}: ${problem}`);
    return { answer: fail(problem), operation: found.name };
  }
  return { answer: found.op.run(request.params, ctx, found.match), operation: found.name };
}

// Every enveloped operation: the named ones, then the stored files read through the envelope.
const operationPaths = () => [...Object.keys(OPS), ...PATTERNS.map((op) => patternName(op.match))];

module.exports = { dispatch, operationOf, operationPaths };

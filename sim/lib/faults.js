'use strict';
// Faults that tests arm for the next requests whose operation path starts with a prefix.
const KINDS = new Set(['delay', 'http500', 'status', 'noCharge', 'drop', 'garbage']);

class FaultError extends Error {}

function createFaults() {
  let armed = [];
  let nextId = 1;

  function add({ path = '', kind, ms = 0, status_message: statusMessage, count = 1 } = {}) {
    if (!KINDS.has(kind)) throw new FaultError(`kind must be one of ${[...KINDS].join(', ')}`);
    if (typeof path !== 'string') throw new FaultError('path must be a text');
    if (!Number.isInteger(count) || count < 1) throw new FaultError('count must be a positive integer');
    if (kind === 'delay' && !(Number.isFinite(ms) && ms >= 0 && ms <= 120000)) throw new FaultError('ms must be 0..120000');
    if (kind === 'status' && typeof statusMessage !== 'string') throw new FaultError('status needs status_message');
    const fault = { id: nextId++, path: path.replace(/^\/+/, ''), kind, ms, status_message: statusMessage, remaining: count };
    armed.push(fault);
    return fault;
  }

  // The first armed fault whose prefix matches; each match uses up one of its count.
  function take(target) {
    const fault = armed.find((f) => target.startsWith(f.path));
    if (!fault) return undefined;
    fault.remaining -= 1;
    if (fault.remaining === 0) armed = armed.filter((f) => f !== fault);
    return fault;
  }

  return { add, take, list: () => armed.map((f) => ({ ...f })), clear: () => { armed = []; } };
}

module.exports = { createFaults, FaultError, KINDS };

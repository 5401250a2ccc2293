'use strict';
// What the console asked of the simulator, one entry per request, by operation: the end-to-end tests read it
// to learn which operations the console calls and that a refused one was asked exactly once.
const { createHash } = require('node:crypto');

const LIMIT = 100000;

// The name of a route or operation written as a pattern: "php/flows/jsons/*.json" for
// /^php\/flows\/jsons\/([^/]+)\.json$/.
function patternName(pattern) {
  return pattern.source.replace(/^\^|\$$/g, '').replace(/\([^)]*\)/g, '*').replace(/\\(.)/g, '$1');
}

function createRequestLog() {
  let entries = [];
  let seq = 0;

  // outcome: "ok", "refused" (an answer other than "Ok"), "fault" (an armed fault answered), "failed".
  function record(operation, outcome, fault) {
    seq += 1;
    entries.push({ seq, operation, outcome, ...(fault ? { fault } : {}) });
    if (entries.length > LIMIT) entries = entries.slice(entries.length - LIMIT);
  }

  function byOperation() {
    const counts = {};
    for (const { operation, outcome } of entries) {
      const c = counts[operation] || (counts[operation] = { count: 0, ok: 0, refused: 0, fault: 0, failed: 0 });
      c.count += 1;
      c[outcome] += 1;
    }
    return counts;
  }

  return {
    record,
    list: (after = 0) => entries.filter((e) => e.seq > after),
    byOperation,
    last: () => seq,
    clear: () => { entries = []; },
  };
}

// One hash of the model and one per part of it, so that a test can tell whether a refused request changed
// anything and, when it did, where.
function digestOf(dump) {
  const hash = (value) => createHash('sha256').update(JSON.stringify(value)).digest('hex').slice(0, 16);
  const parts = Object.fromEntries(Object.entries(dump).map(([name, value]) => [name, hash(value)]));
  return { digest: hash(parts), parts };
}

module.exports = { createRequestLog, digestOf, patternName };

'use strict';
// Answer objects of the enveloped API. Only "Ok" counts as success for the console.

const ok = (data) => (data === undefined ? { status_message: 'Ok' } : { status_message: 'Ok', data });
const fail = (message) => ({ status_message: message });
// A stored JSON file read through the envelope: the body is the file itself, or empty.
const raw = (text) => ({ raw: text || '' });

// Parses a parameter that carries JSON as text; undefined when it is not the wanted kind.
function jsonParam(value, kind) {
  let parsed = value;
  if (typeof value === 'string') {
    try {
      parsed = JSON.parse(value);
    } catch {
      return undefined;
    }
  }
  if (kind === 'array') return Array.isArray(parsed) ? parsed : undefined;
  if (kind === 'object') return parsed && typeof parsed === 'object' && !Array.isArray(parsed) ? parsed : undefined;
  return parsed;
}

module.exports = { ok, fail, raw, jsonParam };

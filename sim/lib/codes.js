'use strict';
// Identifiers in the service's own style: lower-case letters and digits without "0".
// They never contain "-", because channel identifiers are joined with it.
const ALPHABET = 'mqr75av9wbcijkl4utxyes8opzf36n1d2gh';

// A small seedable generator so that a seed gives the same data on every run.
function createRandom(seed = Date.now()) {
  let state = (Number(seed) >>> 0) || 0x9e3779b9;
  function next() {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  }
  const int = (n) => Math.floor(next() * n);
  return {
    next,
    int,
    pick: (list) => list[int(list.length)],
    code: (n) => Array.from({ length: n }, () => ALPHABET[int(ALPHABET.length)]).join(''),
    digits: (n) => Array.from({ length: n }, () => String(int(10))).join(''),
    chance: (p) => next() < p,
  };
}

module.exports = { ALPHABET, createRandom };

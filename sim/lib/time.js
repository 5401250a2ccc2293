'use strict';
// Service times are local wall-clock texts "yyyy-MM-dd HH:mm:ss"; they sort as texts.

const two = (n) => String(n).padStart(2, '0');

function serviceTime(ms = Date.now()) {
  const d = new Date(ms);
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())} ` +
    `${two(d.getHours())}:${two(d.getMinutes())}:${two(d.getSeconds())}`;
}

// Milliseconds for a service time, or NaN for anything that is not one.
function parseServiceTime(text) {
  const m = /^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2})$/.exec(String(text).trim());
  if (!m) return NaN;
  const [, y, mo, d, h, mi, s] = m.map(Number);
  return new Date(y, mo - 1, d, h, mi, s).getTime();
}

module.exports = { serviceTime, parseServiceTime };

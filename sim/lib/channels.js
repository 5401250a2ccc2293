'use strict';
// Channel and room identifiers, and the department assignment text ("active-op"),
// built exactly the way the console builds them so that both sides agree on names.

const PAIR_JOIN = 'aannnnnnddd';
const OPERATORS_CHAT = 'operatorsChat';
const ONLINE_SUFFIX = 'onlineLi';
const LAST_MESSAGE_SEPARATOR = '&^:-spli-ter&^:-';

function channelIdMaker(a, b) {
  if (a.includes('-')) return a;
  if (b.includes('-')) return b;
  return [a, b].sort().join('-');
}

function channelIdMaker2(a, b) {
  if (a.includes(PAIR_JOIN)) return a;
  if (b.includes(PAIR_JOIN)) return b;
  return [a, b].sort().join(PAIR_JOIN);
}

function onlineRoom(widgetAu) {
  return widgetAu + ONLINE_SUFFIX;
}

function parseEntries(activeOp) {
  try {
    const list = JSON.parse(activeOp);
    return Array.isArray(list) ? list.filter((x) => typeof x === 'string') : [];
  } catch {
    return [];
  }
}

// Replaces (or, for "closed", removes) the entry of one department or rule.
function putChatOnOp(code, activeOp, state) {
  const kept = parseEntries(activeOp).filter((entry) => entry.split(':')[0] !== code);
  if (state !== 'closed') kept.push(`${code}:${state}`);
  return JSON.stringify(kept);
}

// Which department codes the assignment text mentions, in order.
function entryCodes(activeOp) {
  return parseEntries(activeOp).filter((e) => e.includes(':')).map((e) => e.split(':')[0]);
}

module.exports = {
  PAIR_JOIN, OPERATORS_CHAT, ONLINE_SUFFIX, LAST_MESSAGE_SEPARATOR,
  channelIdMaker, channelIdMaker2, onlineRoom, putChatOnOp, entryCodes, parseEntries,
};

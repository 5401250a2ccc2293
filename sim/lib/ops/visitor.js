'use strict';
// One conversation: sending and syncing messages, who holds it, closing and blocking,
// the visitor's data, tags, visits and rating, and group messages.
const { ok, fail, jsonParam } = require('./answer');
const { visitorJson, messageJson } = require('../records');
const { channelIdMaker, putChatOnOp, OPERATORS_CHAT } = require('../channels');
const { serviceTime } = require('../time');

const NO_VISITOR = 'Visitor not found';
const MESSAGE_TYPES = new Set(['TEXT', 'FILE', 'VOICE', 'article', 'EDIT', 'DELETE', 'fields', 'seen']);

function hasCharge(model, widgetAu) {
  const creator = model.creatorOf(widgetAu);
  const plan = creator && model.remaining.get(creator);
  return Boolean(plan) && Number(plan.data.conversations) > 0;
}

function sendMessage(p, { model, actor }) {
  if (!MESSAGE_TYPES.has(p.type)) return fail(`Unknown message type ${p.type}`);
  const opChat = p.client === 'opop' || p.chtwo === OPERATORS_CHAT;
  if (opChat) {
    if (p.chtwo !== OPERATORS_CHAT) return fail('Operator chats go through "operatorsChat"');
    model.opChat(p.chone);
  } else {
    const v = model.visitor(p.chone);
    if (!v || v.widgetAu !== p.chtwo) return fail(NO_VISITOR);
    if (v.activeOp === 'blocked' || v.activeOp === '["blocked"]') return fail('Visitor is blocked');
    if (!hasCharge(model, v.widgetAu)) return fail('No Charge');
  }
  // A retried send carries the code it was first sent with: the message is stored once.
  const cid = typeof p.cid === 'string' && p.cid !== '' ? p.cid : undefined;
  const channel = channelIdMaker(p.chone, p.chtwo);
  const earlier = cid && model.messagesOf(channel).find((m) => m.cid === cid && m.from === p.from);
  if (earlier) return ok(messageJson(earlier));
  const message = model.addMessage({
    chone: p.chone, chtwo: p.chtwo, type: p.type, data: String(p.data), reply: p.reply,
    from: p.from, department: p.department ?? null, actor: actor || p.from, cid,
  });
  return ok(messageJson(message));
}

function receive({ chone, chtwo, after }, { model }) {
  const since = String(after);
  const list = model.messagesOf(channelIdMaker(chone, chtwo)).filter((m) => m.time >= since);
  return ok(list.map(messageJson));
}

function withVisitor(key, act) {
  return (p, ctx) => {
    const v = ctx.model.visitor(p[key]);
    return v ? act(v, p, ctx) : fail(NO_VISITOR);
  };
}

const setOp = withVisitor('vi', (v, { op }, { model, actor }) => {
  model.changeVisitor(v.au, { activeOp: op, lastAction: serviceTime() }, actor);
  return ok(visitorJson(v));
});

const setData = withVisitor('au', (v, { name, mail, phone, desc }, { model, actor }) => {
  model.changeVisitor(v.au, { name, mail, phone, descr: desc }, actor);
  return ok(visitorJson(v));
});

const setTags = withVisitor('au', (v, { tags }, { model, actor }) => {
  const list = jsonParam(tags, 'array');
  if (!list || typeof tags !== 'string' || list.some((t) => typeof t !== 'string')) return fail('"tags" must be a JSON list text of texts');
  model.changeVisitor(v.au, { tags }, actor);
  return ok(JSON.stringify(list));
});

const block = withVisitor('vi', (v, p, { model, actor }) => {
  model.changeVisitor(v.au, { activeOp: 'blocked', lastAction: serviceTime() }, actor);
  return ok(true);
});

function closedAssignment(v, department) {
  return department === 'allDelete' ? '[]' : putChatOnOp(department, v.activeOp, 'closed');
}

const close = withVisitor('viau', (v, { department }, { model, actor }) => {
  const now = serviceTime();
  model.changeVisitor(v.au, { activeOp: closedAssignment(v, department), lastAction: now }, actor);
  return ok(visitorJson(v));
});

// Pairs arrive as [widget, visitor] lists; objects with named members are taken too.
function pairVisitor(pair) {
  if (Array.isArray(pair)) return pair[1];
  if (pair && typeof pair === 'object') return pair.au || pair.vi || pair.visitor;
  return undefined;
}

function closeGroup({ visau, wisau }, { model, actor }) {
  const pairs = jsonParam(visau, 'array');
  if (!pairs || !jsonParam(wisau, 'array')) return fail('"visau" and "wisau" must be lists');
  for (const au of pairs.map(pairVisitor)) {
    if (model.visitor(au)) model.changeVisitor(au, { activeOp: '[]', lastAction: serviceTime() }, actor);
  }
  return ok(true);
}

function visits({ au }, { model }) {
  const widgets = jsonParam(au, 'array');
  if (!widgets) return fail('"au" must be a JSON list text');
  return ok(model.visitorsOfWidgets(widgets).map((v) => visitorJson(v, { withVisits: true })));
}

const rate = withVisitor('viau', (v) => ok(v.rating));

function sendToAll({ im, wi, vc, hd, hc }, { model, actor }) {
  if (!model.widget(wi)) return fail('Widget not found');
  if (!im.trim()) return fail('Empty message');
  const from = actor || model.creatorOf(wi);
  const department = model.departmentCodes(wi)[0];
  const chosen = model.visitorsOfWidgets([wi]).filter((v) =>
    v.visits.length >= Number(vc || 0) &&
    (hd !== '1' || Boolean(v.phone || v.mail)) &&
    (hc !== '1' || model.messagesOf(channelIdMaker(v.au, wi)).length > 0));
  for (const v of chosen) model.addMessage({ chone: v.au, chtwo: wi, type: 'TEXT', data: im, from, department });
  model.groupMessages.push({ widget: wi, text: im, count: chosen.length, time: serviceTime() });
  return ok(String(chosen.length));
}

module.exports = {
  'chat/send.php': {
    form: 'P',
    need: ['browser', 'chone', 'chtwo', 'type', 'data', 'wiau', 'reply', 'department', 'from', 'client', 'freceivers', 'mail'],
    loose: ['department', 'mail', 'reply'],
    run: sendMessage,
  },
  'chat/receive.php': { form: 'P', need: ['browser', 'chone', 'chtwo', 'after'], run: receive },
  'vi/set-op.php': { form: 'P', need: ['browser', 'vi', 'op', 'wi'], run: setOp },
  'vi/set-data.php': { form: 'P', need: ['browser', 'au', 'wiau', 'name', 'mail', 'phone', 'desc'], run: setData },
  'vi/set-tags.php': { form: 'P', need: ['browser', 'au', 'tags', 'wiau'], run: setTags },
  'conv/block.php': { form: 'P', need: ['browser', 'vi', 'wi'], run: block },
  'chat/close.php': { form: 'P', need: ['browser', 'viau', 'widget', 'department'], run: close },
  'chat/close-g.php': { form: 'P', need: ['browser', 'visau', 'wisau'], loose: ['visau', 'wisau'], run: closeGroup },
  'vi/visits.php': { form: 'P', need: ['browser', 'au'], run: visits },
  'vi/get-vi-rate.php': { form: 'P', need: ['browser', 'viau', 'opau', 'wiau'], run: rate },
  'chat/send-to-all.php': { form: 'P', need: ['browser', 'im', 'wi', 'vc', 'hd', 'hc'], run: sendToAll },
};

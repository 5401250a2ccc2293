'use strict';
// Widgets, their configuration and memberships, the conversation list, quick replies,
// stored content (dialog flows, chat menus, hooks, help center) and bot embedding.
const { ok, fail, raw, jsonParam } = require('./answer');
const { widgetJson, diJson, visitorJson, visitJson, quickReplyJson } = require('../records');
const { OPERATORS_CHAT } = require('../channels');

const NO_WIDGET = 'Widget not found';
const NO_VISITOR = 'Visitor not found';

const PLACES = [
  { country: 'Iran', regionName: 'Tehran', city: 'Tehran', lat: '35.6944', lon: '51.4215', isp: 'Pars Online' },
  { country: 'Iran', regionName: 'Isfahan', city: 'Isfahan', lat: '32.6525', lon: '51.6746', isp: 'Mokhaberat' },
  { country: 'Iran', regionName: 'Fars', city: 'Shiraz', lat: '29.6036', lon: '52.5388', isp: 'Shatel' },
  { country: 'Germany', regionName: 'Hesse', city: 'Frankfurt am Main', lat: '50.1109', lon: '8.6821', isp: 'Hetzner' },
  { country: 'Canada', regionName: 'Ontario', city: 'Toronto', lat: '43.6532', lon: '-79.3832', isp: 'Rogers' },
];

function getConversations({ widget }, { model }) {
  const aus = jsonParam(widget, 'array');
  if (!aus) return fail('"widget" must be a JSON list text');
  const list = model.visitorsOfWidgets(aus)
    .sort((a, b) => (b.lastMessageTs || b.lastAction).localeCompare(a.lastMessageTs || a.lastAction));
  return ok(list.map((v) => visitorJson(v)));
}

function getVisitor({ au, wiau }, { model }) {
  if (wiau === OPERATORS_CHAT) return ok(visitorJson(model.opChat(au)));
  const v = model.visitor(au);
  return v ? ok(visitorJson(v)) : fail(NO_VISITOR);
}

function getVisitorStatics({ viAu }, { model }) {
  const v = model.visitor(viAu);
  return v ? ok(v.visits.map(visitJson)) : fail(NO_VISITOR);
}

// This answer has its own shape: "status" instead of "status_message".
function ipInformation({ ip }) {
  const parts = ip.split('.').map(Number);
  if (parts.length !== 4 || parts.some((n) => !Number.isInteger(n) || n < 0 || n > 255)) {
    return { status: 'fail', message: 'invalid query' };
  }
  return { status: 'success', ...PLACES[parts.reduce((a, b) => a + b, 0) % PLACES.length] };
}

function getWidget({ au }, { model }) {
  const w = model.widget(au);
  return w ? ok(widgetJson(w)) : fail(NO_WIDGET);
}

function getWidgetDi({ au }, { model }) {
  if (!model.widget(au)) return fail(NO_WIDGET);
  return ok(model.membershipsOfWidget(au).map((m) => diJson(m, model.operator(m.opAu))));
}

function checkConfig(config) {
  return jsonParam(config, 'object') !== undefined;
}

function editWidget({ wi, name, title, content, config }, { model }) {
  const w = model.widget(wi);
  if (!w) return fail(NO_WIDGET);
  if (!checkConfig(config)) return fail('"config" must be a JSON object text');
  Object.assign(w, { name, title, content, config });
  return ok(true);
}

function newWidget({ au, name, title, content, config }, { model, random }) {
  if (!model.operator(au)) return fail('Operator not found');
  if (!checkConfig(config)) return fail('"config" must be a JSON object text');
  if (!name) return fail('A widget needs a name');
  const w = model.addWidget({ au: `wi${random.code(10)}`, name, title, content, config });
  model.addMembership(w.au, au, 'creator');
  return ok(widgetJson(w));
}

function deleteWidget({ wi }, { model }) {
  return model.deleteWidget(wi) ? ok(true) : fail(NO_WIDGET);
}

// --- quick replies: every change answers with the whole new list ------------------------

function repliesOf(model, au) {
  return model.widget(au) ? model.quickRepliesOf(au) : undefined;
}

function listAnswer(list) {
  return ok(list.map(quickReplyJson));
}

function getQuickReplies({ au }, { model }) {
  const list = repliesOf(model, au);
  return list ? listAnswer(list) : fail(NO_WIDGET);
}

function addQuickReply({ au, title, content }, { model }) {
  const list = repliesOf(model, au);
  if (!list) return fail(NO_WIDGET);
  list.push({ id: model.nextRowId('quickReply'), title, content });
  return listAnswer(list);
}

function updateQuickReply({ au, id, title, content }, { model }) {
  const list = repliesOf(model, au);
  if (!list) return fail(NO_WIDGET);
  const item = list.find((q) => q.id === id);
  if (!item) return fail('Quick reply not found');
  Object.assign(item, { title, content });
  return listAnswer(list);
}

function deleteQuickReply({ au, id }, { model }) {
  const list = repliesOf(model, au);
  if (!list) return fail(NO_WIDGET);
  const at = list.findIndex((q) => q.id === id);
  if (at < 0) return fail('Quick reply not found');
  list.splice(at, 1);
  return listAnswer(list);
}

// --- stored content ----------------------------------------------------------------------

function storeContent(kind) {
  return ({ widget, json }, { model }) => {
    if (!model.widget(widget)) return fail(NO_WIDGET);
    if (jsonParam(json, 'array') === undefined || typeof json !== 'string') return fail('"json" must be a JSON list text');
    model.content[kind].set(widget, json);
    return ok(true);
  };
}

function readContent(kind) {
  return (params, { model }, match) => raw(model.content[kind].get(match[1]));
}

function botEmbedding({ wi }, { model, random }) {
  if (!model.widget(wi)) return fail(NO_WIDGET);
  return ok({ id: `bp${random.code(12)}`, public_id: `pub${random.code(16)}` });
}

module.exports = {
  ops: {
    'conv/get.php': { form: 'P', need: ['browser', 'widget'], run: getConversations },
    'vi/get-vi.php': { form: 'P', need: ['browser', 'au', 'wiau'], run: getVisitor },
    'vi/get-vi-statics.php': { form: 'Q', need: ['browser', 'viAu'], run: getVisitorStatics },
    'util/ip-information.php': { form: 'Q', need: ['ip'], run: ipInformation },
    'wi/get.php': { form: 'Q', need: ['browser', 'au'], run: getWidget },
    'wi/get-di.php': { form: 'Q', need: ['browser', 'au'], run: getWidgetDi },
    'wi/edit.php': { form: 'P', need: ['browser', 'au', 'wi', 'name', 'title', 'content', 'config'], run: editWidget },
    'wi/new.php': { form: 'P', need: ['browser', 'au', 'wi', 'name', 'title', 'content', 'config'], run: newWidget },
    'wi/delete.php': { form: 'P', need: ['browser', 'wi'], run: deleteWidget },
    'quick-reply/get.php': { form: 'P', need: ['browser', 'au'], run: getQuickReplies },
    'quick-reply/add.php': { form: 'P', need: ['browser', 'au', 'title', 'content'], run: addQuickReply },
    'quick-reply/update.php': { form: 'P', need: ['browser', 'au', 'id', 'title', 'content'], run: updateQuickReply },
    'quick-reply/delete.php': { form: 'P', need: ['browser', 'au', 'id'], run: deleteQuickReply },
    'flows/upload.php': { form: 'P', need: ['browser', 'widget', 'json'], run: storeContent('flows') },
    'help-center/upload.php': { form: 'P', need: ['browser', 'widget', 'json'], run: storeContent('help') },
    'qa/upload.php': { form: 'P', need: ['browser', 'widget', 'json'], run: storeContent('qa') },
    'bot/embedding.php': { form: 'P', need: ['browser', 'wi', 'prompt'], run: botEmbedding },
  },
  patterns: [
    { match: /^hooks\/jsons\/([^/]+)\.json$/, form: 'Q', need: [], run: readContent('hooks') },
    { match: /^help-center\/jsons\/([^/]+)\.json$/, form: 'Q', need: [], run: readContent('help') },
  ],
  storeContent,
};

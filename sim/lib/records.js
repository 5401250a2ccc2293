'use strict';
// Wire shapes of the records the service answers with. Member order follows what the
// console writes and reads; flags are "true"/"false" texts and numbers decimal texts
// unless a record says otherwise. Passwords never leave the model.

function operatorJson(op) {
  return {
    id: op.id,
    au: op.au,
    name: op.name,
    picture: op.picture,
    mail: op.mail,
    pass: '',
    'first-step': op.firstStep,
    post: op.post,
    'connection-status': op.connectionStatus,
    'app-settings': op.appSettings,
  };
}

function diJson(membership, operator) {
  const out = {
    id: membership.id,
    au: membership.widgetAu,
    grade: membership.grade,
    'op-au': membership.opAu,
  };
  if (operator) out['op-obj'] = operatorJson(operator);
  return out;
}

function widgetJson(w) {
  return { id: w.id, au: w.au, name: w.name, title: w.title, content: w.content, config: w.config };
}

function visitorJson(v, { withVisits = false } = {}) {
  const out = {
    id: v.id,
    au: v.au,
    'widget-au': v.widgetAu,
    name: v.name,
    phone: v.phone,
    mail: v.mail,
    descr: v.descr,
    tags: v.tags,
    ip: v.ip,
    os: v.os,
    browser: v.browser,
    'active-op': v.activeOp,
    'last-message-ts': v.lastMessageTs,
    'last-message': v.lastMessage,
    'last-action': v.lastAction,
  };
  if (withVisits) out.visits = v.visits.map(visitJson);
  return out;
}

function visitJson(visit) {
  return { id: visit.id, page: visit.page, time: visit.time };
}

function messageJson(m) {
  return {
    id: m.id,
    type: m.type,
    data: m.data,
    reply: m.reply,
    from: m.from,
    time: m.time,
    visitor: m.visitor,
    channel: m.channel,
    department: m.department,
  };
}

function quickReplyJson(q) {
  return { id: q.id, title: q.title, content: q.content };
}

function invoiceData(d) {
  return {
    conversations: d.conversations,
    operators: d.operators,
    archive: d.archive,
    upload: d.upload,
    modifyDate: d.modifyDate,
    buyDate: d.buyDate,
    expDate: d.expDate,
    price: d.price,
    status: d.status,
    noBrand: d.noBrand,
  };
}

// The current plan travels with "data" as an object ...
function invoiceWhole(inv) {
  return { code: inv.code, account: inv.account, data: invoiceData(inv.data) };
}

// ... while items of the invoice list carry "data" as a JSON text.
function invoiceListItem(inv) {
  return { code: inv.code, account: inv.account, data: JSON.stringify(invoiceData(inv.data)) };
}

module.exports = {
  operatorJson, diJson, widgetJson, visitorJson, visitJson, messageJson, quickReplyJson,
  invoiceWhole, invoiceListItem, invoiceData,
};

'use strict';
// The service's state, held in memory. Operations (lib/ops) read and change it through
// these methods; changes that the stream must carry are announced as events:
//   'message' ({ message, widgetAu, actor })   a message was stored in a conversation
//   'visitor' ({ visitor, actor })             a visitor (conversation) record changed
const { EventEmitter } = require('node:events');
const { serviceTime } = require('./time');
const { channelIdMaker, OPERATORS_CHAT, LAST_MESSAGE_SEPARATOR, putChatOnOp, entryCodes } = require('./channels');

const DEFAULT_SETTINGS = JSON.stringify({
  newMessageSound: '9', newMessageFromVisitorSound: '11', newMessageInConversation: '17',
  notifWaiting: 'true', notifForMe: 'true', tokens: [],
});

class Model extends EventEmitter {
  constructor() {
    super();
    this.clear();
  }

  // Seeding fills the model without announcing every record to the stream.
  emit(...args) {
    return this.muted ? false : super.emit(...args);
  }

  quietly(fill) {
    this.muted = true;
    try {
      fill();
    } finally {
      this.muted = false;
    }
  }

  clear() {
    this.rowIds = {};
    this.operators = new Map();
    this.widgets = new Map();
    this.memberships = [];
    this.visitors = new Map();
    this.opChats = new Map();
    this.messages = new Map();
    this.quickReplies = new Map();
    this.content = { flows: new Map(), qa: new Map(), hooks: new Map(), help: new Map() };
    this.invoices = [];
    this.remaining = new Map();
    this.aiRemaining = new Map();
    this.browsers = new Map();
    this.resetCodes = new Map();
    this.groupMessages = [];
    this.dollarPrice = 61000;
  }

  nextRowId(kind) {
    this.rowIds[kind] = (this.rowIds[kind] || 0) + 1;
    return String(this.rowIds[kind]);
  }

  // --- operators and sessions -------------------------------------------------------------

  addOperator({ au, name = '', mail, password, picture = 'none', post = '', firstStep = '0', appSettings = DEFAULT_SETTINGS }) {
    const op = {
      id: this.nextRowId('operator'), au, name, picture, mail: mail.toLowerCase(), password,
      firstStep, post, connectionStatus: 'online', appSettings,
    };
    this.operators.set(au, op);
    return op;
  }

  operator(au) {
    return this.operators.get(au);
  }

  operatorByMail(mail) {
    const wanted = String(mail).toLowerCase();
    for (const op of this.operators.values()) if (op.mail === wanted) return op;
    return undefined;
  }

  bindBrowser(browser, opAu) {
    if (browser) this.browsers.set(browser, opAu);
  }

  operatorOfBrowser(browser) {
    return this.browsers.get(browser);
  }

  // --- widgets and memberships ------------------------------------------------------------

  addWidget({ au, name, title = '', content = '', config = '{}' }) {
    const w = { id: this.nextRowId('widget'), au, name, title, content, config };
    this.widgets.set(au, w);
    return w;
  }

  widget(au) {
    return this.widgets.get(au);
  }

  deleteWidget(au) {
    if (!this.widgets.delete(au)) return false;
    this.memberships = this.memberships.filter((m) => m.widgetAu !== au);
    return true;
  }

  addMembership(widgetAu, opAu, grade) {
    const existing = this.memberships.find((m) => m.widgetAu === widgetAu && m.opAu === opAu);
    if (existing) return existing;
    const m = { id: this.nextRowId('di'), widgetAu, opAu, grade };
    this.memberships.push(m);
    return m;
  }

  removeMembership(widgetAu, opAu) {
    const before = this.memberships.length;
    this.memberships = this.memberships.filter((m) => !(m.widgetAu === widgetAu && m.opAu === opAu && m.grade !== 'creator'));
    return this.memberships.length < before;
  }

  membershipsOfOperator(opAu) {
    return this.memberships.filter((m) => m.opAu === opAu && this.widgets.has(m.widgetAu));
  }

  membershipsOfWidget(widgetAu) {
    return this.memberships.filter((m) => m.widgetAu === widgetAu);
  }

  creatorOf(widgetAu) {
    const m = this.memberships.find((x) => x.widgetAu === widgetAu && x.grade === 'creator');
    return m ? m.opAu : undefined;
  }

  // Department codes of a widget, from its configuration text.
  departmentCodes(widgetAu) {
    const w = this.widgets.get(widgetAu);
    try {
      const teams = JSON.parse(w.config).departements;
      const codes = Array.isArray(teams) ? teams.filter((t) => t && typeof t.code === 'string').map((t) => t.code) : [];
      return codes.length ? codes : ['firstDefault'];
    } catch {
      return ['firstDefault'];
    }
  }

  // --- visitors ---------------------------------------------------------------------------

  addVisitor(fields) {
    const now = serviceTime();
    const v = {
      id: this.nextRowId('visitor'), name: '', phone: '', mail: '', descr: '', tags: '[]',
      ip: '127.0.0.1', os: 'Linux', browser: 'Firefox', activeOp: '[]', lastMessageTs: '',
      lastMessage: '', lastAction: now, visits: [], rating: '0', ...fields,
    };
    this.visitors.set(v.au, v);
    return v;
  }

  visitor(au) {
    return this.visitors.get(au);
  }

  visitorsOfWidgets(widgetAus) {
    const wanted = new Set(widgetAus);
    return [...this.visitors.values()].filter((v) => wanted.has(v.widgetAu));
  }

  changeVisitor(au, changes, actor) {
    const v = this.visitors.get(au);
    if (!v) return undefined;
    Object.assign(v, changes);
    this.emit('visitor', { visitor: v, actor });
    return v;
  }

  addVisit(au, page, ms = Date.now()) {
    const v = this.visitors.get(au);
    if (!v) return;
    v.visits.push({ id: this.nextRowId('visit'), page, time: serviceTime(ms) });
  }

  // The stand-in record of a conversation between two operators.
  opChat(pairId) {
    let chat = this.opChats.get(pairId);
    if (!chat) {
      chat = {
        id: 'operator', au: pairId, widgetAu: OPERATORS_CHAT, name: '', phone: '', mail: '', descr: 'Nan',
        tags: '[]', ip: 'NaN', os: 'NaN', browser: 'NaN', activeOp: '[]', lastMessageTs: '',
        lastMessage: '', lastAction: serviceTime(), visits: [], rating: '0',
      };
      this.opChats.set(pairId, chat);
    }
    return chat;
  }

  // --- messages ---------------------------------------------------------------------------

  messagesOf(channel) {
    return this.messages.get(channel) || [];
  }

  // Stores one message of a conversation (chone = visitor or operator pair, chtwo = widget or
  // "operatorsChat"), keeps the conversation's summary current and announces both changes.
  addMessage({ chone, chtwo, type, data, reply = '0', from, department = null, time, actor, cid }) {
    const channel = channelIdMaker(chone, chtwo);
    const message = {
      id: this.nextRowId('message'), type, data, reply: reply || '0', from, time: time || serviceTime(),
      visitor: chone, channel, department,
    };
    if (cid) Object.defineProperty(message, 'cid', { value: cid, enumerable: false });
    if (!this.messages.has(channel)) this.messages.set(channel, []);
    this.messages.get(channel).push(message);
    const isOpChat = chtwo === OPERATORS_CHAT;
    const record = isOpChat ? this.opChat(chone) : this.visitors.get(chone);
    const assignmentBefore = record ? record.activeOp : undefined;
    if (record) this.summarise(record, message);
    this.emit('message', { message, widgetAu: isOpChat ? null : chtwo, actor: actor || from });
    // The message event already carries the new last message; only a change of hands needs more.
    if (record && !isOpChat && record.activeOp !== assignmentBefore) {
      this.emit('visitor', { visitor: record, actor: actor || from });
    }
    return message;
  }

  summarise(record, message) {
    if (message.type === 'seen') return;
    record.lastMessageTs = message.time;
    record.lastAction = message.time;
    if (message.data !== '{}') record.lastMessage = message.from + LAST_MESSAGE_SEPARATOR + message.data;
    const department = message.department;
    if (!department || record.widgetAu === OPERATORS_CHAT) return;
    if (message.from === record.au) {
      // A visitor writing in a department that no one holds puts the conversation back in the queue.
      if (!entryCodes(record.activeOp).includes(department)) {
        record.activeOp = putChatOnOp(department, record.activeOp, 'waiting');
      }
    } else if (this.operators.has(message.from)) {
      record.activeOp = putChatOnOp(department, record.activeOp, message.from);
    }
  }

  // --- quick replies ----------------------------------------------------------------------

  quickRepliesOf(widgetAu) {
    if (!this.quickReplies.has(widgetAu)) this.quickReplies.set(widgetAu, []);
    return this.quickReplies.get(widgetAu);
  }

  // --- billing ----------------------------------------------------------------------------

  addInvoice(invoice) {
    this.invoices = this.invoices.filter((i) => i.code !== invoice.code);
    this.invoices.push(invoice);
    return invoice;
  }

  invoicesOf(account) {
    return this.invoices.filter((i) => i.account === account);
  }

  // --- inspection -------------------------------------------------------------------------

  dump() {
    const mapObj = (m, f = (x) => x) => Object.fromEntries([...m].map(([k, v]) => [k, f(v)]));
    const withoutPassword = ({ password, ...rest }) => rest;
    return {
      operators: [...this.operators.values()].map(withoutPassword),
      widgets: [...this.widgets.values()],
      memberships: this.memberships,
      visitors: [...this.visitors.values()],
      opChats: [...this.opChats.values()],
      messages: mapObj(this.messages),
      quickReplies: mapObj(this.quickReplies),
      content: Object.fromEntries(Object.entries(this.content).map(([k, m]) => [k, mapObj(m)])),
      invoices: this.invoices,
      remaining: mapObj(this.remaining),
      aiRemaining: mapObj(this.aiRemaining),
      sessions: mapObj(this.browsers),
      resetCodes: mapObj(this.resetCodes),
      groupMessages: this.groupMessages,
      dollarPrice: this.dollarPrice,
    };
  }
}

module.exports = { Model, DEFAULT_SETTINGS };

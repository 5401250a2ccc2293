'use strict';
// Scripted visitors for the demo: they arrive, move between pages, type and write in
// Persian or English every few seconds, and leave again.
const { SITES, LINES, NEW_VISITOR_NAMES } = require('./seed-data');
const { entryCodes } = require('./channels');

const PAGES = {
  wishop: [['/', 'کتاب نوا'], ['/books/new', 'تازه‌ها'], ['/cart', 'سبد خرید'], ['/books/shahnameh', 'شاهنامه'], ['/contact', 'تماس با ما']],
  widocs: [['/', 'Nuvaro Docs'], ['/install', 'Install'], ['/faq', 'FAQ'], ['/pricing', 'Pricing']],
  wiblog: [['/', 'سفرنامه'], ['/yazd', 'یزد'], ['/isfahan', 'اصفهان'], ['/about', 'درباره ما']],
};
const HEARTBEAT_MS = 6000;
const MAX_ONLINE = 4;
const MAX_NEW_VISITORS = 25;
// A colleague who keeps the demo operator company in the partner list.
const COLLEAGUE = 'opsara';

function languageOf(model, visitor) {
  if (/[A-Za-z]/.test(visitor.name)) return 'en';
  try {
    return JSON.parse(model.widget(visitor.widgetAu).config).lang === 'en' ? 'en' : 'fa';
  } catch {
    return 'fa';
  }
}

function departmentOf(model, visitor) {
  const held = entryCodes(visitor.activeOp);
  return held[0] || model.departmentCodes(visitor.widgetAu)[0];
}

function createScriptedVisitors({ model, live, random, log, intervalMs = 3000, colleagues }) {
  const online = new Map(); // visitor au -> { page, typing, lastPresence }
  let timer = null;
  let created = 0;
  let colleagueSeen = 0;

  function pageUrl(visitor, page) {
    return (SITES[visitor.widgetAu.slice(2)] || 'https://example.com') + page[0];
  }

  function presence(visitor, { typing = false, text = '', url, title } = {}) {
    const state = online.get(visitor.au);
    const page = state ? state.page : (PAGES[visitor.widgetAu] || [['/', '']])[0];
    live.visitorPresence(visitor, { typing, typingText: text, url: url ?? pageUrl(visitor, page), title: title ?? page[1] });
    if (state) state.lastPresence = Date.now();
  }

  function write(visitor, text, department) {
    const message = model.addMessage({
      chone: visitor.au, chtwo: visitor.widgetAu, type: 'TEXT', data: text, from: visitor.au,
      department: department || departmentOf(model, visitor),
    });
    return message;
  }

  function newVisitor() {
    const widgets = [...model.widgets.keys()];
    if (widgets.length === 0) return undefined;
    const widgetAu = random.pick(widgets);
    const lang = model.widget(widgetAu) && model.widget(widgetAu).config.includes('"lang":"en"') ? 'en' : 'fa';
    created += 1;
    return model.addVisitor({
      au: `vi${random.code(8)}`, widgetAu, name: random.pick(NEW_VISITOR_NAMES[lang]),
      ip: `5.${random.int(250)}.${random.int(250)}.${1 + random.int(250)}`,
      os: random.pick(['Android 14', 'iOS 17', 'Windows 11', 'macOS 14']), browser: random.pick(['Chrome 121', 'Safari 17', 'Firefox 122']),
    });
  }

  function arrive() {
    const returning = [...model.visitors.values()].filter((v) => !online.has(v.au) && v.activeOp !== 'blocked' && model.widget(v.widgetAu));
    const visitor = created < MAX_NEW_VISITORS && random.chance(0.35) ? newVisitor() : random.pick(returning);
    if (!visitor) return;
    const page = random.pick(PAGES[visitor.widgetAu] || [['/', '']]);
    online.set(visitor.au, { page, typing: null, lastPresence: 0 });
    model.addVisit(visitor.au, pageUrl(visitor, page));
    presence(visitor);
  }

  // One step of one online visitor: browse, start typing, finish a message, or leave.
  function step(visitor, state) {
    if (state.typing) {
      write(visitor, state.typing);
      state.typing = null;
      presence(visitor);
      return;
    }
    const roll = random.next();
    if (roll < 0.45) {
      const text = random.pick(LINES[languageOf(model, visitor)]);
      state.typing = text;
      presence(visitor, { typing: true, text: text.slice(0, Math.max(1, Math.ceil(text.length / 2))) });
    } else if (roll < 0.8) {
      state.page = random.pick(PAGES[visitor.widgetAu] || [['/', '']]);
      model.addVisit(visitor.au, pageUrl(visitor, state.page));
      presence(visitor);
    } else if (roll < 0.9) {
      online.delete(visitor.au); // stops sending presence; consoles expire it
    }
  }

  function colleaguePresence() {
    const widgets = model.membershipsOfOperator(COLLEAGUE).map((m) => m.widgetAu);
    if (widgets.length === 0 || Date.now() - colleagueSeen < HEARTBEAT_MS) return;
    colleagueSeen = Date.now();
    if (!colleagues) {
      live.operatorPresence(COLLEAGUE, widgets);
      return;
    }
    // Now and then she opens the conversation of a visitor who is online and types a while, so that
    // the demo shows two operators meeting in one conversation.
    const roll = random.next();
    const here = [...online.keys()].filter((au) => widgets.includes(model.visitor(au)?.widgetAu));
    if (roll < 0.3 && here.length > 0) colleagues.act({ operator: COLLEAGUE, conversation: random.pick(here), typing: true, typingMs: 4000 });
    else if (roll < 0.5) colleagues.act({ operator: COLLEAGUE, conversation: '' });
    else colleagues.act({ operator: COLLEAGUE });
  }

  function tick() {
    try {
      colleaguePresence();
      for (const [au, state] of online) {
        const v = model.visitor(au);
        if (!v || !model.widget(v.widgetAu)) online.delete(au);
        else if (Date.now() - state.lastPresence > HEARTBEAT_MS) presence(v);
      }
      if (online.size < MAX_ONLINE && random.chance(0.4)) arrive();
      const aus = [...online.keys()];
      if (aus.length > 0) {
        const au = random.pick(aus);
        step(model.visitor(au), online.get(au));
      }
    } catch (err) {
      log(`scripted visitors: ${err.stack}`);
    }
  }

  return {
    write,
    presence,
    start() {
      if (!timer) timer = setInterval(tick, intervalMs);
    },
    stop() {
      clearInterval(timer);
      timer = null;
      online.clear();
      colleagues?.act({ operator: COLLEAGUE, leave: true });
    },
    running: () => timer !== null,
    reset() {
      online.clear();
      created = 0;
      colleagueSeen = 0;
    },
  };
}

module.exports = { createScriptedVisitors };

'use strict';
// Seeds: "demo" is a small believable account; "empty" is one operator and nothing else.
const { OPERATORS, SITES, VISITORS, OPERATOR_CHAT } = require('./seed-data');
const { widgetConfig, workingHours, team, field } = require('./widget-config');
const { planData } = require('./ops/billing');
const { channelIdMaker2, OPERATORS_CHAT } = require('./channels');
const { avatarPng, discPng } = require('./media');
const { serviceTime } = require('./time');

const MINUTE = 60 * 1000;
const DEMO = OPERATORS[0];

function addOperators(model, files, list) {
  for (const op of list) {
    model.addOperator(op);
    if (op.picture !== 'none') files.put(`pictures/op/${op.picture}.png`, avatarPng(op.au), 'image/png');
  }
}

function builtInPictures(files) {
  files.put('pictures/op/none.png', discPng(96, [200, 200, 205], [255, 255, 255]), 'image/png');
  files.put('pictures/op/defwi.png', discPng(96, [0, 122, 255], [255, 255, 255]), 'image/png');
}

function shopConfig() {
  const weekdays = [540, 1020];
  return widgetConfig({
    color: '0xff007aff', lang: 'fa', picture: 'wishoppic', pattern: 'pt4',
    teams: [
      team('sales', '\u{1F6D2}', 'فروش', 'سوالی درباره خرید دارید؟', ['opdemo', 'opsara']),
      team('support', '\u{1F6E0}\uFE0F', 'پشتیبانی سفارش', 'پیگیری سفارش و ارسال', []),
    ],
    asigns: [{ code: 'contains', tag: 'r7cart00ab', value: '/cart', operators: ['opreza'] }],
    whRange: workingHours([weekdays, weekdays, weekdays, weekdays, weekdays, [540, 780], null]),
    bsShowMessage: true, bsMessage: 'سلام! قبل از شروع، نام خودتون رو بنویسید.',
    bsFields: [field('نام', 1, true), field('شماره تماس', 3, false)],
    omShowWidget: true, omShowMessage: true, omMessage: 'الان آنلاین نیستیم؛ پیام بگذارید تا با شما تماس بگیریم.',
    omFields: [field('ایمیل', 2, true)],
    mail: true, mailTitle: 'پاسخ پشتیبانی کتاب نوا', mailContent: 'پاسخ پیام شما در گفتگو آماده است.',
    ratingMessage: 'از پاسخگویی ما راضی بودید؟', articles: ['qship01abc', 'qpay02defg'],
    botActive: true, botOnlyOffline: true, prompt: 'تو دستیار فروشگاه کتاب نوا هستی و کوتاه و مؤدبانه پاسخ می‌دهی.',
  });
}

function docsConfig() {
  return widgetConfig({ color: '0xff34c759', lang: 'en', pattern: 'pt2', tabMode: '0', ratingMessage: 'How did we do?' });
}

function blogConfig() {
  return widgetConfig({
    color: '0xffff9500', lang: 'fa', pattern: 'pt1', nightmode: true,
    teams: [team('travel', '\u{1F9F3}', 'مشاوره سفر', 'برای برنامه‌ریزی سفر بپرسید', [])],
  });
}

function addWidgets(model, files) {
  model.addWidget({ au: 'wishop', name: 'فروشگاه کتاب نوا', title: 'سلام! چطور کمکتون کنیم؟', content: 'معمولاً در چند دقیقه پاسخ می‌دهیم.', config: shopConfig() });
  model.addWidget({ au: 'widocs', name: 'Nuvaro Docs', title: 'Hi there!', content: 'Ask us anything about the docs.', config: docsConfig() });
  model.addWidget({ au: 'wiblog', name: 'وبلاگ سفرنامه', title: 'سفر بعدی کجاست؟', content: 'مشاوره رایگان سفر', config: blogConfig() });
  files.put('pictures/op/wishoppic.png', avatarPng('wishop'), 'image/png');
  const members = [
    ['wishop', 'opdemo', 'creator'], ['wishop', 'opsara', 'operator'], ['wishop', 'opreza', 'operator'],
    ['widocs', 'opdemo', 'creator'], ['widocs', 'opsara', 'operator'],
    ['wiblog', 'opsara', 'creator'], ['wiblog', 'opdemo', 'operator'],
  ];
  for (const [w, op, grade] of members) model.addMembership(w, op, grade);
}

function senderOf(visitor, who) {
  return who === 'v' ? visitor.au : who;
}

function addVisitors(model, now) {
  for (const s of VISITORS) {
    const firstMinutes = Math.max(10, ...s.messages.map((m) => m[2])) + 3;
    model.addVisitor({
      au: s.au, widgetAu: s.widget, name: s.name, phone: s.phone, mail: s.mail, descr: s.descr ?? '', tags: JSON.stringify(s.tags),
      ip: s.ip, os: s.os, browser: s.browser, activeOp: s.activeOp, rating: s.rating,
    });
    const site = SITES[s.widget.slice(2)];
    // Returning visitors came before: the visit list reaches back over a few days.
    (s.earlier ?? []).forEach(([page, daysAgo, hour]) => model.addVisit(s.au, site + page, dayAt(now, daysAgo, hour)));
    s.pages.forEach((page, i) => model.addVisit(s.au, site + page, now - (firstMinutes - i) * MINUTE));
    for (const [who, text, minutes] of s.messages) {
      model.addMessage({ chone: s.au, chtwo: s.widget, type: 'TEXT', data: text, from: senderOf(s, who), department: s.department, time: serviceAt(now, minutes) });
    }
    // Seeded assignments are taken as they are, not as the messages would have left them.
    Object.assign(model.visitor(s.au), { activeOp: s.activeOp, lastAction: serviceAt(now, s.messages.length ? Math.min(...s.messages.map((m) => m[2])) : 2) });
  }
  const pair = channelIdMaker2('opdemo', 'opsara');
  for (const [who, text, minutes] of OPERATOR_CHAT) {
    model.addMessage({ chone: pair, chtwo: OPERATORS_CHAT, type: 'TEXT', data: text, from: who, department: 'all', time: serviceAt(now, minutes) });
  }
}

// A moment some days back, at a given hour and a minute that varies with it.
function dayAt(now, daysAgo, hour) {
  const day = new Date(now - daysAgo * 24 * 60 * MINUTE);
  day.setHours(hour, (hour * 7) % 60, 0, 0);
  return day.getTime();
}

function serviceAt(now, minutesAgo) {
  return serviceTime(now - minutesAgo * MINUTE);
}

function addQuickReplies(model) {
  const replies = {
    wishop: [['سلام', 'سلام، وقت بخیر! چطور می‌تونم کمکتون کنم؟'], ['ارسال', 'ارسال به تهران ۱ روز و به شهرستان‌ها ۲ تا ۴ روز کاری طول می‌کشد.'], ['پیگیری', 'لطفاً کد سفارش خود را بفرستید تا پیگیری کنم.']],
    widocs: [['hello', 'Hi! How can I help you today?'], ['install', 'You can find the install code under Widget Settings → Install.']],
    wiblog: [['سلام', 'سلام! خوشحالیم که به سفرنامه سر زدید.']],
  };
  for (const [w, list] of Object.entries(replies)) {
    for (const [title, content] of list) model.quickRepliesOf(w).push({ id: model.nextRowId('quickReply'), title, content });
  }
}

function helpCenter() {
  const el = (code, type, data) => ({ code, type, data });
  return JSON.stringify([
    {
      code: 'cbuy0001ab', title: 'خرید و ارسال', content: 'همه چیز درباره سفارش',
      questions: [
        { code: 'qship01abc', title: 'زمان ارسال سفارش', elements: [el('e1ship0001', 'title', 'زمان ارسال سفارش'), el('e2ship0002', 'paragraph', 'سفارش‌های تهران یک روزه و سایر شهرها ۲ تا ۴ روز کاری ارسال می‌شوند.')] },
        { code: 'qpay02defg', title: 'روش‌های پرداخت', elements: [el('e1pay00001', 'title', 'روش‌های پرداخت'), el('e2pay00002', 'paragraph', 'پرداخت آنلاین با همه کارت‌های عضو شتاب و پرداخت در محل برای تهران.')] },
      ],
    },
    {
      code: 'cret0002cd', title: 'مرجوعی', content: 'بازگرداندن کالا',
      questions: [{ code: 'qret03hijk', title: 'شرایط مرجوعی', elements: [el('e1ret00001', 'title', 'شرایط مرجوعی'), el('e2ret00002', 'paragraph', 'تا ۷ روز پس از تحویل، کتاب سالم را می‌توانید بازگردانید.'), el('e3ret00003', 'picture', 'https://nova-books.example/img/returns.png')] }],
    },
  ]);
}

function docsHelpCenter() {
  return JSON.stringify([{
    code: 'cstart01ab', title: 'Getting started', content: 'First steps with Nuvaro',
    questions: [{ code: 'qinst01abc', title: 'Installing the widget', elements: [{ code: 'e1inst0001', type: 'title', data: 'Installing the widget' }, { code: 'e2inst0002', type: 'paragraph', data: 'Copy the install code from Widget Settings and paste it before </body>.' }] }],
  }]);
}

function dialogFlow() {
  const node = (c, t, w, r, df = 'main') => ({ c, t, w, r, a: '', df });
  return JSON.stringify([
    node('dship00001', 'زمان ارسال', [['زمان', 'ارسال'], ['کی', 'می‌رسه']], 'سفارش‌ها در تهران یک روزه و در شهرستان ۲ تا ۴ روز کاری می‌رسند.'),
    node('dpay000002', 'پرداخت', [['پرداخت'], ['کارت']], 'پرداخت آنلاین و پرداخت در محل (فقط تهران) داریم.--fasele--برای پرداخت در محل هنگام سفارش گزینه آن را انتخاب کنید.'),
    node('dret000003', 'مرجوعی', [['مرجوع'], ['بازگشت', 'کالا']], 'تا ۷ روز پس از تحویل امکان مرجوعی هست.'),
  ]);
}

function chatMenus() {
  const job = (c, t, v) => ({ c, t, hv: c === 'nothing' ? 'false' : 'true', v });
  return JSON.stringify([
    { code: 'gmain00001', title: 'راهنمای خرید', itsGroup: 'true', message: 'درباره چه موضوعی سوال دارید؟', jobs: [job('showMenu', 'نمایش پرسش بعدی', 'bship00001-bhuman0002')], conditions: [] },
    { code: 'bship00001', title: 'زمان ارسال', itsGroup: 'false', message: 'سفارش‌ها ۱ تا ۴ روز کاری می‌رسند.', jobs: [job('nothing', 'کاری نکن و فقط متن پیام/پرسش تعریف شده رو انجام بده', '')], conditions: [] },
    { code: 'bhuman0002', title: 'صحبت با اپراتور', itsGroup: 'false', message: 'شما را به همکارانمان وصل می‌کنیم.', jobs: [job('transferConv', 'انتقال گفتگوبه اپراتور/اپراتوهای خاص', 'opdemo-opsara')], conditions: [] },
  ]);
}

function hooks() {
  return JSON.stringify([
    { t: 'hcart00001', m: 'سوالی درباره سبد خرید دارید؟ ما آنلاین هستیم!', o: 'true', c: [{ c: 'addressCon', t: 'آدرس صفحه شامل', hv: 'true', v: '/cart' }, { c: 'opOnline', t: 'اپراتوری آنلاین بود', hv: 'false', v: '' }] },
  ]);
}

function addContent(model) {
  model.content.help.set('wishop', helpCenter());
  model.content.help.set('widocs', docsHelpCenter());
  model.content.flows.set('wishop', dialogFlow());
  model.content.qa.set('wishop', chatMenus());
  model.content.hooks.set('wishop', hooks());
}

function addBilling(model, now) {
  const day = 24 * 60 * MINUTE;
  const bought = planData({ conversations: 400, archive: 3, upload: 8, price: 58000, now: now - 40 * day });
  model.addInvoice({ code: '7301945528', account: 'opdemo', data: bought });
  model.addInvoice({ code: '1184302276', account: 'opdemo', data: planData({ conversations: 1000, archive: 6, upload: 10, price: 44000, status: 'wait', now: now - day }) });
  model.addInvoice({ code: '5500000001', account: 'opdemo', data: planData({ conversations: 50, upload: 2, now: now - 90 * day }) });
  model.remaining.set('opdemo', { code: '7301945528', account: 'opdemo', data: { ...bought, conversations: '312.0' } });
  model.remaining.set('opsara', { code: '6620017743', account: 'opsara', data: planData({ conversations: 120, archive: 1, upload: 4, price: 16000, now: now - 10 * day }) });
  const ai = planData({ conversations: 20, operators: 0, archive: 0, upload: 0, price: 149160, now: now - 5 * day });
  model.addInvoice({ code: '4821937605-aibot', account: 'wishop', data: ai });
  model.aiRemaining.set('wishop', { code: '4821937605-aibot', account: 'wishop', data: { ...ai, conversations: '12.5' } });
}

const SEEDS = {
  empty(model, files) {
    builtInPictures(files);
    addOperators(model, files, [DEMO]);
  },
  demo(model, files, now = Date.now()) {
    builtInPictures(files);
    addOperators(model, files, OPERATORS);
    addWidgets(model, files);
    addVisitors(model, now);
    addQuickReplies(model);
    addContent(model);
    addBilling(model, now);
  },
};

function applySeed(name, model, files) {
  const seed = SEEDS[name];
  if (!seed) throw new Error(`unknown seed "${name}" (use demo or empty)`);
  model.clear();
  files.clear();
  model.quietly(() => seed(model, files));
}

module.exports = { applySeed, SEED_NAMES: Object.keys(SEEDS), DEMO_SIGN_IN: { mail: DEMO.mail, password: DEMO.password } };

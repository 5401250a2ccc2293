'use strict';
// Builds widget configurations the way the console writes them: every member present,
// in the console's order, flags as "true"/"false", numbers as decimal texts.

const DEFAULT_TEAM = {
  code: 'firstDefault',
  image: '\u{1F469}\u200D\u{1F4BB}',
  title: 'گفتگوی آنلاین',
  content: 'هر سوالی دارید پاسخگو هستیم!',
  partners: [],
};

const flag = (b) => (b ? 'true' : 'false');

function team(code, image, title, content, partners = []) {
  return { code, image, title, content, partners };
}

function field(title, as, required) {
  return { title, as: String(as), required: flag(required) };
}

// Working hours: per day [start, end] in minutes, Saturday first; null is a day off.
function workingHours(days, enabled = true) {
  const range = [];
  const working = [];
  for (const day of days) {
    range.push(day ? day[0] : 0, day ? day[1] : 0);
    working.push(day ? 1 : 0);
  }
  return JSON.stringify([...range, ...working, enabled ? 1 : 0]);
}

function widgetConfig(o = {}) {
  const config = {
    nightmode: flag(o.nightmode),
    color: o.color || '0xff007aff',
    bs_showMessage: flag(o.bsShowMessage),
    bs_message: o.bsMessage || '',
    bs_fields: o.bsFields || [],
    om_showWidget: flag(o.omShowWidget),
    om_showMessage: flag(o.omShowMessage),
    mail: flag(o.mail),
    mail_title: o.mailTitle || '',
    mail_content: o.mailContent || '',
    om_message: o.omMessage || '',
    picture: o.picture || 'null',
    pattern: o.pattern || 'pt5',
    lang: o.lang || 'fa',
    bpid: o.bpid || '',
    bpuid: o.bpuid || '',
    tabMode: o.tabMode || '1',
    landingphoto: o.landingphoto || 'null',
    ratingmessage: o.ratingMessage || '',
    pos: o.pos || 'right',
    posb: o.posb || '20',
    posr: o.posr || '20',
    om_fields: o.omFields || [],
  };
  if (o.whRange) config.whRange = o.whRange;
  Object.assign(config, {
    departements: o.teams || [DEFAULT_TEAM],
    mAr: o.articles || [],
    asigns: o.asigns || [],
    btact: flag(o.botActive),
    landingphotoEn: flag(o.landingphotoEn),
    btactWO: flag(o.botOnlyOffline),
    enaVoice: flag(o.voice !== false),
    enaFile: flag(o.files !== false),
    showOperatorsOnLanding: flag(o.showOperators !== false),
    rating: flag(o.rating !== false),
    prompt: o.prompt || '',
    temp: String(o.temp ?? 9),
    mrph: String(o.mrph ?? 6),
  });
  return JSON.stringify(config);
}

module.exports = { widgetConfig, workingHours, team, field, DEFAULT_TEAM };

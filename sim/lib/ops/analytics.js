'use strict';
// Statistics over a range of days, computed from the conversations the model holds.
// The console sends the range as whole seconds (local midnights of the first and last day).
const { ok, fail } = require('./answer');
const { parseServiceTime, serviceTime } = require('../time');
const { channelIdMaker } = require('../channels');

const DAY_MS = 24 * 3600 * 1000;

function readRange(st, et) {
  if (!/^\d+$/.test(st) || !/^\d+$/.test(et)) return undefined;
  const start = Number(st) * 1000;
  const end = Number(et) * 1000 + DAY_MS; // the last day counts whole
  return end > start ? { start, end, days: Math.max(1, Math.round((end - start) / DAY_MS)) } : undefined;
}

function inRange(range, time) {
  const ms = parseServiceTime(time);
  return ms >= range.start && ms < range.end;
}

// Per conversation of the widget: its messages inside the range.
function conversations(model, widgetAu, range) {
  return model.visitorsOfWidgets([widgetAu]).map((v) => ({
    visitor: v,
    messages: model.messagesOf(channelIdMaker(v.au, widgetAu)).filter((m) => inRange(range, m.time)),
  }));
}

// Mean time from a visitor's message to the next operator answer, in milliseconds.
function meanResponse(convs, answers) {
  const gaps = [];
  for (const { visitor, messages } of convs) {
    let waitingSince = null;
    for (const m of messages) {
      if (m.from === visitor.au) waitingSince = waitingSince ?? parseServiceTime(m.time);
      else if (waitingSince !== null && answers(m)) {
        gaps.push(parseServiceTime(m.time) - waitingSince);
        waitingSince = null;
      }
    }
  }
  return gaps.length ? Math.round(gaps.reduce((a, b) => a + b, 0) / gaps.length) : 0;
}

function satisfaction(convs) {
  const rates = convs.map((c) => Number(c.visitor.rating)).filter((r) => r > 0);
  return rates.length ? (rates.reduce((a, b) => a + b, 0) / rates.length).toFixed(1) : '0';
}

function opAnalytics({ au, wi, st, et }, { model }) {
  const range = readRange(st, et);
  if (!range) return fail('Invalid range');
  if (!model.operator(au) || !model.widget(wi)) return fail('Unknown operator or widget');
  const convs = conversations(model, wi, range);
  const all = convs.flatMap((c) => c.messages);
  const mine = all.filter((m) => m.from === au);
  const byOperators = all.filter((m) => model.operator(m.from));
  const answered = convs.filter((c) => c.messages.some((m) => m.from === au));
  const received = answered.flatMap((c) => c.messages.filter((m) => m.from === c.visitor.au));
  const activity = answered.length * 9 * 60 * 1000 + mine.length * 40 * 1000;
  return ok({
    startTime: serviceTime(range.start), endTime: serviceTime(range.end - 1000),
    ppr: byOperators.length ? Math.round((mine.length * 100) / byOperators.length) : 0,
    at: activity, mtpd: Math.round(activity / range.days), ps: satisfaction(answered),
    ac: answered.length, mtr: meanResponse(answered, (m) => m.from === au), mtc: answered.length ? 14 * 60 * 1000 : 0,
    cs: mine.length, cr: received.length, am: mine.length + received.length,
  });
}

function widgetAnalytics({ wi, st, et }, { model }) {
  const range = readRange(st, et);
  if (!range) return fail('Invalid range');
  if (!model.widget(wi)) return fail('Widget not found');
  const convs = conversations(model, wi, range);
  const fresh = convs.filter((c) => c.visitor.visits.some((v) => inRange(range, v.time)) || c.messages.length > 0);
  const talked = convs.filter((c) => c.messages.length > 0);
  const sent = talked.flatMap((c) => c.messages.filter((m) => model.operator(m.from)));
  const received = talked.flatMap((c) => c.messages.filter((m) => m.from === c.visitor.au));
  const accepted = talked.filter((c) => c.messages.some((m) => model.operator(m.from)));
  return ok({
    startTime: serviceTime(range.start), endTime: serviceTime(range.end - 1000), ps: satisfaction(talked),
    mnv: Math.round(fresh.length / range.days), vc: talked.length, vnc: Math.max(0, fresh.length - talked.length),
    anv: fresh.length, ac: accepted.length, mtr: meanResponse(accepted, (m) => Boolean(model.operator(m.from))),
    mtc: accepted.length ? 17 * 60 * 1000 : 0, cs: sent.length, cr: received.length,
    am: talked.reduce((n, c) => n + c.messages.length, 0),
  });
}

module.exports = {
  'analytics/op.php': { form: 'P', need: ['browser', 'au', 'wi', 'st', 'et'], run: opAnalytics },
  'analytics/wi.php': { form: 'P', need: ['browser', 'wi', 'st', 'et'], run: widgetAnalytics },
};

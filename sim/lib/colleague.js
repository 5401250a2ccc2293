'use strict';
// Scripted colleagues: other operators' consoles, as far as their presence tells of them. A colleague
// opens a conversation and types in it, and shares presence the way a console does: on a 2-second
// pass, every 7 seconds, or on every pass while it typed in the last 3 seconds; "is-typing" is true
// while it typed in the last 5 seconds and "is-typing-val" names the open conversation.
const PASS_MS = 2000;
const SHARE_MS = 7000;
const TYPING_FORCES_SHARE_MS = 3000;
const TYPING_SHOWN_MS = 5000;

class ColleagueError extends Error {}

function createColleagues({ model, live, now = () => Date.now() }) {
  const acting = new Map(); // operator au -> { conversation, typedAt, typingUntil, lastShare, timer }

  function widgetsOf(au) {
    return model.membershipsOfOperator(au).map((m) => m.widgetAu);
  }

  function share(au, state) {
    const widgets = widgetsOf(au);
    if (widgets.length === 0) return;
    const typing = state.typedAt > 0 && now() - state.typedAt < TYPING_SHOWN_MS;
    live.operatorPresence(au, widgets, { typing, conversation: state.conversation });
    state.lastShare = now();
  }

  function pass(au) {
    const state = acting.get(au);
    if (!state) return;
    const t = now();
    if (t < state.typingUntil) state.typedAt = t; // still at the keys
    if (t - state.typedAt < TYPING_FORCES_SHARE_MS || t - state.lastShare > SHARE_MS) share(au, state);
  }

  // What the colleague does now: opens `conversation` ("" closes the open one), and with `typing`
  // presses a key now and keeps typing for `typingMs` (default: the one key); `leave` closes the
  // console, which then shares nothing more (consoles forget it after their expiry).
  function act({ operator = 'opsara', conversation, typing = false, typingMs = 0, leave = false }) {
    if (leave === true) {
      if (acting.has(operator)) clearInterval(acting.get(operator).timer);
      acting.delete(operator);
      return { operator, left: true };
    }
    if (typeof operator !== 'string' || !model.operator(operator)) throw new ColleagueError('unknown "operator"');
    if (widgetsOf(operator).length === 0) throw new ColleagueError('"operator" belongs to no widget');
    if (conversation !== undefined && typeof conversation !== 'string') throw new ColleagueError('"conversation" must be a text');
    if (typeof typing !== 'boolean' || typeof leave !== 'boolean') throw new ColleagueError('"typing" and "leave" must be booleans');
    if (!Number.isInteger(typingMs) || typingMs < 0 || typingMs > 600000) throw new ColleagueError('"typingMs" must be 0 to 600000');
    const known = acting.get(operator);
    const state = known || { conversation: '', typedAt: 0, typingUntil: 0, lastShare: 0, timer: null };
    const t = now();
    if (conversation !== undefined && conversation !== state.conversation) {
      state.conversation = conversation;
      state.typedAt = 0; // opening a conversation resets the typing, as a console's selection does
      state.typingUntil = 0;
    }
    if (typing) {
      state.typedAt = t;
      state.typingUntil = t + typingMs;
    }
    if (!state.timer) {
      state.timer = setInterval(() => pass(operator), PASS_MS);
      state.timer.unref?.();
    }
    acting.set(operator, state);
    share(operator, state);
    return { operator, conversation: state.conversation, typing: state.typedAt === t };
  }

  function stop() {
    for (const state of acting.values()) clearInterval(state.timer);
    acting.clear();
  }

  function describe() {
    return [...acting.entries()].map(([operator, s]) => ({ operator, conversation: s.conversation, typedAt: s.typedAt }));
  }

  return { act, stop, reset: stop, describe };
}

module.exports = { createColleagues, ColleagueError };

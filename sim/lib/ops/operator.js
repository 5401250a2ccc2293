'use strict';
// Account operations: signing in and up, password recovery, the operator record, its
// memberships, and operator management inside a widget.
const { ok, fail, jsonParam } = require('./answer');
const { operatorJson, diJson, visitorJson } = require('../records');
const { OPERATORS_CHAT, PAIR_JOIN } = require('../channels');

const WRONG_SIGN_IN = 'Wrong mail or password';
const NO_OPERATOR = 'Operator not found';

function signIn({ browser, mail, password }, { model }) {
  const op = model.operatorByMail(mail);
  if (!op || op.password !== password) return fail(WRONG_SIGN_IN);
  model.bindBrowser(browser, op.au);
  return ok(operatorJson(op));
}

function signUp({ browser, name, mail, password }, { model, random }) {
  if (!mail.includes('@') || password.length < 4) return fail('Invalid sign-up data');
  if (model.operatorByMail(mail)) return fail('Mail already registered');
  const op = model.addOperator({ au: `op${random.code(10)}`, name, mail, password, firstStep: '1' });
  model.bindBrowser(browser, op.au);
  return ok('1');
}

function forget({ mail }, { model, random, log }) {
  const op = model.operatorByMail(mail);
  if (!op) return fail(NO_OPERATOR);
  const code = random.code(20);
  model.resetCodes.set(code, op.au);
  log(`password reset code for ${op.mail}: ${code}`);
  return ok('sent');
}

function resetPassword({ rp, pass }, { model }) {
  const au = model.resetCodes.get(rp);
  if (!au || !model.operator(au)) return fail('Invalid reset code');
  if (pass.length < 4) return fail('Invalid password');
  model.operator(au).password = pass;
  model.resetCodes.delete(rp);
  return ok('changed');
}

function getOp({ au }, { model }) {
  const op = model.operator(au);
  return op ? ok(operatorJson(op)) : fail(NO_OPERATOR);
}

function getOperatorDi({ au }, { model }) {
  if (!model.operator(au)) return fail(NO_OPERATOR);
  return ok(model.membershipsOfOperator(au).map((m) => diJson(m, model.operator(m.opAu))));
}

function changeOp({ au, name, post }, { model }) {
  const op = model.operator(au);
  if (!op) return fail(NO_OPERATOR);
  Object.assign(op, { name, post, firstStep: '0' });
  return ok(operatorJson(op));
}

function setSettings({ au, settings }, { model }) {
  const op = model.operator(au);
  if (!op) return fail(NO_OPERATOR);
  if (jsonParam(settings, 'object') === undefined) return fail('Settings must be a JSON object text');
  op.appSettings = settings;
  return ok(operatorJson(op));
}

// The console reports that it opened a chat with a fellow operator; the answer stands for it.
function opChatClick({ channel }, { model, actor }) {
  const pairId = channel.split('-').find((part) => part !== OPERATORS_CHAT);
  if (!pairId || !pairId.includes(PAIR_JOIN)) return fail('Not an operator channel');
  const chat = model.opChat(pairId);
  const partner = model.operator(pairId.split(PAIR_JOIN).find((au) => au !== actor) || '');
  if (partner) Object.assign(chat, { name: partner.name, mail: partner.mail });
  return ok(visitorJson(chat));
}

function createOp({ widget, mail, pass }, { model, random }) {
  if (!model.widget(widget)) return fail('Widget not found');
  let op = model.operatorByMail(mail);
  if (!op) {
    if (pass.length < 4) return fail('A new operator needs a password');
    op = model.addOperator({ au: `op${random.code(10)}`, mail, password: pass, firstStep: '1' });
  }
  model.addMembership(widget, op.au, 'operator');
  return ok(true);
}

function checkDi({ widget, mail }, { model }) {
  if (!model.widget(widget)) return fail('Widget not found');
  return ok(Boolean(model.operatorByMail(mail)));
}

function deleteDi({ widget, op }, { model }) {
  return model.removeMembership(widget, op) ? ok(true) : fail('Membership not found');
}

module.exports = {
  'sign/in.php': { form: 'Q', need: ['browser', 'mail', 'password'], run: signIn },
  'sign/up.php': { form: 'P', need: ['browser', 'name', 'mail', 'password'], run: signUp },
  'sign/forget.php': { form: 'Q', need: ['mail'], run: forget },
  'sign/reset-pass.php': { form: 'Q', need: ['rp', 'pass'], run: resetPassword },
  'op/get-op.php': { form: 'Q', need: ['browser', 'au'], run: getOp },
  'op/get-di.php': { form: 'Q', need: ['browser', 'au'], run: getOperatorDi },
  'op/change-op.php': { form: 'P', need: ['browser', 'au', 'name', 'post'], run: changeOp },
  'op/set-settings.php': { form: 'P', need: ['browser', 'au', 'settings'], run: setSettings },
  'chat/op-chat-click.php': { form: 'Q', need: ['browser', 'channel', 'wiAu'], run: opChatClick },
  'op/create.php': { form: 'P', need: ['browser', 'widget', 'mail', 'pass'], run: createOp },
  'op/check-di.php': { form: 'P', need: ['browser', 'widget', 'mail'], run: checkDi },
  'op/delete-di.php': { form: 'P', need: ['browser', 'widget', 'op'], run: deleteDi },
};

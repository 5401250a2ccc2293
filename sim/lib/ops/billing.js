'use strict';
// Plans, invoices and the AI credit. An account's current plan is kept apart from its
// invoice list; paying an invoice (on the purchase page) adds to the plan.
const { ok, fail, jsonParam } = require('./answer');
const { invoiceWhole, invoiceListItem } = require('../records');

const INVOICE_KEYS = ['conversations', 'operators', 'archive', 'upload', 'modifyDate', 'buyDate', 'expDate', 'price', 'status', 'noBrand'];
const MONTH_MS = 30 * 24 * 3600 * 1000;

function realText(n) {
  const x = Number(n);
  return Number.isInteger(x) ? `${x}.0` : String(x);
}

function planData({ conversations, operators = 1, archive = 1, upload = 4, price = 0, status = 'purchased', noBrand = false, now = Date.now() }) {
  return {
    conversations: realText(conversations), operators: String(operators), archive: String(archive),
    upload: String(upload), modifyDate: String(now), buyDate: String(status === 'purchased' ? now : 0),
    expDate: String(status === 'purchased' ? now + archive * MONTH_MS : 0), price: String(price),
    status, noBrand: noBrand ? 'true' : 'false',
  };
}

function getRemaining({ au }, { model }) {
  const plan = model.remaining.get(au);
  return plan ? ok(invoiceWhole(plan)) : fail('No plan');
}

// Every widget has an AI balance, zero until something is bought.
function getAiRemaining({ au }, { model }) {
  const credit = model.aiRemaining.get(au) || { code: `ai-${au}`, account: au, data: planData({ conversations: 0, operators: 0, archive: 0, upload: 0 }) };
  return ok(invoiceWhole(credit));
}

function getInvoices({ au }, { model }) {
  return ok(model.invoicesOf(au).map(invoiceListItem));
}

function addInvoice({ au, code, data }, { model }) {
  const inner = jsonParam(data, 'object');
  if (!inner) return fail('Invoice data must be a JSON object text');
  const missing = INVOICE_KEYS.find((k) => inner[k] === undefined || inner[k] === null);
  if (missing) return fail(`Invoice data lacks ${missing}`);
  if (!/^[0-9]+(-aibot)?$/.test(code)) return fail('Invalid invoice code');
  const clean = Object.fromEntries(INVOICE_KEYS.map((k) => [k, String(inner[k])]));
  model.addInvoice({ code, account: au, data: clean });
  return ok(true);
}

function makeFree({ au }, { model }) {
  if (model.remaining.has(au)) return fail('The account already has a plan');
  const now = Date.now();
  const data = planData({ conversations: 50, upload: 2, now });
  model.remaining.set(au, { code: `free-${au}`, account: au, data });
  model.addInvoice({ code: String(now).slice(-10), account: au, data: { ...data } });
  return ok(true);
}

// Marks an invoice paid and adds what it bought to the plan or the AI credit.
function purchase(model, code) {
  const invoice = model.invoices.find((i) => i.code === code);
  if (!invoice || invoice.data.status === 'purchased') return invoice;
  const now = Date.now();
  Object.assign(invoice.data, { status: 'purchased', buyDate: String(now), modifyDate: String(now) });
  const table = code.endsWith('-aibot') ? model.aiRemaining : model.remaining;
  const current = table.get(invoice.account);
  const total = Number(invoice.data.conversations) + (current ? Number(current.data.conversations) : 0);
  const data = { ...invoice.data, conversations: realText(total), expDate: String(now + Number(invoice.data.archive || 1) * MONTH_MS) };
  table.set(invoice.account, { code: invoice.code, account: invoice.account, data });
  return invoice;
}

module.exports = {
  ops: {
    'invoice/get-remaining.php': { form: 'Q', need: ['browser', 'au'], run: getRemaining },
    'invoice/get-ai-remaining.php': { form: 'Q', need: ['browser', 'au'], run: getAiRemaining },
    'invoice/get-invoices.php': { form: 'Q', need: ['browser', 'au'], run: getInvoices },
    'invoice/add.php': { form: 'Q', need: ['browser', 'au', 'code', 'data'], run: addInvoice },
    'invoice/free.php': { form: 'Q', need: ['browser', 'au'], run: makeFree },
  },
  planData,
  purchase,
  realText,
};

#!/usr/bin/env node
'use strict';
// Local stand-in for the Nuvaro web service and stream server.
//   node sim/server.js --port P --key K --iv V [--seed demo|empty] [--no-visitors]
const { createSim, HOST } = require('./lib/app');
const { SEED_NAMES, DEMO_SIGN_IN } = require('./lib/seed');

const USAGE = `usage: node sim/server.js --port P --key K --iv V [--seed demo|empty] [--no-visitors]
       [--quiet] [--ping-interval MS] [--ping-timeout MS] [--visitor-interval MS]`;

function parseArgs(argv) {
  const opts = { seed: 'demo', visitors: true, quiet: false };
  const numbers = { '--port': 'port', '--ping-interval': 'pingInterval', '--ping-timeout': 'pingTimeout', '--visitor-interval': 'visitorIntervalMs' };
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    if (arg === '--no-visitors') opts.visitors = false;
    else if (arg === '--quiet') opts.quiet = true;
    else if (arg === '--help' || arg === '-h') opts.help = true;
    else if (numbers[arg] || ['--key', '--iv', '--seed'].includes(arg)) {
      const value = argv[++i];
      if (value === undefined) throw new Error(`${arg} needs a value`);
      if (numbers[arg]) {
        if (!/^\d+$/.test(value)) throw new Error(`${arg} needs a whole number`);
        opts[numbers[arg]] = Number(value);
      } else opts[arg.slice(2)] = value;
    } else throw new Error(`unknown argument ${arg}`);
  }
  return opts;
}

function checkArgs(opts) {
  if (opts.port === undefined || opts.port > 65535) throw new Error('--port is needed (0 picks a free port)');
  if (opts.key === undefined || opts.iv === undefined) throw new Error('--key and --iv are needed (16-byte texts)');
  if (!SEED_NAMES.includes(opts.seed)) throw new Error(`--seed must be one of ${SEED_NAMES.join(', ')}`);
}

async function main() {
  let opts;
  try {
    opts = parseArgs(process.argv.slice(2));
    if (opts.help) {
      console.log(USAGE);
      return;
    }
    checkArgs(opts);
  } catch (err) {
    console.error(`sim: ${err.message}\n${USAGE}`);
    process.exit(2);
  }
  const log = opts.quiet ? () => {} : (line) => console.error(`[sim] ${line}`);
  let sim;
  try {
    sim = createSim({ ...opts, log });
  } catch (err) {
    console.error(`sim: ${err.message}`);
    process.exit(2);
  }
  const port = await sim.listen(opts.port);
  console.log(`sim listening on ${HOST}:${port}`);
  console.error(`[sim] seed "${opts.seed}"; sign in with ${DEMO_SIGN_IN.mail} / ${DEMO_SIGN_IN.password}`);
  const stop = () => sim.close().then(() => process.exit(0));
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

main().catch((err) => {
  console.error(`sim: ${err.stack || err.message}`);
  process.exit(1);
});

'use strict';
// Puts the simulator together: model and seed, HTTP handler, stream server, visitors.
const http = require('node:http');
const { createCipher } = require('./cipher');
const { Model } = require('./model');
const { applySeed } = require('./seed');
const { createFaults } = require('./faults');
const { createFileStore } = require('./uploads');
const { createRequestHandler } = require('./http');
const { createLive } = require('./live');
const { createScriptedVisitors } = require('./visitors');
const { createColleagues } = require('./colleague');
const { createRandom } = require('./codes');
const { createRequestLog } = require('./requests');

const HOST = '127.0.0.1';

function createSim({
  key, iv, seed = 'demo', visitors = true, log = () => {}, randomSeed = 20240521,
  pingInterval = 25000, pingTimeout = 20000, visitorIntervalMs = 3000,
} = {}) {
  const sim = {
    cipher: createCipher(key, iv),
    model: new Model(),
    faults: createFaults(),
    requests: createRequestLog(),
    files: createFileStore(),
    random: createRandom(randomSeed),
    log,
    seedName: seed,
  };
  applySeed(seed, sim.model, sim.files);

  const server = http.createServer(createRequestHandler(sim));
  sim.live = createLive(server, { model: sim.model, cipher: sim.cipher, log, pingInterval, pingTimeout });
  sim.colleagues = createColleagues({ model: sim.model, live: sim.live });
  sim.visitors = createScriptedVisitors({
    model: sim.model, live: sim.live, random: sim.random, log, intervalMs: visitorIntervalMs, colleagues: sim.colleagues,
  });

  sim.reset = (name = sim.seedName) => {
    applySeed(name, sim.model, sim.files);
    sim.seedName = name;
    sim.faults.clear();
    sim.requests.clear();
    sim.visitors.reset();
    sim.colleagues.reset();
  };

  sim.listen = (port = 0) => new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, HOST, () => {
      server.off('error', reject);
      if (visitors && seed === 'demo') sim.visitors.start();
      resolve(server.address().port);
    });
  });

  sim.close = () => new Promise((resolve) => {
    sim.visitors.stop();
    sim.colleagues.stop();
    sim.live.close(); // also closes the HTTP server
    server.closeAllConnections?.();
    server.close(() => resolve());
  });

  sim.server = server;
  return sim;
}

module.exports = { createSim, HOST };

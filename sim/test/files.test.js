'use strict';
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const assert = require('node:assert/strict');
const { startSim, BROWSER } = require('../test-support/harness');

// The console's upload: text fields, then a part "file" named "file" of type application/octet-stream.
function form(fields, bytes) {
  const body = new FormData();
  for (const [k, v] of Object.entries(fields)) body.append(k, v);
  if (bytes) body.append('file', new Blob([bytes], { type: 'application/octet-stream' }), 'file');
  return body;
}

async function upload(s, path, fields, bytes) {
  const res = await fetch(`${s.base}/${path}`, { method: 'POST', body: form(fields, bytes) });
  return { status: res.status, json: await res.json() };
}

async function download(url) {
  const res = await fetch(url);
  return { status: res.status, type: res.headers.get('content-type'), bytes: Buffer.from(await res.arrayBuffer()), disposition: res.headers.get('content-disposition') };
}

const JPEG = Buffer.concat([Buffer.from([0xff, 0xd8, 0xff, 0xe0]), Buffer.alloc(300, 7)]);

test('chat files and voices are served back at the address the upload answers', async (t) => {
  const s = await startSim(t);
  const cases = [
    ['php/chat/upload-file.php', 'k3jd8s9a2mq7w1e5r6t4.pdf', 'files', Buffer.from('%PDF-1.4 سند')],
    ['php/chat/upload-voice-file.php', 'v8a7s6d5f4g3h2j1k9l0', 'voices', Buffer.alloc(2048, 3)],
  ];
  for (const [path, name, folder, bytes] of cases) {
    const answer = (await upload(s, path, { browser: BROWSER, name }, bytes)).json;
    assert.equal(answer.status_message, 'Ok');
    assert.equal(answer.data, `${s.base}/${folder}/${name}`);
    assert.deepEqual((await download(answer.data)).bytes, bytes);
    const viaDownloader = await download(`${s.base}/php/util/downloader.php?file=${answer.data.split('/').pop()}`);
    assert.deepEqual(viaDownloader.bytes, bytes);
    assert.match(viaDownloader.disposition, /attachment/);
  }
  assert.equal((await download(`${s.base}/php/util/downloader.php?file=missing.bin`)).status, 404);
});

test('an upload without its file part or over the size bound gives no address', async (t) => {
  const s = await startSim(t);
  const missing = (await upload(s, 'php/chat/upload-file.php', { browser: BROWSER, name: 'a.txt' })).json;
  assert.deepEqual(missing, { status_message: 'Missing file part' });
  const tooBig = (await upload(s, 'php/chat/upload-file.php', { browser: BROWSER, name: 'big.bin' }, Buffer.alloc(20 * 1024 * 1024 + 1))).json;
  assert.deepEqual(tooBig, { status_message: 'File too large' });
  assert.equal((await download(`${s.base}/files/big.bin`)).status, 404);
});

test('a profile photo replaces the operator\'s picture and can be removed again', async (t) => {
  const s = await startSim(t);
  const newp = '1234567890123456789012345';
  const answer = (await upload(s, 'php/op/upload-profile-photo.php', { browser: BROWSER, newp, lastp: 'opdemopic', au: 'opdemo' }, JPEG)).json;
  assert.deepEqual(answer, { status_message: 'Ok', data: newp });
  const picture = await download(`${s.base}/pictures/op/${newp}.png`);
  assert.deepEqual([picture.status, picture.type], [200, 'image/jpeg']);
  assert.deepEqual(picture.bytes, JPEG);
  assert.equal((await download(`${s.base}/pictures/op/opdemopic.png`)).status, 404);
  assert.equal((await s.get('op/get-op.php', { browser: BROWSER, au: 'opdemo' })).data.picture, newp);

  const removed = (await upload(s, 'php/op/upload-profile-photo.php', { browser: BROWSER, newp: 'none', lastp: newp, au: 'opdemo' })).json;
  assert.equal(removed.status_message, 'Ok');
  assert.equal((await s.get('op/get-op.php', { browser: BROWSER, au: 'opdemo' })).data.picture, 'none');
  assert.equal((await download(`${s.base}/pictures/op/${newp}.png`)).status, 404);
  assert.equal((await download(`${s.base}/pictures/op/none.png`)).type, 'image/png');
});

test('widget pictures and landing logos are stored without touching operators', async (t) => {
  const s = await startSim(t);
  const widgetPicture = (await upload(s, 'php/op/upload-profile-photo.php', { browser: BROWSER, newp: '9990000000000000000000001', lastp: 'defwi', au: 'itswidget' }, JPEG)).json;
  assert.equal(widgetPicture.status_message, 'Ok');
  assert.equal((await download(`${s.base}/pictures/op/defwi.png`)).status, 200); // built-in pictures stay
  const landing = (await upload(s, 'php/wi/upload-landing-photo.php', { browser: BROWSER, newp: 'zx', wiau: 'wishop' }, JPEG)).json;
  assert.match(landing.data, /^http:\/\/127\.0\.0\.1:\d+\/pictures\/landing\/\w+\.png$/);
  assert.deepEqual((await download(landing.data)).bytes, JPEG);
  const unknown = (await upload(s, 'php/wi/upload-landing-photo.php', { browser: BROWSER, newp: 'zx', wiau: 'nothing' }, JPEG)).json;
  assert.equal(unknown.status_message, 'Widget not found');
});

test('hooks are stored by a JSON POST and refused when malformed', async (t) => {
  const s = await startSim(t);
  const post = (body) => fetch(`${s.base}/php/hooks/upload.php`, { method: 'POST', headers: { 'content-type': 'application/json' }, body });
  const hooks = JSON.stringify([{ t: 'abc', m: 'سلام', o: 'false', c: [] }]);
  assert.equal((await (await post(JSON.stringify({ browser: BROWSER, widget: 'widocs', json: hooks }))).json()).status_message, 'Ok');
  assert.equal(s.sim.model.content.hooks.get('widocs'), hooks);
  assert.equal((await (await post(JSON.stringify({ browser: BROWSER, widget: 'widocs', json: '{' }))).json()).status_message, '"json" must be a JSON list text');
  assert.equal((await post('not json')).status, 400);
});

// An MPEG audio frame header: 11 set sync bits, then version and layer; layer III is 01.
function startsWithMp3(bytes) {
  if (bytes.subarray(0, 3).toString('latin1') === 'ID3') return true;
  return bytes.length > 4 && bytes[0] === 0xff && (bytes[1] & 0xe0) === 0xe0 && ((bytes[1] >> 1) & 3) === 1;
}

// The console numbers its sounds 0 to 25 (shown to the operator as 1 to 26).
test('notification sounds 0 to 25 are distinct MP3s, also at the doubled-slash address the console asks for', async (t) => {
  const s = await startSim(t);
  const first = await download(`${s.base}//php/fx/0.mp3`);
  const last = await download(`${s.base}/php/fx/25.mp3`);
  for (const [n, sound] of [[0, first], [25, last]]) {
    assert.deepEqual([sound.status, sound.type], [200, 'audio/mpeg']);
    assert.ok(startsWithMp3(sound.bytes), `sound ${n} does not start like an MP3`);
    assert.deepEqual(sound.bytes, fs.readFileSync(path.join(__dirname, '..', 'assets', 'fx', `${n}.mp3`)));
  }
  const bodies = new Set();
  for (let n = 0; n <= 25; n++) {
    const sound = await download(`${s.base}//php/fx/${n}.mp3`);
    assert.equal(sound.status, 200, `sound ${n}`);
    assert.ok(sound.bytes.length > 500 && sound.bytes.length < 8192, `sound ${n} is ${sound.bytes.length} bytes`);
    bodies.add(sound.bytes.toString('base64'));
  }
  assert.equal(bodies.size, 26);
  for (const missing of ['99', '26', '100']) assert.equal((await download(`${s.base}/php/fx/${missing}.mp3`)).status, 404, missing);
});

test('built-in pictures exist', async (t) => {
  const s = await startSim(t);
  const avatar = await download(`${s.base}/pictures/op/opsarapic.png`);
  assert.equal(avatar.bytes.subarray(1, 4).toString('latin1'), 'PNG');
});

#!/usr/bin/env bash
# Writes the notification sounds the console asks for as //php/fx/<n>.mp3 (n = 0..25) into
# fx/ next to this script. The console plays them through Qt Multimedia, which goes by the
# bytes, so they have to be real MP3s rather than anything that merely carries the name.
# Needs node and lame. The output depends only on this script and the lame version, so
# running it again leaves the committed files unchanged.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
out="$here/fx"
command -v lame >/dev/null || { echo "make-sounds: lame is missing (apt-get install lame)" >&2; exit 1; }
command -v node >/dev/null || { echo "make-sounds: node is missing" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Two-note chimes, 16-bit mono PCM at 22050 Hz. Sound n takes its first note from a
# pentatonic row (n mod 9) and its second from one of three intervals (n div 9), so no
# two sounds share both pitches; the length moves between 0.28 s and 0.56 s with n.
node - "$work" <<'JS'
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const RATE = 22050;
const ROW = [-5, -3, 0, 2, 4, 7, 9, 12, 14]; // semitones around C5
const INTERVALS = [7, 4, -5];                // a fifth up, a third up, a fourth down

const hz = (midi) => 440 * 2 ** ((midi - 69) / 12);

// A struck-bell note: fundamental plus a quieter octave, a 6 ms rise so the start does not
// click, and an exponential decay.
function addNote(samples, startSec, freq, gain) {
  const start = Math.round(startSec * RATE);
  const rise = 0.006 * RATE;
  for (let i = 0; start + i < samples.length; i++) {
    const t = i / RATE;
    const env = Math.min(1, i / rise) * Math.exp(-t * 9);
    const wave = Math.sin(2 * Math.PI * freq * t) + 0.3 * Math.sin(2 * Math.PI * 2 * freq * t) * Math.exp(-t * 10);
    samples[start + i] += gain * env * wave;
  }
}

function chime(n) {
  const first = 72 + ROW[n % ROW.length];
  const second = first + INTERVALS[Math.floor(n / ROW.length)];
  const seconds = 0.28 + 0.04 * (n % 8);
  const samples = new Float64Array(Math.round(seconds * RATE));
  addNote(samples, 0, hz(first), 0.32);
  addNote(samples, seconds * 0.32, hz(second), 0.32);
  // The last 40 ms fall to silence so the cut at the end does not click either.
  const tail = Math.round(0.04 * RATE);
  for (let k = 0; k < tail; k++) samples[samples.length - 1 - k] *= k / tail;
  return samples;
}

function wav(samples) {
  const data = Buffer.alloc(samples.length * 2);
  samples.forEach((v, k) => data.writeInt16LE(Math.round(Math.max(-1, Math.min(1, v)) * 32767), k * 2));
  const h = Buffer.alloc(44);
  h.write('RIFF', 0, 'ascii'); h.writeUInt32LE(36 + data.length, 4); h.write('WAVE', 8, 'ascii');
  h.write('fmt ', 12, 'ascii'); h.writeUInt32LE(16, 16); h.writeUInt16LE(1, 20); h.writeUInt16LE(1, 22);
  h.writeUInt32LE(RATE, 24); h.writeUInt32LE(RATE * 2, 28); h.writeUInt16LE(2, 32); h.writeUInt16LE(16, 34);
  h.write('data', 36, 'ascii'); h.writeUInt32LE(data.length, 40);
  return Buffer.concat([h, data]);
}

for (let n = 0; n <= 25; n++) fs.writeFileSync(path.join(process.argv[2], `${n}.wav`), wav(chime(n)));
JS

# MPEG-2 layer III, 32 kbps mono: a couple of KB a sound. No ID3 tag and no ReplayGain
# analysis, so nothing in the files varies between runs.
for n in $(seq 0 25); do
  lame --quiet --noreplaygain -m m -b 32 --resample 22.05 -q 2 "$work/$n.wav" "$out/$n.mp3"
done
echo "make-sounds: wrote 26 sounds to $out"

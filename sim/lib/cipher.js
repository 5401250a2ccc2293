'use strict';
// The envelope cipher: AES-128-CBC with PKCS7 padding, carried as standard Base64.
// The same key and IV protect request envelopes and the payloads of stream events.
const crypto = require('node:crypto');

const BASE64 = /^[A-Za-z0-9+/]+={0,2}$/;

function keyBytes(text, what) {
  if (typeof text !== 'string') throw new Error(`${what} is missing`);
  const bytes = Buffer.from(text, 'utf8');
  if (bytes.length !== 16) throw new Error(`${what} must be 16 bytes of UTF-8 (got ${bytes.length})`);
  return bytes;
}

function createCipher(keyText, ivText) {
  const key = keyBytes(keyText, 'key');
  const iv = keyBytes(ivText, 'iv');

  function encrypt(plainText) {
    const c = crypto.createCipheriv('aes-128-cbc', key, iv);
    return Buffer.concat([c.update(Buffer.from(plainText, 'utf8')), c.final()]).toString('base64');
  }

  // Throws on anything that is not a well-formed cipher text; callers decide what that means.
  function decrypt(base64Text) {
    const compact = String(base64Text).replace(/\s+/g, '');
    if (compact.length === 0 || compact.length % 4 !== 0 || !BASE64.test(compact)) {
      throw new Error('not Base64');
    }
    const bytes = Buffer.from(compact, 'base64');
    if (bytes.length === 0 || bytes.length % 16 !== 0) throw new Error('cipher text length');
    const d = crypto.createDecipheriv('aes-128-cbc', key, iv);
    const plain = Buffer.concat([d.update(bytes), d.final()]);
    return decodeUtf8Strict(plain);
  }

  return { encrypt, decrypt };
}

function decodeUtf8Strict(bytes) {
  return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
}

module.exports = { createCipher };

'use strict';
// Uploaded files, kept in memory under their public paths, and the multipart reader.
const Busboy = require('busboy');

const MAX_FILE_BYTES = 20 * 1024 * 1024;
const MAX_TOTAL_BYTES = 256 * 1024 * 1024;

class UploadError extends Error {}

function createFileStore({ maxTotal = MAX_TOTAL_BYTES } = {}) {
  const files = new Map(); // public path -> { bytes, type, storedAt }
  let total = 0;

  function put(path, bytes, type = 'application/octet-stream') {
    remove(path);
    files.set(path, { bytes, type, storedAt: Date.now() });
    total += bytes.length;
    for (const [oldest] of files) {
      if (total <= maxTotal) break;
      remove(oldest); // Map keeps insertion order, so the first entry is the oldest
    }
  }

  function remove(path) {
    const old = files.get(path);
    if (!old) return false;
    total -= old.bytes.length;
    return files.delete(path);
  }

  return {
    put,
    remove,
    get: (path) => files.get(path),
    has: (path) => files.has(path),
    list: () => [...files].map(([path, f]) => ({ path, size: f.bytes.length, type: f.type })),
    clear: () => { files.clear(); total = 0; },
  };
}

// Reads a multipart/form-data request: text fields and at most one part named "file".
function readMultipart(req, { maxFileBytes = MAX_FILE_BYTES } = {}) {
  return new Promise((resolve, reject) => {
    let parser;
    try {
      parser = Busboy({ headers: req.headers, limits: { fileSize: maxFileBytes, files: 1, fields: 20 } });
    } catch (err) {
      reject(new UploadError(`not a multipart body (${err.message})`));
      return;
    }
    const fields = {};
    let file;
    parser.on('field', (name, value) => { fields[name] = value; });
    parser.on('file', (name, stream, info) => {
      const parts = [];
      stream.on('data', (d) => parts.push(d));
      stream.on('end', () => {
        if (name !== 'file') return;
        file = { bytes: Buffer.concat(parts), filename: info.filename, type: info.mimeType, truncated: stream.truncated };
      });
    });
    parser.on('error', (err) => reject(new UploadError(`bad multipart body (${err.message})`)));
    parser.on('close', () => resolve({ fields, file }));
    req.pipe(parser);
  });
}

module.exports = { createFileStore, readMultipart, UploadError, MAX_FILE_BYTES };

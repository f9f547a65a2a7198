// ./play web serves the page as a static host should: each file's brotli or
// gzip copy, built beside it, in its place with Content-Encoding to a
// client that takes it, the plain file to one that does not; the right
// types; Vary; every file revalidated (its name carries no hash of its
// contents), an unchanged one answered 304.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';
import zlib from 'node:zlib';

import { PAGINA } from './pagina.mjs';

const radacina = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
let server, adresa;

before(async () => {
  server = spawn(path.join(radacina, 'play'), ['web', '0'], { cwd: radacina, env: { ...process.env, PRINDE_WEB_GATA: '1' },
    stdio: ['ignore', 'pipe', 'inherit'] });
  adresa = await new Promise((gata, esec) => {
    let iesire = '';
    server.stdout.on('data', (d) => {
      iesire += d;
      const m = iesire.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) gata(m[0]);
    });
    server.on('exit', (cod) => esec(new Error(`./play web ended (${cod}): ${iesire}`)));
  });
});
after(() => server.kill());

// One request, its answer's status, headers and body as sent.
const cere = (cale, antete = {}) => new Promise((gata, esec) => {
  http.get(adresa + cale, { headers: antete }, (r) => {
    const parti = [];
    r.on('data', (d) => parti.push(d));
    r.on('end', () => gata({ status: r.statusCode, antete: r.headers, corp: Buffer.concat(parti) }));
  }).on('error', esec);
});

const fisiere = [
  ['', 'index.html', 'text/html; charset=utf-8'],
  ['index.html', 'index.html', 'text/html; charset=utf-8'],
  ['prinde-cubul.js', 'prinde-cubul.js', 'text/javascript; charset=utf-8'],
  ['prinde-cubul.wasm', 'prinde-cubul.wasm', 'application/wasm'],
  ['serviciu.js', 'serviciu.js', 'text/javascript; charset=utf-8'],
  ['manifest.webmanifest', 'manifest.webmanifest', 'application/manifest+json'],
];

test('each text file goes compressed to a client that takes it, as it is to one that does not', async () => {
  for (const [cale, fisier, tip] of fisiere) {
    const original = fs.readFileSync(path.join(PAGINA, fisier));
    assert.ok(fs.existsSync(path.join(PAGINA, fisier + '.br')) && fs.existsSync(path.join(PAGINA, fisier + '.gz')),
      `${fisier}: its compressed copies built`);
    for (const [primite, codare, decodeaza] of [
      ['gzip, deflate, br', 'br', zlib.brotliDecompressSync],
      ['gzip', 'gzip', zlib.gunzipSync],
      ['identity', undefined, (b) => b],
      [undefined, undefined, (b) => b],
    ]) {
      const r = await cere(cale, primite ? { 'Accept-Encoding': primite } : {});
      const ce = `/${cale} with Accept-Encoding ${primite}`;
      assert.equal(r.status, 200, ce);
      assert.equal(r.antete['content-type'], tip, ce);
      assert.equal(r.antete['content-encoding'], codare, ce);
      assert.equal(r.antete.vary, 'Accept-Encoding', ce);
      assert.equal(r.antete['cache-control'], 'no-cache', ce);
      assert.equal(Number(r.antete['content-length']), r.corp.length, ce);
      if (codare) assert.ok(r.corp.length < original.length, `${ce}: ${r.corp.length} bytes`);
      assert.ok(decodeaza(r.corp).equals(original), `${ce}: the file's bytes`);
    }
  }
});

test('pictures and music go as they are, with their types; the copies themselves are not served', async () => {
  for (const [cale, tip] of [['poze/joc.webp', 'image/webp'], ['music.mp3', 'audio/mpeg'], ['icons/icon-192.png', 'image/png']]) {
    const r = await cere(cale, { 'Accept-Encoding': 'br, gzip' });
    assert.equal(r.status, 200, cale);
    assert.equal(r.antete['content-type'], tip, cale);
    assert.equal(r.antete['content-encoding'], undefined, cale);
    assert.ok(r.corp.equals(fs.readFileSync(path.join(PAGINA, cale))), cale);
  }
  for (const cale of ['index.html.br', 'prinde-cubul.js.gz', 'nu-exista.js']) {
    assert.equal((await cere(cale)).status, 404, cale);
  }
});

test('an unchanged file is answered 304 for its tag, each encoding under its own tag', async () => {
  const br = await cere('serviciu.js', { 'Accept-Encoding': 'br' });
  const simplu = await cere('serviciu.js');
  assert.ok(br.antete.etag && simplu.antete.etag && br.antete.etag !== simplu.antete.etag, 'a tag for each encoding');
  const din_nou = await cere('serviciu.js', { 'Accept-Encoding': 'br', 'If-None-Match': br.antete.etag });
  assert.equal(din_nou.status, 304);
  assert.equal(din_nou.corp.length, 0);
  assert.equal(din_nou.antete['cache-control'], 'no-cache');
  const alt_tag = await cere('serviciu.js', { 'Accept-Encoding': 'br', 'If-None-Match': simplu.antete.etag });
  assert.equal(alt_tag.status, 200, 'another encoding\'s tag');
});

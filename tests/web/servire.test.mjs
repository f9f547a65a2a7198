// ./play web serves the page as a static host should: each file's brotli or
// gzip copy, built beside it, in its place with Content-Encoding to a
// client that takes it, the plain file to one that does not; the right
// types; Vary; every file revalidated (its name carries no hash of its
// contents), an unchanged one answered 304; one byte range answered 206.
// And as a strict host should: the page's Content-Security-Policy and
// nosniff on every answer, nothing outside its folder (a link inside that
// leads out included), no folder listed, no version named, an idle
// connection closed. The published folder holds the page alone.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import zlib from 'node:zlib';

import { PAGINA, PUBLICATA, porneste_play } from './pagina.mjs';

const radacina = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
let play, adresa, port;

// ./play web serves the build-web/pagina beside it: here a copy of the
// script beside a copy of the page, with links among its files: one to a
// file of its own, one to a file outside the folder, one to the folder
// above it.
const loc = fs.mkdtempSync(path.join(os.tmpdir(), 'prinde-cubul-servire-'));
const DOSAR = path.join(loc, 'build-web', 'pagina');
const SECRET = 'nothing outside the page\n';

before(async () => {
  fs.copyFileSync(path.join(radacina, 'play'), path.join(loc, 'play'));
  fs.chmodSync(path.join(loc, 'play'), 0o755);
  fs.cpSync(PUBLICATA, DOSAR, { recursive: true, preserveTimestamps: true });
  fs.writeFileSync(path.join(loc, 'build-web', 'secret.txt'), SECRET);
  fs.symlinkSync('joc.webp', path.join(DOSAR, 'poze', 'legat.webp'));
  fs.symlinkSync('../secret.txt', path.join(DOSAR, 'afara.txt'));
  fs.symlinkSync(path.join(loc, 'build-web'), path.join(DOSAR, 'sus'));
  play = await porneste_play(loc, null);
  adresa = play.adresa;
  port = Number(new URL(adresa).port);
});
after(() => {
  play.opreste();
  fs.rmSync(loc, { recursive: true, force: true });
});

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
  ['pagina.css', 'pagina.css', 'text/css; charset=utf-8'],
  ['vorbe.js', 'vorbe.js', 'text/javascript; charset=utf-8'],
];

test('each text file goes compressed to a client that takes it, as it is to one that does not', async () => {
  for (const [cale, fisier, tip] of fisiere) {
    const original = fs.readFileSync(path.join(DOSAR, fisier));
    assert.ok(fs.existsSync(path.join(DOSAR, fisier + '.br')) && fs.existsSync(path.join(DOSAR, fisier + '.gz')),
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
    assert.ok(r.corp.equals(fs.readFileSync(path.join(DOSAR, cale))), cale);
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

// Bytes sent as they are on a connection of its own; the answer as it
// came, up to the server's closing the connection.
const crud = (cerere) => new Promise((gata, esec) => {
  const s = net.connect(port, '127.0.0.1', () => s.end(cerere));
  const parti = [];
  s.on('data', (d) => parti.push(d));
  s.on('close', () => gata(Buffer.concat(parti).toString('latin1')));
  s.on('error', esec);
});

test('no folder is listed and nothing outside the folder is served, whatever the path or its links', async () => {
  const index = fs.readFileSync(path.join(DOSAR, 'index.html'), 'latin1');
  const legat = fs.readFileSync(path.join(DOSAR, 'poze', 'joc.webp'), 'latin1');
  for (const [cale, status, corp] of [
    // The page's folder is its page; a fragment or query changes nothing.
    ['/', 200, index], ['/#', 200, index], ['/?x', 200, index], ['/#/poze/', 200, index],
    // Its other folders have no page: none is listed.
    ['/poze/', 404], ['/poze/#', 404], ['/poze/?', 404], ['/poze#', 404], ['/icons/%23', 404],
    ['/poze', 404],
    // Out of the folder, by the path or by a link inside it.
    ['/../secret.txt', 404], ['/..%2fsecret.txt', 404], ['/%2e%2e/secret.txt', 404], ['//etc/passwd', 404],
    ['/afara.txt', 404], ['/sus/secret.txt', 404], ['/sus/', 404],
    // A link that stays inside is its file.
    ['/poze/legat.webp', 200, legat],
  ]) {
    const r = await crud(`GET ${cale} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n`);
    const [antete, ...rest] = r.split('\r\n\r\n');
    assert.match(antete, new RegExp(`^HTTP/1.1 ${status} `), `${cale}: ${antete}`);
    const primit = rest.join('\r\n\r\n');
    if (corp !== undefined) assert.ok(primit === corp, `${cale}: the file's bytes`);
    assert.doesNotMatch(primit, /Directory listing|nothing outside the page/, cale);
  }
});

test('every answer names no version and carries the page\'s Content-Security-Policy and nosniff', async () => {
  const meta = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/
    .exec(fs.readFileSync(path.join(DOSAR, 'index.html'), 'utf8'))[1];
  const politica = `${meta}; frame-ancestors 'none'`;
  const etag = (await cere('index.html')).antete.etag;
  for (const [ce, r] of [
    ['a file', await cere('prinde-cubul.js', { 'Accept-Encoding': 'br' })],
    ['the page', await cere('')],
    ['304', await cere('index.html', { 'If-None-Match': etag })],
    ['404', await cere('nu-exista.js')],
  ]) {
    assert.equal(r.antete.server, 'prinde-cubul', ce);
    assert.equal(r.antete['x-content-type-options'], 'nosniff', ce);
    assert.equal(r.antete['content-security-policy'], politica, ce);
  }
  // A request the server cannot read, and a method it does not serve.
  for (const cerere of ['GET / HTTP/1.1 x\r\n\r\n', 'GET / HTTP/1.1\r\nHost: x\r\n' + 'A: b\r\n'.repeat(200) + '\r\n', 'POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n']) {
    const r = await crud(cerere);
    assert.match(r, /^HTTP\/1\.[01] (400|431|501) /, cerere);
    assert.match(r, /\r\nServer: prinde-cubul\r\n/, cerere);
    assert.doesNotMatch(r, /Python|SimpleHTTP|BaseHTTP/, cerere);
  }
  // A policy a strict host can send: nothing inline, no eval; and the one
  // the docs give nginx and Apache.
  for (const sursa of ["'unsafe-inline'", "'unsafe-eval'", 'data:', '*']) {
    assert.ok(!politica.split(/[ ;]+/).includes(sursa), `${sursa} in ${politica}`);
  }
  const docs = fs.readFileSync(path.join(radacina, 'docs', 'browser.md'), 'utf8');
  assert.ok(docs.includes(`add_header Content-Security-Policy "${politica}" always;`), 'the nginx line');
  assert.ok(docs.includes(`Header always set Content-Security-Policy "${politica}"`), 'the Apache line');
});

test('one byte range is answered 206, one past the end 416; several, a bad one or another version\'s, the whole file', async () => {
  const f = fs.readFileSync(path.join(DOSAR, 'prinde-cubul.wasm'));
  const n = f.length;
  const { etag } = (await cere('prinde-cubul.wasm')).antete;
  for (const [antete, status, de_la, pana_la] of [
    [{ Range: 'bytes=0-9' }, 206, 0, 9],
    [{ Range: 'bytes=100-' }, 206, 100, n - 1],
    [{ Range: 'bytes=-5' }, 206, n - 5, n - 1],
    [{ Range: `bytes=${n - 3}-${n + 1000}` }, 206, n - 3, n - 1],
    [{ Range: 'bytes=7-7', 'If-Range': etag }, 206, 7, 7],
    [{ Range: `bytes=${n}-` }, 416],
    [{ Range: 'bytes=-0' }, 416],
    [{ Range: 'bytes=0-1,5-6' }, 200],
    [{ Range: 'bytes=9-3' }, 200],
    [{ Range: 'items=0-9' }, 200],
    [{ Range: 'bytes=0-9', 'If-Range': '"another"' }, 200],
  ]) {
    const ce = JSON.stringify(antete);
    const r = await cere('prinde-cubul.wasm', antete);
    assert.equal(r.status, status, ce);
    if (status === 206) {
      assert.equal(r.antete['content-range'], `bytes ${de_la}-${pana_la}/${n}`, ce);
      assert.ok(r.corp.equals(f.subarray(de_la, pana_la + 1)), `${ce}: the range's bytes`);
    } else if (status === 416) {
      assert.equal(r.antete['content-range'], `bytes */${n}`, ce);
      assert.equal(r.corp.length, 0, ce);
    } else {
      assert.equal(r.antete['content-range'], undefined, ce);
      assert.ok(r.corp.equals(f), `${ce}: the whole file`);
    }
  }
  // Over the compressed copy sent: its bytes, its length.
  const br = fs.readFileSync(path.join(DOSAR, 'prinde-cubul.wasm.br'));
  const r = await cere('prinde-cubul.wasm', { Range: 'bytes=0-99', 'Accept-Encoding': 'br' });
  assert.equal(r.status, 206);
  assert.equal(r.antete['content-encoding'], 'br');
  assert.equal(r.antete['content-range'], `bytes 0-99/${br.length}`);
  assert.ok(r.corp.equals(br.subarray(0, 100)));
});

test('a connection left idle is closed: before its request, in the middle of one, after its answer', async () => {
  const inchisa = (inceput) => new Promise((gata, esec) => {
    const t0 = Date.now();
    const s = net.connect(port, '127.0.0.1', () => { if (inceput) s.write(inceput); });
    const parti = [];
    s.on('data', (d) => parti.push(d));
    s.on('close', () => gata({ secunde: (Date.now() - t0) / 1000, primit: Buffer.concat(parti).toString('latin1') }));
    s.on('error', esec);
    s.setTimeout(40000, () => { s.destroy(); esec(new Error(`still open after 40 s: ${JSON.stringify(inceput)}`)); });
  });
  const [gol, jumatate, dupa] = await Promise.all([
    inchisa(''),
    inchisa('GET / HTTP/1.1\r\nHost: x\r\n'),
    inchisa('GET /vorbe.js HTTP/1.1\r\nHost: x\r\n\r\n'),
  ]);
  for (const [ce, r] of [['silent', gol], ['half a request', jumatate], ['after an answer', dupa]]) {
    assert.ok(r.secunde < 30, `${ce}: closed after ${r.secunde} s`);
  }
  assert.equal(gol.primit, '');
  assert.equal(jumatate.primit, '');
  assert.match(dupa.primit, /^HTTP\/1\.1 200 /, 'the answer before the close');
});

test('the published folder holds the page alone: no build tree, no library, no Makefile; the zip beside it', () => {
  const gasite = [];
  const cauta = (d) => {
    for (const e of fs.readdirSync(d, { withFileTypes: true })) {
      const cale = path.join(d, e.name);
      gasite.push(path.relative(PUBLICATA, cale));
      if (e.isDirectory()) cauta(cale);
    }
  };
  cauta(PUBLICATA);
  assert.ok(gasite.includes('index.html') && gasite.includes('prinde-cubul.wasm'), `the page: ${gasite}`);
  for (const f of gasite) {
    assert.doesNotMatch(path.basename(f),
      /^(CMakeCache\.txt|CMakeFiles|Makefile|cmake_install\.cmake|cmake|build\.ninja)$|\.(a|o|obj|zip)$/, f);
  }
  assert.ok(fs.existsSync(path.join(PUBLICATA, '..', 'prinde-cubul-web.zip')), 'the zip beside the folder');
});

test('the published page holds none of the tests\' hooks; the tests\' build of it holds each', () => {
  // What the tests read and set: the game's state, the body's marks they
  // wait on, the frames drawn through the emulation alone.
  const carlige = ['_prinde_cubul_stare', 'pozeSosite', 'doarPanza', '.timpi=function', '.stare=function'];
  const program = (d) => fs.readFileSync(path.join(d, 'prinde-cubul.js'), 'utf8').replace(/\s+/g, '');
  const publicat = program(PUBLICATA);
  const teste = program(PAGINA);
  for (const c of carlige) {
    assert.ok(teste.includes(c), `${c} in the tests' build`);
    assert.ok(!publicat.includes(c), `${c} in the published page`);
  }
});

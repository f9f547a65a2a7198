// What the browser tests share: a static server for the page's folder on
// 127.0.0.1, headless Chromium with a fresh profile, real mouse and keyboard
// input, and the frames on show read back as pixels.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import assert from 'node:assert/strict';
import { after, afterEach, before } from 'node:test';

import puppeteer from 'puppeteer-core';

const radacina = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
// The page the cases load: the tests' build of it (tools/web-build), the
// published page with the tests' hooks in its program (carlige.cpp,
// carlige.js); the published page's folder, all a host publishes; and the
// build tree beside them, which holds the bench's pages (bench/) and the
// page's data as the build made them (date/).
export const PAGINA = process.env.PAGINA_WEB_TESTE || path.join(radacina, 'build-web', 'pagina-teste');
export const PUBLICATA = process.env.PAGINA_WEB || path.join(radacina, 'build-web', 'pagina');
export const CONSTRUIRE = path.join(radacina, 'build-web', 'cmake');
// The native frames (build/tests/capturi's BMPs turned into raw RGB by ./run).
export const CAPTURI = process.env.CAPTURI_NATIVE || '';
export const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
// The browser the cases run in: chromium (the default) or firefox.
export const BROWSER = process.env.BROWSER_WEB || 'chromium';
export const FIREFOX = process.env.FIREFOX || '/usr/bin/firefox-esr';

const tipuri = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webp': 'image/webp' };

export async function porneste_server(dosar = PAGINA) {
  const retinute = new Map();
  const server = http.createServer(async (cerere, raspuns) => {
    let nume = decodeURIComponent(new URL(cerere.url, 'http://x').pathname);
    if (nume === '/') nume = '/index.html';
    await retinute.get(nume);
    const fisier = path.join(dosar, path.normalize(nume));
    fs.readFile(fisier, (eroare, date) => {
      if (eroare || !fisier.startsWith(dosar)) {
        raspuns.writeHead(404);
        raspuns.end();
        return;
      }
      raspuns.writeHead(200, { 'Content-Type': tipuri[path.extname(fisier)] || 'application/octet-stream',
        'Cache-Control': 'no-store' });
      raspuns.end(date);
    });
  });
  await new Promise((gata) => server.listen(0, '127.0.0.1', gata));
  return {
    server, adresa: `http://127.0.0.1:${server.address().port}/`,
    // The file nume (its path on the server) answered only once let go:
    // retine(nume) returns the function that lets it go.
    retine: (nume) => {
      let lasa;
      retinute.set(nume, new Promise((r) => { lasa = r; }));
      return () => { retinute.delete(nume); lasa(); };
    },
  };
}

// ./play web of the checkout at loc, serving a folder as it stands: this
// checkout's tests' page unless told (dosar null: loc's published page,
// build-web/pagina/). Its address, and how to stop it.
export async function porneste_play(loc = radacina, dosar = PAGINA) {
  const env = { ...process.env, PRINDE_WEB_GATA: '1' };
  if (dosar) env.PRINDE_WEB_PAGINA = dosar;
  else delete env.PRINDE_WEB_PAGINA;
  const server = spawn(path.join(loc, 'play'), ['web', '0'], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  const adresa = await new Promise((gata, esec) => {
    let iesire = '';
    server.stdout.on('data', (d) => {
      iesire += d;
      const m = iesire.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) gata(m[0]);
    });
    server.on('exit', (cod) => esec(new Error(`./play web ended (${cod}): ${iesire}`)));
  });
  return { adresa, opreste: () => server.kill() };
}

// Chromium as CI runs it: headless, as root, no network of its own; with
// the given switches besides. BROWSER_WEB=firefox starts Firefox instead,
// with the given preferences besides.
export async function porneste_browser(argumente = [], preferinte = {}) {
  for (const f of ['index.html', 'prinde-cubul.js', 'prinde-cubul.wasm', 'prinde-cubul.data']) {
    if (!fs.existsSync(path.join(PAGINA, f))) throw new Error(`${PAGINA}/${f} is missing: run tools/web-build`);
  }
  if (BROWSER === 'firefox') return porneste_firefox(preferinte);
  if (!fs.existsSync(CHROMIUM)) throw new Error(`no Chromium at ${CHROMIUM}: run tools/setup test`);
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'prinde-cubul-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profil,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--mute-audio', ...argumente],
  });
  const inchide = async () => {
    await browser.close();
    fs.rmSync(profil, { recursive: true, force: true });
  };
  return { browser, inchide };
}

// Firefox ESR, headless, with a fresh profile, driven over WebDriver BiDi.
async function porneste_firefox(preferinte) {
  if (!fs.existsSync(FIREFOX)) throw new Error(`no Firefox at ${FIREFOX}: run tools/setup test`);
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'prinde-cubul-firefox-'));
  const browser = await puppeteer.launch({
    product: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: FIREFOX,
    headless: true,
    userDataDir: profil,
    extraPrefsFirefox: {
      // No sound device here or in CI: a stand-in device plays the sound,
      // so it runs as for a player (and nothing is heard).
      'media.cubeb.force_mock_context': true,
      ...preferinte,
    },
  });
  const inchide = async () => {
    await browser.close();
    fs.rmSync(profil, { recursive: true, force: true });
  };
  return { browser, inchide };
}

// What a test file shares: one browser (started with the given switches)
// and, unless server is false, one server of the page's folder, both started
// before its first test and closed after its last, with the folders its
// tests left in temporare removed. Read them from the returned object
// inside the tests.
export function pentru_fisier({ server = true, argumente = [] } = {}) {
  const suita = { temporare: [] };
  before(async () => {
    if (server) Object.assign(suita, await porneste_server());
    Object.assign(suita, await porneste_browser(argumente));
  });
  after(async () => {
    if (suita.inchide) await suita.inchide();
    if (suita.server) suita.server.close();
    for (const d of suita.temporare) fs.rmSync(d, { recursive: true, force: true });
  });
  return suita;
}

// The browser's languages a page is given unless a test names others: a
// Romanian visitor's.
export const ROMANA = ['ro-RO', 'ro'];

// A page with its console collected: every error, warning and uncaught
// exception, for the check that normal play leaves none; limbi are its
// browser's languages (navigator.languages).
export async function pagina_noua(browser, latime = 1000, inaltime = 790, limbi = ROMANA) {
  const page = await browser.newPage();
  await page.setViewport({ width: latime, height: inaltime });
  await page.evaluateOnNewDocument((l) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => l.slice(), configurable: true });
    Object.defineProperty(Navigator.prototype, 'language', { get: () => l[0], configurable: true });
  }, limbi);
  page.consola = [];
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warn' || m.type() === 'warning') page.consola.push(`${m.type()}: ${m.text()}`);
  });
  page.on('pageerror', (e) => page.consola.push(`uncaught: ${e.message}`));
  return page;
}

// The opener of a test file's pages, each of which says nothing that looks
// like an error on its console during its test: checked after each test. A
// test that expects a message takes it out of its page's list (page.consola).
export function pagini_tacute(suita) {
  const consola = [];
  afterEach(() => {
    const toate = consola.splice(0).flat();
    assert.deepEqual(toate, [], 'the console during the test');
  });
  return async (latime, inaltime, limbi) => {
    const page = await pagina_noua(suita.browser, latime, inaltime, limbi);
    consola.push(page.consola);
    return page;
  };
}

export const doarme = (ms) => new Promise((gata) => setTimeout(gata, ms));

// Polls the page until f(arg) is true; the message says what never came.
export async function asteapta(page, f, arg, ce, timp = 20000) {
  try {
    await page.waitForFunction(f, { timeout: timp, polling: 50 }, arg);
  } catch (e) {
    throw new Error(`waited ${timp} ms in vain for ${ce}`);
  }
}

// Waits until every picture that comes after the first frame in the page's
// language (resources/fisiere.txt's dupa pictures, of the instructions only
// the device's, and the exact pixels of its treptat ones) is in the game's
// place.
export async function asteapta_pozele_dupa(page, ce = 'the pictures that come after the first frame') {
  await asteapta(page, () => {
    const v = prindeCubul.DATE.vorbe[prindeCubul.limba.cod()];
    const aduse = [...prindeCubul.DATE.dupa, ...v.dupa, ...v.exacte].filter(([cale]) => {
      const nume = cale.slice(cale.lastIndexOf('/') + 1);
      return !nume.startsWith('text_instructiuni') || nume === prindeCubul.dupa.instructiuni;
    });
    return Number(document.body.dataset.pozeSosite) === aduse.length;
  }, null, ce);
}

// Waits for n of the browser's animation frames: a stretch in which the
// game, were it running, would have shown about as many frames.
export async function asteapta_animatii(page, n) {
  await page.evaluate((n) => new Promise((gata) => {
    let k = 0;
    const cadru = () => (++k >= n ? gata() : requestAnimationFrame(cadru));
    requestAnimationFrame(cadru);
  }), n);
}

export const stare = (page) => page.evaluate(() => prindeCubul.stare());
export const cadre = (page) => page.evaluate(() => prindeCubul.cadre());

// Loads the page and passes the click-to-play gate.
export async function deschide(page, adresa) {
  await page.goto(adresa);
  await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the click-to-play gate');
}

export async function treci_de_poarta(page) {
  const r = await dreptunghi(page);
  await page.mouse.click(r.x + r.width / 2, r.y + r.height / 2);
  await asteapta(page, () => prindeCubul.cadre() > 0, null, 'the first frame');
}

// The game canvas's place on the page, in CSS pixels.
export const dreptunghi = (page) => page.evaluate(() => {
  const r = document.getElementById('afisaj').getBoundingClientRect();
  return { x: r.left, y: r.top, width: r.width, height: r.height };
});

// The page position of the middle of game pixel (x, y), at any scale.
export async function pe_pagina(page, x, y) {
  const r = await dreptunghi(page);
  return [r.x + (x + 0.5) * r.width / 1000, r.y + (y + 0.5) * r.height / 750];
}

export async function muta(page, x, y) {
  const [px, py] = await pe_pagina(page, x, y);
  await page.mouse.move(px, py);
}

// Waits until the game has run a whole frame (its event drain and its
// present) after this call, or has ended: what was pressed before the call
// has been seen.
export async function un_cadru(page) {
  const c = await cadre(page);
  await asteapta(page, (c) => prindeCubul.cadre() >= c + 2 || document.body.dataset.stare !== 'joc', c,
    'a whole frame of the game');
}

// A click at game pixel (x, y), pressed and let go at once: the game takes
// a press made and let go between two of its frames. (Clicks held as a
// person holds them: ritm_uman.test.mjs.)
export async function clic(page, x, y) {
  await muta(page, x, y);
  await page.mouse.down();
  await page.mouse.up();
}

// The frame on show as RGB bytes, 1000 x 750. With a rectangle [x0, y0, x1,
// y1), only its pixels are read and the rest are left black: far cheaper for
// a check polled many times.
export async function cadru_afisat(page, [x0, y0, x1, y1] = [0, 0, 1000, 750]) {
  const w = x1 - x0, h = y1 - y0;
  const b64 = await page.evaluate((x0, y0, w, h) => {
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    const ctx = c.getContext('2d', { willReadFrequently: true });
    ctx.drawImage(document.getElementById('afisaj'), x0, y0, w, h, 0, 0, w, h);
    const d = ctx.getImageData(0, 0, w, h).data;
    const rgb = new Uint8Array(w * h * 3);
    for (let i = 0, j = 0; i < d.length; i += 4, j += 3) {
      rgb[j] = d[i];
      rgb[j + 1] = d[i + 1];
      rgb[j + 2] = d[i + 2];
    }
    let s = '';
    for (let i = 0; i < rgb.length; i += 0x8000) s += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    return btoa(s);
  }, x0, y0, w, h);
  const parte = Buffer.from(b64, 'base64');
  if (w === 1000 && h === 750) return parte;
  const cadru = Buffer.alloc(1000 * 750 * 3);
  for (let y = 0; y < h; y++) parte.copy(cadru, ((y0 + y) * 1000 + x0) * 3, y * w * 3, (y + 1) * w * 3);
  return cadru;
}

export function captura_nativa(nume) {
  return fs.readFileSync(path.join(CAPTURI, `${nume}.rgb`));
}

// The pixels where two frames differ, with their bounding box and the
// largest difference of one channel. Within: [x0, y0, x1, y1) only.
export function diferente(a, b, in_ = [0, 0, 1000, 750]) {
  let n = 0, max = 0, x0 = 1000, y0 = 750, x1 = -1, y1 = -1;
  for (let y = in_[1]; y < in_[3]; y++) {
    for (let x = in_[0]; x < in_[2]; x++) {
      const i = (y * 1000 + x) * 3;
      const d = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
      if (d > 0) {
        n++;
        max = Math.max(max, d);
        x0 = Math.min(x0, x); y0 = Math.min(y0, y); x1 = Math.max(x1, x); y1 = Math.max(y1, y);
      }
    }
  }
  return { n, max, cutie: n ? [x0, y0, x1 + 1, y1 + 1] : null };
}

// Whether the picture from resources/poze stands on show at (x, y): every
// opaque pixel of it matches the frame on show (within the given tolerance).
// The picture as the page holds it, or, with din_arta, the art's own file
// in the checkout.
export const imagine_la = (page, fisier, x, y, toleranta = 0, din_arta = false) => page.evaluate(async (fisier, png, x, y, toleranta) => {
  const date = png !== null ? Uint8Array.from(atob(png), (c) => c.charCodeAt(0)) : FS.readFile('/resources/poze/' + fisier);
  const bmp = await createImageBitmap(new Blob([date], { type: png !== null ? 'image/png' : prindeCubul.tipPoza(date) }));
  const c = document.createElement('canvas');
  c.width = bmp.width;
  c.height = bmp.height;
  const ctx = c.getContext('2d', { willReadFrequently: true });
  ctx.drawImage(bmp, 0, 0);
  const sprite = ctx.getImageData(0, 0, bmp.width, bmp.height).data;
  ctx.clearRect(0, 0, bmp.width, bmp.height);
  ctx.drawImage(document.getElementById('afisaj'), x, y, bmp.width, bmp.height, 0, 0, bmp.width, bmp.height);
  const ecran = ctx.getImageData(0, 0, bmp.width, bmp.height).data;
  let opace = 0, gresite = 0;
  for (let i = 0; i < sprite.length; i += 4) {
    if (sprite[i + 3] !== 255) continue;
    opace++;
    const d = Math.max(Math.abs(sprite[i] - ecran[i]), Math.abs(sprite[i + 1] - ecran[i + 1]),
      Math.abs(sprite[i + 2] - ecran[i + 2]));
    if (d > toleranta) gresite++;
  }
  return opace > 0 && gresite === 0;
}, fisier, din_arta ? fs.readFileSync(path.join(radacina, 'resources/poze', fisier)).toString('base64') : null,
x, y, toleranta);

// Waits for a picture to stand at (x, y).
export async function asteapta_imaginea(page, fisier, x, y, ce) {
  const pana = Date.now() + 20000;
  while (Date.now() < pana) {
    if (await imagine_la(page, fisier, x, y)) return;
    await doarme(50);
  }
  throw new Error(`waited in vain for ${ce} (${fisier} at ${x}, ${y})`);
}

// Light pixels (text is white) in a rectangle of a frame.
export function pixeli_albi(cadru, [x0, y0, x1, y1]) {
  let n = 0;
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      const i = (y * 1000 + x) * 3;
      if (cadru[i] > 200 && cadru[i + 1] > 200 && cadru[i + 2] > 200) n++;
    }
  }
  return n;
}

// Holds a key until the state passes the test (or the time runs out).
export async function tine_pana(page, tasta, f, arg, ce) {
  await page.keyboard.down(tasta);
  try {
    await asteapta(page, f, arg, ce);
  } finally {
    await page.keyboard.up(tasta);
  }
}

// Brings the typed name to dorit, one key press at a time, each once the
// name has taken the one before.
export async function tasteaza(page, dorit) {
  for (;;) {
    const acum = (await stare(page)).nume;
    if (acum === dorit) return;
    const tasta = dorit.startsWith(acum) ? `Key${dorit[acum.length]}` : 'Backspace';
    await page.keyboard.press(tasta);
    await asteapta(page, (a) => prindeCubul.stare().nume !== a, acum, `the name "${acum}" to take ${tasta}`);
  }
}

// From the menu to play, by taps or clicks: Start, the name entry with the
// name it offers, Start again.
export async function la_joc(page) {
  await clic(page, 500, 280);
  await asteapta(page, () => prindeCubul.stare().tastare, null, 'the name entry');
  await clic(page, 500, 370);
  await asteapta(page, () => prindeCubul.stare().ecran === 4, null, 'play to begin');
}

// Presents and animation frames per second over the same stretch of the
// given time, polled on the page's own clock: the browser's animation frames
// are the display's refreshes, which a present may not outrun.
export async function prezentari_pe_secunda(page, ms = 3000) {
  const numara = () => {
    if (window.animatiiNumarate === undefined) {
      window.animatiiNumarate = 0;
      const cadru = () => {
        window.animatiiNumarate++;
        requestAnimationFrame(cadru);
      };
      requestAnimationFrame(cadru);
    }
    return [prindeCubul.cadre(), window.animatiiNumarate, performance.now()];
  };
  await page.evaluate(numara);
  const [c0, a0, t0] = await page.evaluate(numara);
  await asteapta(page, (t) => performance.now() >= t, t0 + ms, `${ms} ms of play`, ms + 20000);
  const [c1, a1, t1] = await page.evaluate(numara);
  return { prezentari: (c1 - c0) * 1000 / (t1 - t0), animatie: (a1 - a0) * 1000 / (t1 - t0) };
}

// Holds a key down while the player moves for the given time: returns the
// frames shown, those copied onto the canvas on show, the pixels moved and
// the time, from the first move on, and
// the browser's animation frames a second over the same stretch (counted
// once prezentari_pe_secunda has run on the page; otherwise null).
export async function viteza_cu_tasta(page, apasa, lasa, ms = 1500) {
  const x0 = (await stare(page)).jucator[0];
  const citeste = () => page.evaluate(() => [prindeCubul.cadre(), prindeCubul.stare().jucator[0], performance.now(),
    window.animatiiNumarate, prindeCubul.timpi().copiate]);
  await apasa();
  try {
    await asteapta(page, (x) => prindeCubul.stare().jucator[0] !== x, x0, 'the player to move');
    const [c1, x1, t1, a1, k1] = await citeste();
    await asteapta(page, (t) => performance.now() >= t, t1 + ms, `${ms} ms of moving`, ms + 20000);
    const [c2, x2, t2, a2, k2] = await citeste();
    return {
      cadre: c2 - c1, copiate: k2 - k1, pixeli: x2 - x1, secunde: (t2 - t1) / 1000,
      animatie: a1 === undefined ? null : (a2 - a1) * 1000 / (t2 - t1),
    };
  } finally {
    await lasa();
  }
}

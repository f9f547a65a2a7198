// The page as an app: after one visit it plays with the server gone, each
// of its files having crossed the network once (the music and the
// backgrounds that come after the first frame too), the browser finds it
// installable, and a new build served after a visit is the one the next
// visit runs, the record kept; storage too full for the copy is said once
// on the console and in the bar, and the game plays on.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import {
  PAGINA, PUBLICATA, asteapta, asteapta_pozele_dupa, asteapta_imaginea, clic, doarme, la_joc, pagina_noua, pentru_fisier, treci_de_poarta,
} from './pagina.mjs';

const radacina = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const tipuri = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.webp': 'image/webp', '.mp3': 'audio/mpeg' };

const suita = pentru_fisier({ server: false });

// A server whose folder can change between visits (a new build on the same
// address) and that can be stopped, its open connections cut. It counts the
// requests for each path, and can hold back the answers for one until let go.
async function server_pagina(dosar) {
  const stare = { dosar };
  const cereri = new Map();
  const retinute = new Map();  // path -> a promise, settled when let go
  const server = http.createServer(async (cerere, raspuns) => {
    let nume = decodeURIComponent(new URL(cerere.url, 'http://x').pathname);
    cereri.set(nume, (cereri.get(nume) || 0) + 1);
    await retinute.get(nume);
    if (nume === '/') nume = '/index.html';
    const fisier = path.join(stare.dosar, path.normalize(nume));
    fs.readFile(fisier, (eroare, date) => {
      if (eroare || !fisier.startsWith(stare.dosar)) {
        raspuns.writeHead(404);
        raspuns.end();
        return;
      }
      raspuns.writeHead(200, { 'Content-Type': tipuri[path.extname(fisier)] || 'application/octet-stream' });
      raspuns.end(date);
    });
  });
  await new Promise((gata) => server.listen(0, '127.0.0.1', gata));
  return {
    adresa: `http://127.0.0.1:${server.address().port}/`,
    schimba: (d) => { stare.dosar = d; },
    cereri: (nume) => cereri.get(nume) || 0,
    retine: (nume) => {
      let lasa;
      retinute.set(nume, new Promise((r) => { lasa = r; }));
      return () => { retinute.delete(nume); lasa(); };
    },
    opreste: () => new Promise((gata) => { server.close(gata); server.closeAllConnections(); }),
  };
}

// A copy of the built page, its index.html marked with a build name and its
// offline worker stamped again, as tools/web-build does for a new build;
// inainte is put in the worker's script before the worker's own code.
function copie_pagina(marca, inainte = '') {
  const d = fs.mkdtempSync(path.join(os.tmpdir(), 'prinde-cubul-pagina-'));
  suita.temporare.push(d);
  fs.cpSync(PAGINA, d, { recursive: true });
  const index = path.join(d, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<head>', `<head>\n<meta name="build" content="${marca}">`));
  execFileSync(path.join(radacina, 'tools/web-date'), ['pagina', d]);
  const lucrator = path.join(d, 'serviciu.js');
  fs.writeFileSync(lucrator, inainte + fs.readFileSync(lucrator, 'utf8'));
  return d;
}

const versiune = (dosar) => /var VERSIUNE = "([0-9a-f]+)"/.exec(fs.readFileSync(path.join(dosar, 'serviciu.js'), 'utf8'))[1];

// Waits until the offline worker controls the page and its cache holds the
// whole build.
async function pastrata(page) {
  await asteapta(page, () => navigator.serviceWorker.controller !== null, null, 'the offline worker in control');
  return page.evaluate(async () => {
    const nume = (await caches.keys()).filter((n) => n.startsWith('prinde-cubul-'));
    const cache = await caches.open(nume[0]);
    return { nume, fisiere: (await cache.keys()).map((c) => new URL(c.url).pathname) };
  });
}

async function deschide_poarta(page, adresa) {
  await page.goto(adresa);
  await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the click-to-play gate');
}

// The files the page fetches itself once its first frame shows: the music
// and resources/fisiere.txt's dupa pictures, Romanian's of those with
// words (the page's own names for them, lossless WebP or a PNG); of the
// instructions, those of a desktop browser's keys.
const DUPA = fs.readFileSync(path.join(radacina, 'resources/fisiere.txt'), 'utf8').split('\n')
  .map((l) => l.split(/\s+/)).filter((c) => /^poze\/\w+\.png$/.test(c[0]) && c.includes('dupa')).map((c) => c[0])
  .filter((f) => !/text_instructiuni/.test(f) || f === 'poze/text_instructiuni_web.png');
const dupa = (page) => page.evaluate((dupa) => {
  const fisiere = Object.fromEntries([...prindeCubul.DATE.dupa, ...prindeCubul.DATE.vorbe.ro.dupa]);
  return ['/' + prindeCubul.DATE.muzica[1], ...dupa.map((f) => '/' + fisiere['/resources/' + f])];
}, DUPA);
// The files of the pictures the first frame draws from a lossy copy
// (fisiere.txt's treptat), which the page fetches as the gate shows.
const exacte = (page) => page.evaluate(() => prindeCubul.DATE.vorbe.ro.exacte.map(([, f]) => '/' + f));

// Waits until the offline copy holds the given files.
async function asteapta_pastrate(page, dorite) {
  const pana = Date.now() + 20000;
  let fisiere = [];
  while (Date.now() < pana) {
    fisiere = (await pastrata(page)).fisiere;
    if (dorite.every((f) => fisiere.includes(f))) return;
    await doarme(100);
  }
  assert.fail(`the offline copy holds ${fisiere}, not all of ${dorite}`);
}

// The music playing and the backgrounds drawn in: the files that come after
// the first frame have arrived.
async function sosite(page, ce) {
  await asteapta(page, () => SDL.music.audio && SDL.music.audio.currentTime > 0.2, null, `the music playing${ce}`);
  await asteapta_pozele_dupa(page, `the later pictures${ce}`);
}

test('after one visit the page plays with the server gone, each of its files fetched once: the gate, the music, the menu, Start opens the name entry', async () => {
  const d = copie_pagina('unu');
  const server = await server_pagina(d);
  const page = await pagina_noua(suita.browser);
  try {
    // The worker held back until the page has its later files: they come
    // while no worker controls the page, as on a slow first visit.
    const lasa_lucratorul = server.retine('/serviciu.js');
    await deschide_poarta(page, server.adresa);
    await treci_de_poarta(page);
    await sosite(page, '');
    lasa_lucratorul();
    const { nume, fisiere } = await pastrata(page);
    assert.deepEqual(nume, [`prinde-cubul-${versiune(d)}`]);
    for (const f of ['/', '/index.html', '/prinde-cubul.js', '/prinde-cubul.wasm', '/prinde-cubul.data',
      '/poze-ro.date', '/poze-en.date', '/manifest.webmanifest', '/icons/icon-192.png']) {
      assert.ok(fisiere.includes(f), `${f} kept: ${fisiere}`);
    }
    const dorite = [...await dupa(page), ...await exacte(page)];
    assert.ok(dorite.includes('/poze/wallpaper.webp'), `${dorite}`);
    await asteapta_pastrate(page, dorite);
    for (const f of dorite) assert.equal(server.cereri(f), 1, `requests for ${f}`);

    await server.opreste();
    await assert.rejects(fetch(server.adresa), 'the server is gone');
    await page.reload();
    await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate, offline');
    await treci_de_poarta(page);
    await sosite(page, ', offline');
    await asteapta_imaginea(page, 'start.png', 312, 250, 'the menu offline');
    await clic(page, 500, 280);
    await asteapta(page, () => prindeCubul.stare().tastare, null, 'the name entry offline');
    assert.equal(await page.evaluate(() => document.body.dataset.stare), 'joc');
    assert.equal(await page.$eval('#fara_offline', (e) => e.hidden), true, 'the bar says nothing of the offline copy');
  } finally {
    await page.close();
    await server.opreste();
  }
});

test('the files that come after the first frame are fetched once when the offline copy already controls the page', async () => {
  const server = await server_pagina(copie_pagina('dupa'));
  const page = await pagina_noua(suita.browser);
  try {
    // A first visit that stays at the gate: the worker keeps the page but
    // leaves the later files to it.
    await deschide_poarta(page, server.adresa);
    await pastrata(page);
    const dorite = await dupa(page);
    assert.ok(dorite.length === DUPA.length + 1 && !dorite.includes('/undefined'), `${dorite}`);
    for (const f of dorite) assert.equal(server.cereri(f), 0, `requests for ${f} before the game starts`);
    await deschide_poarta(page, server.adresa);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker in control');
    await treci_de_poarta(page);
    await sosite(page, '');
    await asteapta_pastrate(page, dorite);
    for (const f of dorite) assert.equal(server.cereri(f), 1, `requests for ${f}`);
  } finally {
    await page.close();
    await server.opreste();
  }
});

// The storage full: the cache's methods named refuse what they are given,
// as a browser's cache does when its quota is spent.
const plina = (metode) => `{
  const plin = () => Promise.reject(new DOMException('The quota has been exceeded.', 'QuotaExceededError'));
  for (const m of ${JSON.stringify(metode)}) Cache.prototype[m] = plin;
}
`;

for (const [ce, metode, limbi, text] of [
  ['the page\'s files at the worker\'s install', ['addAll', 'add', 'put'], ['ro-RO', 'ro'],
    'Jocul nu poate fi păstrat pentru joc fără internet.'],
  ['the files handed to it after the first frame', ['put'], ['en-US', 'en'], 'Offline play is not available.'],
]) {
  test(`storage too full for ${ce}: one warning, the bar says offline play is not available, the game plays on`, async () => {
    const server = await server_pagina(copie_pagina('plin', plina(metode)));
    const page = await pagina_noua(suita.browser, 1000, 790, limbi);
    try {
      await deschide_poarta(page, server.adresa);
      await treci_de_poarta(page);
      await sosite(page, '');
      await asteapta(page, () => !document.getElementById('fara_offline').hidden, null, 'the bar\'s word');
      assert.equal(await page.$eval('#fara_offline', (e) => e.textContent), text);
      // In the hint's place, on one line of the bar, inside the window.
      const [bara, vorba, indiciu] = await page.evaluate(() => ['#bara', '#fara_offline', '#bara .indiciu'].map((s) => {
        const r = document.querySelector(s).getBoundingClientRect();
        return { stanga: r.left, dreapta: r.right, sus: r.top, jos: r.bottom };
      }));
      assert.ok(vorba.sus >= bara.sus && vorba.jos <= bara.jos && vorba.stanga >= 0 && vorba.dreapta <= 1000
        && vorba.jos - vorba.sus < 24, `the word at ${JSON.stringify(vorba)}, the bar at ${JSON.stringify(bara)}`);
      assert.equal(indiciu.dreapta - indiciu.stanga, 0, 'the hint in its place');
      // Every refusal told (the later pictures and the music, where the
      // files handed over fail), the console told once.
      await asteapta(page, () => navigator.serviceWorker.getRegistration().then((r) => !r || !r.installing), null,
        'the install over');
      await la_joc(page);
      const spuse = page.consola.filter((m) => /no offline copy/.test(m));
      assert.equal(spuse.length, 1, page.consola.join('\n'));
      assert.match(spuse[0], /^warn(ing)?: Prinde Cubul: no offline copy: QuotaExceededError: The quota has been exceeded\.$/);
      page.consola.splice(0, page.consola.length, ...page.consola.filter((m) => !spuse.includes(m)));
      assert.deepEqual(page.consola, []);
    } finally {
      await page.close();
      await server.opreste();
    }
  });
}

test('the manifest is found and Chromium reports no installability errors', async () => {
  const server = await server_pagina(copie_pagina('doi'));
  const page = await pagina_noua(suita.browser);
  try {
    await deschide_poarta(page, server.adresa);
    await pastrata(page);
    const cdp = await page.createCDPSession();
    const manifest = await cdp.send('Page.getAppManifest');
    assert.equal(manifest.url, `${server.adresa}manifest.webmanifest`);
    assert.deepEqual(manifest.errors, []);
    const m = JSON.parse(manifest.data);
    assert.equal(m.name, 'Prinde Cubul');
    assert.equal(m.orientation, 'landscape');
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    // Every icon the manifest names is served, a PNG of the size it states.
    for (const icoana of m.icons) {
      const r = await page.evaluate(async (src) => {
        const b = await createImageBitmap(await (await fetch(src)).blob());
        return `${b.width}x${b.height}`;
      }, icoana.src);
      assert.equal(r, icoana.sizes, icoana.src);
    }
  } finally {
    await page.close();
    await server.opreste();
  }
});

test('a new build served after a visit is the one the next visit runs, the record kept', async () => {
  const vechi = copie_pagina('vechi');
  const nou = copie_pagina('nou');
  assert.notEqual(versiune(vechi), versiune(nou));
  const server = await server_pagina(vechi);
  const page = await pagina_noua(suita.browser);
  try {
    await deschide_poarta(page, server.adresa);
    await pastrata(page);
    assert.equal(await page.evaluate(() => document.querySelector('meta[name=build]').content), 'vechi');
    // A record in the page's storage, as the game saves it, once the stored
    // folder has been read in (reading it in replaces what the folder held).
    await page.evaluate(async () => {
      await prindeCubul.recordCitit;
      FS.writeFile('/salvari/highscore.mal', 'ana 7\n');
      prindeCubul.record.salveaza('/salvari/highscore.mal');
    });
    await asteapta(page, () => Number(document.body.dataset.salvari || 0) > 0, null, 'the record saved');

    server.schimba(nou);
    await page.goto(server.adresa);
    await asteapta(page, () => document.querySelector('meta[name=build]')?.content === 'nou'
      && document.body.dataset.stare === 'poarta', null, 'the new build at its gate', 30000);
    const { nume } = await pastrata(page);
    assert.deepEqual(nume, [`prinde-cubul-${versiune(nou)}`], 'the old copy removed');
    await asteapta(page, () => FS.analyzePath('/salvari/highscore.mal').exists, null, 'the record read back');
    assert.equal(await page.evaluate(() => FS.readFile('/salvari/highscore.mal', { encoding: 'utf8' })), 'ana 7\n');
  } finally {
    await page.close();
    await server.opreste();
  }
});

test('the zip holds the page with index.html at its root and relative paths only', () => {
  const zip = path.join(PUBLICATA, '..', 'prinde-cubul-web.zip');
  const lista = execFileSync('python3', ['-c',
    'import sys, zipfile; print("\\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))', zip], { encoding: 'utf8' })
    .trim().split('\n');
  for (const f of ['index.html', 'prinde-cubul.js', 'prinde-cubul.wasm', 'prinde-cubul.data', 'music.mp3',
    'serviciu.js', 'manifest.webmanifest', 'icons/icon-512.png', 'LICENSE-FONT']) {
    assert.ok(lista.includes(f), `${f} in the zip: ${lista}`);
  }
  for (const f of lista) assert.ok(!f.startsWith('/') && !f.includes('..') && !f.startsWith('cmake/'), f);
  // The compressed copies are the server's: a portal compresses for itself.
  for (const f of lista) assert.doesNotMatch(f, /\.(br|gz)$/, `${f} in the zip`);
  // The page refers to its files by relative paths only.
  const index = fs.readFileSync(path.join(PUBLICATA, 'index.html'), 'utf8');
  for (const [, url] of index.matchAll(/(?:src|href)="([^"]+)"/g)) {
    assert.ok(!/^(\/|[a-z]+:\/\/)/.test(url), `index.html: ${url}`);
  }
});

// What the page downloads before its first frame and after: the music and
// the pictures the menu does not show come once the menu shows, the music
// then plays and the pictures stand in the game's copies; a music file the server lacks ends
// the game with an error, never a stuck page; the page's cut-down font
// still holds every character drawn.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import {
  CONSTRUIRE, PAGINA, asteapta, asteapta_pozele_dupa, deschide, pagina_noua, pentru_fisier, porneste_server, treci_de_poarta,
} from './pagina.mjs';

const radacina = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const suita = pentru_fisier({ server: false });

test('the music is fetched after the first frame shows, then plays in a loop', async () => {
  const { server, adresa } = await porneste_server();
  const page = await pagina_noua(suita.browser);
  try {
    await deschide(page, adresa);
    assert.deepEqual(await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((r) => r.name.endsWith('/music.mp3'))), [], 'no music before the game starts');
    await treci_de_poarta(page);
    await asteapta(page, () => typeof SDL !== 'undefined' && SDL.music.audio && SDL.music.audio.currentTime > 0.2,
      null, 'the music playing');
    const r = await page.evaluate(() => ({
      cerut: performance.getEntriesByType('resource').find((e) => e.name.endsWith('/music.mp3')).startTime,
      primul: prindeCubul.primulCadru(),
      bucla: SDL.music.audio.loop,
      durata: SDL.music.audio.duration,
    }));
    assert.ok(r.cerut >= r.primul, `music asked for at ${r.cerut} ms, the first frame at ${r.primul} ms`);
    assert.equal(r.bucla, true);
    assert.ok(r.durata > 50, `the whole music, ${r.durata} s`);
  } finally {
    await page.close();
    server.close();
  }
});

// The pictures the menu does not show (resources/fisiere.txt's dupa ones,
// Romanian's for a Romanian visitor, of the instructions a desktop
// browser's): the backgrounds, the buttons of the other screens, the play's
// sprites.
const DUPA = fs.readFileSync(path.join(radacina, 'resources/fisiere.txt'), 'utf8').split('\n')
  .map((l) => l.split(/\s+/)).filter((c) => /^poze\/\w+\.png$/.test(c[0]) && c.includes('dupa')).map((c) => c[0])
  .filter((f) => !/text_instructiuni/.test(f) || f === 'poze/text_instructiuni_web.png');

test('the pictures the menu does not show arrive after the first frame, at their size, pixel for pixel in the game\'s copies', async () => {
  assert.ok(['poze/joc.png', 'poze/pauza.png', 'poze/Tcontinua.png', 'poze/player.png'].every((f) => DUPA.includes(f)), `${DUPA}`);
  const { server, adresa } = await porneste_server();
  const page = await pagina_noua(suita.browser);
  try {
    await deschide(page, adresa);
    await treci_de_poarta(page);
    await asteapta_pozele_dupa(page, 'the later pictures');
    const originale = Object.fromEntries(DUPA.map((f) =>
      [f, fs.readFileSync(path.join(radacina, 'resources', f)).toString('base64')]));
    const r = await page.evaluate(async (originale) => {
      const primul = prindeCubul.primulCadru();
      const rezultat = {};
      // the page's file for each (lossless WebP, or the PNG itself)
      const fisiere = Object.fromEntries([...prindeCubul.DATE.dupa, ...prindeCubul.DATE.vorbe.ro.dupa]);
      for (const [f, baza] of Object.entries(originale)) {
        const cerut = performance.getEntriesByType('resource')
          .find((e) => new URL(e.name).pathname === '/' + fisiere['/resources/' + f]);
        const sup = prindeCubul.suprafata(`/resources/${f}`);
        const joc = sup.ctx.getImageData(0, 0, sup.width, sup.height).data;
        // The game's own PNG, decoded here: its pixels are the game's copy's.
        const png = Uint8Array.from(atob(baza), (c) => c.charCodeAt(0));
        const poza = await createImageBitmap(new Blob([png], { type: 'image/png' }));
        const c = new OffscreenCanvas(poza.width, poza.height);
        const ctx = c.getContext('2d');
        ctx.drawImage(poza, 0, 0);
        const fisier = ctx.getImageData(0, 0, poza.width, poza.height).data;
        let diferite = fisier.length === joc.length ? 0 : -1;
        for (let i = 0; diferite >= 0 && i < fisier.length; i++) if (fisier[i] !== joc[i]) diferite++;
        // the stand-in was of one colour: an opaque background has many
        let opaca = true;
        for (let i = 3; i < fisier.length && opaca; i += 4) opaca = fisier[i] === 255;
        const culori = new Set();
        for (let i = 0; i < joc.length; i += 4 * 997) culori.add((joc[i] << 16) | (joc[i + 1] << 8) | joc[i + 2]);
        rezultat[f] = { dupa: cerut !== undefined && cerut.startTime >= primul, marime: `${sup.width}x${sup.height}`,
          png: `${poza.width}x${poza.height}`, opaca, diferite, culori: culori.size, octeti: cerut && cerut.decodedBodySize,
          octetiPng: png.length };
      }
      return rezultat;
    }, originale);
    for (const [f, v] of Object.entries(r)) {
      assert.equal(v.dupa, true, `${f} asked for after the first frame`);
      assert.equal(v.marime, v.png, `${f}: the game's copy's size`);
      assert.equal(v.diferite, 0, `${f}: bytes differing from the game's PNG's pixels`);
      if (v.opaca && v.png === '1000x750') assert.ok(v.culori > 20, `${f}: ${v.culori} colours`);
      assert.ok(v.octeti <= v.octetiPng, `${f}: ${v.octeti} bytes fetched, the PNG's ${v.octetiPng}`);
    }
  } finally {
    await page.close();
    server.close();
  }
});

test('a music file the server lacks ends the game with an error after the menu shows', async () => {
  const d = fs.mkdtempSync(path.join(os.tmpdir(), 'prinde-cubul-fara-muzica-'));
  suita.temporare.push(d);
  fs.cpSync(PAGINA, d, { recursive: true, filter: (f) => path.relative(PAGINA, f) !== 'music.mp3' });
  const { server, adresa } = await porneste_server(d);
  const page = await pagina_noua(suita.browser);
  try {
    await deschide(page, adresa);
    await treci_de_poarta(page);
    await asteapta(page, () => document.body.dataset.stare === 'eroare', null, 'the error shown');
    assert.match(page.consola.join('\n'), /music\.mp3: 404/);
    assert.equal(await page.evaluate(() => document.getElementById('sfarsit').hidden), false);
    assert.match(await page.$eval('#sfarsit', (e) => e.innerText), /^Jocul s-a oprit din cauza unei erori\s+Detaliile sunt în consola paginii\.\s+Joacă din nou$/);
  } finally {
    await page.close();
    server.close();
  }
});

test('the page\'s font is cut down, renamed, and holds every character the game and the page draw', () => {
  const font = path.join(CONSTRUIRE, 'date', 'calibrib.ttf');
  const text = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 :.,!?-'
    + 'ăâîșțĂÂÎȘȚ' + 'Click pentru a juca' + 'Se încarcă…'
    + 'Ai ieșit din joc' + 'Te așteptăm înapoi oricând.' + 'Joacă din nou' + 'Detaliile sunt în consola paginii.';
  const r = JSON.parse(execFileSync('/usr/bin/python3', ['-c', `
import json, sys
from fontTools.ttLib import TTFont
f = TTFont(sys.argv[1])
cmap = f.getBestCmap()
print(json.dumps({"lipsa": [c for c in sys.argv[2] if ord(c) not in cmap],
                  "nume": [n.toUnicode() for n in f["name"].names if n.nameID in (1, 4, 6)]}))
`, font, text], { encoding: 'utf8' }));
  assert.deepEqual(r.lipsa, []);
  for (const n of r.nume) assert.doesNotMatch(n, /Carlito/, 'a cut copy does not carry the reserved name');
  const marime = fs.statSync(font).size;
  assert.ok(marime < 100000, `${marime} bytes`);
  assert.ok(fs.statSync(path.join(radacina, 'calibrib.ttf')).size > 500000, 'the desktop keeps the whole font');
});

// The sounds are in the page's own lossless form: decoded by the browser,
// each gives the very samples of the game's WAV. The first click's is in
// the first download; the sounds of play (fisiere.txt's dupa) come after
// the first frame, and the game's loaded sounds play them once they are in.
const SUNETE_DUPA = fs.readFileSync(path.join(radacina, 'resources/fisiere.txt'), 'utf8').split('\n')
  .map((l) => l.split(/\s+/)).filter((c) => /^sounds\/\w+\.wav$/.test(c[0]) && c.includes('dupa'))
  .map((c) => c[0].slice('sounds/'.length));

test('the click\'s sound is in the first download, the sounds of play come after the first frame, each its WAV\'s samples, and the game plays them', async () => {
  const { server, adresa } = await porneste_server();
  const page = await pagina_noua(suita.browser);
  try {
    const dosar = path.join(radacina, 'resources/sounds');
    const dorite = fs.readdirSync(dosar).filter((f) => f.endsWith('.wav')).sort();
    assert.ok(dorite.includes('button.wav') && !SUNETE_DUPA.includes('button.wav'), `the sounds: ${dorite}`);
    assert.ok(['prins.wav', 'atins.wav'].every((f) => SUNETE_DUPA.includes(f)), `the sounds of play: ${SUNETE_DUPA}`);
    const wav = Object.fromEntries(dorite.map((f) => [f, fs.readFileSync(path.join(dosar, f)).toString('base64')]));
    // Each sound in the page's files compared with its WAV: its samples,
    // and the samples of what the game loaded from it.
    const compara = () => page.evaluate(async (wav) => {
      const rezultat = {};
      const decodeaza = (octeti, rata) => new OfflineAudioContext(2, 1, rata).decodeAudioData(octeti.slice().buffer);
      for (const f of FS.readdir('/resources/sounds').filter((f) => f.endsWith('.wav')).sort()) {
        const pagina = FS.readFile('/resources/sounds/' + f);
        const original = Uint8Array.from(atob(wav[f] || ''), (c) => c.charCodeAt(0));
        if (!original.length) { rezultat[f] = { strain: true }; continue; }
        // At the WAV's own rate, so that nothing is resampled.
        const rata = new DataView(original.buffer).getUint32(24, true);
        const [a, b] = await Promise.all([decodeaza(pagina, rata), decodeaza(original, rata)]);
        let diferite = a.length === b.length && a.numberOfChannels === b.numberOfChannels ? 0 : -1;
        for (let c = 0; diferite >= 0 && c < a.numberOfChannels; c++) {
          const x = a.getChannelData(c), y = b.getChannelData(c);
          for (let i = 0; i < x.length; i++) if (x[i] !== y[i]) diferite++;
        }
        const jocul = typeof SDL === 'undefined' ? [] : SDL.audios.filter((s) => s && s.source === '/resources/sounds/' + f)
          .map((s) => s.webAudio && s.webAudio.decodedBuffer && s.webAudio.decodedBuffer.duration);
        rezultat[f] = { diferite, esantioane: b.length, octeti: pagina.length, wav: original.length, durata: b.duration, jocul,
          cerut: performance.getEntriesByType('resource').find((e) => e.name.endsWith('/sunete/' + f.replace(/wav$/, 'flac')))?.startTime };
      }
      return rezultat;
    }, wav);
    await deschide(page, adresa);
    const laPoarta = await compara();
    assert.deepEqual(Object.keys(laPoarta).sort(), dorite);
    for (const [f, v] of Object.entries(laPoarta)) {
      if (SUNETE_DUPA.includes(f)) {
        assert.ok(v.diferite !== 0 && v.octeti < 200, `${f}: a stand-in of ${v.octeti} bytes in the first download`);
        assert.equal(v.cerut, undefined, `${f} asked for at the gate`);
      } else {
        assert.equal(v.diferite, 0, `${f}: samples differing from the WAV's in the first download`);
      }
    }
    await treci_de_poarta(page);
    await asteapta(page, (n) => Number(document.body.dataset.suneteSosite) === n, SUNETE_DUPA.length, 'the sounds of play');
    const primul = await page.evaluate(() => prindeCubul.primulCadru());
    const r = await compara();
    for (const [f, v] of Object.entries(r)) {
      assert.ok(v.esantioane > 0, `${f}: no samples`);
      assert.equal(v.diferite, 0, `${f}: samples differing from the WAV's`);
      assert.ok(v.octeti < v.wav, `${f}: ${v.octeti} bytes in the page, the WAV's ${v.wav}`);
      assert.ok(v.jocul.length > 0 && v.jocul.every((d) => Math.abs(d - v.durata) < 1e-3),
        `${f}: the game's sounds last ${v.jocul} s, the WAV ${v.durata} s`);
      if (SUNETE_DUPA.includes(f)) assert.ok(v.cerut >= primul, `${f} asked for at ${v.cerut} ms, the first frame at ${primul} ms`);
    }
  } finally {
    await page.close();
    server.close();
  }
});

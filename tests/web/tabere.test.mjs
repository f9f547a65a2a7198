// The game open in several tabs at once: one record for all of them, never
// lowered by a tab that read it before another raised it; and a tab that is
// hidden stops its music and sounds until it shows again.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  asteapta, asteapta_imaginea, clic, deschide, la_joc, pagina_noua, pentru_fisier, stare,
  tine_pana, treci_de_poarta,
} from './pagina.mjs';

const suita = pentru_fisier();

// The record file as the browser's storage holds it (the database is named
// after the folder it keeps), or null.
const stocat = (page) => page.evaluate(() => new Promise((gata, esec) => {
  const cerere = indexedDB.open('/salvari');
  cerere.onerror = () => esec(cerere.error);
  cerere.onsuccess = () => {
    try {
      const citire = cerere.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/salvari/highscore.mal');
      citire.onsuccess = () => gata(citire.result ? new TextDecoder().decode(citire.result.contents) : null);
      citire.onerror = () => esec(citire.error);
    } catch (e) {
      esec(e);
    }
  };
}));

const salvari = (page) => page.evaluate(() => Number(document.body.dataset.salvari || 0));

// Play until the cube is caught once, then into the first ghost's path:
// the game-over screen, the record raised to 01 and saved.
async function prinde_si_pierde(page) {
  const s = await stare(page);
  const [cx, cy] = s.cub;
  await tine_pana(page, s.jucator[0] < cx ? 'ArrowRight' : 'ArrowLeft',
    (cx) => Math.abs(prindeCubul.stare().jucator[0] - cx) <= 20, cx, 'the cube\'s column');
  await tine_pana(page, s.jucator[1] < cy ? 'ArrowDown' : 'ArrowUp',
    (p) => prindeCubul.stare().nimerit !== p, s.nimerit, 'the catch');
  assert.equal((await stare(page)).nimerit, ' Ai prins 01 cuburi,');
  assert.equal((await stare(page)).linie, ' Ai prins 1 cub');

  const n = await salvari(page);
  const [fx, fy, directie] = (await stare(page)).fantoma;
  const [jx, jy] = (await stare(page)).jucator;
  const salvat = (a) => Number(document.body.dataset.salvari || 0) > a.n;
  if (directie <= 1) {  // up and down: stand in its column
    await tine_pana(page, jx < fx ? 'ArrowRight' : 'ArrowLeft', (a) => Math.abs(prindeCubul.stare().jucator[0] - a.fx) <= 20
      || Number(document.body.dataset.salvari || 0) > a.n, { fx, n }, 'the ghost\'s column');
  } else {  // left and right: stand in its row
    await tine_pana(page, jy < fy ? 'ArrowDown' : 'ArrowUp', (a) => Math.abs(prindeCubul.stare().jucator[1] - a.fy) <= 20
      || Number(document.body.dataset.salvari || 0) > a.n, { fy, n }, 'the ghost\'s row');
  }
  await asteapta(page, salvat, { n }, 'the ghost\'s touch and the record saved', 30000);
  await asteapta_imaginea(page, 'restart.png', 312, 531, 'the game-over screen');
}

async function iesi_la_meniu(page) {
  const n = await salvari(page);
  await clic(page, 100, 30);
  await asteapta_imaginea(page, 'b_meniu.png', 312, 437, 'the pause menu');
  await clic(page, 500, 465);
  await asteapta_imaginea(page, 'instructiuni.png', 312, 343, 'the main menu');
  await asteapta(page, (n) => Number(document.body.dataset.salvari || 0) > n, n, 'the record saved');
}

test('a tab that read the record before another raised it does not lower it', async () => {
  const b = await pagina_noua(suita.browser, 1000, 790);
  await deschide(b, suita.adresa);
  await treci_de_poarta(b);
  const a = await pagina_noua(suita.browser, 1000, 790);
  await deschide(a, suita.adresa);
  await treci_de_poarta(a);

  await a.bringToFront();
  await la_joc(a);
  await prinde_si_pierde(a);
  assert.equal(await stocat(a), '01\n');

  // B read the record when it loaded, before A's catch; it leaves a game
  // with nothing caught.
  await b.bringToFront();
  assert.equal((await stare(b)).record, '');
  await la_joc(b);
  await iesi_la_meniu(b);
  assert.equal(await stocat(b), '01\n');
  assert.equal((await stare(b)).record, '01', 'B\'s record became what was written');

  // A new tab shows it on its high-scores screen.
  const c = await pagina_noua(suita.browser, 1000, 790);
  await deschide(c, suita.adresa);
  await treci_de_poarta(c);
  await clic(c, 500, 465);
  await asteapta_imaginea(c, 'inapoi.png', 625, 687, 'the high-scores screen');
  assert.equal((await stare(c)).record, '01');
  for (const p of [a, b, c]) {
    assert.deepEqual(p.consola, []);
    await p.close();
  }
});

test('a hidden tab pauses its music and sound, and they go on when it shows again', async () => {
  const page = await pagina_noua(suita.browser, 1000, 790);
  await deschide(page, suita.adresa);
  await treci_de_poarta(page);
  const canta = () => SDL.audioContext && SDL.audioContext.state === 'running' && SDL.music.audio
    && !SDL.music.audio.paused;
  await asteapta(page, canta, null, 'the music to play');

  const alta = await suita.browser.newPage();
  await alta.bringToFront();
  await asteapta(page, () => document.hidden && SDL.music.audio.paused && SDL.audioContext.state === 'suspended',
    null, 'the music and the sound to pause while hidden');
  const cadre = await page.evaluate(() => prindeCubul.cadre());

  await page.bringToFront();
  await asteapta(page, canta, null, 'the music and the sound to go on');
  await asteapta(page, (c) => prindeCubul.cadre() > c + 10, cadre, 'the game to go on');
  assert.deepEqual(page.consola, []);
  await alta.close();
  await page.close();
});

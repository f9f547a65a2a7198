// The game's web page in headless Chromium, with real mouse and keyboard
// events: the same frames as the native game, a whole game with its record
// kept across reloads, the pause menu's ways out, and no console errors in
// any of them.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  BROWSER, asteapta, asteapta_animatii, asteapta_imaginea, cadre, cadru_afisat, captura_nativa, clic, deschide, diferente, doarme,
  dreptunghi, imagine_la, muta, pagina_noua, pagini_tacute, pentru_fisier, pixeli_albi, porneste_browser, porneste_server,
  stare, tasteaza, tine_pana, treci_de_poarta,
} from './pagina.mjs';

const suita = pentru_fisier();
const pagina = pagini_tacute(suita);

// Start on the menu, a name typed letter by letter, Start again to confirm.
// The name of the last game is offered again: the letters add to it.
async function incepe_jocul(page, nume) {
  await clic(page, 500, 280);
  await asteapta(page, () => prindeCubul.stare().tastare, null, 'the name entry');
  const inceput = (await stare(page)).nume;
  for (let i = 0; i < nume.length; i++) await tasteaza(page, inceput + nume.slice(0, i + 1));
  assert.ok((await stare(page)).nume.endsWith(nume), (await stare(page)).nume);
  await clic(page, 500, 370);  // Start, moved under the name
  await asteapta(page, () => prindeCubul.stare().ecran === 4, null, 'play to begin');
}

// Walks the player to the cube until it is caught.
async function prinde_cubul(page) {
  const s = await stare(page);
  const [cx, cy] = s.cub;
  const prins = s.nimerit;
  const tasta_x = s.jucator[0] < cx ? 'ArrowRight' : 'ArrowLeft';
  const tasta_y = s.jucator[1] < cy ? 'ArrowDown' : 'ArrowUp';
  await tine_pana(page, tasta_x, (cx) => Math.abs(prindeCubul.stare().jucator[0] - cx) <= 20, cx, 'the cube\'s column');
  await tine_pana(page, tasta_y, (p) => prindeCubul.stare().nimerit !== p, prins, 'the catch');
}

// Steps into the first ghost's path and waits for its touch: the game-over
// screen, with the record saved.
async function lasa_fantoma(page) {
  const salvari = Number(await page.evaluate(() => document.body.dataset.salvari || 0));
  const [fx, fy, directie] = (await stare(page)).fantoma;
  const [jx, jy] = (await stare(page)).jucator;
  if (directie <= 1) {  // up and down: stand in its column
    const tasta = jx < fx ? 'ArrowRight' : 'ArrowLeft';
    await tine_pana(page, tasta, (a) => Math.abs(prindeCubul.stare().jucator[0] - a.fx) <= 20
      || Number(document.body.dataset.salvari || 0) > a.salvari, { fx, salvari }, 'the ghost\'s column');
  } else {  // left and right: stand in its row
    const tasta = jy < fy ? 'ArrowDown' : 'ArrowUp';
    await tine_pana(page, tasta, (a) => Math.abs(prindeCubul.stare().jucator[1] - a.fy) <= 20
      || Number(document.body.dataset.salvari || 0) > a.salvari, { fy, salvari }, 'the ghost\'s row');
  }
  await asteapta(page, (n) => Number(document.body.dataset.salvari || 0) > n, salvari, 'the ghost\'s touch and the record saved', 30000);
  await asteapta_imaginea(page, 'restart.png', 312, 531, 'the game-over screen');
}

test('the menu frame is the native one, with the hover image under the pointer at any scale', async () => {
  const page = await pagina(1000, 790);
  await deschide(page, suita.adresa);
  await treci_de_poarta(page);

  // Past the gate the sound plays: the music from the start.
  await asteapta(page, () => SDL.audioContext && SDL.audioContext.state === 'running' && SDL.music.audio
    && !SDL.music.audio.paused, null, 'the sound to start after the click');

  // The pointer on Start, as in the native capture.
  const meniu = captura_nativa('meniu');
  await muta(page, 500, 280);
  let d;
  for (let i = 0; i < 100; i++) {
    d = diferente(await cadru_afisat(page), meniu);
    if (d.n === 0) break;
    await doarme(50);
  }
  assert.equal(d.n, 0, `the menu differs from the native frame in ${d.n} pixels within ${d.cutie}`);

  // Smaller and larger windows: the canvas keeps 4:3 and fills the width,
  // and the pointer at whole page pixels (as browsers report it) maps to the
  // game pixel under it, floor(page offset x 1000 / width). Start's edges
  // count as on it: each edge is tried at the first page pixel past it and
  // the one before.
  const start = [312, 250, 312 + 375 + 1, 250 + 63 + 1];
  for (const [latime, inaltime] of [[640, 560], [1500, 1165]]) {
    await page.setViewport({ width: latime, height: inaltime });
    const r = await dreptunghi(page);
    assert.ok(Math.abs(r.width / r.height - 4 / 3) < 1e-9 && r.width === latime, `canvas ${r.width} x ${r.height}`);
    const s = r.width / 1000;
    const puncte = [];
    for (const gx of [312, 688]) {
      for (const px of [Math.ceil(gx * s), Math.ceil(gx * s) - 1]) puncte.push([px, Math.floor(281 * s)]);
    }
    for (const gy of [250, 314]) {
      for (const py of [Math.ceil(gy * s), Math.ceil(gy * s) - 1]) puncte.push([Math.floor(500 * s), py]);
    }
    for (const [px, py] of puncte) {
      const gx = Math.floor(px / s), gy = Math.floor(py / s);
      const pe = gx >= 312 && gx <= 687 && gy >= 250 && gy <= 313;
      await page.mouse.move(r.x + px, r.y + py);
      let n;
      for (let i = 0; i < 100; i++) {
        n = diferente(await cadru_afisat(page, start), meniu, start).n;
        if ((n === 0) === pe) break;
        await doarme(50);
      }
      assert.equal(n === 0, pe, `at ${latime} x ${inaltime}, page pixel (${px}, ${py}) is game pixel (${gx}, ${gy}): `
        + `Start should ${pe ? '' : 'not '}show its hover image`);
    }
  }
  await page.close();
});

test('a whole game: name, moves, the first cube, a catch, a ghost, the record kept across a reload', async () => {
  const page = await pagina(1000, 790);
  // The classic sequence, seed 1's, as the address asks.
  await deschide(page, suita.adresa + '?seed=1');
  assert.equal(await page.evaluate(async () => {
    await prindeCubul.recordCitit;
    return FS.analyzePath('/salvari/highscore.mal').exists;
  }), false);
  await treci_de_poarta(page);
  await incepe_jocul(page, 'ANA');
  assert.equal((await stare(page)).nume, 'ANA');

  // The first cube, as on a native run of seed 1.
  const s = await stare(page);
  assert.deepEqual(s.cub, [653, 57]);
  assert.deepEqual(s.jucator, [200, 500]);
  await asteapta_imaginea(page, 'tinta.png', 653, 57, 'the cube on show');
  await asteapta_imaginea(page, 'player.png', 200, 500, 'the player on show');

  // Two pixels per frame while an arrow is held.
  await page.keyboard.down('ArrowRight');
  await asteapta(page, () => prindeCubul.stare().jucator[0] > 204, null, 'the player to move');
  const [c1, x1] = await page.evaluate(() => [prindeCubul.cadre(), prindeCubul.stare().jucator[0]]);
  await asteapta(page, (c) => prindeCubul.cadre() >= c + 20, c1, 'twenty frames');
  const [c2, x2] = await page.evaluate(() => [prindeCubul.cadre(), prindeCubul.stare().jucator[0]]);
  await page.keyboard.up('ArrowRight');
  assert.equal(x2 - x1, 2 * (c2 - c1), `moved ${x2 - x1} px in ${c2 - c1} frames`);

  await prinde_cubul(page);
  // The record's cells as they stand, and the line drawn, the name after it.
  assert.equal((await stare(page)).nimerit, ' Ai prins 01 cuburi,');
  assert.equal((await stare(page)).linie, ' Ai prins 1 cub, ANA');
  const joc = await cadru_dupa(page);
  assert.ok(pixeli_albi(joc, [400, 10, 640, 60]) > 200, 'the score line drawn');
  assert.ok(pixeli_albi(joc, [650, 10, 730, 60]) > 100, 'the name drawn after it');

  await lasa_fantoma(page);
  const gameover = await cadru_afisat(page);
  // Centred: "Ai prins 1 cub, ANA" measures 316 px, from x 342; ANA from 583.
  assert.ok(pixeli_albi(gameover, [342, 260, 575, 310]) > 200, 'the score on the game-over screen');
  assert.ok(pixeli_albi(gameover, [583, 260, 662, 310]) > 100, 'the name on the game-over screen');

  // The record: the same bytes as natively, in the browser's storage (the
  // database is named after the folder it keeps).
  assert.equal(await record_stocat(page), '01\n');

  // Still there after a reload, and on the high-scores screen. The gate may
  // show before the stored folder is read in (the game waits for it: see
  // the slow storage's case below), so the file is read once it is.
  await page.reload();
  await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate after the reload');
  assert.equal(await page.evaluate(async () => {
    await prindeCubul.recordCitit;
    return FS.readFile('/salvari/highscore.mal', { encoding: 'utf8' });
  }), '01\n');
  await treci_de_poarta(page);
  await clic(page, 500, 465);  // High scores
  await asteapta_imaginea(page, 'inapoi.png', 625, 687, 'the high-scores screen');
  assert.equal((await stare(page)).record, '01');
  // under its heading
  assert.ok(pixeli_albi(await cadru_afisat(page), [350, 380, 450, 430]) > 100, 'the record drawn');
  await page.close();
});

// The record file as the browser's storage holds it (the database is named
// after the folder it keeps), or undefined.
function record_stocat(page) {
  return page.evaluate(() => new Promise((gata, esec) => {
    const cerere = indexedDB.open('/salvari');
    cerere.onerror = () => esec(cerere.error);
    cerere.onsuccess = () => {
      try {
        const citire = cerere.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/salvari/highscore.mal');
        citire.onsuccess = () => gata(citire.result && new TextDecoder().decode(citire.result.contents));
        citire.onerror = () => esec(citire.error);
      } catch (e) {
        esec(e);
      }
    };
  }));
}

// A phone slow to open its storage: the gate shows before the stored record
// is back, and a player who passes it at once must not play without it, or
// the game would start with no record and its next save would write over
// the stored one. The page's every opening of IndexedDB answers only when
// the test lets it.
test('storage slow to answer: the game waits for the stored record, which a save keeps', async () => {
  const { server, adresa } = await porneste_server();  // an origin of its own: its storage starts empty
  try {
    let page = await pagina(1000, 790);
    await deschide(page, adresa);
    await page.evaluate(async () => {
      await prindeCubul.recordCitit;
      FS.writeFile('/salvari/highscore.mal', '05\n');
      await new Promise((gata, esec) => FS.syncfs(false, (e) => (e ? esec(e) : gata())));
    });
    await page.close();

    page = await pagina(1000, 790);
    await page.evaluateOnNewDocument(() => {
      let lasa;
      const lasata = new Promise((f) => { lasa = f; });
      window.lasaStocarea = lasa;
      const open = IDBFactory.prototype.open;
      IDBFactory.prototype.open = function (...argumente) {
        const cerere = open.apply(this, argumente);
        let laSucces = null;
        Object.defineProperty(cerere, 'onsuccess', { configurable: true, get: () => laSucces, set: (f) => { laSucces = f; } });
        cerere.addEventListener('success', (e) => lasata.then(() => laSucces && laSucces.call(cerere, e)));
        return cerere;
      };
    });
    await deschide(page, adresa);
    assert.equal(await page.evaluate(() => FS.analyzePath('/salvari/highscore.mal').exists), false,
      'the stored record read in before its storage answered');
    const r = await dreptunghi(page);
    await page.mouse.click(r.x + r.width / 2, r.y + r.height / 2);
    await asteapta(page, () => document.body.dataset.stare === 'joc', null, 'the gate passed');
    await asteapta_animatii(page, 30);
    assert.equal(await cadre(page), 0, 'the game started before the stored record was read in');

    await page.evaluate(() => window.lasaStocarea());
    await asteapta(page, () => prindeCubul.cadre() > 0, null, 'the first frame once the storage answered');
    assert.equal((await stare(page)).record, '05', 'the record the game read');
    // Back to the menu from a game of no cube writes the record: the stored
    // one stays.
    await incepe_jocul(page, 'C');
    await clic(page, 100, 30);
    await asteapta_imaginea(page, 'b_meniu.png', 312, 437, 'the pause menu');
    await clic(page, 500, 465);
    await asteapta(page, () => Number(document.body.dataset.salvari || 0) > 0, null, 'the record saved');
    assert.equal(await record_stocat(page), '05\n');
    assert.equal((await stare(page)).record, '05');
    await page.close();
  } finally {
    server.close();
  }
});

// The frame on show once a few more frames have been shown: what the state
// read between frames says is then on show.
async function cadru_dupa(page) {
  const c = await cadre(page);
  await asteapta(page, (c) => prindeCubul.cadre() >= c + 2, c, 'two more frames');
  return cadru_afisat(page);
}

// The web frame against the native one, within a rectangle: the same pixels,
// or (linie) differing only in the score line's rows (at x, y), from its
// count on: right of its first words, " Ai prins " (120 px at the game's
// size), or, for a centred line (x 0), anywhere in its rows. The count's words and the name after them shift with the count's
// width; the page's glyph check (litere.cpp) draws each of them as the
// desktop does.
function ca_nativ(web, nativ, ce, zona = [0, 0, 1000, 750], linie = null) {
  const d = diferente(web, nativ, zona);
  if (linie === null || d.n === 0) {
    assert.equal(d.n, 0, `${ce}: ${d.n} pixels differ from the native frame within ${d.cutie}`);
    return d;
  }
  const [x, y] = linie;
  const [x0, y0, x1, y1] = d.cutie;
  assert.ok(y0 >= y && y1 <= y + 41 && x0 >= x + 120,
    `${ce}: the frames differ beyond the score's count and the name, within ${d.cutie}`);
  return d;
}

// The light pixels' box within a rectangle of a frame: where a text stands.
function cutia_textului(cadru, [x0, y0, x1, y1]) {
  let cutie = null;
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      const i = (y * 1000 + x) * 3;
      if (cadru[i] === 255 && cadru[i + 1] === 255 && cadru[i + 2] === 255) {
        cutie = cutie ? [Math.min(cutie[0], x), Math.min(cutie[1], y), Math.max(cutie[2], x + 1), Math.max(cutie[3], y + 1)]
          : [x, y, x + 1, y + 1];
      }
    }
  }
  return cutie;
}

test('the texts are the desktop\'s, pixel for pixel: the record, the name typed, the score and the name in play and after', async () => {
  const page = await pagina(1000, 790);
  await deschide(page, suita.adresa);
  // The record the native capture shows, written once the stored folder has
  // been read in (reading it in replaces what the folder held).
  await page.evaluate(async () => {
    await prindeCubul.recordCitit;
    FS.writeFile('/salvari/highscore.mal', '27\n');
  });
  await treci_de_poarta(page);

  await clic(page, 500, 465);
  await asteapta(page, () => prindeCubul.stare().ecran === 2, null, 'the high-scores screen');
  await muta(page, 100, 600);  // the native frame shows Back without its hover image
  await asteapta_imaginea(page, 'inapoi.png', 625, 687, 'the high-scores screen');
  ca_nativ(await cadru_dupa(page), captura_nativa('scoruri'), 'the record "27"');

  await clic(page, 800, 715);
  await asteapta_imaginea(page, 'instructiuni.png', 312, 343, 'the menu');
  await clic(page, 500, 280);
  await asteapta(page, () => prindeCubul.stare().tastare, null, 'the name entry');
  await tasteaza(page, 'ANA');
  await muta(page, 500, 370);
  await asteapta_imaginea(page, 'Tstart.png', 312, 343, 'Start under the pointer');
  ca_nativ(await cadru_dupa(page), captura_nativa('nume'), 'the name entry with "ANA"');

  await clic(page, 500, 370);
  await asteapta(page, () => prindeCubul.stare().ecran === 4, null, 'play to begin');
  await prinde_cubul(page);
  await muta(page, 990, 300);
  // The rows above the play field, which no sprite enters: the score line
  // and the name in it (the native frame's score is 12, this one's 1).
  const sus = [0, 0, 1000, 36];
  const joc = await cadru_dupa(page);
  assert.equal((await stare(page)).linie, ' Ai prins 1 cub, ANA');
  ca_nativ(joc, captura_nativa('joc'), 'the score line and the name in play', sus, [400, 10]);

  await lasa_fantoma(page);
  await muta(page, 990, 740);  // the native frame shows Restart without its hover image
  await asteapta_imaginea(page, 'restart.png', 312, 531, 'the game-over screen');
  const gameover = await cadru_dupa(page);
  // The line is centred: a count of another width moves all of it.
  const d = ca_nativ(gameover, captura_nativa('gameover'), 'the game-over screen', undefined, [0, 260]);
  const scor = [120, 250, 1000, 310];
  console.log(`# game over: the score line's box ${cutia_textului(gameover, scor)} on the web, `
    + `${cutia_textului(captura_nativa('gameover'), scor)} natively (1 and 12 cubes, the name ANA after them); `
    + `${d.n} pixels differ, within ${d.cutie}`);
  assert.equal((await stare(page)).linie, ' Ai prins 1 cub, ANA');
  await page.close();
});

test('pause, resume, back to menu, restart and exit do what a player expects', async () => {
  const page = await pagina(1000, 790);
  await deschide(page, suita.adresa);
  await treci_de_poarta(page);
  await incepe_jocul(page, 'B');

  // Paused: the pause menu over a frozen game.
  await clic(page, 100, 30);
  await asteapta_imaginea(page, 'continua.png', 625, 687, 'the pause menu');
  const x = (await stare(page)).jucator[0];
  await page.keyboard.down('ArrowRight');
  const c = await cadre(page);
  await asteapta(page, (c) => prindeCubul.cadre() >= c + 10, c, 'ten paused frames');
  assert.equal((await stare(page)).jucator[0], x, 'the player moved while paused');

  // Resume: play goes on.
  await clic(page, 800, 715);
  await asteapta(page, (x) => prindeCubul.stare().jucator[0] > x, x, 'the player to move after resuming');
  await page.keyboard.up('ArrowRight');

  // Back to the menu, which writes the record, while the browser's storage
  // fails: said on the console, and the game goes on.
  await clic(page, 100, 30);
  await asteapta_imaginea(page, 'b_meniu.png', 312, 437, 'the pause menu');
  await page.evaluate(() => {
    window.stocare = IDBFS.indexedDB;
    IDBFS.dbs = {};
    IDBFS.indexedDB = () => { throw new Error('the storage is full'); };
  });
  await clic(page, 500, 465);
  await asteapta_imaginea(page, 'instructiuni.png', 312, 343, 'the main menu');
  const c0 = await cadre(page);
  await asteapta(page, (c) => prindeCubul.cadre() > c + 10, c0, 'frames after the failed save');
  const esec = page.consola.findIndex((m) => m.startsWith('error: Prinde Cubul: the record') && m.includes('storage is full'));
  assert.ok(esec >= 0, `the failed save on the console: ${JSON.stringify(page.consola)}`);
  page.consola.splice(esec, 1);
  await page.evaluate(() => { IDBFS.indexedDB = window.stocare; });
  await muta(page, 990, 740);
  await incepe_jocul(page, '');

  // Restart from the game-over screen: the name entry of a new game.
  await prinde_cubul(page);
  await lasa_fantoma(page);
  await clic(page, 500, 560);
  await asteapta(page, () => prindeCubul.stare().tastare && prindeCubul.stare().nume === 'B', null,
    'the name entry after Restart, the name offered again');
  assert.equal((await stare(page)).nimerit, ' Ai prins 00 cuburi,');

  // Exit from the pause menu: the game stops, and the page says the player
  // left, in the game's look, with a button that plays again.
  await clic(page, 500, 370);
  await asteapta(page, () => prindeCubul.stare().ecran === 4, null, 'play to begin');
  await clic(page, 100, 30);
  await asteapta_imaginea(page, 'iesire.png', 312, 531, 'the pause menu');
  await clic(page, 500, 560);
  await asteapta(page, () => document.body.dataset.stare === 'sfarsit', null, 'the end of the game');
  const cadreLaSfarsit = await cadre(page);
  await asteapta_animatii(page, 20);
  assert.equal(await cadre(page), cadreLaSfarsit, 'frames went on after the end');
  const sfarsit = await page.evaluate(async () => {
    const e = document.getElementById('sfarsit');
    const r = e.getBoundingClientRect(), scena = document.getElementById('scena').getBoundingClientRect();
    const titlu = getComputedStyle(e.querySelector('h1'));
    const buton = getComputedStyle(document.getElementById('din_nou'));
    // The wallpaper behind it: the game's own picture, pixel for pixel (the
    // page's policy lets a blob be shown, not fetched).
    const url = getComputedStyle(e).backgroundImage.match(/url\("?(blob:[^")]+)"?\)/);
    const pixeli = (poza) => {
      const c = document.createElement('canvas');
      c.width = poza.width;
      c.height = poza.height;
      const ctx = c.getContext('2d', { willReadFrequently: true });
      ctx.drawImage(poza, 0, 0);
      return ctx.getImageData(0, 0, c.width, c.height).data;
    };
    let tapet = new Uint8ClampedArray();
    if (url) {
      const img = new Image();
      img.src = url[1];
      await img.decode();
      tapet = pixeli(img);
    }
    const fisier = FS.readFile('/resources/poze/wallpaper.png');
    const png = pixeli(await createImageBitmap(new Blob([fisier], { type: prindeCubul.tipPoza(fisier) })));
    return {
      text: e.innerText.replace(/\s+/g, ' ').trim(),
      acopera: [r.left, r.top, r.width, r.height].join() === [scena.left, scena.top, scena.width, scena.height].join(),
      fonturi: [titlu.fontFamily, buton.fontFamily], fontul: document.fonts.check('40px "calibrib.ttf"'),
      titlu: [titlu.color, titlu.textShadow !== 'none'],
      tapet: tapet.length === png.length && tapet.every((b, i) => b === png[i]),
      focus: document.activeElement.id,
    };
  });
  assert.equal(sfarsit.text, 'Ai ieșit din joc Te așteptăm înapoi oricând. Joacă din nou');
  assert.ok(sfarsit.acopera, 'the end covers the game');
  assert.ok(sfarsit.fonturi.every((f) => f.startsWith('"calibrib.ttf"')) && sfarsit.fontul, `fonts ${sfarsit.fonturi}`);
  assert.deepEqual(sfarsit.titlu, ['rgb(255, 255, 255)', true], 'the title in the game\'s neon white');
  assert.ok(sfarsit.tapet, 'the game\'s wallpaper behind the end');
  assert.equal(sfarsit.focus, 'din_nou', 'Enter plays again');
  // Enter on the button: the page anew, and the game's menu with no gate
  // to pass.
  await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
  await asteapta(page, () => document.body.dataset.stare === 'joc' && prindeCubul.cadre() > 10, null,
    'the game again, past its gate');
  assert.equal((await stare(page)).ecran, 0, 'the menu');
  // No gesture yet in the page anew: the music, once here, waits for the
  // first key without a warning (the console is checked after the test),
  // then plays.
  await asteapta(page, () => SDL.music.audio, null, 'the music to arrive after the reload');
  const c1 = await cadre(page);
  await asteapta(page, (c) => prindeCubul.cadre() >= c + 10, c1, 'ten frames with the music here');
  await page.keyboard.press('ArrowDown');
  await asteapta(page, () => !SDL.music.audio.paused, null, 'the music to play after the first key');
  await page.close();
});

// Firefox on a machine with no sound device (this one, without the stand-in
// device the other cases use): the music that cannot play leaves the game
// silent with one warning, and a whole game plays as with sound.
test('with no sound device a whole game plays silent, with one warning', { skip: BROWSER !== 'firefox' && 'Firefox\'s own case' }, async () => {
  const faraSunet = await porneste_browser([], { 'media.cubeb.force_mock_context': false });
  try {
    const page = await pagina_noua(faraSunet.browser, 1000, 790);
    await deschide(page, suita.adresa);
    await treci_de_poarta(page);
    await asteapta(page, () => SDL.music.audio, null, 'the music to arrive');
    await incepe_jocul(page, 'X');
    await prinde_cubul(page);
    await lasa_fantoma(page);
    await clic(page, 500, 465);  // Back to menu
    await asteapta_imaginea(page, 'start.png', 312, 250, 'the menu after the game');
    assert.equal(await page.evaluate(() => document.body.dataset.stare), 'joc');
    assert.equal(page.consola.length, 1, page.consola.join('\n'));
    assert.match(page.consola[0], /^warn(ing)?: Prinde Cubul: no sound, the game plays silent: /);
    await page.close();
  } finally {
    await faraSunet.inchide();
  }
});

test('?seed=N fixes the cube\'s places: seed 1 the classic sequence, seed 2 its own, the same every visit', async () => {
  const primul = async (cautare) => {
    const page = await pagina(1000, 790);
    await deschide(page, suita.adresa + cautare);
    await treci_de_poarta(page);
    await incepe_jocul(page, 'AB');
    const cub = (await stare(page)).cub;
    await page.close();
    return cub.join(',');
  };
  assert.equal(await primul('?seed=1'), '653,57');
  const doi = await primul('?seed=2');
  assert.notEqual(doi, '653,57', 'seed 2 places the first cube where seed 1 does');
  assert.equal(await primul('?seed=2'), doi, 'seed 2 again');
});

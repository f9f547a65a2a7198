// The frames the game draws in its own memory are the frames the emulation
// draws on its canvas, pixel for pixel: each screen below is taken both
// ways while it stands still.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';

import {
  CONSTRUIRE, asteapta, asteapta_pozele_dupa, asteapta_imaginea, cadru_afisat, clic, deschide, diferente, imagine_la, muta, pagina_noua,
  pentru_fisier, porneste_server, treci_de_poarta,
} from './pagina.mjs';

const suita = pentru_fisier();

const numara = (page) => page.evaluate(() => prindeCubul.timpi());

// The frame on show after a few frames drawn in memory, then after a few
// drawn by the emulation alone: the same pixels. With peste_panza, a frame
// that holds a picture of partial alpha (the pause menu's dimming): what
// lies under it is drawn in memory, it and what lies over it on the canvas.
async function la_fel(page, ce, peste_panza = false) {
  const t0 = await numara(page);
  if (peste_panza) await asteapta(page, (c) => prindeCubul.cadre() >= c + 3, t0.cadre, `${ce}: frames`);
  else await asteapta(page, (m) => prindeCubul.timpi().dinMemorie >= m + 3, t0.dinMemorie, `${ce}: frames from memory`);
  const din_memorie = await cadru_afisat(page);

  await page.evaluate(() => { prindeCubul.doarPanza = true; });
  const t1 = await numara(page);
  await asteapta(page, (c) => prindeCubul.cadre() >= c + 3, t1.cadre, `${ce}: frames on the canvas`);
  const pe_panza = await cadru_afisat(page);
  const t2 = await numara(page);
  await page.evaluate(() => { prindeCubul.doarPanza = false; });
  assert.equal(t2.dinMemorie, t1.dinMemorie, `${ce}: frames from memory while the emulation draws`);

  const d = diferente(din_memorie, pe_panza);
  assert.equal(d.n, 0, `${ce}: ${d.n} pixels differ within ${d.cutie}, by up to ${d.max}`);
}

test('the heaviest play frame: 200 ghosts, 20 power-ups and 10 cooldowns, with the score and the name', async () => {
  const bench = await porneste_server(path.join(CONSTRUIRE, 'bench'));
  try {
    const page = await pagina_noua(suita.browser, 1000, 790);
    await deschide(page, bench.adresa + 'scena.html');
    await treci_de_poarta(page);
    await muta(page, 990, 740);
    await la_fel(page, 'the scene');
    await page.close();
  } finally {
    bench.server.close();
  }
});

test('the menu, the instructions, the high scores, the name entry and the pause menu', async () => {
  const page = await pagina_noua(suita.browser, 1000, 790);
  await deschide(page, suita.adresa);
  await treci_de_poarta(page);
  await asteapta_pozele_dupa(page, 'the backgrounds to arrive');
  await muta(page, 990, 740);
  await la_fel(page, 'the menu');

  // A screen the menu opens, with its Back button, and back to the menu.
  const din_meniu = async (y, ce) => {
    await clic(page, 500, y);
    await asteapta_imaginea(page, 'inapoi.png', 625, 687, ce);
    await muta(page, 10, 10);
    await la_fel(page, ce);
    await clic(page, 800, 715);
    await asteapta_imaginea(page, 'instructiuni.png', 312, 343, 'the menu');
  };
  await din_meniu(375, 'the instructions');
  await din_meniu(468, 'the high scores');

  await clic(page, 500, 280);
  await asteapta(page, () => prindeCubul.stare().tastare, null, 'the name entry');
  await muta(page, 990, 740);
  await la_fel(page, 'the name entry');

  await clic(page, 500, 370);
  await asteapta(page, () => prindeCubul.stare().ecran === 4, null, 'play to begin');
  await clic(page, 100, 30);
  await asteapta_imaginea(page, 'continua.png', 625, 687, 'the pause menu');
  await muta(page, 990, 10);
  await la_fel(page, 'the pause menu', true);
  await page.close();
});

// A still screen draws the same frame each time: it goes onto the canvas
// on show at most once a second, while every frame that changes shows at
// its present; a hidden page shows nothing, and shows the frame again once
// it is seen.
test('a still menu is copied at most once a second, a change at once, nothing while hidden', async () => {
  const page = await pagina_noua(suita.browser, 1000, 790);
  await deschide(page, suita.adresa);
  await treci_de_poarta(page);
  await asteapta_pozele_dupa(page, 'the backgrounds to arrive');
  await muta(page, 990, 740);
  await asteapta_imaginea(page, 'start.png', 312, 250, 'the menu');

  const t0 = await numara(page);
  await asteapta(page, (c) => prindeCubul.cadre() >= c + 150, t0.cadre, '150 presents of the still menu', 30000);
  const t1 = await numara(page);
  const prezentari = t1.cadre - t0.cadre;
  assert.ok(t1.copiate - t0.copiate <= Math.ceil(prezentari / 60) + 1,
    `${t1.copiate - t0.copiate} frames copied in ${prezentari} presents of a still menu`);
  assert.ok(t1.dinMemorie - t0.dinMemorie >= prezentari - 1, 'the still frames are the memory\'s');

  // The pointer onto Start: Start lights at the next presents.
  await muta(page, 500, 280);
  await asteapta(page, () => prindeCubul.stare().focus === 0, null, 'the focus on Start');
  const t2 = await numara(page);
  await asteapta(page, (c) => prindeCubul.cadre() >= c + 2, t2.cadre, 'two presents');
  assert.equal(await imagine_la(page, 'Tstart.png', 312, 250), true, 'Start lit under the pointer');

  // Hidden, off Start: the game goes on, nothing new shows.
  await page.evaluate(() => Object.defineProperty(document, 'hidden', { configurable: true, get: () => true }));
  const t3 = await numara(page);
  await muta(page, 990, 740);
  await asteapta(page, () => prindeCubul.stare().focus === -1, null, 'the pointer off Start');
  const t3b = await numara(page);
  await asteapta(page, (c) => prindeCubul.cadre() >= c + 30, t3b.cadre, '30 presents while hidden');
  const t4 = await numara(page);
  assert.equal(t4.copiate, t3.copiate, 'frames copied while hidden');
  assert.equal(await imagine_la(page, 'Tstart.png', 312, 250), true, 'the last frame shown stays');

  // Seen again: the frame of now shows.
  await page.evaluate(() => { delete document.hidden; });
  await asteapta_imaginea(page, 'start.png', 312, 250, 'Start unlit once seen');
  await page.close();
});

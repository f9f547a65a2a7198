// The player looking away and the sound: in play, a window blur or a hidden
// tab opens the pause menu, which stays until the player's Back; M and the
// page's sound button turn the sound off and on, remembered across a reload,
// and M is a letter on the name entry.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import {
  PAGINA, asteapta, asteapta_imaginea, cadre, clic, deschide, imagine_la, la_joc, muta, pagina_noua, pentru_fisier,
  stare, tine_pana, treci_de_poarta,
} from './pagina.mjs';

const suita = pentru_fisier();

test('in play, a window blur or a hidden tab opens the pause menu, which stays until the player\'s Back', async () => {
  const page = await pagina_noua(suita.browser, 1000, 790);
  await deschide(page, suita.adresa);
  await treci_de_poarta(page);
  await la_joc(page);
  await muta(page, 990, 300);
  let alta = null;
  const feluri = [
    ['a window blur', () => page.evaluate(() => window.dispatchEvent(new Event('blur'))),
      () => page.evaluate(() => window.dispatchEvent(new Event('focus')))],
    ['a hidden tab', async () => {
      alta = await suita.browser.newPage();
      await alta.bringToFront();
      await asteapta(page, () => document.hidden, null, 'the tab hidden');
    }, async () => {
      await page.bringToFront();
      await alta.close();
    }],
  ];
  for (const [ce, pleaca, revino] of feluri) {
    await pleaca();
    await revino();
    await asteapta_imaginea(page, 'continua.png', 625, 687, `the pause menu after ${ce}`);
    // Still paused: an arrow held over thirty frames moves nothing.
    const x = (await stare(page)).jucator[0];
    await page.keyboard.down('ArrowRight');
    const c = await cadre(page);
    await asteapta(page, (c) => prindeCubul.cadre() >= c + 30, c, `thirty frames paused after ${ce}`);
    await page.keyboard.up('ArrowRight');
    assert.equal((await stare(page)).jucator[0], x, `the player moved while paused after ${ce}`);
    assert.ok(await imagine_la(page, 'continua.png', 625, 687), `the pause menu still on show after ${ce}`);
    await clic(page, 800, 718);  // Back
    await muta(page, 990, 300);
    await tine_pana(page, 'ArrowRight', (x0) => prindeCubul.stare().jucator[0] > x0, x, `play again after ${ce}`);
  }
  assert.deepEqual(page.consola, []);
  await page.close();
});

test('M and the sound button turn the sound off and on, remembered across a reload; M is a letter on the name entry', async () => {
  const page = await pagina_noua(suita.browser, 1000, 790);
  await deschide(page, suita.adresa);
  await treci_de_poarta(page);
  const buton = () => page.evaluate(() => {
    const b = document.getElementById('sunet');
    return [b.hidden, b.getAttribute('aria-pressed'), b.textContent];
  });
  const pornit = [false, 'false', 'Oprește sunetul'];
  const oprit = [false, 'true', 'Pornește sunetul'];
  await asteapta(page, () => SDL.music.audio && !SDL.music.audio.paused, null, 'the music to play');
  assert.deepEqual(await buton(), pornit);

  await page.keyboard.press('m');
  await asteapta(page, () => SDL.music.audio.paused, null, 'M to pause the music');
  assert.deepEqual(await buton(), oprit);
  assert.equal(await page.evaluate(() => localStorage.getItem('prinde-cubul-setari')), 'sunet=0\necran_complet=1\n');

  // On the name entry M types a letter and leaves the sound as it is.
  await clic(page, 500, 280);
  await asteapta(page, () => prindeCubul.stare().tastare, null, 'the name entry');
  await tine_pana(page, 'm', () => prindeCubul.stare().nume.includes('M'), null, 'M typed');
  assert.deepEqual(await buton(), oprit);

  // Silent from the start after a reload, until the button turns it on:
  // every media element's play() counted.
  await page.evaluateOnNewDocument(() => {
    window.redari = 0;
    const play = HTMLMediaElement.prototype.play;
    HTMLMediaElement.prototype.play = function () {
      window.redari++;
      return play.call(this);
    };
  });
  await page.reload();
  await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate after the reload');
  await treci_de_poarta(page);
  await asteapta(page, () => !document.getElementById('sunet').hidden, null, 'the sound button');
  assert.deepEqual(await buton(), oprit);
  // The whole music arrives in the game's place, and thirty frames on
  // nothing has played.
  const muzica = fs.statSync(path.join(PAGINA, 'music.mp3')).size;
  await asteapta(page, (n) => FS.stat('/resources/sounds/music.mp3').size === n, muzica, 'the whole music to arrive');
  const c = await cadre(page);
  await asteapta(page, (c) => prindeCubul.cadre() >= c + 30, c, 'thirty frames with the music here');
  assert.deepEqual(await page.evaluate(() => [window.redari, !SDL.music.audio || SDL.music.audio.paused]), [0, true],
    'music while off');
  await page.click('#sunet');
  await asteapta(page, () => SDL.music.audio && !SDL.music.audio.paused, null, 'the button to start the music');
  assert.deepEqual(await buton(), pornit);
  assert.equal(await page.evaluate(() => document.activeElement.id), '', 'the keys left with the game');
  assert.deepEqual(page.consola, []);
  await page.close();
});

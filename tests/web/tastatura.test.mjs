// The page by keyboard alone and by a gamepad alone (navigator.getGamepads
// stubbed before the page's scripts run, with the empty slots Chromium
// fills with null): the gate, the menu's focus, a name, play, pause.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  asteapta, cadru_afisat, doarme, pagini_tacute, pentru_fisier, pixeli_albi, stare, tasteaza,
} from './pagina.mjs';

const suita = pentru_fisier();
const pagina = pagini_tacute(suita);

// The game's screens (src/focus.h).
const MENIU = 0, INSTRUCTIUNI = 1, NUME = 3, JOC = 4, PAUZA = 5;

// A short press, held long enough for one event drain.
async function apasa(page, tasta) {
  await page.keyboard.down(tasta);
  await doarme(60);
  await page.keyboard.up(tasta);
}

async function pe_ecran(page, ecran, focus) {
  await asteapta(page, (a) => {
    const s = prindeCubul.stare();
    return s.ecran === a.ecran && (a.focus === undefined || s.focus === a.focus);
  }, { ecran, focus }, `screen ${ecran}${focus === undefined ? '' : `, focus ${focus}`}`);
}

test('every screen by keyboard alone', async () => {
  const page = await pagina();
  await page.goto(suita.adresa);
  await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate');
  await apasa(page, 'Enter');
  await asteapta(page, () => prindeCubul.cadre() > 0, null, 'the first frame');
  await pe_ecran(page, MENIU, -1);
  await apasa(page, 'ArrowDown');
  await pe_ecran(page, MENIU, 0);
  await apasa(page, 'Tab');
  await pe_ecran(page, MENIU, 1);
  assert.equal(await page.evaluate(() => document.activeElement === document.body), true, 'Tab stays in the game');
  await apasa(page, 'Enter');
  await pe_ecran(page, INSTRUCTIUNI);
  await apasa(page, 'Escape');
  await pe_ecran(page, MENIU, -1);
  await apasa(page, 'Enter');
  await pe_ecran(page, NUME);
  await tasteaza(page, 'Q');
  await apasa(page, 'Enter');
  await pe_ecran(page, JOC);
  const x = (await stare(page)).jucator[0];
  await page.keyboard.down('ArrowLeft');
  await asteapta(page, (x) => prindeCubul.stare().jucator[0] < x - 10, x, 'the player steered left');
  await page.keyboard.up('ArrowLeft');
  await apasa(page, 'Escape');
  await pe_ecran(page, PAUZA, -1);
  await apasa(page, 'Escape');
  await pe_ecran(page, JOC);
});

// The stubbed pad: a standard one, its buttons and axes set by the test;
// none until the test plugs it in.
function padul_de_test() {
  const pad = {
    index: 0, id: 'Pad de test', connected: true, mapping: 'standard', timestamp: 0,
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    axes: [0, 0, 0, 0],
  };
  window.padDeTest = { pad, conectat: false };
  navigator.getGamepads = () => [window.padDeTest.conectat ? pad : null, null, null, null];
}

const buton = (page, b, jos) => page.evaluate((b, jos) => {
  const p = window.padDeTest.pad;
  p.buttons[b] = { pressed: jos, touched: jos, value: jos ? 1 : 0 };
  p.timestamp++;
}, b, jos);

async function apasa_pad(page, b) {
  await buton(page, b, true);
  await doarme(100);
  await buton(page, b, false);
  await doarme(50);
}

const A = 0, B = 1, START = 9, SUS = 12, JOS = 13;

test('the game by a gamepad alone', async () => {
  const page = await pagina();
  await page.evaluateOnNewDocument(padul_de_test);
  await page.goto(suita.adresa);
  await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate');
  // The pad shows itself with a press of B: the gate says how a pad plays,
  // and that the sound waits for a key, a click or a tap.
  const inainte = pixeli_albi(await cadru_afisat(page), [100, 706, 900, 720]);
  await page.evaluate(() => { window.padDeTest.conectat = true; });
  await apasa_pad(page, B);
  await doarme(200);
  assert.ok(pixeli_albi(await cadru_afisat(page), [100, 706, 900, 720]) > inainte + 100, 'the gate\'s line for a pad');
  assert.equal(await page.evaluate(() => document.body.dataset.stare), 'poarta', 'B does not pass the gate');
  // A passes it, and that press is not the menu's.
  await apasa_pad(page, A);
  await asteapta(page, () => prindeCubul.cadre() > 10, null, 'the menu');
  await pe_ecran(page, MENIU, -1);
  await apasa_pad(page, JOS);
  await pe_ecran(page, MENIU, 0);
  await apasa_pad(page, A);
  await pe_ecran(page, NUME);
  await apasa_pad(page, SUS);
  await apasa_pad(page, SUS);
  await apasa_pad(page, A);
  await asteapta(page, () => prindeCubul.stare().nume === 'B', null, 'the name B');
  await apasa_pad(page, START);
  await pe_ecran(page, JOC);
  // The stick at 20 % moves nothing; past the quarter it steers.
  const x = (await stare(page)).jucator[0];
  await page.evaluate(() => { window.padDeTest.pad.axes[0] = -0.2; });
  await doarme(500);
  assert.equal((await stare(page)).jucator[0], x, 'the stick at 20 %');
  await page.evaluate(() => { window.padDeTest.pad.axes[0] = -1; });
  await asteapta(page, (x) => prindeCubul.stare().jucator[0] < x - 10, x, 'the stick to steer');
  await page.evaluate(() => { window.padDeTest.pad.axes[0] = 0; });
  await apasa_pad(page, START);
  await pe_ecran(page, PAUZA);
  await apasa_pad(page, B);
  await pe_ecran(page, JOC);
  // Pulled out, the pad pauses play.
  await page.evaluate(() => { window.padDeTest.conectat = false; });
  await pe_ecran(page, PAUZA);
});

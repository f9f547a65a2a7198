// The page by keyboard alone and by a gamepad alone (navigator.getGamepads
// stubbed before the page's scripts run, with the empty slots Chromium
// fills with null): the gate, the menu's focus, a name, play, pause; a pad
// without the standard mapping; and the mouse and keyboard as fast as a
// player's: clicks and key presses shorter than a frame.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  BROWSER, asteapta, asteapta_animatii, asteapta_imaginea, cadru_afisat, cadre, deschide, imagine_la, muta, pagini_tacute,
  pe_pagina, pentru_fisier, pixeli_albi, stare, tasteaza, treci_de_poarta, un_cadru,
} from './pagina.mjs';

const suita = pentru_fisier();
const pagina = pagini_tacute(suita);

// The game's screens (src/focus.h).
const MENIU = 0, INSTRUCTIUNI = 1, NUME = 3, JOC = 4, PAUZA = 5;

// A key pressed and let go at once, as a quick player's.
const apasa = (page, tasta) => page.keyboard.press(tasta);
const doarme = (ms) => new Promise((r) => setTimeout(r, ms));

async function pe_ecran(page, ecran, focus) {
  await asteapta(page, (a) => {
    const s = prindeCubul.stare();
    return s.ecran === a.ecran && (a.focus === undefined || s.focus === a.focus);
  }, { ecran, focus }, `screen ${ecran}${focus === undefined ? '' : `, focus ${focus}`}`);
}

// Until the pointer first moves over the game, the emulation puts it at
// (0, 0), on the Pause button: a keyboard player's play would show Pause
// lit. No button lights before the pointer has come; once it moves over
// Pause, Pause lights.
test('no button lit before the pointer has moved over the game', async () => {
  const page = await pagina();
  await page.goto(suita.adresa);
  await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate');
  await apasa(page, 'Enter');
  await asteapta(page, () => prindeCubul.cadre() > 0, null, 'the first frame');
  await pe_ecran(page, MENIU, -1);
  await apasa(page, 'Enter');
  await pe_ecran(page, NUME);
  await tasteaza(page, 'Q');
  await apasa(page, 'Enter');
  await pe_ecran(page, JOC);
  await asteapta_animatii(page, 10);
  await un_cadru(page);
  assert.equal((await stare(page)).focus, -1, 'the focus in play');
  assert.equal(await imagine_la(page, 'pauza.png', 0, 0), true, 'Pause on show unlit');
  assert.equal(await imagine_la(page, 'Tpauza.png', 0, 0), false, 'Pause on show lit');

  await muta(page, 20, 20);
  await asteapta_imaginea(page, 'Tpauza.png', 0, 0, 'Pause lit under the pointer');
});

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

// The stubbed pad: one of the given mapping ('standard', or '' for a pad
// the browser knows no layout of), its buttons and axes set by the test;
// none until the test plugs it in.
function padul_de_test(mapare) {
  const pad = {
    index: 0, id: 'Pad de test', connected: true, mapping: mapare, timestamp: 0,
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

const axa = (page, a, v) => page.evaluate((a, v) => {
  window.padDeTest.pad.axes[a] = v;
  window.padDeTest.pad.timestamp++;
}, a, v);

// A press of a pad's button: down until the page (which reads the pad at
// each animation frame, the gate's too) and the game have each seen it
// down, then up until they have seen it up.
async function apasa_pad(page, b) {
  for (const jos of [true, false]) {
    await buton(page, b, jos);
    await asteapta_animatii(page, 2);
    await un_cadru(page);
  }
}

const A = 0, B = 1, START = 9, SUS = 12, JOS = 13;

test('the game by a gamepad alone', async () => {
  const page = await pagina();
  await page.evaluateOnNewDocument(padul_de_test, 'standard');
  await page.goto(suita.adresa);
  await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate');
  // The pad shows itself with a press of B: the gate says how a pad plays,
  // and that the sound waits for a key, a click or a tap.
  const nota = [100, 706, 900, 720];
  const inainte = pixeli_albi(await cadru_afisat(page, nota), nota);
  await page.evaluate(() => { window.padDeTest.conectat = true; });
  await buton(page, B, true);
  const pana = Date.now() + 20000;
  let acum = inainte;
  while (acum <= inainte + 100 && Date.now() < pana) acum = pixeli_albi(await cadru_afisat(page, nota), nota);
  assert.ok(acum > inainte + 100, `the gate's line for a pad: ${acum} light pixels, ${inainte} before`);
  await buton(page, B, false);
  assert.equal(await page.evaluate(() => document.body.dataset.stare), 'poarta', 'B does not pass the gate');
  // A passes it, and that press is not the menu's.
  await apasa_pad(page, A);
  await asteapta(page, () => prindeCubul.cadre() > 10, null, 'the menu');
  await pe_ecran(page, MENIU, -1);
  await apasa_pad(page, JOS);
  await pe_ecran(page, MENIU, 0);
  await apasa_pad(page, A);
  await pe_ecran(page, NUME);
  // Up offers A, then Ă, Â and B (the Romanian alphabet).
  for (let i = 0; i < 4; i++) await apasa_pad(page, SUS);
  await apasa_pad(page, A);
  await asteapta(page, () => prindeCubul.stare().nume === 'B', null, 'the name B');
  await apasa_pad(page, START);
  await pe_ecran(page, JOC);
  // The stick at 20 % moves nothing over thirty frames; past the quarter
  // it steers.
  const x = (await stare(page)).jucator[0];
  await axa(page, 0, -0.2);
  const c = await cadre(page);
  await asteapta(page, (c) => prindeCubul.cadre() >= c + 30, c, 'thirty frames with the stick at 20 %');
  assert.equal((await stare(page)).jucator[0], x, 'the stick at 20 %');
  await axa(page, 0, -1);
  await asteapta(page, (x) => prindeCubul.stare().jucator[0] < x - 10, x, 'the stick to steer');
  await axa(page, 0, 0);
  await apasa_pad(page, START);
  await pe_ecran(page, PAUZA);
  await apasa_pad(page, B);
  await pe_ecran(page, JOC);
  // Pulled out, the pad pauses play.
  await page.evaluate(() => { window.padDeTest.conectat = false; });
  await pe_ecran(page, PAUZA);
});

// A pad the browser knows no layout of: its buttons 0 and 1 are A and B,
// its first two axes the stick; its other buttons (the standard mapping's
// Start, Back and D-pad) do nothing.
test('a pad without the standard mapping: buttons 0 and 1, the first two axes', async () => {
  const page = await pagina();
  await page.evaluateOnNewDocument(padul_de_test, '');
  await page.goto(suita.adresa);
  await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate');
  await page.evaluate(() => { window.padDeTest.conectat = true; });
  // Its Start (button 9) does not pass the gate; its A (button 0) does.
  await buton(page, START, true);
  await asteapta_animatii(page, 10);  // the page reads the pad at each of them
  assert.equal(await page.evaluate(() => document.body.dataset.stare), 'poarta', 'button 9 passed the gate');
  await buton(page, START, false);
  await apasa_pad(page, A);
  await asteapta(page, () => prindeCubul.cadre() > 10, null, 'the menu');
  await pe_ecran(page, MENIU, -1);
  // Down on the stick (its second axis) moves the focus; button 13, the
  // standard D-pad's Down, does not.
  await apasa_pad(page, JOS);
  await un_cadru(page);
  await pe_ecran(page, MENIU, -1);
  await axa(page, 1, 1);
  await pe_ecran(page, MENIU, 0);
  await axa(page, 1, 0);
  await apasa_pad(page, A);
  await pe_ecran(page, NUME);
  // On the name entry the stick offers a letter, button 0 takes it and
  // button 1 takes it away again.
  await axa(page, 1, -1);
  await un_cadru(page);
  await axa(page, 1, 0);
  await apasa_pad(page, A);
  await asteapta(page, () => prindeCubul.stare().nume.length === 1, null, 'a letter taken');
  await apasa_pad(page, B);
  await asteapta(page, () => prindeCubul.stare().nume === '', null, 'the letter taken away');
  await apasa(page, 'Enter');
  await pe_ecran(page, JOC);
  // The first axis steers.
  const x = (await stare(page)).jucator[0];
  await axa(page, 0, 1);
  await asteapta(page, (x) => prindeCubul.stare().jucator[0] > x + 10, x, 'the stick to steer right');
  await axa(page, 0, 0);
});

// The mouse and the keyboard as fast as a player's: a click whose press and
// release come at once (between two of the game's frames, as a touchpad's
// tap), and a name typed with 60 ms between the keys.
test('instant clicks open the name entry every time, and a name typed fast comes out whole', async () => {
  const page = await pagina();
  await deschide(page, suita.adresa);
  await treci_de_poarta(page);
  await pe_ecran(page, MENIU, -1);
  const [x, y] = await pe_pagina(page, 500, 280);  // Start
  let deschise = 0;
  for (let i = 0; i < 5; i++) {
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.up();
    try {
      // Well past a frame: a click seen opens the name entry in the next.
      await asteapta(page, (e) => prindeCubul.stare().ecran === e, NUME, 'the name entry', 3000);
      deschise++;
    } catch (e) { /* missed */ }
    await page.mouse.move(10, 10);
    await apasa(page, 'Escape');
    await pe_ecran(page, MENIU);
  }
  assert.equal(deschise, 5, `instant clicks on Start opened the name entry ${deschise} times of 5`);

  // A click and the pointer flicked away at once: the press counts where
  // it was made.
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.up();
  await page.mouse.move(10, 10);
  await pe_ecran(page, NUME);
  await apasa(page, 'Escape');
  await pe_ecran(page, MENIU);

  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.up();
  await pe_ecran(page, NUME);
  assert.equal((await stare(page)).nume, '', 'the first game offers no name');
  await page.keyboard.type('mariana', { delay: 60 });
  // Every key the game may yet take is taken within twenty frames of the
  // name's last letter.
  await asteapta(page, () => prindeCubul.stare().nume.length >= 7, null, 'seven letters');
  const c = await cadre(page);
  await asteapta(page, (c) => prindeCubul.cadre() >= c + 20, c, 'twenty frames');
  assert.equal((await stare(page)).nume, 'MARIANA');
  // A Romanian name as the keyboard types it: the layout's characters.
  // (Firefox's driver types no character outside its own layout as a key.)
  if (BROWSER !== 'chromium') return;
  for (let i = 0; i < 7; i++) await apasa(page, 'Backspace');
  await asteapta(page, () => prindeCubul.stare().nume === '', null, 'the name emptied');
  // Ș on its key of the Romanian layout (the one left of Ț): the key's
  // press with the character it types; the other keys as typed.
  await page.keyboard.down('Semicolon', { text: 'Ș' });
  await page.keyboard.up('Semicolon');
  await doarme(60);
  await page.keyboard.type('tefan Ana-Maria', { delay: 60 });
  await asteapta(page, () => prindeCubul.stare().nume === 'ȘTEFAN ANA-MARIA', null, 'ȘTEFAN ANA-MARIA');
});

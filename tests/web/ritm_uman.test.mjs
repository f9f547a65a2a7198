// Input at a person's pace, in the browser: clicks held as long as people
// hold them while the hand drifts onto the next screen's button, the right
// and the middle buttons, letters held a little while they type, a letter
// held on with the system's own key repeats, "mariana" typed at 60 ms a
// key, and a finger held on a button. Each table's rows run in one page;
// a row that goes wrong is told with the others at the test's end, the
// page brought back to the menu between rows.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  BROWSER, asteapta, clic, deschide, doarme, muta, pagini_tacute, pe_pagina, pentru_fisier, stare,
  tasteaza, treci_de_poarta,
} from './pagina.mjs';

const suita = pentru_fisier();
const pagina = pagini_tacute(suita);

// The game's screens (src/ecrane.h).
const MENIU = 0, INSTRUCTIUNI = 1, SCORURI = 2, NUME = 3, JOC = 4, PAUZA = 5, GAMEOVER = 6;

// The middles of the buttons, in game pixels, where the layout puts them.
const START = [500, 281], INSTR = [500, 374], SCOR = [500, 468];
const START_NUME = [500, 374];                  // Start on the name entry
const PAUZA_BUTON = [187, 31], INAPOI = [812, 718], MENIU_BUTON = [500, 468];

// The page, past its gate, with what it shows recorded at each of the
// browser's animation frames (the game presents at most once in each): the
// screens in turn, the name as it grows with the time it was first seen,
// and the time of each key's first press and of each key let go.
async function pagina_urmarita(page) {
  await deschide(page, suita.adresa);
  await treci_de_poarta(page);
  await page.evaluate(() => {
    window.vazute = [];
    window.nume = [];
    window.apasari = [];
    window.ridicari = [];
    const urmareste = () => {
      const s = prindeCubul.stare();
      if (vazute[vazute.length - 1] !== s.ecran) vazute.push(s.ecran);
      if (!nume.length || nume[nume.length - 1][0] !== s.nume) nume.push([s.nume, performance.now()]);
      requestAnimationFrame(urmareste);
    };
    requestAnimationFrame(urmareste);
    window.addEventListener('keydown', (e) => {
      if (!e.repeat) apasari.push([e.code, performance.now()]);
    }, true);
    window.addEventListener('keyup', (e) => { ridicari.push([e.code, performance.now()]); }, true);
  });
  return page;
}

// The screens seen from now on (the one on show first).
const de_acum = (page) => page.evaluate(() => { window.vazute = [prindeCubul.stare().ecran]; });
const vazute = (page) => page.evaluate(() => window.vazute.slice());

async function pe_ecran(page, ecran) {
  await asteapta(page, (e) => prindeCubul.stare().ecran === e, ecran, `screen ${ecran}`);
}

// Waits for n more frames of the game: time enough for a press the game
// should not take to have been taken.
async function cadre_inca(page, n = 15) {
  const c = await page.evaluate(() => prindeCubul.cadre());
  await asteapta(page, (a) => prindeCubul.cadre() >= a.c + a.n, { c, n }, `${n} frames`, 5000);
}

// The screens shown since de_acum, once the one on show then has been left
// (or five seconds have gone by) and 15 frames more have passed.
async function ecranele_dupa(page, de_la) {
  await page.waitForFunction((e) => prindeCubul.stare().ecran !== e, { timeout: 5000, polling: 50 }, de_la)
    .catch(() => {});  // never left: the screens shown say so
  await cadre_inca(page);
  return vazute(page);
}

// Back to the menu from wherever a row left the game, by quick clicks and
// Escape (never on the menu, where it would leave).
async function la_meniu(page) {
  for (let i = 0; i < 8; i++) {
    const { ecran } = await stare(page);
    if (ecran === MENIU) return;
    if (ecran === JOC) await clic(page, ...PAUZA_BUTON);
    else if (ecran === PAUZA || ecran === GAMEOVER) await clic(page, ...MENIU_BUTON);
    else await page.keyboard.press('Escape');
    await asteapta(page, (e) => prindeCubul.stare().ecran !== e, ecran, `screen ${ecran} to be left`);
  }
  throw new Error('the menu never came back');
}

// A press of the given mouse button held ms at game pixel a, the hand
// drifting halfway onto b, let go there; 0 ms: pressed and let go at once,
// then moved onto b.
async function tine_clicul(page, a, ms, b, button = 'left') {
  await muta(page, ...a);
  await page.mouse.down({ button });
  if (ms > 0) await doarme(ms / 2);
  const [x, y] = await pe_pagina(page, ...b);
  if (ms === 0) await page.mouse.up({ button });
  await page.mouse.move(x, y, { steps: 3 });
  if (ms > 0) {
    await doarme(ms / 2);
    await page.mouse.up({ button });
  }
}

// Runs each row, the menu first, and tells every row that went wrong.
async function randuri(page, cazuri, fa) {
  const gresite = [];
  for (const [ce, ...caz] of cazuri) {
    try {
      await la_meniu(page);
      await fa(...caz);
    } catch (e) {
      const cum = e.actual === undefined ? e.message : `${e.message.split('\n')[0]} ${JSON.stringify(e.actual)}`;
      gresite.push(`${ce}: ${cum}`);
    }
  }
  assert.deepEqual(gresite, [], `${gresite.length} of ${cazuri.length} rows`);
}

// The buttons that lead to another screen: the way there from the menu,
// by quick clicks, the button, the screen it leads to, and the button of
// that screen the hand drifts onto (the main menu's High scores stands
// where the pause menu's Menu stood).
const drumuri = [
  ['menu: Start', [], MENIU, START, NUME, START_NUME],
  ['name entry: Start', [[START, NUME]], NUME, START_NUME, JOC, PAUZA_BUTON],
  ['pause menu: Menu', [[START, NUME], [START_NUME, JOC], [PAUZA_BUTON, PAUZA]], PAUZA, MENIU_BUTON, MENIU,
    [MENIU_BUTON[0] + 6, MENIU_BUTON[1] + 3]],
  ['instructions: Back', [[INSTR, INSTRUCTIUNI]], INSTRUCTIUNI, INAPOI, MENIU, INSTR],
  ['high scores: Back', [[SCOR, SCORURI]], SCORURI, INAPOI, MENIU, SCOR],
];

async function pe_drum(page, drum) {
  for (const [buton, ecran] of drum) {
    await clic(page, ...buton);
    await pe_ecran(page, ecran);
  }
}

test('a click held 0-600 ms acts once, and the next screen waits for a press of its own', async () => {
  const page = await pagina_urmarita(await pagina());
  const cazuri = [];
  for (const [nume, drum, de_la, buton, spre, acolo] of drumuri) {
    for (const ms of [0, 50, 150, 300, 450, 600]) cazuri.push([`${nume}, held ${ms} ms`, drum, de_la, buton, ms, spre, acolo]);
  }
  await randuri(page, cazuri, async (drum, de_la, buton, ms, spre, acolo) => {
    await pe_drum(page, drum);
    await de_acum(page);
    await tine_clicul(page, buton, ms, acolo);
    assert.deepEqual(await ecranele_dupa(page, de_la), [de_la, spre], 'the screens shown');
  });
});

test('the right and the middle buttons press nothing', async () => {
  const page = await pagina_urmarita(await pagina());
  const cazuri = [];
  const locuri = [
    ['menu: Start', [], MENIU, START],
    ['menu: High scores', [], MENIU, SCOR],
    ['pause menu: Menu', drumuri[2][1], PAUZA, MENIU_BUTON],
  ];
  for (const [nume, drum, ecran, buton] of locuri) {
    for (const button of ['right', 'middle']) {
      for (const ms of [0, 300]) cazuri.push([`${nume}, the ${button} button held ${ms} ms`, drum, ecran, buton, ms, button]);
    }
  }
  await randuri(page, cazuri, async (drum, ecran, buton, ms, button) => {
    await pe_drum(page, drum);
    await de_acum(page);
    await tine_clicul(page, buton, ms, buton, button);
    await cadre_inca(page);
    assert.deepEqual(await vazute(page), [ecran], 'the screens shown');
  });
});

// The name's letters as the page saw them grow since the i-th key press
// recorded: [name, ms after that press] each.
const nume_de_la = (page, i) => page.evaluate((i) => {
  const t0 = apasari[i][1];
  return nume.filter(([, t]) => t >= t0 - 1).map(([n, t]) => [n, Math.round(t - t0)]);
}, i);
const nr_apasari = (page) => page.evaluate(() => apasari.length);

test('letters held 50-300 ms type once each, one held 1.2 s repeats at the game\'s pace, "mariana" at 60 ms a key shows each letter at once', async () => {
  const page = await pagina_urmarita(await pagina());
  await clic(page, ...START);
  await pe_ecran(page, NUME);
  const gresite = [];

  for (const [ms, litera] of [[50, 'A'], [100, 'B'], [150, 'C'], [200, 'D'], [250, 'E'], [300, 'F']]) {
    const inainte = (await stare(page)).nume;
    await page.keyboard.down(`Key${litera}`);
    await doarme(ms);
    await page.keyboard.up(`Key${litera}`);
    await cadre_inca(page);
    const dupa = (await stare(page)).nume;
    if (dupa !== inainte + litera) gresite.push(`${litera} held ${ms} ms: "${inainte}" became "${dupa}"`);
  }

  // Held 1.2 s, the system repeating the key every 33 ms after 500 ms as a
  // desktop's does: the game's own repeat alone adds letters, after 500 ms,
  // then every 175 ms, for as long as the key was held in the end (on a
  // busy machine, longer than asked): a letter at the press, one at 500 ms,
  // then one every 175 ms, give or take the frames (17 ms) on either side.
  await tasteaza(page, '');
  let i = await nr_apasari(page);
  const j = await page.evaluate(() => ridicari.length);
  await page.keyboard.down('KeyR');
  await doarme(500);
  for (let t = 500; t < 1200; t += 33) {
    await page.keyboard.down('KeyR');
    await doarme(33);
  }
  await page.keyboard.up('KeyR');
  await cadre_inca(page);
  const tinuta = await nume_de_la(page, i);
  const litere = tinuta.map(([n]) => n).filter((n) => n !== '');
  const timpi = tinuta.filter(([n]) => n !== '').map(([, t]) => t);
  const pasi = timpi.slice(1).map((t, k) => t - timpi[k]);
  const tinut = await page.evaluate(({ i, j }) => ridicari.slice(j).find(([c]) => c === 'KeyR')[1] - apasari[i][1], { i, j });
  const litere_dupa = (ms) => (ms < 500 ? 1 : 2 + Math.floor((ms - 500) / 175));
  const bun = litere.every((n, k) => n === 'R'.repeat(k + 1)) && tinut >= 1200
    && litere.length >= litere_dupa(tinut - 34) && litere.length <= litere_dupa(tinut + 34) && timpi[0] <= 100
    && pasi[0] >= 450 && pasi.slice(1).every((p) => p >= 140 && p <= 230);
  if (!bun) gresite.push(`R held 1.2 s (${Math.round(tinut)} ms in the end): ${JSON.stringify(tinuta)}`);

  // mariana, 60 ms a key: each letter on show before the next key, the
  // name growing a letter at a time.
  await tasteaza(page, '');
  i = await nr_apasari(page);
  await page.keyboard.type('mariana', { delay: 60 });
  await cadre_inca(page);
  const tastat = await nume_de_la(page, i);
  const chei = await page.evaluate((i) => apasari.slice(i).map(([, t]) => t - apasari[i][1]), i);
  const asteptat = [...'MARIANA'].map((_, k) => 'MARIANA'.slice(0, k + 1));
  const aratat = tastat.map(([n]) => n).filter((n) => n !== '');
  const intarziate = asteptat.filter((n, k) => {
    const vazut = tastat.find(([m]) => m === n);
    return !vazut || vazut[1] - chei[k] > 100;
  });
  if (JSON.stringify(aratat) !== JSON.stringify(asteptat) || intarziate.length) {
    gresite.push(`mariana at 60 ms a key: keys at ${JSON.stringify(chei.map(Math.round))}, shown ${JSON.stringify(tastat)}`);
  }
  assert.deepEqual(gresite, []);
});

// A finger held on a button, drifting onto the next screen's: one press.
test('a touch held on a button presses it once', { skip: BROWSER !== 'chromium' && 'Chromium\'s touch emulation' }, async () => {
  const page = await pagina();
  await page.emulate({ viewport: { width: 1000, height: 790, hasTouch: true }, userAgent: await suita.browser.userAgent() });
  const cdp = await page.createCDPSession();
  await pagina_urmarita(page);
  const deget = async (type, punct) => {
    const touchPoints = punct ? [{ x: punct[0], y: punct[1], id: 0, radiusX: 8, radiusY: 8 }] : [];
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  };
  const cazuri = [];
  for (const ms of [150, 450]) {
    cazuri.push([`menu: Start, touched ${ms} ms`, drumuri[0][1], MENIU, START, ms, NUME, START_NUME]);
    cazuri.push([`name entry: Start, touched ${ms} ms`, drumuri[1][1], NUME, START_NUME, ms, JOC, PAUZA_BUTON]);
  }
  await randuri(page, cazuri, async (drum, de_la, buton, ms, spre, acolo) => {
    await pe_drum(page, drum);
    await de_acum(page);
    await deget('touchStart', await pe_pagina(page, ...buton));
    await doarme(ms / 2);
    await deget('touchMove', await pe_pagina(page, ...acolo));
    await doarme(ms / 2);
    await deget('touchEnd', null);
    assert.deepEqual(await ecranele_dupa(page, de_la), [de_la, spre], 'the screens shown');
  });
});

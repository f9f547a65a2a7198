// The page on a phone and a tablet held sideways, driven by touch alone:
// taps act as clicks, the phone's own keyboard types the name into a text
// field, the on-screen arrows steer (two at once for a diagonal), and no
// gesture scrolls or zooms the page. Small phones keep the bar on one line and
// the game as large as their height allows. Held upright, it asks to be
// turned, and play waits paused. A hardware keyboard types each letter once.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  BROWSER, asteapta, asteapta_pozele_dupa, cadru_afisat, doarme, dreptunghi, pagina_noua, pe_pagina, pixeli_albi, pentru_fisier,
  stare,
} from './pagina.mjs';

// A click of the mouse at page point (x, y), held as a person holds it.
async function clic_pe_pagina(page, x, y) {
  await page.mouse.move(x, y);
  await page.mouse.down();
  await doarme(80);
  await page.mouse.up();
}

// Phones' displays often refresh at 90 or 120 Hz: the browser's frame rate
// unthrottled stands in for one.
const suita = pentru_fisier({ argumente: ['--disable-frame-rate-limit', '--disable-gpu-vsync'] });

const TELEFON = 'Mozilla/5.0 (Linux; Android 14; Pixel 5) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36';

const ecran = (latime, inaltime) => ({ width: latime, height: inaltime, isMobile: true, hasTouch: true,
  isLandscape: latime > inaltime, deviceScaleFactor: 2 });

async function dispozitiv(latime, inaltime) {
  const page = await pagina_noua(suita.browser, latime, inaltime);
  await page.emulate({ viewport: ecran(latime, inaltime), userAgent: TELEFON });
  page.cdp = await page.createCDPSession();
  return page;
}

// The fingers on the screen: [x, y] page points by finger id, as a touch
// screen reports them; an empty list lifts them all.
async function degete(page, tip, puncte) {
  await page.cdp.send('Input.dispatchTouchEvent', {
    type: tip,
    touchPoints: Object.entries(puncte).map(([id, [x, y]]) => ({ x, y, id: Number(id), radiusX: 8, radiusY: 8 })),
  });
}

// A tap of a finger held about as long as a player's, at page point (x, y).
async function atinge(page, x, y) {
  await degete(page, 'touchStart', { 0: [x, y] });
  const c = await page.evaluate(() => prindeCubul.cadre());
  await asteapta(page, (c) => prindeCubul.cadre() >= c + 6 || document.body.dataset.stare !== 'joc', c, 'a held tap');
  await degete(page, 'touchEnd', {});
}

async function atinge_jocul(page, x, y) {
  const [px, py] = await pe_pagina(page, x, y);
  await atinge(page, px, py);
}

const centru = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return [r.left + r.width / 2, r.top + r.height / 2];
});

// Where the page stands: scrolled or zoomed by any gesture, or not.
const vedere = (page) => page.evaluate(() => ({
  x: window.scrollX, y: window.scrollY, scara: window.visualViewport.scale,
  latime: document.documentElement.scrollWidth, inaltime: document.documentElement.scrollHeight,
}));

const dispozitive = [
  ['a phone', 851, 393],
  ['a tablet', 1194, 834],
];

for (const [nume, latime, inaltime] of dispozitive) {
  test(`${nume} held sideways (${latime} x ${inaltime}), touch only: gate, name, arrows, no scroll or zoom`,
    { skip: BROWSER !== 'chromium' && 'Chromium\'s phone emulation' }, async () => {
      const page = await dispozitiv(latime, inaltime);
      await page.goto(suita.adresa);
      await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate');
      assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true);

      // The hint names the arrows on screen, not the keyboard and mouse.
      const indiciu = await page.$eval('#bara .indiciu', (e) => e.innerText);
      assert.match(indiciu, /Săgețile de pe ecran/);
      assert.doesNotMatch(indiciu, /mouse/);

      // The arrows: real buttons, named in Romanian, big enough for a thumb,
      // beside the play field and not over it.
      const joc = await dreptunghi(page);
      const sageti = await page.$$eval('#pad button', (b) => b.map((e) => {
        const r = e.getBoundingClientRect();
        return { eticheta: e.getAttribute('aria-label'), tip: e.tagName, x: r.left, y: r.top, w: r.width, h: r.height };
      }));
      assert.deepEqual(sageti.map((s) => s.eticheta).sort(), ['Dreapta', 'Jos', 'Stânga', 'Sus']);
      for (const s of sageti) {
        assert.equal(s.tip, 'BUTTON');
        assert.ok(s.w >= 48 && s.h >= 48, `${s.eticheta}: ${s.w} x ${s.h} px`);
        const peste = s.x < joc.x + joc.width && s.x + s.w > joc.x && s.y < joc.y + joc.height && s.y + s.h > joc.y;
        assert.ok(!peste, `${s.eticheta} (${JSON.stringify(s)}) covers the play field (${JSON.stringify(joc)})`);
        assert.ok(s.x >= 0 && s.y >= 0 && s.x + s.w <= latime && s.y + s.h <= inaltime, `${s.eticheta} off the screen`);
      }

      // A tap passes the gate.
      await atinge(page, joc.x + joc.width / 2, joc.y + joc.height / 2);
      await asteapta(page, () => prindeCubul.cadre() > 0, null, 'the first frame');

      // A tap on Start: the name entry, and a text field with the focus.
      await atinge_jocul(page, 500, 280);
      await asteapta(page, () => prindeCubul.stare().tastare, null, 'the name entry');
      await asteapta(page, () => document.activeElement && document.activeElement.id === 'tastatura'
        && document.activeElement.tagName === 'INPUT', null, 'the text field to have the focus');

      // A tap on Back: the menu, the field closed; Start again.
      await atinge_jocul(page, 812, 718);
      await asteapta(page, () => prindeCubul.stare().ecran === 0, null, 'the menu by Back');
      await asteapta(page, () => !prindeCubul.stare().tastare && document.activeElement.id !== 'tastatura', null,
        'the field to close');
      await atinge_jocul(page, 500, 280);
      await asteapta(page, () => prindeCubul.stare().tastare, null, 'the name entry again');
      await asteapta(page, () => document.activeElement && document.activeElement.id === 'tastatura', null,
        'the text field to have the focus again');

      // Letters as the phone's keyboard sends them, text with no key codes:
      // either case, the Romanian letters, a hyphen inside the name, a
      // digit refused, deletion as Backspace.
      for (const c of ['ș', 'X', '3']) await page.keyboard.sendCharacter(c);
      await asteapta(page, () => prindeCubul.stare().nume === 'ȘX', null, 'the name ȘX', 30000);
      await page.evaluate(() => document.execCommand('delete'));
      for (const c of ['t', 'E', 'f', 'a', 'n', '-', 'ț', 'Ă']) await page.keyboard.sendCharacter(c);
      await asteapta(page, () => prindeCubul.stare().nume === 'ȘTEFAN-ȚĂ', null, 'the name ȘTEFAN-ȚĂ', 30000);

      // A tap confirms; the field lets the focus go.
      await atinge_jocul(page, 500, 370);
      await asteapta(page, () => prindeCubul.stare().ecran === 4, null, 'play to begin');
      await asteapta(page, () => document.activeElement.id !== 'tastatura', null, 'the field to lose the focus');
      assert.equal((await stare(page)).nume, 'ȘTEFAN-ȚĂ');

      // Right held, then Up too: two pixels a frame each way.
      const dreapta = await centru(page, '#pad [aria-label="Dreapta"]');
      const sus = await centru(page, '#pad [aria-label="Sus"]');
      const [x0, y0] = (await stare(page)).jucator;
      await degete(page, 'touchStart', { 1: dreapta });
      await asteapta(page, (x) => prindeCubul.stare().jucator[0] > x + 20, x0, 'the player to move right');
      assert.equal((await stare(page)).jucator[1], y0, 'Right alone moved the player up or down');
      await degete(page, 'touchStart', { 1: dreapta, 2: sus });
      await asteapta(page, (y) => prindeCubul.stare().jucator[1] < y, y0, 'the player to move up');
      const [c1, x1, y1] = await page.evaluate(() => [prindeCubul.cadre(), ...prindeCubul.stare().jucator]);
      await asteapta(page, (c) => prindeCubul.cadre() >= c + 30, c1, 'thirty frames');
      const [c2, x2, y2] = await page.evaluate(() => [prindeCubul.cadre(), ...prindeCubul.stare().jucator]);
      await degete(page, 'touchEnd', {});
      assert.equal(x2 - x1, 2 * (c2 - c1), `right ${x2 - x1} px in ${c2 - c1} frames`);
      assert.equal(y1 - y2, 2 * (c2 - c1), `up ${y1 - y2} px in ${c2 - c1} frames`);
      // Lifted, the arrows hold nothing.
      const c3 = await page.evaluate(() => prindeCubul.cadre());
      await asteapta(page, (c) => prindeCubul.cadre() >= c + 3, c3, 'frames after lifting');
      const dupa = (await stare(page)).jucator;
      await asteapta(page, (c) => prindeCubul.cadre() >= c + 10, c3, 'ten frames after lifting');
      assert.deepEqual((await stare(page)).jucator, dupa, 'the player moved with no finger down');

      // The name on the play field.
      assert.ok(pixeli_albi(await cadru_afisat(page), [710, 10, 900, 60]) > 100, 'the name drawn');

      // Drags and a double tap neither scroll nor zoom the page. (Headless
      // Chromium does not zoom on a pinch whatever the page says, so what
      // would stop one is checked instead: no gesture of the browser's own
      // is allowed anywhere on it. Its viewport, though, leaves a person
      // free to zoom it by the browser's own means.)
      const [mx, my] = await pe_pagina(page, 500, 400);
      for (const [dx, dy] of [[0, -150], [-150, 0], [0, 150]]) {
        await degete(page, 'touchStart', { 0: [mx, my] });
        for (let i = 1; i <= 5; i++) await degete(page, 'touchMove', { 0: [mx + dx * i / 5, my + dy * i / 5] });
        await degete(page, 'touchEnd', {});
      }
      for (let i = 0; i < 2; i++) {
        await degete(page, 'touchStart', { 0: [latime - 20, 20] });
        await degete(page, 'touchEnd', {});
      }
      assert.deepEqual(await vedere(page), { x: 0, y: 0, scara: 1, latime, inaltime }, 'the page scrolled or zoomed');
      const viewport = await page.$eval('meta[name=viewport]', (m) => m.content);
      assert.doesNotMatch(viewport, /user-scalable\s*=\s*(no|0)|maximum-scale/, 'the viewport forbids zooming');
      const gesturi = await page.evaluate(([w, h]) => {
        const gasite = new Set();
        for (let x = 5; x < w; x += 40) {
          for (let y = 5; y < h; y += 40) {
            for (let e = document.elementFromPoint(x, y); e; e = e.parentElement) {
              const t = getComputedStyle(e).touchAction;
              if (t !== 'none') gasite.add(`${e.tagName}#${e.id}: ${t}`);
            }
          }
        }
        return [...gasite];
      }, [latime, inaltime]);
      assert.deepEqual(gesturi, [], 'elements that let the suita.browser pan or zoom');
      await page.close();
    });
}

test('held upright, the page asks in Romanian to turn the device sideways',
  { skip: BROWSER !== 'chromium' && 'Chromium\'s phone emulation' }, async () => {
    const page = await dispozitiv(393, 851);
    await page.goto(suita.adresa);
    await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate');
    const ceruta = () => page.$eval('#intoarce', (e) => {
      const r = e.getBoundingClientRect();
      return getComputedStyle(e).display !== 'none' && r.width > 0 ? e.innerText : '';
    });
    assert.match(await ceruta(), /orizontal/);
    // Turned sideways, the request goes and the game shows.
    await page.setViewport(ecran(851, 393));
    assert.equal(await ceruta(), '');
    await page.close();
  });

// The game's screens (src/focus.h).
const NUME = 3, JOC = 4, PAUZA = 5;

// From the gate to play by taps: the gate, Start, the name offered, Start.
async function la_joc_prin_atingere(page) {
  await page.goto(suita.adresa);
  await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate');
  const joc = await dreptunghi(page);
  await atinge(page, joc.x + joc.width / 2, joc.y + joc.height / 2);
  await asteapta(page, () => prindeCubul.cadre() > 0, null, 'the first frame');
  await atinge_jocul(page, 500, 280);
  await asteapta(page, (e) => prindeCubul.stare().ecran === e, NUME, 'the name entry');
}

// The bar's parts where they stand: the hint (the line this device shows)
// and the two buttons, each with its box, its lines and whether its words
// are cut.
const bara = (page) => page.evaluate(() => ['#bara .indiciu', '#sunet', '#ecran_complet'].map((sel) => {
  const e = document.querySelector(sel);
  const r = e.getBoundingClientRect();
  const linie = parseFloat(getComputedStyle(e).lineHeight) || parseFloat(getComputedStyle(e).fontSize) * 1.2;
  const randuri = [...e.getClientRects()].length;
  return { sel, x: r.left, y: r.top, w: r.width, h: r.height, linie, randuri, taiat: e.scrollWidth > e.clientWidth + 1,
    nume: e.getAttribute('aria-label') || e.textContent.trim(), vizibil: getComputedStyle(e).display !== 'none' };
}));

for (const [latime, inaltime] of [[568, 320], [667, 375]]) {
  test(`a small phone held sideways (${latime} x ${inaltime}): the bar on one line, uncut, and the game as tall as it can be`,
    { skip: BROWSER !== 'chromium' && 'Chromium\'s phone emulation' }, async () => {
      const page = await dispozitiv(latime, inaltime);
      await la_joc_prin_atingere(page);
      await asteapta(page, () => !document.getElementById('sunet').hidden, null, 'the sound button');
      const parti = await bara(page);
      for (const p of parti) {
        assert.ok(p.vizibil && p.w > 0, `${p.sel} does not show`);
        assert.ok(p.h <= 1.6 * p.linie + 12 && p.randuri === 1, `${p.sel} takes more than a line: ${JSON.stringify(p)}`);
        assert.ok(!p.taiat, `${p.sel}'s words are cut: ${JSON.stringify(p)}`);
        assert.ok(p.x >= 0 && p.x + p.w <= latime && p.y >= 0 && p.y + p.h <= inaltime, `${p.sel} off the screen: ${JSON.stringify(p)}`);
      }
      assert.match(parti[0].nume, /Săgețile de pe ecran/);
      assert.deepEqual(parti.slice(1).map((p) => p.nume), ['Oprește sunetul', 'Ecran complet'], 'the buttons\' names');
      for (let i = 0; i < parti.length; i++) {
        for (let j = i + 1; j < parti.length; j++) {
          const a = parti[i], b = parti[j];
          assert.ok(a.x + a.w <= b.x || b.x + b.w <= a.x, `${a.sel} and ${b.sel} overlap`);
        }
      }
      // The game keeps 4:3 and fills the height above the bar; the arrows
      // stand beside it, within the screen.
      const joc = await dreptunghi(page);
      const sus = await page.$eval('#bara', (e) => e.getBoundingClientRect().top);
      assert.ok(parti.every((p) => p.y >= sus), 'the bar\'s parts in the bar');
      assert.ok(Math.abs(joc.width / joc.height - 4 / 3) < 0.01, `the game ${joc.width} x ${joc.height}`);
      assert.ok(joc.y === 0 && joc.height >= sus - 6 && joc.height <= sus + 0.1, `the game ${joc.height} px tall, the bar at ${sus}`);
      const sageti = await page.$$eval('#pad button', (b) => b.map((e) => {
        const r = e.getBoundingClientRect();
        return { x: r.left, y: r.top, w: r.width, h: r.height };
      }));
      for (const s of sageti) {
        assert.ok(s.w >= 48 && s.h >= 48, `an arrow ${s.w} x ${s.h} px`);
        assert.ok(s.x + s.w <= joc.x || s.x >= joc.x + joc.width, `an arrow over the game: ${JSON.stringify(s)}`);
        assert.ok(s.x >= 0 && s.x + s.w <= latime && s.y >= 0 && s.y + s.h <= sus, `an arrow off the screen or on the bar`);
      }
      console.log(`# ${latime} x ${inaltime}: the game ${joc.width.toFixed(1)} x ${joc.height.toFixed(1)} px, `
        + `the bar ${inaltime - sus} px from ${Math.round(parti[0].x)}`);
      // The field for the phone's keyboard fits the bar too while the name
      // is typed.
      const camp = await page.$eval('#tastatura', (e) => {
        const r = e.getBoundingClientRect();
        return { x: r.left, y: r.top, w: r.width, h: r.height };
      });
      assert.ok(camp.y >= sus && camp.y + camp.h <= inaltime && camp.x + camp.w <= parti[1].x, `the field ${JSON.stringify(camp)}`);
      await page.close();
    });
}

// Whether the frame on show holds, in its rectangle [x0, y0, x1, y1), the
// picture the page brought for the game's path /resources/poze/FILE.
const fundal_in = (page, fisier, [x0, y0, x1, y1]) => page.evaluate(async (fisier, x0, y0, w, h) => {
  const date = FS.readFile('/resources/poze/' + fisier);
  const bmp = await createImageBitmap(new Blob([date], { type: prindeCubul.tipPoza(date) }));
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  const ctx = c.getContext('2d', { willReadFrequently: true });
  ctx.drawImage(bmp, x0, y0, w, h, 0, 0, w, h);
  const poza = ctx.getImageData(0, 0, w, h).data;
  ctx.drawImage(document.getElementById('afisaj'), x0, y0, w, h, 0, 0, w, h);
  const ecran = ctx.getImageData(0, 0, w, h).data;
  for (let i = 0; i < poza.length; i++) if (poza[i] !== ecran[i]) return false;
  return true;
}, fisier, x0, y0, x1 - x0, y1 - y0);

// The instructions are the device's: on a touch screen they name the taps
// and the on-screen arrows, in a desktop window the keys; the page fetches
// those alone of the three.
const INSTRUCTIUNI = ['text_instructiuni.png', 'text_instructiuni_web.png', 'text_instructiuni_atingere.png'];
for (const [nume, tactil, poza] of [['a phone held sideways', true, 'text_instructiuni_atingere.png'],
  ['a desktop window', false, 'text_instructiuni_web.png']]) {
  test(`${nume}: the instructions of its kind of device`,
    { skip: tactil && BROWSER !== 'chromium' && 'Chromium\'s phone emulation' }, async () => {
      const page = tactil ? await dispozitiv(851, 393) : await pagina_noua(suita.browser, 1000, 790);
      await page.goto(suita.adresa);
      await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate');
      const joc = await dreptunghi(page);
      if (tactil) await atinge(page, joc.x + joc.width / 2, joc.y + joc.height / 2);
      else await clic_pe_pagina(page, joc.x + joc.width / 2, joc.y + joc.height / 2);
      await asteapta(page, () => prindeCubul.cadre() > 0, null, 'the first frame');
      await asteapta_pozele_dupa(page, 'the later pictures');
      const aduse = await page.evaluate(() => performance.getEntriesByType('resource')
        .map((r) => new URL(r.name).pathname).filter((f) => /text_instructiuni/.test(f)));
      assert.deepEqual(aduse, ['/poze/' + poza.replace('.png', '.webp')], 'the instructions fetched');

      const [x, y] = await pe_pagina(page, 500, 374);
      if (tactil) await atinge(page, x, y);
      else await clic_pe_pagina(page, x, y);
      await asteapta(page, () => prindeCubul.stare().ecran === 1, null, 'the instructions');
      // Above Back, the whole picture of the device, and neither other.
      const pana = Date.now() + 10000;
      while (!(await fundal_in(page, poza, [0, 0, 1000, 680])) && Date.now() < pana) await doarme(50);
      assert.equal(await fundal_in(page, poza, [0, 0, 1000, 680]), true, `${poza} on show`);
      for (const alta of INSTRUCTIUNI.filter((f) => f !== poza)) {
        const are = await page.evaluate((f) => FS.analyzePath('/resources/poze/' + f).exists, alta);
        if (are) assert.equal(await fundal_in(page, alta, [0, 0, 1000, 680]), false, `${alta} on show`);
      }
      await page.close();
    });
}

test('a desktop window keeps its layout: the game above a bar of words, each button on one line', async () => {
  const page = await pagina_noua(suita.browser, 1000, 790);
  await page.goto(suita.adresa);
  await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate');
  assert.deepEqual(await dreptunghi(page), { x: 0, y: 0, width: 1000, height: 750 });
  const [indiciu, ...butoane] = await bara(page);
  assert.match(indiciu.nume, /mouse/);
  assert.ok(!indiciu.taiat && indiciu.x >= 0 && indiciu.y >= 750 && indiciu.y + indiciu.h <= 790,
    `the hint: ${JSON.stringify(indiciu)}`);
  assert.equal(butoane[1].nume, 'Ecran complet');
  for (const b of butoane.filter((b) => b.vizibil)) {
    assert.ok(b.randuri === 1 && b.h <= 1.6 * b.linie + 12 && b.y + b.h <= 790, `${b.sel}: ${JSON.stringify(b)}`);
  }
  assert.equal(await page.$eval('#ecran_complet svg', (e) => getComputedStyle(e).display), 'none', 'an icon for words');
  await page.close();
});

test('a phone turned upright in play pauses it, and it waits paused, turned back, for the player\'s Back',
  { skip: BROWSER !== 'chromium' && 'Chromium\'s phone emulation' }, async () => {
    const page = await dispozitiv(667, 375);
    await la_joc_prin_atingere(page);
    await atinge_jocul(page, 500, 370);
    await asteapta(page, (e) => prindeCubul.stare().ecran === e, JOC, 'play');
    const poz = () => page.evaluate(() => {
      const s = prindeCubul.stare();
      return { cadre: prindeCubul.cadre(), ecran: s.ecran, jucator: s.jucator, fantoma: s.fantoma };
    });
    // Upright: the pause menu under the request to turn, and frames run on
    // with nothing moving.
    await page.setViewport(ecran(375, 667));
    await asteapta(page, (e) => prindeCubul.stare().ecran === e, PAUZA, 'the pause menu');
    const inainte = await poz();
    await asteapta(page, (c) => prindeCubul.cadre() >= c + 30, inainte.cadre, 'thirty frames upright');
    const dupa = await poz();
    assert.deepEqual({ ...dupa, cadre: 0 }, { ...inainte, cadre: 0 }, 'something moved while upright');
    // Sideways again: still paused, frames running, until Back.
    await page.setViewport(ecran(667, 375));
    const intors = await poz();
    await asteapta(page, (c) => prindeCubul.cadre() >= c + 30, intors.cadre, 'thirty frames sideways again');
    assert.deepEqual({ ...(await poz()), cadre: 0 }, { ...inainte, cadre: 0 }, 'play went on, turned back');
    await atinge_jocul(page, 800, 715);  // Back
    await asteapta(page, (e) => prindeCubul.stare().ecran === e, JOC, 'play after Back');
    const [x0] = (await stare(page)).jucator;
    const dreapta = await centru(page, '#pad [aria-label="Dreapta"]');
    await degete(page, 'touchStart', { 1: dreapta });
    await asteapta(page, (x) => prindeCubul.stare().jucator[0] > x, x0, 'the player to move after Back');
    await degete(page, 'touchEnd', {});
    await page.close();
  });

// A key of a hardware keyboard as Android's browser sends it while the
// field for the phone's keyboard has the focus: the key's events, and its
// letter (or its deletion) in the field whatever the page says.
async function tasta_android(page, tasta) {
  const sterge = tasta === 'Backspace';
  const eveniment = { key: tasta, code: sterge ? 'Backspace' : `Key${tasta.toUpperCase()}`,
    windowsVirtualKeyCode: sterge ? 8 : tasta.toUpperCase().charCodeAt(0) };
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...eveniment });
  if (sterge) await page.evaluate(() => document.execCommand('delete'));
  else await page.cdp.send('Input.insertText', { text: tasta });
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...eveniment });
}

test('a touch device with a hardware keyboard types each letter once',
  { skip: BROWSER !== 'chromium' && 'Chromium\'s phone emulation' }, async () => {
    const page = await dispozitiv(851, 393);
    await la_joc_prin_atingere(page);
    await asteapta(page, () => document.activeElement.id === 'tastatura', null, 'the field to have the focus');
    assert.equal((await stare(page)).nume, '', 'the first game offers no name');
    // Each way a letter may come, typed fast: the key (60 ms apart) and
    // what the field receives; then Backspace.
    const feluri = [
      ['keys whose letters the field keeps out', (t) => (t === 'Backspace' ? page.keyboard.press(t) : page.keyboard.type(t))],
      ['keys whose letters reach the field too, as on Android', (t) => tasta_android(page, t)],
    ];
    for (const [ce, apasa] of feluri) {
      for (const t of ['r', 'a', 'd', 'u', 'Backspace']) {
        await apasa(t);
        await doarme(60);  // the typist's pace
      }
      // Every letter the game may yet take is taken well within 20 frames.
      await asteapta(page, () => prindeCubul.stare().nume.length >= 3, null, `${ce}: the letters`);
      const c = await page.evaluate(() => prindeCubul.cadre());
      await asteapta(page, (c) => prindeCubul.cadre() >= c + 20, c, `${ce}: twenty frames`);
      assert.equal((await stare(page)).nume, 'RAD', ce);
      for (let i = 0; i < 3; i++) {
        await page.keyboard.press('Backspace');
        await asteapta(page, (n) => prindeCubul.stare().nume.length === n, 2 - i, `${ce}: the name shortened`);
      }
    }
    await page.close();
  });

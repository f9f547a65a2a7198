// The page on a phone and a tablet held sideways, driven by touch alone:
// taps act as clicks, the phone's own keyboard types the name into a text
// field, the on-screen arrows steer (two at once for a diagonal), and the
// page never scrolls or zooms. Held upright, it asks to be turned.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  BROWSER, asteapta, cadru_afisat, dreptunghi, pagina_noua, pe_pagina, pixeli_albi, pentru_fisier,
  stare,
} from './pagina.mjs';

// Phones' displays often refresh at 90 or 120 Hz: the browser's frame rate
// unthrottled stands in for one.
const suita = pentru_fisier({ argumente: ['--disable-frame-rate-limit', '--disable-gpu-vsync'] });

const TELEFON = 'Mozilla/5.0 (Linux; Android 14; Pixel 5) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36';

async function dispozitiv(latime, inaltime) {
  const page = await pagina_noua(suita.browser, latime, inaltime);
  await page.emulate({
    viewport: { width: latime, height: inaltime, isMobile: true, hasTouch: true, isLandscape: latime > inaltime,
      deviceScaleFactor: 2 },
    userAgent: TELEFON,
  });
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

      // Letters as the phone's keyboard sends them, text with no key codes:
      // either case, other characters ignored, deletion as Backspace.
      for (const c of ['i', 'X', '3', ' ']) await page.keyboard.sendCharacter(c);
      await page.evaluate(() => document.execCommand('delete'));
      for (const c of ['o', 'N', '-']) await page.keyboard.sendCharacter(c);
      await asteapta(page, () => prindeCubul.stare().nume === 'ION', null, 'the name ION', 30000);

      // A tap confirms; the field lets the focus go.
      await atinge_jocul(page, 500, 370);
      await asteapta(page, () => !prindeCubul.stare().tastare, null, 'play to begin');
      await asteapta(page, () => document.activeElement.id !== 'tastatura', null, 'the field to lose the focus');
      assert.equal((await stare(page)).nume, 'ION');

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
      // would stop one is checked instead: the page may not be scaled, and
      // no gesture of the browser's own is allowed anywhere on it.)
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
      assert.match(viewport, /user-scalable=no/);
      assert.match(viewport, /maximum-scale=1(\.0)?(,|$)/);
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
    await page.setViewport({ width: 851, height: 393, isMobile: true, hasTouch: true, isLandscape: true, deviceScaleFactor: 2 });
    assert.equal(await ceruta(), '');
    await page.close();
  });

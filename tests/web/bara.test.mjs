// The bar below the game: its hint stays on one line at every window size,
// showing whole clauses only (the rest out of sight, never a word alone on
// a second line), in both languages, beside the bar's buttons; and once the
// player has left the game, the end's panel stands alone: the on-screen
// arrows and the sound button are gone, for the eye, the keyboard and
// screen readers alike.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { BROWSER, asteapta, deschide, pagina_noua, pe_pagina, porneste_browser, pentru_fisier } from './pagina.mjs';

const suita = pentru_fisier();

const LIMBI = [['Romanian', ['ro-RO', 'ro']], ['English', ['en-US', 'en']]];
const MARIMI = [[568, 320], [667, 375], [800, 600], [1024, 768], [1280, 800], [1366, 768], [1440, 900], [1920, 1080]];

// A click held as a player holds one: pressed for a few of the game's
// frames, at game pixel (x, y).
async function clic_tinut(page, x, y) {
  const [px, py] = await pe_pagina(page, x, y);
  await page.mouse.move(px, py);
  await page.mouse.down();
  const c = await page.evaluate(() => prindeCubul.cadre());
  await asteapta(page, (c) => prindeCubul.cadre() >= c + 6 || document.body.dataset.stare !== 'joc', c, 'a held click');
  await page.mouse.up();
}

// The hint as the eye reads it: its box, one line's height, each
// character's place against the box (inside it, wholly out of sight below
// it, or cut by its edge), and the bar's buttons that show.
const citeste_indiciul = (page) => page.evaluate(() => {
  const indiciu = document.querySelector('#bara .indiciu');
  const cutie = indiciu.getBoundingClientRect();
  const stil = getComputedStyle(indiciu);
  const linie = parseFloat(stil.lineHeight) || parseFloat(stil.fontSize) * 1.2;
  let text = '', vazut = '', taiate = '';
  const umbla = document.createTreeWalker(indiciu, NodeFilter.SHOW_TEXT);
  for (let n = umbla.nextNode(); n; n = umbla.nextNode()) {
    if (!n.parentElement.checkVisibility()) continue;  // another device's hint
    for (let i = 0; i < n.length; i++) {
      const r = document.createRange();
      r.setStart(n, i);
      r.setEnd(n, i + 1);
      const c = r.getBoundingClientRect();
      text += n.data[i];
      if (c.width === 0 && c.height === 0) continue;  // a space the line dropped
      const inauntru = c.top >= cutie.top - 0.5 && c.bottom <= cutie.bottom + 0.5
        && c.left >= cutie.left - 0.5 && c.right <= cutie.right + 0.5;
      const afara = c.top >= cutie.bottom - 0.5 || c.left >= cutie.right - 0.5;
      if (inauntru) vazut += n.data[i];
      else if (!afara) taiate += n.data[i];
    }
  }
  const butoane = [...document.querySelectorAll('#bara button')].filter((b) => b.checkVisibility())
    .map((b) => { const r = b.getBoundingClientRect(); return { id: b.id, x: r.left, y: r.top, w: r.width, h: r.height }; });
  return { cutie: { x: cutie.left, y: cutie.top, w: cutie.width, h: cutie.height }, linie, text, vazut, taiate, butoane,
    latime: innerWidth, inaltime: innerHeight };
});

for (const [limba, limbi] of LIMBI) {
  test(`${limba}: the bar's hint on one line, whole clauses, beside the buttons, from 568 x 320 to 1920 x 1080`, async () => {
    const page = await pagina_noua(suita.browser, 1000, 790, limbi);
    await deschide(page, suita.adresa);
    const [px, py] = await pe_pagina(page, 500, 375);
    await page.mouse.click(px, py, { delay: 120 });
    // In play the bar is at its fullest: the sound button shows too.
    await asteapta(page, () => !document.getElementById('sunet').hidden, null, 'the sound button');
    for (const [latime, inaltime] of MARIMI) {
      await page.setViewport({ width: latime, height: inaltime });
      await page.evaluate(() => new Promise((gata) => requestAnimationFrame(() => requestAnimationFrame(gata))));
      const h = await citeste_indiciul(page);
      const ce = `${latime} x ${inaltime}: ${JSON.stringify(h)}`;
      assert.ok(h.cutie.h > 0 && h.cutie.h <= h.linie + 1, `the hint's box is more than a line: ${ce}`);
      assert.equal(h.taiate, '', `characters cut by the hint's edge: ${ce}`);
      // What shows is the hint's beginning, up to the end of a clause.
      const vazut = h.vazut.trim();
      assert.ok(vazut.length > 0 && h.text.trim().startsWith(vazut), `the hint does not begin its text: ${ce}`);
      assert.match(h.text.trim().slice(vazut.length), /^([;.]|$)/, `the hint ends inside a clause: ${ce}`);
      assert.ok(/[;.]/.test(h.text.trim().slice(0, -1)), `the hint has a single clause: ${ce}`);
      // Within the bar, left of the buttons, on the screen.
      assert.ok(h.cutie.x >= 0 && h.cutie.y + h.cutie.h <= h.inaltime, `the hint off the screen: ${ce}`);
      assert.deepEqual(h.butoane.map((b) => b.id), ['sunet', 'ecran_complet'], ce);
      for (const b of h.butoane) {
        assert.ok(h.cutie.x + h.cutie.w <= b.x + 0.5, `the hint runs under ${b.id}: ${ce}`);
        assert.ok(b.x + b.w <= h.latime && b.y + b.h <= h.inaltime, `${b.id} off the screen: ${ce}`);
      }
      // A wide window has room for all of it.
      if (latime >= 1440) assert.equal(vazut, h.text.trim(), `the whole hint at ${ce}`);
    }
    await page.close();
  });
}

// A touch device (the main pointer a finger): Chromium's phone emulation,
// Firefox's own pointer setting.
async function pe_telefon(browser, latime, inaltime) {
  const page = await pagina_noua(browser, latime, inaltime);
  if (BROWSER === 'chromium') {
    await page.emulate({ viewport: { width: latime, height: inaltime, isMobile: true, hasTouch: true, isLandscape: true,
      deviceScaleFactor: 1 }, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 5) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36' });
  }
  return page;
}

test('after Exit the end\'s panel stands alone: no arrows, no sound button, for the eye, the keyboard and screen readers', async () => {
  // Firefox: a touch screen for the main pointer (coarse, no hover).
  const eu = BROWSER === 'firefox' ? await porneste_browser([], { 'ui.primaryPointerCapabilities': 1 }) : null;
  const page = await pe_telefon(eu ? eu.browser : suita.browser, 851, 393);
  try {
    await deschide(page, suita.adresa);
    assert.ok(await page.evaluate(() => prindeCubul.cuDegetul), 'a touch device');
    const [px, py] = await pe_pagina(page, 500, 375);
    await page.mouse.click(px, py, { delay: 120 });
    await asteapta(page, () => !document.getElementById('sunet').hidden, null, 'the sound button');
    const vizibile = () => page.evaluate(() => ['#pad button', '#sunet', '#bara .indiciu']
      .map((s) => [s, [...document.querySelectorAll(s)].some((e) => e.checkVisibility({ visibilityProperty: true }))]));
    assert.deepEqual(await vizibile(), [['#pad button', true], ['#sunet', true], ['#bara .indiciu', true]], 'in play');
    // The menu's Exit.
    await clic_tinut(page, 500, 560);
    await asteapta(page, () => document.body.dataset.stare === 'sfarsit', null, 'the end of the game');
    assert.deepEqual(await vizibile(), [['#pad button', false], ['#sunet', false], ['#bara .indiciu', false]], 'after Exit');
    // Tab goes round what the page offers: the panel's button and the
    // full-screen button, nothing else.
    const atinse = new Set();
    for (let i = 0; i < 8; i++) {
      atinse.add(await page.evaluate(() => document.activeElement.id || document.activeElement.tagName));
      await page.keyboard.press('Tab', { delay: 80 });
    }
    assert.ok(atinse.has('din_nou') && [...atinse].every((e) => ['din_nou', 'ecran_complet', 'BODY'].includes(e)),
      `the elements Tab reaches: ${[...atinse]}`);
    assert.deepEqual(await page.evaluate(() => ['#pad button', '#sunet'].map((s) => [...document.querySelectorAll(s)].map((e) => {
      e.focus();
      return document.activeElement === e;
    }))), [[false, false, false, false], [false]], 'focus taken by a hidden control');
    // The page's accessibility tree (Chromium's): the panel and the
    // full-screen button, no arrow, no sound button.
    if (BROWSER === 'chromium') {
      const cdp = await page.createCDPSession();
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const nume = nodes.filter((n) => !n.ignored && n.name && n.name.value).map((n) => n.name.value);
      for (const n of ['Stânga', 'Dreapta', 'Sus', 'Jos', 'Oprește sunetul', 'Pornește sunetul']) {
        assert.ok(!nume.includes(n), `"${n}" in the accessibility tree: ${nume.join(', ')}`);
      }
      assert.ok(nume.includes('Joacă din nou') && nume.includes('Ai ieșit din joc'), `the panel: ${nume.join(', ')}`);
    }
  } finally {
    await page.close();
    if (eu) await eu.inchide();
  }
});

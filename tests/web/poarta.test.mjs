// The click-to-play gate shows the menu as it will look, with its line in
// an opaque box: nothing of the wallpaper's own captions shows through. It
// is first drawn from the wallpaper's lossy copy (the first download's),
// then again once the wallpaper's own pixels are in.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  asteapta, cadru_afisat, captura_nativa, deschide, diferente, pagina_noua, porneste_browser, porneste_server,
} from './pagina.mjs';

// The gate's region outside Start and the line's box: the menu's
// background and its other buttons.
const START = [312, 250, 688, 314];
const CUTIE = [0, 610, 1000, 715];
const IN_AFARA = [[0, 0, 1000, START[1]], [0, START[1], START[0], START[3]], [START[2], START[1], 1000, START[3]],
  [0, START[3], 1000, CUTIE[1]], [0, CUTIE[3], 1000, 750]];

// How far a frame is from another, pixel by pixel (the largest of a
// pixel's three differences): their mean, and the share of pixels off by
// more than 32 of 255.
function departare(a, b, zone) {
  let suma = 0, mari = 0, n = 0;
  for (const [x0, y0, x1, y1] of zone) {
    for (let y = y0; y < y1; y++) {
      for (let x = x0; x < x1; x++) {
        const i = (y * 1000 + x) * 3;
        const d = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
        suma += d;
        if (d > 32) mari++;
        n++;
      }
    }
  }
  return { medie: suma / n, mari: mari / n };
}

// A page left while a file is still on its way (here a reload): the fetch
// the browser stops is no fault, and nothing is said of it.
test('a page reloaded while its wallpaper is on its way says nothing of it', async () => {
  const { server, adresa, retine } = await porneste_server();
  const { browser, inchide } = await porneste_browser();
  try {
    const page = await pagina_noua(browser, 1000, 790);
    const lasa = retine('/poze/wallpaper.webp');
    await deschide(page, adresa);
    await cadru_afisat(page);
    await page.reload();
    await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate again');
    lasa();
    await asteapta(page, () => Number(document.body.dataset.pozeSosite) >= 1, null, 'the wallpaper\'s own pixels');
    assert.deepEqual(page.consola, []);
  } finally {
    await inchide();
    server.close();
  }
});

test('the gate is first drawn from the lossy wallpaper, close to the menu, then is the native menu frame but for its line\'s box', async () => {
  const { server, adresa, retine } = await porneste_server();
  const { browser, inchide } = await porneste_browser();
  try {
    const page = await pagina_noua(browser, 1000, 790);
    // The wallpaper's own pixels held back: the gate as a slow link first shows it.
    const lasa = retine('/poze/wallpaper.webp');
    await deschide(page, adresa);
    const meniu = captura_nativa('meniu');
    const intai = await cadru_afisat(page);
    const d = departare(intai, meniu, IN_AFARA);
    assert.ok(diferente(intai, meniu, IN_AFARA[0]).n > 0, 'the gate drawn from the lossy wallpaper first');
    assert.ok(d.medie < 4 && d.mari < 0.01,
      `the lossy gate off the menu by ${d.medie.toFixed(2)} on average, ${(100 * d.mari).toFixed(2)} % of its pixels by more than 32`);
    lasa();
    // The native frame has the pointer on Start (its hover image); the box
    // lies across the rows below the buttons.
    await asteapta(page, () => Number(document.body.dataset.pozeSosite) >= 1, null, 'the wallpaper\'s own pixels');
    const poarta = await cadru_afisat(page);
    for (const zona of IN_AFARA) {
      const d = diferente(poarta, meniu, zona);
      assert.equal(d.n, 0, `the gate differs from the menu in ${d.n} pixels within ${d.cutie}`);
    }
    // Start without its hover image is drawn there: it differs from the
    // native frame's hovered Start, but not from the background alone.
    assert.ok(diferente(poarta, meniu, START).n > 0, 'Start drawn hovered on the gate');
    // The box hides what lies under it: its rows differ from the menu's.
    assert.ok(diferente(poarta, meniu, CUTIE).n > 20000, 'no opaque box under the gate\'s line');
    assert.deepEqual(page.consola, []);
  } finally {
    await inchide();
    server.close();
  }
});

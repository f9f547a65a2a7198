// The game's pace in the browser: 60 presents a second whatever rate the
// browser calls its animation frames at, and the player's two pixels a frame
// with it. A browser with its frame rate unthrottled stands in for a fast
// display.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  BROWSER, deschide, la_joc, pagina_noua, porneste_browser, porneste_server, prezentari_pe_secunda, treci_de_poarta,
  viteza_cu_tasta,
} from './pagina.mjs';

// Chromium's switches and Firefox's preferences for each case.
const cazuri = [
  ['default settings', [], {}],
  ['the frame rate unthrottled', ['--disable-frame-rate-limit', '--disable-gpu-vsync'], { 'layout.frame_rate': 0 }],
];

for (const [nume, argumente, preferinte] of cazuri) {
  test(`60 presents a second and 120 px a second with an arrow held, ${nume}`, async () => {
      const { server, adresa } = await porneste_server();
      const { browser, inchide } = await porneste_browser(argumente, preferinte);
      try {
        const page = await pagina_noua(browser, 1000, 790);
        await deschide(page, adresa);
        // How often the browser calls animation frames here for a page that
        // draws in each of them, before the game starts.
        const rata = await page.evaluate(() => new Promise((gata) => {
          const c = document.body.appendChild(document.createElement('canvas'));
          const ctx = c.getContext('2d');
          let n = 0;
          const t0 = performance.now();
          const cadru = (t) => {
            ctx.fillStyle = n % 2 ? '#111' : '#222';
            ctx.fillRect(0, 0, 10, 10);
            if (t - t0 >= 1000) {
              c.remove();
              gata(n * 1000 / (t - t0));
              return;
            }
            n++;
            requestAnimationFrame(cadru);
          };
          requestAnimationFrame(cadru);
        }));
        await treci_de_poarta(page);
        await la_joc(page);

        const pe_secunda = await prezentari_pe_secunda(page, 3000);
        const v = await viteza_cu_tasta(page, () => page.keyboard.down('ArrowRight'), () => page.keyboard.up('ArrowRight'));
        console.log(`# ${BROWSER}, ${nume}: animation frames ${rata.toFixed(1)}/s; presents ${pe_secunda.toFixed(1)}/s; `
          + `player ${v.pixeli} px in ${v.cadre} frames, ${(v.pixeli / v.secunde).toFixed(1)} px/s`);
        assert.ok(pe_secunda >= 58 && pe_secunda <= 62, `${pe_secunda.toFixed(1)} presents a second`);
        assert.equal(v.pixeli, 2 * v.cadre, `${v.pixeli} px in ${v.cadre} frames`);
        const pxs = v.pixeli / v.secunde;
        assert.ok(pxs >= 112 && pxs <= 128, `${pxs.toFixed(1)} px a second`);
        assert.deepEqual(page.consola, []);
      } finally {
        await inchide();
        server.close();
      }
    });
}

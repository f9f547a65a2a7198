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
        await treci_de_poarta(page);
        await la_joc(page);

        const { prezentari, animatie } = await prezentari_pe_secunda(page, 3000);
        const v = await viteza_cu_tasta(page, () => page.keyboard.down('ArrowRight'), () => page.keyboard.up('ArrowRight'));
        const pxs = v.pixeli / v.secunde;
        console.log(`# ${BROWSER}, ${nume}: animation frames ${animatie.toFixed(1)}/s; presents ${prezentari.toFixed(1)}/s; `
          + `player ${v.pixeli} px in ${v.cadre} frames (${v.copiate} copied), ${pxs.toFixed(1)} px/s, `
          + `animation frames meanwhile ${v.animatie.toFixed(1)}/s`);
        // 60 a second, or every refresh where a busy browser calls its
        // animation frames less often than that: never more, and no
        // refresh skipped or waited out at 60. Each stretch is held to the
        // animation frames the browser gave in that very stretch.
        const jos = (a) => Math.min(58, 0.97 * a);
        assert.ok(prezentari >= jos(animatie) && prezentari <= 62,
          `${prezentari.toFixed(1)} presents a second, with ${animatie.toFixed(1)} animation frames`);
        assert.equal(v.pixeli, 2 * v.cadre, `${v.pixeli} px in ${v.cadre} frames`);
        // The player moves every frame: each of those presents is a new
        // frame, copied onto the canvas on show, not a still one let be.
        assert.equal(v.copiate, v.cadre, `${v.copiate} frames copied of ${v.cadre} presented while the player moves`);
        assert.ok(pxs >= 2 * jos(v.animatie) - 4 && pxs <= 128,
          `${pxs.toFixed(1)} px a second, with ${v.animatie.toFixed(1)} animation frames`);
        assert.deepEqual(page.consola, []);
      } finally {
        await inchide();
        server.close();
      }
    });
}

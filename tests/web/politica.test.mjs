// The page under its Content-Security-Policy, as ./play web sends it (the
// header) and as the page carries it (its <meta>): from the gate to play,
// the later files handed to the page as blobs, the offline worker, a
// Romanian and an English visitor; not one violation, and the policy in
// force (an inline script put in the page is refused, and seen refused).
import assert from 'node:assert/strict';
import { before, after, test } from 'node:test';

import {
  ROMANA, asteapta, asteapta_pozele_dupa, deschide, la_joc, pagini_tacute, pentru_fisier, porneste_play, treci_de_poarta,
} from './pagina.mjs';

const suita = pentru_fisier({ server: false });
const pagina_noua = pagini_tacute(suita);
let play;
before(async () => { play = await porneste_play(); });
after(() => play.opreste());

// The violations the page has met: each as the browser reports it.
function incalcari_ascultate() {
  window.incalcari = [];
  document.addEventListener('securitypolicyviolation', (e) => {
    window.incalcari.push(`${e.effectiveDirective} ${e.blockedURI} (${e.sourceFile}:${e.lineNumber})`);
  });
}

for (const [ce, limbi] of [['Romanian', ROMANA], ['English', ['en-US', 'en']]]) {
  test(`the page plays under its policy with no violation: a ${ce} visitor`, async () => {
    const page = await pagina_noua(1000, 790, limbi);
    try {
      await page.evaluateOnNewDocument(incalcari_ascultate);
      const r = await page.goto(play.adresa);
      assert.ok(r.headers()['content-security-policy'], 'the policy sent');
      await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the click-to-play gate');
      await treci_de_poarta(page);
      await asteapta(page, () => SDL.music.audio && SDL.music.audio.currentTime > 0.2, null, 'the music playing');
      await asteapta_pozele_dupa(page, 'the later pictures');
      await la_joc(page);
      if (await page.evaluate(() => window.isSecureContext && 'serviceWorker' in navigator)) {
        await asteapta(page, () => navigator.serviceWorker.controller !== null, null, 'the offline worker in control');
      }
      assert.deepEqual(await page.evaluate(() => window.incalcari), []);

      // The policy is in force and its violations are heard.
      const ruleaza = await page.evaluate(() => {
        const s = document.createElement('script');
        s.textContent = 'window.inlinRulat = true;';
        document.body.appendChild(s);
        return window.inlinRulat === true;
      });
      assert.equal(ruleaza, false, 'an inline script ran');
      await asteapta(page, () => window.incalcari.length > 0, null, 'the inline script reported refused');
      assert.match((await page.evaluate(() => window.incalcari))[0], /^script-src(-elem)? inline /);
      // Its report on the console, where a browser puts one, is the probe's.
      page.consola.splice(0, page.consola.length,
        ...page.consola.filter((m) => !/Content[- ]Security[- ]Policy|inline script/i.test(m)));
    } finally {
      await page.close();
    }
  });
}

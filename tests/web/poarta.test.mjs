// The click-to-play gate shows the menu as it will look, with its line in
// an opaque box: nothing of the wallpaper's own captions shows through.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  cadru_afisat, captura_nativa, deschide, diferente, pagina_noua, porneste_browser, porneste_server,
} from './pagina.mjs';

test('the gate is the native menu frame but for its line\'s box', async () => {
  const { server, adresa } = await porneste_server();
  const { browser, inchide } = await porneste_browser();
  try {
    const page = await pagina_noua(browser, 1000, 790);
    await deschide(page, adresa);
    const poarta = await cadru_afisat(page);
    // The native frame has the pointer on Start (its hover image); the box
    // lies across the rows below the buttons.
    const meniu = captura_nativa('meniu');
    const start = [312, 250, 688, 314];
    const cutie = [0, 610, 1000, 715];
    const in_afara = [[0, 0, 1000, start[1]], [0, start[1], start[0], start[3]], [start[2], start[1], 1000, start[3]],
      [0, start[3], 1000, cutie[1]], [0, cutie[3], 1000, 750]];
    for (const zona of in_afara) {
      const d = diferente(poarta, meniu, zona);
      assert.equal(d.n, 0, `the gate differs from the menu in ${d.n} pixels within ${d.cutie}`);
    }
    // Start without its hover image is drawn there: it differs from the
    // native frame's hovered Start, but not from the background alone.
    assert.ok(diferente(poarta, meniu, start).n > 0, 'Start drawn hovered on the gate');
    // The box hides what lies under it: its rows differ from the menu's.
    assert.ok(diferente(poarta, meniu, cutie).n > 20000, 'no opaque box under the gate\'s line');
    assert.deepEqual(page.consola, []);
  } finally {
    await inchide();
    server.close();
  }
});

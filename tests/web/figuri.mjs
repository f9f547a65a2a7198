// The browser page's figures, printed (no pass or fail): page load to the
// first menu frame beside a bare page that only shows one frame, frames per
// second and the browser's CPU in the heaviest play frame (200 ghosts), and
// the sizes of build-web/'s files. Needs tools/web-build, then:
//   cmake --build build-web/cmake --target gol scena && node tests/web/figuri.mjs [runs]
import fs from 'node:fs';
import path from 'node:path';

import { PAGINA, asteapta, doarme, porneste_browser, porneste_server } from './pagina.mjs';

const runde = Number(process.argv[2] || 7);
const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const { server, adresa } = await porneste_server();
const bench = await porneste_server(path.join(PAGINA, 'cmake', 'bench'));
const { browser, inchide } = await porneste_browser();

// CPU seconds of the browser and every process under it.
function cpu_browser() {
  const copii = new Map();
  for (const p of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${p}/stat`, 'utf8');
      const c = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      copii.set(Number(p), { parinte: Number(c[1]), cpu: (Number(c[11]) + Number(c[12])) / 100 });
    } catch { /* gone */ }
  }
  const radacina = browser.process().pid;
  let total = 0;
  for (const [pid, p] of copii) {
    for (let q = pid; q; q = copii.get(q)?.parinte) {
      if (q === radacina) { total += p.cpu; break; }
    }
  }
  return total;
}

async function incarcare(url, poarta) {
  const context = await browser.createBrowserContext();  // an empty cache each time
  const page = await context.newPage();
  await page.setViewport({ width: 1000, height: 790 });
  await page.goto(url);
  let gata = null;
  if (poarta) {
    await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate');
    gata = Number(await page.evaluate(() => document.body.dataset.poartaGata));
    await page.mouse.click(500, 375);
  }
  await asteapta(page, () => document.body.dataset.primulCadru, null, 'the first frame');
  const primul = Number(await page.evaluate(() => document.body.dataset.primulCadru));
  await context.close();
  return { gata, primul };
}

const joc = [], gol = [];
for (let i = 0; i < runde; i++) {
  joc.push(await incarcare(adresa, true));
  gol.push(await incarcare(bench.adresa + 'gol.html', false));
}
console.log(`page load to the first menu frame, median of ${runde}: ${mediana(joc.map((r) => r.primul))} ms `
  + `(the gate ready at ${mediana(joc.map((r) => r.gata))} ms, clicked at once); `
  + `bare page to its one frame: ${mediana(gol.map((r) => r.primul))} ms`);

async function ritm(url, ce) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 790 });
  await page.goto(url);
  await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate');
  await page.mouse.click(500, 375);
  await asteapta(page, () => prindeCubul.cadre() > 0, null, 'the first frame');
  await doarme(2000);
  const c0 = await page.evaluate(() => [prindeCubul.cadre(), performance.now()]);
  const cpu0 = cpu_browser();
  await doarme(5000);
  const c1 = await page.evaluate(() => [prindeCubul.cadre(), performance.now()]);
  const cpu1 = cpu_browser();
  const secunde = (c1[1] - c0[1]) / 1000;
  console.log(`${ce}: ${((c1[0] - c0[0]) / secunde).toFixed(1)} frames/s, browser processes ${(100 * (cpu1 - cpu0) / secunde).toFixed(0)} % of one core`);
  await page.close();
}
await ritm(adresa, 'main menu');
await ritm(bench.adresa + 'scena.html', 'heaviest play frame (200 ghosts, 20 power-ups, 10 cooldowns)');

for (const f of ['index.html', 'prinde-cubul.js', 'prinde-cubul.wasm', 'prinde-cubul.data']) {
  console.log(`build-web/${f}: ${fs.statSync(path.join(PAGINA, f)).size} bytes`);
}
await inchide();
server.close();
bench.server.close();

// The browser page's figures, printed (no pass or fail): page load to the
// first menu frame over an emulated phone's link and on the loopback, for
// a Romanian and an English visitor, beside a bare page that only shows
// one frame, with the bytes downloaded before it; frames per second and the time per frame in the heaviest play
// frame (200 ghosts, every frame a new one) with the CPU slowed 1, 4 and 6 times, beside a page
// that only copies a frame; and the sizes of the page's files (build-web/pagina/) and its zip. Needs
// tools/web-build, then:
//   cmake --build build-web/cmake --target gol scena && node tests/web/figuri.mjs [runs] [load|frames]
// (the last word prints only the load figures or only the frame figures);
//   PRINDE_WEB_ALT=OTHER node tests/web/figuri.mjs [runs] visit
// prints a first visit over the phone's link, served compressed as
// ./play web serves it, beside the page of another checkout OTHER.
import fs from 'node:fs';
import path from 'node:path';

import { CONSTRUIRE, PUBLICATA, ROMANA, asteapta, doarme, porneste_browser, porneste_play, porneste_server } from './pagina.mjs';

const runde = Number(process.argv[2] || 7);
const doar = process.argv[3] || '';
const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const { server, adresa } = await porneste_server();
const bench = await porneste_server(path.join(CONSTRUIRE, 'bench'));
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

// Chromium's emulation of a phone's link: 9 Mbit/s each way, 150 ms latency.
const LEGATURA = { download: 9e6 / 8, upload: 9e6 / 8, latency: 150 };

async function incarcare(url, poarta, legatura, limbi) {
  const context = await browser.createBrowserContext();  // an empty cache each time
  const page = await context.newPage();
  await page.setViewport({ width: 1000, height: 790 });
  await page.evaluateOnNewDocument((l) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => l.slice() });
  }, limbi);
  if (legatura) await page.emulateNetworkConditions(legatura);
  await page.goto(url);
  let gata = null;
  if (poarta) {
    // Clicked as the gate opens: the page's own mark, watched as it is
    // set (a poll would click up to its interval later).
    await page.waitForFunction(() => document.body.dataset.stare === 'poarta', { polling: 'mutation', timeout: 60000 });
    gata = Number(await page.evaluate(() => document.body.dataset.poartaGata));
    await page.mouse.click(500, 375);
  }
  await asteapta(page, () => document.body.dataset.primulCadru, null, 'the first frame', 60000);
  // The bytes that came over the network before the first frame: the page
  // and every file whose download ended by then.
  // And the visit's waterfall: each request's start, first byte and end,
  // its bytes as moved, and the page's first paint.
  const { primul, octeti, cascada, fcp } = await page.evaluate(() => {
    const primul = Number(document.body.dataset.primulCadru);
    const navigare = performance.getEntriesByType('navigation')[0];
    let octeti = navigare.transferSize;
    const cascada = [navigare, ...performance.getEntriesByType('resource')].map((r) => ({
      nume: r.name.replace(/^.*\//, '') || 'index.html', start: r.startTime, primul: r.responseStart,
      sfarsit: r.responseEnd, octeti: r.transferSize }));
    for (const r of performance.getEntriesByType('resource')) if (r.responseEnd <= primul) octeti += r.transferSize;
    const fcp = performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
    return { primul, octeti, cascada, fcp };
  });
  await context.close();
  return { gata, primul, octeti, cascada, fcp };
}

async function incarcari(ce, runde, legatura, limbi) {
  const joc = [], gol = [];
  for (let i = 0; i < runde; i++) {
    joc.push(await incarcare(adresa, true, legatura, limbi));
    gol.push(await incarcare(bench.adresa + 'gol.html', false, legatura, limbi));
  }
  const m = (v, k) => mediana(v.map((r) => r[k]));
  console.log(`${ce}, median of ${runde}: the first menu frame ${m(joc, 'primul')} ms after the page starts loading `
    + `(the gate ready at ${m(joc, 'gata')} ms, clicked at once; all runs: ${joc.map((r) => r.primul).join(', ')}); `
    + `bare page to its one frame: ${m(gol, 'primul')} ms (${gol.map((r) => r.primul).join(', ')}); `
    + `${m(joc, 'octeti')} bytes downloaded before the first frame (bare page: ${m(gol, 'octeti')})`);
}
// A first visit as a host serves the page (./play web: each file
// compressed) over the phone's link, this build beside another
// (PRINDE_WEB_ALT: a checkout, or a folder with its play and
// build-web/pagina-teste/, else the build-web/pagina/ of a checkout from
// before the tests' page: the figures read the tests' hooks), their runs
// taken in turn: the medians and their ratio.
if (doar === 'visit') {
  const ALT = process.env.PRINDE_WEB_ALT;
  const acum = await porneste_play();
  const teste = ALT && fs.existsSync(path.join(ALT, 'build-web/pagina-teste'));
  const alt = ALT ? await porneste_play(ALT, teste ? 'build-web/pagina-teste' : null) : null;
  for (const [vizitator, limbi] of [['a Romanian visitor', ROMANA], ['an English visitor', ['en-US', 'en']]]) {
    const a = [], b = [];
    for (let i = 0; i < runde; i++) {
      a.push(await incarcare(acum.adresa, true, LEGATURA, limbi));
      if (alt) b.push(await incarcare(alt.adresa, true, LEGATURA, limbi));
    }
    const m = (v) => mediana(v.map((r) => r.primul));
    console.log(`First visit over the link (9 Mbit/s, 150 ms), served compressed, ${vizitator}, median of ${runde}: `
      + `the first menu frame at ${m(a)} ms (${a.map((r) => r.primul).join(', ')}; ${mediana(a.map((r) => r.octeti))} bytes before it)`
      + (alt ? `; ${ALT}: ${m(b)} ms (${b.map((r) => r.primul).join(', ')}; `
        + `${mediana(b.map((r) => r.octeti))} bytes); ratio ${(m(a) / m(b)).toFixed(2)}` : ''));
    // The waterfall of this build's median visit.
    const r = [...a].sort((x, y) => x.primul - y.primul)[Math.floor(a.length / 2)];
    console.log(`  its median visit: first paint ${Math.round(r.fcp)} ms, the gate ready ${r.gata} ms, the first menu frame ${r.primul} ms`);
    for (const c of [...r.cascada].sort((x, y) => x.start - y.start)) {
      console.log(`    ${c.nume.padEnd(34)} asked ${String(Math.round(c.start)).padStart(5)}, first byte `
        + `${String(Math.round(c.primul)).padStart(5)}, end ${String(Math.round(c.sfarsit)).padStart(5)} ms, ${c.octeti} bytes`);
    }
  }
  acum.opreste();
  if (alt) alt.opreste();
}
if (doar !== 'frames' && doar !== 'visit') {
  for (const [vizitator, limbi] of [['a Romanian visitor', ROMANA], ['an English visitor', ['en-US', 'en']]]) {
    await incarcari(`Emulated link (9 Mbit/s, 150 ms), ${vizitator}`, Math.min(runde, 3), LEGATURA, limbi);
    await incarcari(`Loopback, ${vizitator}`, runde, null, limbi);
  }
}

// Frames per second and the page's time per frame (the game's drawing, with
// the frame's way onto the canvas on show when it drew it in memory, and
// the copy to the canvas on show of a frame drawn on the game's canvas)
// with the page's CPU slowed down, beside a page that only copies one
// 1000 x 750 frame per animation frame.
async function ritm(url, poarta, incetinire) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 790 });
  await page.goto(url);
  if (poarta) {
    await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate');
    await page.mouse.click(500, 375);
  }
  await asteapta(page, () => prindeCubul.cadre() > 0, null, 'the first frame');
  await page.emulateCPUThrottling(incetinire);
  await doarme(2000);
  const timpi = () => page.evaluate(() => [prindeCubul.timpi ? prindeCubul.timpi() : { cadre: prindeCubul.cadre(), joc: NaN, copie: NaN }, performance.now()]);
  const t0 = await timpi();
  const cpu0 = cpu_browser();
  await doarme(5000);
  const t1 = await timpi();
  const cpu1 = cpu_browser();
  await page.close();
  const secunde = (t1[1] - t0[1]) / 1000;
  const cadre = t1[0].cadre - t0[0].cadre;
  return {
    fps: cadre / secunde,
    joc: (t1[0].joc - t0[0].joc) / cadre,
    copie: (t1[0].copie - t0[0].copie) / cadre,
    cpu: 100 * (cpu1 - cpu0) / secunde,
  };
}
for (const incetinire of doar === 'load' || doar === 'visit' ? [] : [1, 4, 6]) {
  const r = await ritm(bench.adresa + 'scena.html#miscare', true, incetinire);
  const g = await ritm(bench.adresa + 'copie.html', false, incetinire);
  console.log(`CPU ${incetinire}x: heaviest play frame (200 ghosts, 20 power-ups, 10 cooldowns, the player stepping: each frame new) ${r.fps.toFixed(1)} frames/s, `
    + `${(r.joc + r.copie).toFixed(2)} ms a frame (drawing ${r.joc.toFixed(2)}, copy ${r.copie.toFixed(2)}), `
    + `browser processes ${r.cpu.toFixed(0)} % of one core; `
    + `bare copying page ${g.fps.toFixed(1)} frames/s, ${g.copie.toFixed(2)} ms a frame, ${g.cpu.toFixed(0)} %`);
}

for (const f of ['index.html', 'prinde-cubul.js', 'prinde-cubul.wasm', 'prinde-cubul.data', 'music.mp3', 'serviciu.js',
  '../prinde-cubul-web.zip']) {
  const cale = path.join(PUBLICATA, f);
  if (fs.existsSync(cale)) console.log(`${path.relative(path.join(PUBLICATA, "../.."), cale)}: ${fs.statSync(cale).size} bytes`);
}
await inchide();
server.close();
bench.server.close();

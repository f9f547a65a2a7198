// The page's light-weight figures, printed (no pass or fail; tools/bench-web
// runs this): the tests' build of the page, build-web/pagina-teste/ (the
// published page and the tests' hooks that the figures read, about 1 kB
// more script), served as ./play web serves it (each file's brotli or gzip
// copy), then
//   - Lighthouse (the mobile preset: a slow 4G link, the CPU slowed 4 times;
//     the median of the runs by performance) and its desktop preset: the
//     scores for performance, accessibility, best practices and SEO, with
//     LCP, FCP, TBT and the bytes moved;
//   - axe-core's violations (WCAG 2.1 A and AA, and best practice) at a
//     desktop's size and a phone's held sideways, at the gate and on the
//     menu;
//   - the bytes that crossed the network before the first menu frame;
//   - a still menu: the frames copied onto the page a second and the page's
//     main thread busy, in per cent of the time.
// Chromium is Debian's (CHROME_PATH, else /usr/bin/chromium), headless,
// with --no-sandbox only when run as root.
//   node tests/web/lighthouse.mjs [mobile runs (3)] [lighthouse|axe|bytes|still]
// (the last word prints only that part).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktop from 'lighthouse/core/config/desktop-config.js';
import puppeteer from 'puppeteer-core';

const radacina = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const CHROMIUM = process.env.CHROME_PATH || '/usr/bin/chromium';
const runde = Number(process.argv[2] || 3);
const doar = process.argv[3] || '';
const parte = (p) => !doar || doar === p;
const radacinaUnix = typeof process.getuid === 'function' && process.getuid() === 0;
const comutatoare = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--mute-audio', ...(radacinaUnix ? ['--no-sandbox'] : [])];
const TELEFON = 'Mozilla/5.0 (Linux; Android 14; Pixel 5) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36';

// ./play web, unbuilt: the tests' page as it stands in build-web/pagina-teste/.
const server = spawn(path.join(radacina, 'play'), ['web', '0'], { cwd: radacina,
  env: { ...process.env, PRINDE_WEB_GATA: '1', PRINDE_WEB_PAGINA: 'build-web/pagina-teste' },
  stdio: ['ignore', 'pipe', 'inherit'] });
const adresa = await new Promise((gata, esec) => {
  let iesire = '';
  server.stdout.on('data', (d) => {
    iesire += d;
    const m = iesire.match(/http:\/\/127\.0\.0\.1:\d+\//);
    if (m) gata(m[0]);
  });
  server.on('exit', (cod) => esec(new Error(`./play web ended (${cod}): ${iesire}`)));
});
process.on('exit', () => server.kill());

async function lighthouse_o_data(config) {
  const chrome = await chromeLauncher.launch({ chromePath: CHROMIUM, chromeFlags: comutatoare });
  try {
    const r = await lighthouse(adresa, { port: chrome.port, output: 'json', logLevel: 'error',
      onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo'] }, config);
    const lhr = r.lhr;
    const scor = (c) => Math.round(100 * lhr.categories[c].score);
    const a = lhr.audits;
    const picate = Object.values(lhr.categories).flatMap((c) => c.auditRefs)
      .filter((ref) => ref.weight > 0 && a[ref.id].score !== null && a[ref.id].score < 1 && ref.group !== 'metrics')
      .map((ref) => ref.id);
    return {
      performanta: scor('performance'), accesibilitate: scor('accessibility'), practici: scor('best-practices'),
      seo: scor('seo'), lcp: a['largest-contentful-paint'].numericValue, fcp: a['first-contentful-paint'].numericValue,
      tbt: a['total-blocking-time'].numericValue, octeti: a['total-byte-weight'].numericValue,
      js_nefolosit: a['unused-javascript'].score !== null && a['unused-javascript'].score < 1, picate: [...new Set(picate)],
      element: a['largest-contentful-paint-element']?.details?.items?.[0]?.items?.[0]?.node?.snippet
        || 'not named: Lighthouse could not read it from this Chromium',
    };
  } finally {
    await chrome.kill();
  }
}

function arata(ce, r, toate) {
  console.log(`Lighthouse 12.2.3, ${ce}: performance ${r.performanta}, LCP ${(r.lcp / 1000).toFixed(2)} s, `
    + `FCP ${(r.fcp / 1000).toFixed(2)} s, TBT ${Math.round(r.tbt)} ms (the largest paint: ${r.element}); `
    + `accessibility ${r.accesibilitate}, `
    + `best practices ${r.practici}, SEO ${r.seo}; ${Math.round(r.octeti / 1024)} KiB moved; `
    + `unused JavaScript ${r.js_nefolosit ? 'flagged' : 'not flagged'}`
    + (r.picate.length ? `; audits short of full marks: ${r.picate.join(', ')}` : '')
    + (toate ? ` (performance of each run: ${toate.join(', ')})` : ''));
}

if (parte('lighthouse')) {
  const mobile = [];
  for (let i = 0; i < runde; i++) mobile.push(await lighthouse_o_data(undefined));
  mobile.sort((a, b) => a.performanta - b.performanta);
  arata(`mobile (slow 4G, 4x CPU), median of ${runde}`, mobile[Math.floor(runde / 2)], mobile.map((r) => r.performanta));
  arata('desktop', await lighthouse_o_data(desktop));
}

// The rest in one browser, driven by Puppeteer.
const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true,
  args: comutatoare.filter((c) => c !== '--headless=new') });
const axe = fs.readFileSync(path.join(radacina, 'tests/web/node_modules/axe-core/axe.min.js'), 'utf8');

async function pagina(latime, inaltime, telefon) {
  const context = await browser.createBrowserContext();  // an empty cache each time
  const page = await context.newPage();
  // A phone's touch screen makes Chromium's main pointer a finger: the
  // page's arrows show.
  const ecran = { width: latime, height: inaltime, isMobile: telefon, hasTouch: telefon, isLandscape: latime > inaltime,
    deviceScaleFactor: telefon ? 2 : 1 };
  if (telefon) await page.emulate({ viewport: ecran, userAgent: TELEFON });
  else await page.setViewport(ecran);
  await page.goto(adresa);
  await page.waitForFunction(() => document.body.dataset.stare === 'poarta', { timeout: 60000 });
  return { page, context };
}

async function poarta_trecuta(page) {
  const r = await page.evaluate(() => {
    const r = document.getElementById('afisaj').getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  });
  await page.mouse.click(r[0], r[1]);
  await page.waitForFunction(() => prindeCubul.cadre() > 0, { timeout: 60000 });
}

async function incalcari(page) {
  await page.evaluate(axe);
  return page.evaluate(async () => (await axe.run(document, { runOnly: { type: 'tag',
    values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] } })).violations
    .map((v) => `${v.id} (${v.nodes.length})`));
}

for (const [ce, w, h, telefon] of parte('axe') ? [['desktop 1280 x 800', 1280, 800, false], ['phone 667 x 375, sideways', 667, 375, true]] : []) {
  const { page, context } = await pagina(w, h, telefon);
  const la_poarta = await incalcari(page);
  await poarta_trecuta(page);
  const in_joc = await incalcari(page);
  console.log(`axe-core 4.10.2, ${ce}: ${la_poarta.length} violations at the gate${la_poarta.length ? ` (${la_poarta.join(', ')})` : ''}, `
    + `${in_joc.length} on the menu${in_joc.length ? ` (${in_joc.join(', ')})` : ''}`);
  await context.close();
}

// The bytes before the first menu frame: the page and every file whose
// download ended by then, as they crossed the network, the gate clicked at
// once.
if (parte('bytes')) {
  const octeti = [];
  for (let i = 0; i < 3; i++) {
    const { page, context } = await pagina(1000, 790, false);
    await poarta_trecuta(page);
    octeti.push(await page.evaluate(() => {
      const primul = prindeCubul.primulCadru();
      let n = performance.getEntriesByType('navigation')[0].transferSize;
      const fisiere = {};
      for (const r of performance.getEntriesByType('resource')) {
        if (r.responseEnd > primul) continue;
        n += r.transferSize;
        fisiere[r.name.replace(/^.*\//, '')] = r.transferSize;
      }
      return { n, fisiere };
    }));
    await context.close();
  }
  const m = octeti.sort((a, b) => a.n - b.n)[1];
  console.log(`Bytes before the first menu frame, served compressed: ${m.n} (${Object.entries(m.fisiere)
    .map(([f, n]) => `${f} ${n}`).join(', ')}; index.html besides)`);
}

// A still menu: the pointer off every button, 5 s counted after 2 s.
if (parte('still')) {
  const { page, context } = await pagina(1000, 790, false);
  await poarta_trecuta(page);
  await page.mouse.move(995, 785);
  await new Promise((gata) => setTimeout(gata, 2000));
  const citeste = async () => ({ ...(await page.evaluate(() => ({ ...prindeCubul.timpi(), acum: performance.now() }))),
    sarcini: (await page.metrics()).TaskDuration });
  const a = await citeste();
  await new Promise((gata) => setTimeout(gata, 5000));
  const b = await citeste();
  const s = (b.acum - a.acum) / 1000;
  console.log(`A still menu: ${((b.cadre - a.cadre) / s).toFixed(1)} presents a second, `
    + `${((b.copiate - a.copiate) / s).toFixed(1)} frames copied onto the page a second, `
    + `the main thread busy ${(100 * (b.sarcini - a.sarcini) / s).toFixed(1)} % of the time`);
  await context.close();
}

await browser.close();
server.kill();

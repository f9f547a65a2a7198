// The page and the game in the visitor's language: the rule that picks it,
// an English and a Romanian visitor's page and menu, the menu's language
// button turning both at once and kept across a reload, the game's own
// choice at start-up winning over the page's, and a language's package
// that does not come. Each case has a server (an
// origin, so a storage) of its own.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import {
  PAGINA, asteapta, asteapta_pozele_dupa, clic, deschide, imagine_la, muta, pagini_tacute, pentru_fisier, porneste_server, stare, treci_de_poarta,
} from './pagina.mjs';

const suita = pentru_fisier({ server: false });
const pagina = pagini_tacute(suita);
const ENGLEZA = ['en-US', 'en'];

// The menu's buttons, where the game draws them, and the language button's
// centre.
const BUTOANE = [['start.png', 312, 250], ['instructiuni.png', 312, 343], ['highscores.png', 312, 437],
  ['iesire.png', 312, 531], ['limba.png', 784, 620]];
const LIMBA = [884, 648];

// Whether the picture resources/poze/FISIER (the art's own file) stands on
// show at (x, y): every opaque pixel of it as on the screen.
const poza_la = (page, fisier, x, y) => imagine_la(page, fisier, x, y, 0, true);

// The menu on show in a language: every button's picture of that language
// in its place (the pointer off them), and none of the other's where the
// words differ.
async function asteapta_meniul(page, limba) {
  const dosar = limba === 'ro' ? '' : `${limba}/`;
  const pana = Date.now() + 20000;
  let lipsa = null;
  while (Date.now() < pana) {
    lipsa = null;
    for (const [f, x, y] of BUTOANE) {
      if (!(await poza_la(page, dosar + f, x, y))) {
        lipsa = dosar + f;
        break;
      }
    }
    if (!lipsa) break;
    await new Promise((gata) => setTimeout(gata, 50));
  }
  assert.equal(lipsa, null, `the menu in ${limba}: ${lipsa} not on show`);
  const alta = limba === 'ro' ? 'en/' : '';
  for (const [f, x, y] of BUTOANE.filter((b) => ['instructiuni.png', 'iesire.png', 'limba.png'].includes(b[0]))) {
    assert.equal(await poza_la(page, alta + f, x, y), false, `${alta}${f} on show in ${limba}`);
  }
}

// The page's words as shown: <html lang>, the bar, the gate's and the end's,
// the names for screen readers, the manifest.
const cuvinte = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  indiciu: document.querySelector('#bara .mouse').textContent,
  ecranComplet: document.querySelector('#ecran_complet .eticheta').textContent,
  poarta: document.getElementById('poarta').title,
  joc: document.getElementById('canvas').getAttribute('aria-label'),
  iesit: document.querySelector('#sfarsit .motiv').textContent,
  dinNou: document.getElementById('din_nou').textContent,
  stanga: document.querySelector('[data-sageata="stanga"]').getAttribute('aria-label'),
  intoarce: document.getElementById('intoarce').textContent,
  descriere: document.querySelector('meta[name="description"]').content,
  manifest: document.querySelector('link[rel="manifest"]').getAttribute('href'),
}));

const CUVINTE = {
  ro: {
    lang: 'ro', ecranComplet: 'Ecran complet', poarta: 'Click pentru a juca', joc: 'Prinde Cubul: jocul',
    iesit: 'Ai ieșit din joc', dinNou: 'Joacă din nou', stanga: 'Stânga',
    intoarce: 'Întoarce telefonul sau tableta pe orizontală pentru a juca.', manifest: 'manifest.webmanifest',
    indiciu: /^Săgețile mișcă personajul;/, descriere: /^Prinde Cubul: un joc arcade în browser\./,
  },
  en: {
    lang: 'en', ecranComplet: 'Full screen', poarta: 'Click to play', joc: 'Prinde Cubul: the game',
    iesit: 'You left the game', dinNou: 'Play again', stanga: 'Left',
    intoarce: 'Turn your phone or tablet sideways to play.', manifest: 'manifest.en.webmanifest',
    indiciu: /^Arrow keys move the player;/, descriere: /^Prinde Cubul: an arcade game in the browser\./,
  },
};

function in_limba(vazute, limba) {
  for (const [k, v] of Object.entries(CUVINTE[limba])) {
    if (v instanceof RegExp) assert.match(vazute[k], v, `${k} in ${limba}`);
    else assert.equal(vazute[k], v, `${k} in ${limba}`);
  }
}

// The score line as the game draws it (its two cells blank on the menu, no
// name typed yet).
const LINIA = { ro: /^ Ai prins .. cuburi$/, en: /^ Caught .. cubes$/ };

// The score line's words for each count, in each language's plural form
// (Romanian's three, by its catalogue), the name after a comma and a space.
const SCORURI = [
  [0, ' Ai prins 0 cuburi', ' Caught 0 cubes'],
  [1, ' Ai prins 1 cub', ' Caught 1 cube'],
  [2, ' Ai prins 2 cuburi', ' Caught 2 cubes'],
  [19, ' Ai prins 19 cuburi', ' Caught 19 cubes'],
  [20, ' Ai prins 20 de cuburi', ' Caught 20 cubes'],
  [21, ' Ai prins 21 de cuburi', ' Caught 21 cubes'],
  [99, ' Ai prins 99 de cuburi', ' Caught 99 cubes'],
  [100, ' Ai prins 100 de cuburi', ' Caught 100 cubes'],
  [101, ' Ai prins 101 cuburi', ' Caught 101 cubes'],
  [119, ' Ai prins 119 cuburi', ' Caught 119 cubes'],
  [120, ' Ai prins 120 de cuburi', ' Caught 120 cubes'],
  [789, ' Ai prins 789 de cuburi', ' Caught 789 cubes'],
];
async function cuvintele_scorului(page, limba) {
  const vazute = await page.evaluate((prinse) => prinse.flatMap((n) => [prindeCubul.linia(n, false), prindeCubul.linia(n, true)]),
    SCORURI.map(([n]) => n));
  const asteptate = SCORURI.flatMap(([, ro, en]) => [limba === 'ro' ? ro : en, `${limba === 'ro' ? ro : en}, ANA`]);
  assert.deepEqual(vazute, asteptate, `the score line in ${limba}`);
}

test('the page\'s language: the stored choice, else the first of the browser\'s the game has, else English', async () => {
  const { server, adresa } = await porneste_server();
  const page = await pagina(1000, 790);
  try {
    await deschide(page, adresa);
    const cazuri = [
      [['ro-RO'], null, ['ro', 'en'], 'ro'],
      [['en-US'], null, ['ro', 'en'], 'en'],
      [['fr', 'ro'], null, ['ro', 'en'], 'ro'],
      [['de'], null, ['ro', 'en'], 'en'],
      [[], null, ['ro', 'en'], 'en'],
      [['RO'], null, ['ro', 'en'], 'ro'],
      [['en-GB', 'ro-RO'], null, ['ro', 'en'], 'en'],
      [['zh-Hant-TW', 'ro-MD'], null, ['ro', 'en'], 'ro'],
      [['roh'], null, ['ro', 'en'], 'en'],
      [['en-US'], 'ro', ['ro', 'en'], 'ro'],
      [['ro'], 'en', ['ro', 'en'], 'en'],
      [['ro'], 'xx', ['ro', 'en'], 'ro'],
      [['de'], null, ['ro'], 'ro'],
      [['fr-FR', 'de'], null, ['ro', 'en', 'fr'], 'fr'],
    ];
    const alese = await page.evaluate((cazuri) => cazuri.map(([cerute, stocata, limbi]) =>
      prindeCubul.limba.alege(cerute, stocata, limbi)), cazuri);
    assert.deepEqual(alese.map((a, i) => [...cazuri[i].slice(0, 3), a]), cazuri);
  } finally {
    await page.close();
    server.close();
  }
});

test('an English visitor gets the page and the game\'s menu in English, and a Romanian one in Romanian', async () => {
  for (const [limbi, limba] of [[ENGLEZA, 'en'], [['ro-RO', 'ro'], 'ro']]) {
    const { server, adresa } = await porneste_server();
    const page = await pagina(1000, 790, limbi);
    try {
      await deschide(page, adresa);
      in_limba(await cuvinte(page), limba);
      await treci_de_poarta(page);
      await muta(page, 150, 700);  // off every button
      await asteapta_meniul(page, limba);
      assert.match((await stare(page)).linie, LINIA[limba]);
      assert.match(await page.evaluate(() => document.getElementById('sunet').textContent),
        limba === 'en' ? /^Turn the sound off$/ : /^Oprește sunetul$/);
      // Another language's pictures are never fetched: each language's
      // package comes before the first frame for its visitor alone.
      await asteapta_pozele_dupa(page, 'the later backgrounds');
      const aduse = await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((r) => /\/poze\//.test(r.name)).map((r) => [new URL(r.name).pathname, r.startTime < prindeCubul.primulCadru()]));
      const pachete = await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((r) => /\/poze-\w+\.date$/.test(r.name)).map((r) => [new URL(r.name).pathname, r.startTime < prindeCubul.primulCadru()]));
      assert.deepEqual(pachete, [[`/poze-${limba}.date`, true]], 'the language\'s package, before the first frame');
      // Its wallpaper's own pixels, after its lossy copy, at the gate; the
      // rest after the first frame.
      const exacte = await page.evaluate((l) => prindeCubul.DATE.vorbe[l].exacte.map(([, f]) => '/' + f), limba);
      assert.ok(exacte.length > 0 && exacte.every((f) => aduse.some(([a]) => a === f)), `${exacte} fetched: ${aduse}`);
      const engleze = aduse.filter(([f]) => f.startsWith('/poze/en/') && !exacte.includes(f));
      if (limba === 'ro') {
        assert.deepEqual(engleze, [], 'English pictures fetched for a Romanian visitor');
      } else {
        assert.ok(engleze.length > 0 && engleze.every(([, inainte]) => !inainte), `after the first frame: ${aduse}`);
        assert.deepEqual(aduse.filter(([f]) => /^\/poze\/(gameover|text_instructiuni[a-z_]*)\./.test(f)), [],
          'Romanian backgrounds with words fetched for an English visitor');
      }
      const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
      assert.equal(manifest.lang, limba);
      assert.equal(manifest.description, limba === 'en' ? 'Catch the cube, dodge the ghosts.' : 'Prinde cubul, ferește-te de fantome.');
    } finally {
      await page.close();
      server.close();
    }
  }
});

test('the name entry in each language: its label over the name, Start and Back, and Back to the menu', async () => {
  for (const [limbi, limba] of [[ENGLEZA, 'en'], [['ro-RO', 'ro'], 'ro']]) {
    const { server, adresa } = await porneste_server();
    const page = await pagina(1000, 790, limbi);
    try {
      await deschide(page, adresa);
      await treci_de_poarta(page);
      await muta(page, 150, 700);
      await asteapta_meniul(page, limba);
      await clic(page, 500, 280);
      await asteapta(page, () => prindeCubul.stare().ecran === 3, null, `the name entry in ${limba}`);
      await muta(page, 150, 700);
      const dosar = limba === 'ro' ? '' : `${limba}/`, alta = limba === 'ro' ? 'en/' : '';
      const parti = [['eticheta_nume.png', 312, 204], ['start.png', 312, 343], ['inapoi.png', 625, 687]];
      const pana = Date.now() + 20000;
      let lipsa = parti;
      while (lipsa.length > 0 && Date.now() < pana) {
        const vazute = await Promise.all(parti.map(([f, x, y]) => poza_la(page, dosar + f, x, y)));
        lipsa = parti.filter((p, i) => !vazute[i]).map(([f]) => dosar + f);
        if (lipsa.length > 0) await new Promise((gata) => setTimeout(gata, 50));
      }
      assert.deepEqual(lipsa, [], `the name entry in ${limba}`);
      assert.equal(await poza_la(page, alta + 'eticheta_nume.png', 312, 204), false, `${alta}eticheta_nume.png in ${limba}`);
      await clic(page, 812, 718);
      await asteapta(page, () => prindeCubul.stare().ecran === 0, null, `the menu by Back in ${limba}`);
      assert.equal((await stare(page)).tastare, false, 'the name entry still open');
    } finally {
      await page.close();
      server.close();
    }
  }
});

test('the language button turns the page and the game at once, and the choice outlives a reload', async () => {
  const { server, adresa } = await porneste_server();
  const page = await pagina(1000, 790);
  try {
    await deschide(page, adresa);
    await treci_de_poarta(page);
    await muta(page, 150, 700);
    await asteapta_meniul(page, 'ro');
    const apasat = await page.evaluate(() => performance.now());
    await clic(page, ...LIMBA);
    await asteapta(page, () => document.documentElement.lang === 'en', null, 'the page in English');
    await muta(page, 150, 700);
    await asteapta_meniul(page, 'en');
    in_limba(await cuvinte(page), 'en');
    assert.match((await stare(page)).linie, LINIA.en);
    await cuvintele_scorului(page, 'en');
    // The English pictures came only now.
    const aduse = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((r) => r.name.includes('/poze/en/') || r.name.endsWith('/poze-en.date')).map((r) => r.startTime));
    assert.ok(aduse.length > 0 && aduse.every((t) => t >= apasat), `English pictures asked for at ${aduse}, the press at ${apasat}`);
    await asteapta(page, () => /^limba=en$/m.test(localStorage.getItem('prinde-cubul-setari') || ''), null,
      'the game\'s settings to keep English');

    await page.reload();
    await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate again');
    in_limba(await cuvinte(page), 'en');
    await treci_de_poarta(page);
    await muta(page, 150, 700);
    await asteapta_meniul(page, 'en');

    // And back: Romanian, its package fetched then.
    await clic(page, ...LIMBA);
    await asteapta(page, () => document.documentElement.lang === 'ro', null, 'the page in Romanian');
    await muta(page, 150, 700);
    await asteapta_meniul(page, 'ro');
    in_limba(await cuvinte(page), 'ro');
    assert.match((await stare(page)).linie, LINIA.ro);
    await cuvintele_scorului(page, 'ro');
  } finally {
    await page.close();
    server.close();
  }
});

test('the game\'s own choice at start-up wins over the page\'s, and the page follows it', async () => {
  const { server, adresa } = await porneste_server();
  const page = await pagina(1000, 790, ENGLEZA);
  try {
    // A visitor whose game chose Romanian on its menu, while the page's own
    // choice says English.
    await deschide(page, adresa);
    await page.evaluate(() => {
      localStorage.setItem('prinde-cubul-setari', 'sunet=1\necran_complet=1\nlimba=ro\n');
      localStorage.setItem('prinde-cubul-limba', 'en');
    });
    await page.reload();
    await asteapta(page, () => document.body.dataset.stare === 'poarta', null, 'the gate again');
    assert.equal((await cuvinte(page)).lang, 'en', 'the page\'s choice before the game starts');
    await treci_de_poarta(page);
    await asteapta(page, () => document.documentElement.lang === 'ro', null, 'the page to follow the game');
    await muta(page, 150, 700);
    await asteapta_meniul(page, 'ro');
    in_limba(await cuvinte(page), 'ro');
    assert.equal(await page.evaluate(() => localStorage.getItem('prinde-cubul-limba')), 'ro');
  } finally {
    await page.close();
    server.close();
  }
});

// A language's package that does not come: the page's own at start-up ends
// the game with an error, as a missing file does; another's, when the
// player turns to it, leaves the game in the first language's pictures,
// with one warning, its words turned all the same.
test('a language\'s package the server lacks: the page\'s own ends the game with an error, another\'s leaves the first language\'s pictures', async () => {
  const d = fs.mkdtempSync(path.join(os.tmpdir(), 'prinde-cubul-fara-pachet-'));
  suita.temporare.push(d);
  fs.cpSync(PAGINA, d, { recursive: true, filter: (f) => path.relative(PAGINA, f) !== 'poze-en.date' });
  const { server, adresa } = await porneste_server(d);
  const engleza = await pagina(1000, 790, ENGLEZA);
  const romana = await pagina(1000, 790, ['ro-RO', 'ro']);
  try {
    await engleza.goto(adresa);
    await asteapta(engleza, () => document.body.dataset.stare === 'eroare', null, 'the error shown');
    assert.equal(await engleza.evaluate(() => document.getElementById('sfarsit').hidden), false);
    assert.match(engleza.consola.join('\n'), /poze-en\.date: 404/);
    engleza.consola.splice(0);

    await deschide(romana, adresa);
    await treci_de_poarta(romana);
    await muta(romana, 150, 700);
    await asteapta_meniul(romana, 'ro');
    await clic(romana, ...LIMBA);
    await asteapta(romana, () => document.documentElement.lang === 'en', null, 'the page in English');
    await muta(romana, 150, 700);
    await asteapta(romana, () => prindeCubul.stare().linie.startsWith(' Caught'), null, 'the game\'s words in English');
    in_limba(await cuvinte(romana), 'en');
    await asteapta_meniul(romana, 'ro');
    const spuse = romana.consola.filter((m) => /did not come/.test(m));
    assert.equal(spuse.length, 1, romana.consola.join('\n'));
    assert.match(spuse[0], /^warn(ing)?: Prinde Cubul: the pictures in en did not come, those in ro stand in: poze-en\.date: 404/);
    // Besides: the 404 itself, and the offline copy, which lacks the file too.
    assert.deepEqual(romana.consola.filter((m) => !spuse.includes(m) && !/status of 404|no offline copy/.test(m)), []);
    romana.consola.splice(0);
  } finally {
    await engleza.close();
    await romana.close();
    server.close();
  }
});

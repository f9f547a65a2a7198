// The page's words and its language. Every word the page shows is here,
// once, in Romanian (the game's own language), as the translations' msgid;
// po/CODE.po translates it (tools/traduceri reads this file). The build
// writes it into the page's vorbe.js, after the table it makes from each
// language's catalogue (prindeCubul.TRADUCERI, msgid -> the language's
// words); index.html runs it after its elements, and shows nothing until
// it has put the words in (the class cu-vorbe on <html>), so that the
// page's first paint is in its language.
//
// The language: the one the player last played in (kept in localStorage
// each time the game names it, plat_limba), else the first of the
// browser's languages whose primary subtag the game has, else English
// (Romanian in a build without it).
// The game is told before it starts (the environment's LANGUAGE, through
// biblioteca.js); at start-up it names its own choice (its settings may
// hold another), and that is the last word: the page follows it.
//
// Reads from prindeCubul: DATE.limbi (Romanian first, then po/LINGUAS),
// TRADUCERI.
// Puts on prindeCubul.limba:
//   cod()            the language in force ("ro", "en", ...)
//   vorba(cheie)     a word of VORBE below in the language in force
//   alege(cerute, stocata, limbi)  the rule above: the language for the
//                    browser's languages cerute (navigator.languages) and
//                    the stored choice (null: none), among limbi
//   schimba(cod)     the game speaks cod from now on: the page's words,
//                    <html lang> and its manifest follow, the choice is
//                    kept, and each listener is told
//   asculta(f)       f(cod) at each change
//   arata()          the words shown anew, once an element names others
//
// The page's elements name their words: data-vorbe="text:cheie" puts the
// word in the element's text, "bucati:cheie" puts it in as its clauses, one
// span.bucata each, cut after each ';' or '.' inside it (the punctuation
// begins the next clause: the bar's hint shows the clauses that fit, and the
// last one shown ends cleanly), "ATTRIBUTE:cheie" in that attribute (a space
// between several).

prindeCubul.limba = (function (p) {
  function N_(text) { return text; }
  var VORBE = {
    // Translators: the page's description for search engines.
    descriere: N_('Prinde Cubul: un joc arcade în browser. Prinde cubul cu săgețile, ferește-te de fantomele care ' +
      'se înmulțesc la fiecare prindere și bate-ți recordul. Se joacă și offline, cu tastatura, mouse-ul, un ' +
      'gamepad sau degetul.'),
    // Translators: the installed app's description (its manifest).
    descriereAplicatie: N_('Prinde cubul, ferește-te de fantome.'),
    // Translators: the game's canvas, for screen readers.
    jocul: N_('Prinde Cubul: jocul'),
    // Translators: the gate over the menu, before the game starts.
    seIncarca: N_('Se încarcă…'),
    clic: N_('Click pentru a juca'),
    atinge: N_('Atinge pentru a juca'),
    apasaPad: N_('Apasă A sau Start pentru a juca'),
    sunetulAsteapta: N_('Sunetul pornește la prima tastă, click sau atingere.'),
    // Translators: the page's panel once the player pressed Exit.
    iesit: N_('Ai ieșit din joc'),
    teAsteptam: N_('Te așteptăm înapoi oricând.'),
    eroare: N_('Jocul s-a oprit din cauza unei erori'),
    detaliiEroare: N_('Detaliile sunt în consola paginii.'),
    dinNou: N_('Joacă din nou'),
    // Translators: the on-screen arrows of a phone, for screen readers.
    stanga: N_('Stânga'),
    dreapta: N_('Dreapta'),
    sus: N_('Sus'),
    jos: N_('Jos'),
    // Translators: the field a phone's keyboard types the player's name into.
    numele: N_('Numele tău'),
    intoarce: N_('Întoarce telefonul sau tableta pe orizontală pentru a juca.'),
    // Translators: the bar's hint with a mouse and keyboard.
    indiciuMouse: N_('Săgețile mișcă personajul; butoanele se apasă cu mouse-ul, sau cu săgețile, Tab și Enter; ' +
      'Esc: înapoi și pauză. Gamepad: D-pad sau stick, A, B, Start.'),
    // Translators: the bar's hint in full screen, where the browser takes the first Escape.
    indiciuEsc: N_('Esc iese din ecranul complet; încă un Esc pune pauza.'),
    // Translators: the bar's hint on a phone or tablet.
    indiciuAtingere: N_('Săgețile de pe ecran mișcă personajul; butoanele se ating cu degetul.'),
    // Translators: the bar's sound button, while the sound is on, and while it is off.
    opresteSunetul: N_('Oprește sunetul'),
    pornesteSunetul: N_('Pornește sunetul'),
    ecranComplet: N_('Ecran complet'),
    // Translators: the bar, when the browser's storage cannot hold the game for playing without a network.
    faraOffline: N_('Jocul nu poate fi păstrat pentru joc fără internet.'),
  };
  var CHEIE = 'prinde-cubul-limba';
  var limbi = p.DATE.limbi;
  var ascultatori = [];

  // The language for the browser's languages and the stored choice.
  function alege(cerute, stocata, toate) {
    if (stocata && toate.indexOf(stocata) >= 0) return stocata;
    for (var i = 0; cerute && i < cerute.length; i++) {
      var primar = String(cerute[i]).split('-')[0].toLowerCase();
      if (toate.indexOf(primar) >= 0) return primar;
    }
    return toate.indexOf('en') >= 0 ? 'en' : toate[0];
  }

  var stocata = null;
  try {
    stocata = localStorage.getItem(CHEIE);
  } catch (e) { /* storage refused: the browser's languages decide */ }
  var cod = alege(navigator.languages || [navigator.language], stocata, limbi);

  function vorba(cheie) {
    var ro = VORBE[cheie];
    var tabel = p.TRADUCERI[cod];
    return (tabel && tabel[ro]) || ro;
  }

  // "A; b. C." as "A", "; b", ". C.": each clause a span.
  function puneBucati(e, text) {
    var parti = text.split(/([;.]\s+)/);
    e.textContent = '';
    for (var i = 0; i < parti.length; i += 2) {
      var bucata = document.createElement('span');
      bucata.className = 'bucata';
      bucata.textContent = (i ? parti[i - 1] : '') + parti[i];
      e.appendChild(bucata);
    }
  }

  function arata() {
    document.documentElement.lang = cod;
    document.querySelectorAll('[data-vorbe]').forEach(function (e) {
      e.dataset.vorbe.split(' ').forEach(function (pereche) {
        var parti = pereche.split(':');
        if (parti[0] === 'text') e.textContent = vorba(parti[1]);
        else if (parti[0] === 'bucati') puneBucati(e, vorba(parti[1]));
        else e.setAttribute(parti[0], vorba(parti[1]));
      });
    });
    var manifest = document.querySelector('link[rel="manifest"]');
    if (manifest) manifest.setAttribute('href', cod === limbi[0] ? 'manifest.webmanifest' : 'manifest.' + cod + '.webmanifest');
  }
  arata();
  document.documentElement.classList.add('cu-vorbe');

  return {
    cod: function () { return cod; },
    vorba: vorba,
    alege: alege,
    schimba: function (nou) {
      if (limbi.indexOf(nou) < 0) return;
      try {
        localStorage.setItem(CHEIE, nou);
      } catch (e) { /* kept for this visit only */ }
      if (nou === cod) return;
      cod = nou;
      arata();
      ascultatori.forEach(function (f) { f(cod); });
    },
    asculta: function (f) { ascultatori.push(f); },
    arata: arata,
  };
})(prindeCubul);

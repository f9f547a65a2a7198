// The sound: the player's setting kept in the page's storage, the sound
// button in the bar (#sunet, M's twin), and the one warning of a browser
// that plays no sound.
//
// The game keeps its settings in a file (/setari/setari.cfg, as the game's
// settings file on a desktop); the page keeps a copy of it in its
// localStorage, puts it back before the game starts, and copies it again
// whenever the game writes it. The button shows what a press does, its
// state in aria-pressed (pressed: the sound is off); it shows once the game
// runs and has read its settings.
//
// A browser that cannot play the music (its media element fails, play() is
// refused) or whose sound's context never runs leaves the game silent, as a
// desktop without a sound device does: one warning on the console, and the
// game goes on.
//
// Reads from prindeCubul: contextAudio, motiv, faza.joaca(), limba
// (vorba(), asculta()); emulatia.dosar(), citeste() and scrie(), the
// settings file's; the game's _prinde_cubul_sunet() and
// _prinde_cubul_comuta_sunetul().
// Puts on prindeCubul.setareaSunet:
//   arata()          shows the sound's state on the button
//   salveaza(cale)   the game has written its settings file: kept, shown
//   faraSunet(ce)    the sound cannot play: the one warning, once

prindeCubul.setareaSunet = (function (p) {
  var CHEIE = 'prinde-cubul-setari';
  var DOSAR = '/setari';
  var FISIER = DOSAR + '/setari.cfg';
  var buton = document.getElementById('sunet');
  var avertizat = false;
  var stocareAvertizata = false;

  function faraSunet(ce) {
    if (avertizat) return;
    avertizat = true;
    console.warn('Prinde Cubul: no sound, the game plays silent: ' + ce);
  }

  // Storage a private window or a locked profile refuses: the settings last
  // this visit only.
  function stocareRefuzata(eroare) {
    if (stocareAvertizata) return;
    stocareAvertizata = true;
    console.warn('Prinde Cubul: the settings are kept for this visit only: ' + p.motiv(eroare));
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    p.emulatia.dosar(DOSAR);
    try {
      var text = localStorage.getItem(CHEIE);
      if (text !== null) p.emulatia.scrie(FISIER, text);
    } catch (e) {
      stocareRefuzata(e);
    }
  });

  function arata() {
    var pornit = !!_prinde_cubul_sunet();
    buton.setAttribute('aria-pressed', String(!pornit));
    buton.querySelector('.eticheta').textContent = p.limba.vorba(pornit ? 'opresteSunetul' : 'pornesteSunetul');
    buton.hidden = false;
  }
  // In the language in force, once the button shows.
  p.limba.asculta(function () {
    if (!buton.hidden) arata();
  });

  buton.addEventListener('click', function () {
    _prinde_cubul_comuta_sunetul();
    buton.blur();  // so keys go to the game, not to the button
  });

  // The sound's context is resumed by the player's click on the gate; one
  // still not running a few seconds later never will.
  document.getElementById('poarta').addEventListener('click', function () {
    var context = p.contextAudio;
    if (!context) return;
    setTimeout(function () {
      if (context.state === 'running' || document.hidden || !p.faza.joaca()) return;
      // Not running yet: perhaps the page suspended it for a hidden tab and
      // is resuming it. Asked once more (a second at most), it says.
      var intrebat = context.resume().catch(function () {});
      Promise.race([intrebat, new Promise(function (r) { setTimeout(r, 1000); })]).then(function () {
        if (context.state !== 'running' && !document.hidden && p.faza.joaca()) {
          faraSunet('the sound\'s context does not run (' + context.state + ')');
        }
      });
    }, 3000);
  });

  return {
    arata: arata,
    salveaza: function (cale) {
      try {
        localStorage.setItem(CHEIE, p.emulatia.citeste(cale, 'utf8'));
      } catch (e) {
        stocareRefuzata(e);
      }
      arata();
    },
    faraSunet: faraSunet,
  };
})(prindeCubul);

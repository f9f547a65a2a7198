// The files that come after the first frame (resources/fisiere.txt's dupa,
// in prindeCubul.DATE): the game's music, the sounds of play (the first
// click's sound is in the first download) and the pictures the menu does
// not show (the other screens' backgrounds, buttons and layers, the play's
// sprites), those with words in the game's language. The page's first
// download holds stand-ins (the music's first frame; pictures of the right
// size, of one colour or transparent); the page fetches the files
// themselves (the pictures as lossless WebP, or the PNG of one with pixels
// of partial alpha: the game's pixels) once the first frame shows, and a
// language's when the game first turns to it after that; it hands each to
// the offline copy, and puts it in the game's place.
//
// A file the server does not have, music the game's own MP3 check refuses
// or a picture that does not decode ends the game with an error, as a
// missing file does at start-up; no network leaves the music silent and the
// stand-ins in place. Music that passed the check but that the browser
// cannot play leaves the game silent, with one warning (sunet.js).
//
// The pictures whose first frame is drawn from a lossy copy (fisiere.txt's
// treptat: the menu's wallpaper, whose lossless file would hold the first
// frame back) have the game's own pixels fetched as soon as the gate shows
// (the language's exacte, the page's language's then, another's when the
// game turns to it), and put in the copy's place: the gate is drawn anew
// (poarta.js), the game's next frame has them.
//
// Of the instructions, only the device's are fetched: a touch screen's
// (taps and the on-screen arrows) where the main pointer is a finger, else
// the keys'; the game shows those (platforma_web.cpp reads instructiuni).
//
// Reads from prindeCubul: DATE, cuDegetul, limba.cod(), poze, pixeli, decodeaza(), tipPoza(), motiv,
// faza.terminat(), sfarsit, setareaSunet.faraSunet(); offline.pastreaza();
// the game's _prinde_cubul_muzica_defect(), its MP3 check;
// emulatia.scrie(), canta(), sunet() and fundal(), which put the files,
// the music, the sounds and the pictures in the emulation's hands;
// anunta('pozaSosita') and anunta('sunetSosit').
// Puts on prindeCubul.dupa:
//   instructiuni        the name of the device's instructions picture
//   exacte()            the gate shows: the page's language's exact
//                       pictures are fetched (poarta.js)
//   adu()               the first frame shows: the files are fetched
//                       (biblioteca.js)
//   limba(cod)          the game turns to cod: its pictures are fetched,
//                       if the first frame has shown and they were not
//                       (limba.js)
//   canta(cale, bucle)  the game asks for its music to play (bucle as
//                       Mix_PlayMusic's loops; biblioteca.js)

prindeCubul.dupa = (function (p) {
  var CALE_MUZICA = p.DATE.muzica[0];  // the game's name for it
  var MUZICA = p.DATE.muzica[1];       // the page's
  var cerute = false;   // the files have been asked of the server
  var limbiCerute = {};  // the languages whose pictures have been
  var exacteCerute = {};  // the languages whose exact pictures have been
  var melodie = null;   // the music, once here: an audio element
  var redare = null;    // the game's request to play it: { cale, bucle }
  var INSTRUCTIUNI = p.cuDegetul ? 'text_instructiuni_atingere.png' : 'text_instructiuni_web.png';
  // The page is being left (a reload, the tab closed): the fetches the
  // browser stops then are no fault, and nothing is said of them (Firefox
  // fails them before pagehide, after beforeunload; the page never asks to
  // stay).
  var plecata = false;
  ['beforeunload', 'pagehide'].forEach(function (tip) {
    window.addEventListener(tip, function () { plecata = true; });
  });
  window.addEventListener('pageshow', function () { plecata = false; });  // back from the browser's cache

  // Whether the page brings the picture the game names cale: any but
  // another device's instructions.
  function deAdus(cale) {
    var nume = cale.slice(cale.lastIndexOf('/') + 1);
    return nume.indexOf('text_instructiuni') !== 0 || nume === INSTRUCTIUNI;
  }

  // Starts the music once both the game has asked for it and it is here,
  // unless the game has ended meanwhile.
  function porneste() {
    if (!melodie || !redare) return;
    if (p.faza.terminat()) return;
    p.emulatia.canta(melodie, redare.bucle);
  }

  function aduMuzica() {
    fetch(MUZICA).then(function (raspuns) {
      if (!raspuns.ok) throw new Error(MUZICA + ': ' + raspuns.status + ' ' + raspuns.statusText);
      return raspuns.blob();
    }, function (eroare) {
      if (!plecata) console.warn('Prinde Cubul: no music without the network: ' + p.motiv(eroare));
      return null;
    }).then(function (date) {
      if (!date) return null;
      return date.arrayBuffer().then(function (octeti) { return [date, new Uint8Array(octeti)]; });
    }).then(function (sosit) {
      if (!sosit) return;
      var date = sosit[0];
      // The game's own check, on the whole file in the stand-in's place.
      p.emulatia.scrie(CALE_MUZICA, sosit[1]);
      var defect = _prinde_cubul_muzica_defect();
      if (defect) throw new Error(MUZICA + ': ' + UTF8ToString(defect));
      p.offline.pastreaza(MUZICA, date);
      var audio = new Audio();
      audio.onerror = function () {
        p.setareaSunet.faraSunet(MUZICA + ' does not play here' + (audio.error && audio.error.message ? ': ' + audio.error.message : ''));
      };
      audio.src = URL.createObjectURL(new Blob([date], { type: 'audio/mpeg' }));
      melodie = audio;
      porneste();
    }).catch(function (eroare) {
      console.error('Prinde Cubul: ' + p.motiv(eroare));
      p.sfarsit(1);
    });
  }

  // Each picture is drawn over the game's own copy, between two frames,
  // when it arrives (with its pixels as the file has them, when its alpha
  // is partial: decodeaza()), or decoded for the game to load, and written
  // in the stand-in's place in the file system.
  function aduPozele(lista) {
    lista.filter(function (f) { return deAdus(f[0]); }).forEach(function (f) {
      var cale = f[0], fisier = f[1];
      fetch(fisier).then(function (raspuns) {
        if (!raspuns.ok) throw new Error(fisier + ': ' + raspuns.status + ' ' + raspuns.statusText);
        return raspuns.arrayBuffer();
      }).then(function (date) {
        var octeti = new Uint8Array(date);
        return p.decodeaza(cale, octeti).then(function (poza) {
          if (p.emulatia.fundal(cale, poza, fisier, p.pixeli[cale])) {
            poza.close();
            delete p.poze[cale];
            delete p.pixeli[cale];
          }
          p.emulatia.scrie(cale, octeti);
          p.offline.pastreaza(fisier, new Blob([date], { type: p.tipPoza(octeti) }));
          p.anunta('pozaSosita', cale);
        }, function () {
          throw new Error(fisier + ': not a picture');
        });
      }).catch(function (eroare) {
        if (plecata) return;
        if (eroare instanceof TypeError) {  // no network: the stand-in stays
          console.warn('Prinde Cubul: ' + fisier + ' did not arrive: ' + p.motiv(eroare));
          return;
        }
        console.error('Prinde Cubul: ' + p.motiv(eroare));
        p.sfarsit(1);
      });
    });
  }

  // Each sound of play, once here, in its stand-in's place (the game plays
  // silence until then); anunta('sunetSosit', the game's path).
  function aduSunetele() {
    p.DATE.sunete.forEach(function (f) {
      var cale = f[0], fisier = f[1];
      fetch(fisier).then(function (raspuns) {
        if (!raspuns.ok) throw new Error(fisier + ': ' + raspuns.status + ' ' + raspuns.statusText);
        return raspuns.arrayBuffer();
      }).then(function (date) {
        return p.emulatia.sunet(cale, new Uint8Array(date)).then(function () {
          p.offline.pastreaza(fisier, new Blob([date], { type: 'audio/flac' }));
          p.anunta('sunetSosit', cale);
        }, function () {
          throw new Error(fisier + ': not a sound');
        });
      }).catch(function (eroare) {
        if (plecata) return;
        if (eroare instanceof TypeError) {  // no network: the game plays without it
          console.warn('Prinde Cubul: ' + fisier + ' did not arrive: ' + p.motiv(eroare));
          return;
        }
        console.error('Prinde Cubul: ' + p.motiv(eroare));
        p.sfarsit(1);
      });
    });
  }

  function aduExacte(cod) {
    if (exacteCerute[cod]) return;
    exacteCerute[cod] = true;
    aduPozele(p.DATE.vorbe[cod].exacte);
  }

  function aduLimba(cod) {
    if (limbiCerute[cod]) return;
    limbiCerute[cod] = true;
    aduExacte(cod);
    aduPozele(p.DATE.vorbe[cod].dupa);
  }

  return {
    instructiuni: INSTRUCTIUNI,
    exacte: function () {
      aduExacte(p.limba.cod());
    },
    adu: function () {
      if (cerute) return;
      cerute = true;
      aduSunetele();
      aduPozele(p.DATE.dupa);
      aduLimba(p.limba.cod());
      aduMuzica();
    },
    limba: function (cod) {
      if (cerute) aduLimba(cod);
    },
    canta: function (cale, bucle) {
      redare = { cale: cale, bucle: bucle };
      porneste();
    },
  };
})(prindeCubul);

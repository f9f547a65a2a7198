// The page's set-up, first of the page's scripts linked in front of the
// generated script (CMakeLists.txt lists them in order). It sets up Module
// before the runtime starts, reads the record folder from the browser's
// storage, and loads the font and the pictures while the gate shows (with
// the package of the page's language's pictures with words, which
// incarca.js asked for); then it opens the gate (poarta.js).
//
// prindeCubul, the one name the page's parts share, is made in vorbe.js
// with the page's data (DATE: the languages and the files the page fetches,
// from resources/fisiere.txt), its words and its language (TRADUCERI,
// limba: pagina/vorbe.js); incarca.js adds pachetCerut, the fetch of that
// package ([the language, the response's promise]).
// This part puts on it what more than one of the others reads:
//   LATIME, INALTIME  the game's size
//   FONT              the name the game opens its font by
//   DOSAR_RECORD      the record folder, kept in the browser's storage
//   DOSAR_POZE        the pictures' folder
//   faza              the page's state, kept here alone, which the others
//                     ask or listen to: acum() incarcare (it loads), poarta
//                     (the click-to-play gate), joc (the game runs),
//                     sfarsit (the game ended) or eroare (an error ended
//                     it); joaca() and terminat(), whether it runs, whether
//                     it has ended (body.terminat shows it to the style
//                     sheet); schimba(noua), poarta.js's alone;
//                     asculta(f), f(noua) at each change
//   anunta(ce, v), asculta(ce, f)  what happened, for the tests' hooks
//                     (tests/web/carlige.js, in the tests' build of the
//                     page): poartaGata, primulCadru, pozaSosita, sunetSosit,
//                     recordSalvat
//   afisaj            the canvas on show's 2D context: the gate draws on it,
//                     and each finished frame is copied onto it
//   cuDegetul         whether the device's main pointer is a finger
//   contextAudio      the sound's AudioContext, or null: the game plays silent
//   poze              the pictures decoded while the gate loads, path ->
//                     ImageBitmap, each taken by the game as it loads it
//   recordCitit       a promise, settled once the record folder is read
//   tipPoza(octeti)   a picture file's type, by its first bytes: the page's
//                     pictures are PNG or lossless WebP, under the game's
//                     names for them (tools/web-date)
//   pozaCuVorbe(nume) the path of a picture with words in the page's
//                     language (nume: "start.png")
//   aduPachet(cod, cerere)  the pictures with words of the language cod,
//                     from its package (cerere, the response's promise, or
//                     fetched then): each written in the game's place and
//                     decoded for the game; a promise, settled once all
//                     are in, rejected when the package does not come whole
//   pachete           language -> the game's paths of its package's
//                     pictures, once they are in place
//   decodeazaInlocuitorii(cod)  decodes the stand-ins of the language
//                     cod's later pictures, for a language the game turns
//                     to after start-up; a promise
//   motiv(eroare)     an error's message, for the console
// The other parts add themselves under their own names: poarta and
// sfarsit (poarta.js), atingere, pad, record, setareaSunet (sunet.js), offline,
// dupa, limbaJocului (limba.js), and in the tests' build the tests' hooks
// (tests/web/carlige.js); afisare and emulatia come from biblioteca.js.
//
// The page (index.html) holds the elements named in the parts:
//   #canvas   the canvas the game draws on; it lies under #afisaj and takes
//             the mouse events (same place, same size)
//   #afisaj   the canvas on show: each finished frame is copied onto it
//   #poarta   the click-to-play gate, #sfarsit the end of the game
//   #ecran_complet  the full-screen button
//   #pad, #tastatura  the on-screen arrows and the field for a phone's keyboard
//   #sunet    the sound button

var prindeCubul = (function (p) {
  var ascultatori = {};
  Object.assign(p, {
    faza: (function () {
      var acum = 'incarcare';
      var lor = [];
      return {
        acum: function () { return acum; },
        joaca: function () { return acum === 'joc'; },
        terminat: function () { return acum === 'sfarsit' || acum === 'eroare'; },
        schimba: function (noua) {
          acum = noua;
          // the page's look follows (pagina.css): once it has ended, the panel alone
          document.body.classList.toggle('terminat', noua === 'sfarsit' || noua === 'eroare');
          lor.forEach(function (f) { f(noua); });
        },
        asculta: function (f) { lor.push(f); },
      };
    })(),
    anunta: function (ce, v) {
      (ascultatori[ce] || []).forEach(function (f) { f(v); });
    },
    asculta: function (ce, f) {
      (ascultatori[ce] = ascultatori[ce] || []).push(f);
    },
    // The game's size, from the screen's facts (src/granita/ecran.txt), which
    // the page's vorbe.js carries.
    LATIME: p.ECRAN.ecran_latime,
    INALTIME: p.ECRAN.ecran_inaltime,
    FONT: 'calibrib.ttf',
    DOSAR_RECORD: '/salvari',
    DOSAR_POZE: '/resources/poze/',
    afisaj: document.getElementById('afisaj').getContext('2d', { alpha: false }),
    cuDegetul: window.matchMedia('(pointer: coarse)').matches,
    contextAudio: null,
    poze: {},
    // The pixels, as the file has them, of each decoded picture whose alpha
    // is partial somewhere (pixeliExacti): the game blends it as the
    // desktop does.
    pixeli: {},
    pachete: {},
    recordCitit: null,
    motiv: function (eroare) {
      return eroare && eroare.message ? eroare.message : String(eroare);
    },
    tipPoza: function (octeti) {
      var riff = octeti[0] === 0x52 && octeti[1] === 0x49 && octeti[2] === 0x46 && octeti[3] === 0x46;
      return riff && String.fromCharCode(octeti[8], octeti[9], octeti[10], octeti[11]) === 'WEBP' ? 'image/webp' : 'image/png';
    },
    pozaCuVorbe: function (nume) {
      var cod = p.limba.cod();
      return p.DOSAR_POZE + (cod === p.DATE.limbi[0] ? '' : cod + '/') + nume;
    },
    // The picture in a file's bytes, decoded, for the game's path cale
    // (p.poze[cale], and p.pixeli[cale] when its alpha is partial).
    decodeaza: function (cale, octeti) {
      return Promise.all([createImageBitmap(new Blob([octeti], { type: p.tipPoza(octeti) })), pixeliExacti(octeti)])
        .then(function (r) {
          if (p.poze[cale]) p.poze[cale].close();
          p.poze[cale] = r[0];
          if (r[1]) p.pixeli[cale] = r[1];
          else delete p.pixeli[cale];
          return r[0];
        });
    },
    // The pictures with words of the language cod, from its package (the
    // response's promise cerere, else fetched now): each written in the
    // game's place and decoded; a promise, settled once all are in,
    // rejected when the package does not come whole.
    aduPachet: function (cod, cerere) {
      var fisier = p.DATE.vorbe[cod].pachet;
      return (cerere || fetch(fisier)).then(function (raspuns) {
        if (!raspuns.ok) throw new Error(fisier + ': ' + raspuns.status + ' ' + raspuns.statusText);
        return raspuns.arrayBuffer();
      }).then(function (date) {
        var octeti = new Uint8Array(date), sfarsitCap = octeti.indexOf(10), cap;
        try {
          cap = JSON.parse(new TextDecoder().decode(octeti.subarray(0, sfarsitCap)));
        } catch (e) {
          throw new Error(fisier + ': not a package of pictures');
        }
        var loc = sfarsitCap + 1;
        p.pachete[cod] = cap.map(function (parte) { return parte[0]; });
        return pePutine(cap.map(function (parte) {
          var bucati = octeti.slice(loc, loc + parte[1]);
          loc += parte[1];
          p.emulatia.scrie(parte[0], bucati);
          return [parte[0], bucati];
        }), function (f) {
          return p.decodeaza(f[0], f[1]).catch(function () {
            throw new Error(fisier + ': ' + f[0] + ' is not a picture');
          });
        });
      });
    },
  });

  // f(x) for each x of lista, a few at a time, each few in a task of its
  // own: the page's thread stays free between them (a slow phone's would
  // otherwise be held for the whole list); a promise of all f's promises.
  function pePutine(lista, f) {
    var CATE = 6;
    var rezultate = [];
    for (var i = 0; i < lista.length; i += CATE) {
      rezultate.push(new Promise(function (gata) { setTimeout(gata, 0); }).then(function (bucata) {
        return Promise.all(bucata.map(f));
      }.bind(null, lista.slice(i, i + CATE))));
    }
    return Promise.all(rezultate);
  }

  // The pixels of a PNG of 8-bit RGBA, not interlaced, as the file has
  // them, when its alpha is partial somewhere (else null): a canvas keeps
  // each colour multiplied by its alpha, which changes the colours of such
  // a picture (tools/web-date keeps these pictures PNG).
  function pixeliExacti(octeti) {
    var v = new DataView(octeti.buffer, octeti.byteOffset, octeti.byteLength);
    var png = octeti.length > 33 && v.getUint32(0) === 0x89504e47 && v.getUint32(12) === 0x49484452;
    if (!png || octeti[24] !== 8 || octeti[25] !== 6 || octeti[28] !== 0) return Promise.resolve(null);
    var w = v.getUint32(16), h = v.getUint32(20), idat = [];
    for (var i = 8; i + 8 <= octeti.length;) {
      var lungime = v.getUint32(i), fel = v.getUint32(i + 4);
      if (fel === 0x49444154) idat.push(octeti.subarray(i + 8, i + 8 + lungime));
      i += 12 + lungime;
    }
    var flux = new Blob(idat).stream().pipeThrough(new DecompressionStream('deflate'));
    return new Response(flux).arrayBuffer().then(function (b) {
      var z = new Uint8Array(b), pas = w * 4, pixeli = new Uint8Array(pas * h), partial = false;
      if (z.length < (pas + 1) * h) return null;
      for (var y = 0; y < h; y++) {
        var filtru = z[y * (pas + 1)], rand = y * (pas + 1) + 1, r = y * pas;
        for (var x = 0; x < pas; x++) {
          var a = x >= 4 ? pixeli[r + x - 4] : 0, sus = y > 0 ? pixeli[r - pas + x] : 0;
          var c = x >= 4 && y > 0 ? pixeli[r - pas + x - 4] : 0, val = z[rand + x];
          if (filtru === 1) val += a;
          else if (filtru === 2) val += sus;
          else if (filtru === 3) val += (a + sus) >> 1;
          else if (filtru === 4) {
            var pa = Math.abs(sus - c), pb = Math.abs(a - c), pc = Math.abs(a + sus - 2 * c);
            val += pa <= pb && pa <= pc ? a : pb <= pc ? sus : c;
          }
          pixeli[r + x] = val;
        }
      }
      for (var j = 3; j < pixeli.length && !partial; j += 4) partial = pixeli[j] !== 0 && pixeli[j] !== 255;
      return partial ? pixeli : null;
    });
  }

  Module.canvas = document.getElementById('canvas');
  // The emulation takes the keys that reach the page's body, and keeps Tab
  // from leaving the game while it plays; the game's end keeps its own
  // keys (each of a key's events: the emulation's refusal of a key press
  // would leave Enter without its click), so Tab and Enter reach its button.
  Module.keyboardListeningElement = document.body;
  ['keydown', 'keypress', 'keyup'].forEach(function (tip) {
    document.getElementById('sfarsit').addEventListener(tip, function (e) { e.stopPropagation(); });
  });

  // The sound's context, made while the page waits for its files: its
  // first making takes a browser a few hundred milliseconds, which would
  // otherwise fall between the player's click and the menu. Browsers start
  // it paused; the click resumes it. The emulation takes it as its own
  // (biblioteca.js).
  try {
    p.contextAudio = new (window.AudioContext || window.webkitAudioContext)();
  } catch (e) { /* no sound: the game plays silent */ }

  // The game reads each picture's pixels from its canvas (cadru_web.cpp),
  // when it first blits the picture and again after something drew on it:
  // canvases off the page are better kept in memory than on the graphics
  // card. The two canvases of the page keep the browser's choice.
  // The game's own canvas is opaque, as a display is: the game covers it
  // whole each frame, and an opaque canvas is copied rather than blended.
  var getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (tip, optiuni) {
    if (tip === '2d' && !optiuni && this === Module.canvas) optiuni = { alpha: false };
    else if (tip === '2d' && !optiuni && !this.isConnected) optiuni = { willReadFrequently: true };
    return getContext.call(this, tip, optiuni);
  };
  // The gate starts the game (poarta.js).
  Module.noInitialRun = true;
  // Sounds are decoded from their files when the game loads them (the click
  // is short), not before the page may show its gate; the emulation would
  // otherwise warn that it holds no decoded copy.
  Module.noAudioDecoding = true;
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };

  // The record folder comes from the browser's storage before the game
  // reads it: read while the gate shows, awaited when the game starts.
  // Storage that cannot be opened (a private window, a locked profile)
  // leaves the record for this visit only.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    p.recordCitit = p.emulatia.stocare.monteaza(p.DOSAR_RECORD).catch(function (eroare) {
      console.error('Prinde Cubul: the saved record cannot be read from the browser\'s storage: ' + p.motiv(eroare));
    });
  });

  // Asks the browser to keep the page's storage (the record) when space
  // runs short; a refusal changes nothing.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().catch(function () {});
  }

  // The game's pictures, decoded by the browser all at once and away from
  // the page's thread while the gate loads: all of the first download's
  // but the stand-ins of another language's later pictures, which wait
  // until the game turns to it (decodeazaInlocuitorii). One the browser
  // cannot decode is left out: the game names it when it asks.
  function decodeazaPozele(dosar, cod) {
    var altora = {};
    p.DATE.limbi.forEach(function (c) {
      if (c !== cod) p.DATE.vorbe[c].dupa.forEach(function (f) { altora[f[0]] = true; });
    });
    return pePutine(p.emulatia.fisiere(dosar).filter(function (cale) {
      return /\.png$/.test(cale) && !altora[cale];
    }), function (cale) {
      return p.decodeaza(cale, p.emulatia.citeste(cale)).catch(function () {});
    });
  }
  p.decodeazaInlocuitorii = function (cod) {
    return Promise.all(p.DATE.vorbe[cod].dupa.map(function (f) {
      return p.decodeaza(f[0], p.emulatia.citeste(f[0])).catch(function () {});
    }));
  };

  // The font, registered under the game's name for it, and the pictures
  // (the first download's and the language's package's), before the gate
  // opens. A package of the page's language that does not come ends the
  // game with an error, as a missing file does.
  Module.onRuntimeInitialized = function () {
    var fata = new FontFace(p.FONT, p.emulatia.citeste('/' + p.FONT));
    var cerut = p.pachetCerut || [p.limba.cod(), null];
    var pozele = decodeazaPozele(p.DOSAR_POZE, cerut[0]);
    Promise.all([fata.load().then(function () {
      document.fonts.add(fata);
    }, function (eroare) {
      console.error('Prinde Cubul: the font cannot be used: ' + p.motiv(eroare));
    }), pozele, p.aduPachet(cerut[0], cerut[1])]).then(function () {
      p.poarta.deschide();
    }, function (eroare) {
      console.error('Prinde Cubul: ' + p.motiv(eroare));
      p.sfarsit(1);
    });
  };

  return p;
})(prindeCubul);

// The page's side of the game's calls (platforma_web.cpp and cadru_web.cpp
// declare each of the web_ functions below extern "C"), and every reach of
// the page into the emulation's internals: its SDL object, with the
// surfaces' canvases, the music and the sound's context. Linked with
// --js-library: each entry becomes a name of the generated script (the web_
// functions with a leading underscore), and the $ entries are objects the
// page's parts (pagina/*.js) reach through prindeCubul.
//
//   afisare    the frames shown: their count, the first one's time and the
//              figures (read by tests/web/carlige.js), and the pace's wait for
//              an animation frame
//   emulatia   the emulation set up for the page, its environment telling
//              the game the page's language; its sound stopped while the
//              page is hidden and at the game's end; the music and the
//              backgrounds fetched after the first frame put in its hands;
//              the music paused and resumed as the game asks; the player
//              looking away and back; the pictures the game loaded, by
//              their paths; the emulation's file system, for the page's
//              parts (fisiere, citeste, scrie, dosar), and its folder kept
//              in the browser's storage (stocare: IDBFS and its database)
//
// The four calls that suspend the game (the pace's wait, the record's turn
// among the tabs, the language's pictures, the end) stay EM_ASYNC_JS in
// platforma_web.cpp: asyncify knows them by that. They call
// prindeCubul.afisare.cadruAnimatie, prindeCubul.record.inainte,
// prindeCubul.limbaJocului and prindeCubul.sfarsit.
//
// Reads from prindeCubul (pagina/): afisaj, contextAudio, poze, doarPanza
// (in the tests' build alone: PRINDE_CARLIGE), atingere, pad, record, dupa,
// setareaSunet, faza, motiv, limba; tells anunta('primulCadru').

// Included whether or not a C call names them: the page's parts use them.
DEFAULT_LIBRARY_FUNCS_TO_INCLUDE.push('$afisare', '$emulatia');

mergeInto(LibraryManager.library, {
  $afisare__postset: 'prindeCubul.afisare = afisare;',
  $afisare: {
    cadre: 0,           // frames shown so far
    primulCadru: null,  // performance.now() at the first frame shown
    // For the figures: milliseconds the game spent drawing its frames (from
    // its resumption to its present) and copying them to the canvas on
    // show, and the frames copied there (a frame that is the one on show
    // already is not); for the tests, the frames it put on show from its
    // memory.
    timpi: { joc: 0, copie: 0, copiate: 0, dinMemorie: 0 },
    reluat: null,       // performance.now() when the game last resumed

    // The pace: the first animation frame whose time is at or after dupa
    // (ms; 0: the next one), resolved with its time.
    cadruAnimatie: function (dupa) {
      return new Promise(function (sosit) {
        var cadru = function (timp) {
          if (timp < dupa) {
            requestAnimationFrame(cadru);
            return;
          }
          afisare.reluat = performance.now();
          sosit(timp);
        };
        requestAnimationFrame(cadru);
      });
    },
  },

  $emulatia__deps: ['$SDL', '$ENV', '$FS', '$IDBFS'],
  $emulatia__postset: 'emulatia.pregateste();',
  $emulatia: {
    oprite: null,  // what the hidden page stopped: { melodie, context }
    mouseVenit: false,  // the pointer has moved over the game, pressed or touched it
    opritaDeJoc: false,  // the game has paused the music (Mix_PauseMusic)
    incarcate: {},  // the game's path of each picture it loaded -> its surface

    // The emulation's switches, set as the script loads. The sound's context
    // is the page's, made early. The game never locks a surface: a loaded
    // picture's pixels are not copied out of its canvas into the game's
    // memory on a lock ("discard on lock": cadru_web.cpp reads them itself
    // when it needs them), and the screen needs no forced opacity on its
    // pixels. The game's environment, read as the program starts, holds
    // the page's language as gettext's first choice, in a locale that
    // leaves gettext to it (the game's own rule, limba.h).
    pregateste: function () {
      ENV.LANGUAGE = prindeCubul.limba.cod();
      ENV.LANG = 'C.UTF-8';
      if (prindeCubul.contextAudio) SDL.audioContext = prindeCubul.contextAudio;
      SDL.defaults.copyOnLock = false;
      SDL.defaults.discardOnLock = true;
      SDL.defaults.opaqueFrontBuffer = false;
      prindeCubul.emulatia = emulatia;
      ['mousemove', 'mousedown', 'touchstart'].forEach(function (tip) {
        Module.canvas.addEventListener(tip, function venit() {
          emulatia.mouseVenit = true;
          Module.canvas.removeEventListener(tip, venit, true);
        }, true);
      });
    },

    // The page is hidden: the music and the sounds stop.
    opreste: function () {
      if (emulatia.oprite) return;
      emulatia.oprite = { melodie: false, context: false };
      if (SDL.music.audio && !SDL.music.audio.paused) {
        SDL.music.audio.pause();
        emulatia.oprite.melodie = true;
      }
      if (SDL.audioContext && SDL.audioContext.state === 'running') {
        SDL.audioContext.suspend();
        emulatia.oprite.context = true;
      }
    },

    // It shows again: what stopped goes on.
    reia: function () {
      var oprite = emulatia.oprite;
      if (!oprite) return;
      if (oprite.context) SDL.audioContext.resume();
      if (oprite.melodie && SDL.music.audio && !emulatia.opritaDeJoc) emulatia.reda(SDL.music.audio);
      emulatia.oprite = null;
    },

    // Plays the music; a browser that refuses leaves the game silent.
    reda: function (audio) {
      var p = audio.play();
      if (p) {
        p.catch(function (eroare) {
          // Paused again before it began: no fault.
          if (eroare && eroare.name === 'AbortError') return;
          // Refused before any gesture that lets the sound in (a start by
          // pad, the page reloaded by the end's button): it plays at the
          // first key, click or tap (reiaMuzica).
          if (eroare && eroare.name === 'NotAllowedError' && !prindeCubul.poarta.sunetPermis) return;
          prindeCubul.setareaSunet.faraSunet('the music does not play: ' + prindeCubul.motiv(eroare));
        });
      }
    },

    // The game pauses or resumes its music. A hidden page's music waits for
    // it to show; music not here yet starts as the game last asked.
    muzica: function (oprita) {
      emulatia.opritaDeJoc = oprita;
      var audio = SDL.music.audio;
      if (!audio) return;
      if (oprita) {
        audio.pause();
        if (emulatia.oprite) emulatia.oprite.melodie = false;
      } else if (document.hidden && prindeCubul.faza.joaca()) {
        emulatia.oprite = emulatia.oprite || { melodie: false, context: false };
        emulatia.oprite.melodie = true;
      } else if (audio.paused) {
        emulatia.reda(audio);
      }
    },

    // The player looks away from the game, or back (a phone turned upright
    // and sideways again, pagina/ascunsa.js): to the game, the window's
    // focus lost or gained, as a window's blur and focus tell it, the keys
    // held let go.
    privesteAltundeva: function (departe) {
      SDL.receiveEvent({ type: departe ? 'blur' : 'focus', preventDefault: function () {} });
    },

    // The game has ended: the music and the sounds stop for good.
    taci: function () {
      try {
        if (SDL.music.audio) SDL.music.audio.pause();
        if (SDL.audioContext) SDL.audioContext.suspend();
      } catch (e) { /* nothing left to stop */ }
    },

    // The music (an audio element) becomes the emulation's and plays as
    // Mix_PlayMusic's loops ask. Arriving while the game's tab is hidden,
    // it starts when the tab shows again.
    canta: function (audio, bucle) {
      audio.loop = bucle !== 0 && bucle !== 1;
      audio.volume = SDL.music.volume;
      SDL.music.audio = audio;
      emulatia.muzica(emulatia.opritaDeJoc);
    },

    // The first key, click or tap after a start by gamepad, which allows
    // no sound: the music, if it arrived meanwhile, plays now.
    reiaMuzica: function () {
      var audio = SDL.music.audio;
      if (!audio || !audio.paused || document.hidden || !prindeCubul.faza.joaca()) return;
      var p = audio.play();
      if (p) p.catch(function () {});
    },

    // A sound fetched after the first frame (its file's bytes), the game's
    // cale: written in its stand-in's place, and each sound the game
    // loaded from that stand-in plays it from now on; a promise, settled
    // once it does, rejected when the bytes are no sound the browser
    // decodes.
    sunet: function (cale, octeti) {
      emulatia.scrie(cale, octeti);
      var incarcate = SDL.audios.filter(function (a) { return a && a.source === cale; });
      if (!incarcate.length) return Promise.resolve();
      if (!SDL.webAudioAvailable()) {
        var url = URL.createObjectURL(new Blob([octeti], { type: 'audio/flac' }));
        incarcate.forEach(function (a) { if (a.audio) a.audio.src = url; });
        return Promise.resolve();
      }
      return SDL.audioContext.decodeAudioData(octeti.slice().buffer).then(function (decodat) {
        incarcate.forEach(function (a) {
          var w = a.webAudio;
          if (!w) return;
          w.decodedBuffer = decodat;
          // the stand-in still decoding: its end would put it back
          if (w.onDecodeComplete) w.onDecodeComplete.push(function () { w.decodedBuffer = decodat; });
        });
      });
    },

    // A picture fetched after the first frame (an ImageBitmap), the game's
    // cale, is drawn over the game's stand-in, if the game has loaded it,
    // with its pixels as the file has them (pixeli, when its alpha is
    // partial): true then, false when it has not. Throws when it is not of
    // the stand-in's size.
    fundal: function (cale, poza, fisier, pixeli) {
      var sup = emulatia.suprafata(cale);
      if (!sup) return false;
      if (poza.width !== sup.width || poza.height !== sup.height) {
        throw new Error(fisier + ': ' + poza.width + ' x ' + poza.height + ', expected ' + sup.width + ' x ' + sup.height);
      }
      if (sup.poza) {  // the stand-in, never drawn
        sup.poza.close();
        delete sup.poza;
      }
      sup.ctx.save();
      sup.ctx.globalCompositeOperation = 'copy';
      sup.ctx.drawImage(poza, 0, 0);
      sup.ctx.restore();
      delete sup.pixeliCopiati;  // the game reads its pixels again
      delete sup.pixeliExacti;
      if (pixeli) sup.pixeliExacti = pixeli;
      return true;
    },

    // The files under a folder (its path ending in /), their paths, each
    // folder's in turn.
    fisiere: function (dosar) {
      var toate = [];
      FS.readdir(dosar).forEach(function (nume) {
        if (nume === '.' || nume === '..') return;
        var cale = dosar + nume;
        if (FS.isDir(FS.stat(cale).mode)) toate = toate.concat(emulatia.fisiere(cale + '/'));
        else toate.push(cale);
      });
      return toate;
    },
    // A file's bytes, or its text (cum: 'utf8'); throws when it is missing.
    citeste: function (cale, cum) {
      return cum ? FS.readFile(cale, { encoding: cum }) : FS.readFile(cale);
    },
    // Writes a file, its folders made as needed.
    scrie: function (cale, date) {
      emulatia.dosar(cale.slice(0, cale.lastIndexOf('/')) || '/');
      FS.writeFile(cale, date);
    },
    dosar: function (cale) {
      FS.mkdirTree(cale);
    },

    // A folder kept in the browser's storage (IndexedDB, through the
    // emulation's IDBFS).
    stocare: {
      // The folder made and brought in from storage: a promise.
      monteaza: function (dosar) {
        FS.mkdir(dosar);
        FS.mount(IDBFS, {}, dosar);
        return new Promise(function (gata, esec) {
          FS.syncfs(true, function (eroare) {
            if (eroare) esec(eroare);
            else gata();
          });
        });
      },
      // Every such folder copied to storage; gata(eroare) once done.
      salveaza: function (gata) {
        FS.syncfs(false, gata);
      },
      // The stored copy of the file at cale in the folder, or null when
      // storage holds none, read past the emulation (another tab may have
      // stored it since): a promise.
      citeste: function (dosar, cale) {
        return new Promise(function (gasit, esec) {
          var cerere = indexedDB.open(dosar, IDBFS.DB_VERSION);
          cerere.onupgradeneeded = function () {
            // No storage yet: the database is made as IDBFS makes it.
            var baza = cerere.result;
            if (!baza.objectStoreNames.contains(IDBFS.DB_STORE_NAME)) {
              baza.createObjectStore(IDBFS.DB_STORE_NAME).createIndex('timestamp', 'timestamp', { unique: false });
            }
          };
          cerere.onerror = function () { esec(cerere.error); };
          cerere.onsuccess = function () {
            var baza = cerere.result;
            try {
              var citire = baza.transaction(IDBFS.DB_STORE_NAME).objectStore(IDBFS.DB_STORE_NAME).get(cale);
              citire.onsuccess = function () {
                baza.close();
                gasit(citire.result ? citire.result.contents : null);
              };
              citire.onerror = function () {
                baza.close();
                esec(citire.error);
              };
            } catch (e) {
              baza.close();
              esec(e);
            }
          };
        });
      },
    },

    // The surface the game loaded from the picture at cale (its path from
    // the root), or null.
    suprafata: function (cale) {
      var sup = emulatia.incarcate[cale];
      return sup !== undefined && SDL.surfaces[sup] ? SDL.surfaces[sup] : null;
    },
  },

  // ---- the platform (platforma_web.cpp) ----

  // The keys the page holds for the game beyond the keyboard's own: the
  // on-screen arrows held and the key typed for this frame.
  web_caracter_telefon: function () { return prindeCubul.atingere.caracter(); },
  web_taste_adaugate: function (taste) {
    prindeCubul.atingere.taste().forEach(function (cod) { HEAPU8[taste + cod] = 1; });
  },

  // Shows the finished frame (cum: cadru_web.h's cadru_pe_panza: copied
  // from the game's canvas; cadru_din_memorie: put on show already;
  // cadru_neschimbat: the frame on show is this one; cadru_ascuns: the page
  // is hidden, nothing shows). The first one shown brings the files that
  // come after it.
  web_prezinta__deps: ['$afisare'],
  web_prezinta: function (cum) {
    var t = performance.now();
    var timpi = afisare.timpi;
    if (afisare.reluat !== null) timpi.joc += t - afisare.reluat;
    if (cum === 1 || cum === 2) timpi.dinMemorie++;
    if (cum === 0) prindeCubul.afisaj.drawImage(Module.canvas, 0, 0);
    if (cum === 0 || cum === 1) timpi.copiate++;
    timpi.copie += performance.now() - t;
    afisare.cadre++;
    if (afisare.primulCadru === null) {
      afisare.primulCadru = performance.now();
      prindeCubul.anunta('primulCadru', Math.round(afisare.primulCadru));
      prindeCubul.dupa.adu();
      prindeCubul.setareaSunet.arata();
    }
  },

  web_ascunsa: function () {
    return document.hidden ? 1 : 0;
  },

  // Whether the pointer has moved over the game (or pressed or touched it)
  // since the page loaded.
  web_mouse_venit__deps: ['$emulatia'],
  web_mouse_venit: function () {
    return emulatia.mouseVenit ? 1 : 0;
  },

  // The pad as of the game's event drain (pagina/pad.js).
  web_pad: function (conectat, tinut, apasat, x, y, scos) {
    prindeCubul.pad.laGolire(conectat, tinut, apasat, x, y, scos);
  },

  web_cadru_nou: function () {
    prindeCubul.atingere.cadruNou();
  },

  web_record_salvat: function (cale) {
    prindeCubul.record.salveaza(UTF8ToString(cale));
  },

  web_record_dupa: function () {
    prindeCubul.record.dupa();
  },

  web_mixer__deps: ['$SDL'],
  web_mixer: function (frecventa, format, canale) {
    if (!SDL.audioContext || !SDL.mixerFrequency) return 0;
    if (frecventa) HEAP32[frecventa >> 2] = SDL.mixerFrequency;
    if (format) HEAPU16[format >> 1] = SDL.mixerFormat;
    if (canale) HEAP32[canale >> 2] = SDL.mixerNumChannels;
    return 1;
  },

  web_muzica: function (cale, bucle) {
    prindeCubul.dupa.canta(UTF8ToString(cale), bucle);
  },

  web_muzica_oprita__deps: ['$emulatia'],
  web_muzica_oprita: function (oprita) {
    emulatia.muzica(!!oprita);
  },

  web_setari_salvate: function (cale) {
    prindeCubul.setareaSunet.salveaza(UTF8ToString(cale));
  },

  // ---- the frame in memory (cadru_web.cpp) ----

  // A loaded picture's canvas is drawn only once something needs it: the
  // game blits pictures from their pixels in memory.
  $panzaLaZi: function (s) {
    if (!s || !s.poza) return;
    s.ctx.save();
    s.ctx.globalCompositeOperation = 'copy';
    s.ctx.drawImage(s.poza, 0, 0);
    s.ctx.restore();
    s.poza.close();
    delete s.poza;
  },

  web_poza__deps: ['$SDL'],
  web_poza: function (src, dst) {
    var d = SDL.surfaces[dst];
    var s = SDL.surfaces[src];
    if (dst !== SDL.screen) return -1;
#if PRINDE_CARLIGE == 1
    // The tests' build of the page only: the tests may have every frame
    // drawn through the emulation (tests/web/carlige.js).
    if (prindeCubul.doarPanza) return -2;
#endif
    if (src === dst || d.clipRect || d.width !== prindeCubul.LATIME || d.height !== prindeCubul.INALTIME || s.alpha !== 255) return -2;
    if (s.pixeliCopiati === undefined) return s.dinFisier ? 3 : 0;
    return s.pixeliCopiati;
  },

  web_pixelii__deps: ['$SDL', '$panzaLaZi'],
  web_pixelii: function (poza) {
    var s = SDL.surfaces[poza];
    panzaLaZi(s);
    if (s.pixeliExacti) {
      HEAPU8.set(s.pixeliExacti, s.buffer);
      return 1;
    }
    HEAPU8.set(s.ctx.getImageData(0, 0, s.width, s.height).data, s.buffer);
    return 0;
  },

  web_pune_felul__deps: ['$SDL'],
  web_pune_felul: function (poza, fel) {
    SDL.surfaces[poza].pixeliCopiati = fel;
  },

  // A picture whose alpha is partial, blended onto the screen's canvas as
  // the desktop's SDL blends it (cadru_web.cpp's amesteca): true then,
  // false when only the emulation's blit can draw it.
  $amestecaPePanza__deps: ['$SDL'],
  $amestecaPePanza: function (src, srcrect, dst, dstrect) {
    var s = SDL.surfaces[src], d = SDL.surfaces[dst];
    if (!s || !s.pixeliExacti || dst !== SDL.screen || d.clipRect || s.alpha !== 255) return false;
    var sx = 0, sy = 0, w = s.width, h = s.height, dx = 0, dy = 0;
    if (srcrect) {
      var r = SDL.loadRect(srcrect);
      sx = r.x; sy = r.y; w = r.w; h = r.h;
    }
    if (dstrect) {
      var l = SDL.loadRect(dstrect);
      dx = l.x; dy = l.y;
    }
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    w = Math.min(w, s.width - sx, d.width - dx);
    h = Math.min(h, s.height - sy, d.height - dy);
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    if (w <= 0 || h <= 0) return true;
    var imagine = d.ctx.getImageData(dx, dy, w, h), o = imagine.data, p = s.pixeliExacti;
    for (var y = 0; y < h; y++) {
      for (var x = 0; x < w; x++) {
        var i = ((sy + y) * s.width + sx + x) * 4, j = (y * w + x) * 4, a = p[i + 3];
        if (a === 0) continue;
        for (var c = 0; c < 3; c++) o[j + c] = a === 255 ? p[i + c] : ((p[i + c] * a) >> 8) + ((o[j + c] * (255 - a)) >> 8);
        o[j + 3] = 255;
      }
    }
    d.ctx.putImageData(imagine, dx, dy);
    return true;
  },

  web_blit_panza__deps: ['$SDL', '$panzaLaZi', '$amestecaPePanza'],
  web_blit_panza: function (src, srcrect, dst, dstrect) {
    var d = SDL.surfaces[dst];
    panzaLaZi(SDL.surfaces[src]);
    panzaLaZi(d);
    if (amestecaPePanza(src, srcrect, dst, dstrect)) return 0;
    var r = SDL.blitSurface(src, srcrect, dst, dstrect, false);
    if (d) {  // drawn on: read again at its next blit
      delete d.pixeliCopiati;
      delete d.pixeliExacti;
    }
    return r;
  },

  web_cadru_pe__deps: ['$SDL'],
  web_cadru_pe: function (pe_afisaj, cadru, latime, inaltime) {
    var ctx = pe_afisaj ? prindeCubul.afisaj : SDL.surfaces[SDL.screen].ctx;
    var pixeli = new Uint8ClampedArray(HEAPU8.buffer, cadru, latime * inaltime * 4);
    ctx.putImageData(new ImageData(pixeli, latime, inaltime), 0, 0);
  },

  web_text_pe__deps: ['$SDL', '$panzaLaZi'],
  web_text_pe: function (pe_afisaj, text, sx, sy, dx, dy, w, h) {
    var ctx = pe_afisaj ? prindeCubul.afisaj : SDL.surfaces[SDL.screen].ctx;
    panzaLaZi(SDL.surfaces[text]);
    ctx.drawImage(SDL.surfaces[text].canvas, sx, sy, w, h, dx, dy, w, h);
  },

  web_afisaj_pe_panza__deps: ['$SDL'],
  web_afisaj_pe_panza: function () {
    var ctx = SDL.surfaces[SDL.screen].ctx;
    ctx.save();
    ctx.globalCompositeOperation = 'copy';
    ctx.drawImage(prindeCubul.afisaj.canvas, 0, 0);
    ctx.restore();
  },

  // The picture the page decoded for the file is given up to the game,
  // which loads each once: its canvas is drawn when something needs it
  // ($panzaLaZi), its pixels read when it is first blitted onto the screen.
  web_poza_incarcata__deps: ['$SDL', '$PATH_FS', '$emulatia'],
  web_poza_incarcata: function (fisier) {
    var cale = PATH_FS.resolve(UTF8ToString(fisier));
    var poza = prindeCubul.poze[cale];
    if (!poza) return 0;
    delete prindeCubul.poze[cale];
    var sup = SDL.makeSurface(poza.width, poza.height, 0, false, 'load:' + cale);
    SDL.surfaces[sup].poza = poza;
    SDL.surfaces[sup].dinFisier = true;
    if (prindeCubul.pixeli[cale]) SDL.surfaces[sup].pixeliExacti = prindeCubul.pixeli[cale];
    delete prindeCubul.pixeli[cale];
    emulatia.incarcate[cale] = sup;
    return sup;
  },

  // The game's texts (cadru_web.cpp): its font, and a surface whose pixels
  // the game writes in memory, then put on its canvas as they are.
  web_font_al_literelor__deps: ['$SDL'],
  web_font_al_literelor: function (font, nume, marime) {
    var f = SDL.fonts[font];
    return f && f.name === UTF8ToString(nume) && f.size === marime ? 1 : 0;
  },

  web_text_nou__deps: ['$SDL'],
  web_text_nou: function (latime, inaltime) {
    return SDL.makeSurface(latime, inaltime, 0, false, 'text');
  },

  web_text_gata__deps: ['$SDL'],
  web_text_gata: function (text) {
    var s = SDL.surfaces[text];
    var pixeli = new Uint8ClampedArray(HEAPU8.buffer, s.buffer, s.width * s.height * 4);
    s.ctx.putImageData(new ImageData(new Uint8ClampedArray(pixeli), s.width, s.height), 0, 0);
    s.pixeliCopiati = 1;  // each pixel opaque or transparent, in memory
  },

  // The emulation's own text, in the browser's rendering of the font.
  web_marime_text__deps: ['$SDL'],
  web_marime_text: function (font, text, w, h) {
    var f = SDL.fonts[font];
    if (w) HEAP32[w >> 2] = SDL.estimateTextWidth(f, UTF8ToString(text));
    if (h) HEAP32[h >> 2] = f.size;
  },

  web_text__deps: ['$SDL'],
  web_text: function (font, text, culoare) {
    text = UTF8ToString(text) || ' ';
    var f = SDL.fonts[font];
    var latime = SDL.estimateTextWidth(f, text);
    var inaltime = f.size;
    var sup = SDL.makeSurface(latime, inaltime, 0, false, 'text:' + text);
    var ctx = SDL.surfaces[sup].ctx;
    ctx.save();
    ctx.fillStyle = SDL.loadColorToCSSRGB(culoare);
    ctx.font = SDL.makeFontString(inaltime, f.name);
    ctx.textBaseline = 'bottom';
    ctx.fillText(text, 0, inaltime | 0);
    ctx.restore();
    return sup;
  },
});

// The page's side of the game: linked in front of the generated script, so
// it sees the module's file system (FS, IDBFS) and sets up Module before the
// runtime starts. The page (index.html) holds the elements named here.
//
//   #canvas   the canvas the game draws on; it lies under #afisaj and takes
//             the mouse events (same place, same size)
//   #afisaj   the canvas on show: each finished frame is copied onto it
//   #poarta   the click-to-play gate, #sfarsit the end of the game
//   #ecran_complet  the full-screen button

var prindeCubul = (function () {
  var LATIME = 1000, INALTIME = 750;
  var DOSAR_RECORD = '/salvari';
  var FONT = 'calibrib.ttf';  // the name the game opens its font by

  var afisaj = document.getElementById('afisaj');
  var ctx = afisaj.getContext('2d', { alpha: false });
  var cadre = 0;           // frames shown so far
  var primulCadru = null;  // performance.now() at the first frame shown
  var gata = false;        // data, storage and font are ready
  var pornit = false;
  var sincronizare = null; // the save to storage in flight, if any
  var deSalvat = false;    // another save is due once it ends
  var salvariCitite = null; // the record folder's read from storage, a promise
  var muzica = null;       // the music the game asked for: { cale, bucle }
  var muzicaCeruta = false; // the music's file has been asked of the server
  // For the figures: milliseconds the game spent drawing its frames (from
  // its resumption to its present) and copying them to the canvas on show;
  // for the tests, the frames it put on show from its memory.
  var timpi = { joc: 0, copie: 0, dinMemorie: 0 };
  var reluat = null;       // performance.now() when the game last resumed
  var dupaSalvare = [];    // what waits for the saves in flight to end
  var eliberare = null;    // lets the next writer of the record go
  // A device whose main pointer is a finger: the on-screen arrows and the
  // text field for the phone's own keyboard.
  var atingere = window.matchMedia('(pointer: coarse)').matches;

  Module.canvas = document.getElementById('canvas');

  // The sound's context, made while the page waits for its files: its
  // first making takes a browser a few hundred milliseconds, which would
  // otherwise fall between the player's click and the menu. Browsers start
  // it paused; the click resumes it.
  var sunet = null;
  try {
    sunet = new (window.AudioContext || window.webkitAudioContext)();
  } catch (e) { /* no sound: the game plays silent */ }

  function motiv(eroare) {
    return eroare && eroare.message ? eroare.message : String(eroare);
  }

  // The emulation reads every picture it loads back from its canvas once:
  // such canvases are better kept in memory than on the graphics card. The
  // two canvases of the page keep the browser's choice.
  // The game's own canvas is opaque, as a display is: the game covers it
  // whole each frame, and an opaque canvas is copied rather than blended.
  var getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (tip, optiuni) {
    if (tip === '2d' && !optiuni && this === Module.canvas) optiuni = { alpha: false };
    else if (tip === '2d' && !optiuni && !this.isConnected) optiuni = { willReadFrequently: true };
    return getContext.call(this, tip, optiuni);
  };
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
    FS.mkdir(DOSAR_RECORD);
    FS.mount(IDBFS, {}, DOSAR_RECORD);
    salvariCitite = new Promise(function (gata) {
      FS.syncfs(true, function (eroare) {
        if (eroare) console.error('Prinde Cubul: the saved record cannot be read from the browser\'s storage: ' + motiv(eroare));
        gata();
      });
    });
  });

  // Asks the browser to keep the page's storage (the record) when space
  // runs short; a refusal changes nothing.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().catch(function () {});
  }

  // The page's files kept for playing without a network (serviciu.js),
  // asked for once the gate is ready, so the copy never slows the first
  // frame. A new build takes over at once; the gate still showing reloads
  // into it.
  var controlata = 'serviceWorker' in navigator && !!navigator.serviceWorker.controller;
  function pastreazaPagina() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (controlata && !pornit) location.reload();
      controlata = true;
    });
    navigator.serviceWorker.register('serviciu.js').catch(function (eroare) {
      console.warn('Prinde Cubul: no offline copy: ' + motiv(eroare));
    });
  }

  // The emulation's switches. The game never reads a surface's pixels, so
  // a loaded picture's are not copied out of its canvas into the game's
  // memory ("discard on lock": no read-back, no copy), and the screen, never
  // locked either, needs no forced opacity on its pixels.
  function comutatoare() {
    if (sunet) SDL.audioContext = sunet;
    SDL.defaults.copyOnLock = false;
    SDL.defaults.discardOnLock = true;
    SDL.defaults.opaqueFrontBuffer = false;
  }

  // The game's pictures, decoded by the browser all at once and away from
  // the page's thread while the gate loads. The game takes each when it
  // loads it (cadru_web.cpp). Path -> ImageBitmap. One the browser cannot
  // decode is left out: the game names it when it asks.
  var DOSAR_POZE = '/resources/poze/';
  var poze = {};
  function decodeazaPozele() {
    return Promise.all(FS.readdir(DOSAR_POZE).filter(function (nume) {
      return /\.png$/.test(nume);
    }).map(function (nume) {
      var png = FS.readFile(DOSAR_POZE + nume);
      return createImageBitmap(new Blob([png], { type: 'image/png' })).then(function (poza) {
        poze[DOSAR_POZE + nume] = poza;
      }, function () {});
    }));
  }

  // The font, registered under the game's name for it, and the pictures,
  // before the gate opens.
  Module.onRuntimeInitialized = function () {
    comutatoare();
    var date = FS.readFile('/' + FONT);
    var fata = new FontFace(FONT, date);
    Promise.all([fata.load().then(function () {
      document.fonts.add(fata);
    }, function (eroare) {
      console.error('Prinde Cubul: the font cannot be used: ' + motiv(eroare));
    }), decodeazaPozele()]).then(function () {
      gata = true;
      deseneazaPoarta();
    });
  };

  // The gate: the menu as it will show, its buttons drawn over the
  // background, and one line in an opaque box below them, in the game's own
  // font. Browsers allow sound only after the player's first gesture.
  var MENIU = [['start.png', 312, 250], ['instructiuni.png', 312, 343], ['highscores.png', 312, 437],
    ['iesire.png', 312, 531]];
  function deseneazaPoarta() {
    var text = gata ? 'Click pentru a juca' : 'Se încarcă…';
    if (gata && atingere) text = 'Atinge pentru a juca';
    var scrie = function () {
      ctx.font = '40px "' + FONT + '", sans-serif';
      ctx.textAlign = 'center';
      ctx.textBaseline = 'middle';
      var w = ctx.measureText(text).width + 80;
      ctx.fillStyle = '#16123a';
      ctx.fillRect((LATIME - w) / 2, 620, w, 84);
      ctx.strokeStyle = '#ffffff';
      ctx.lineWidth = 2;
      ctx.strokeRect((LATIME - w) / 2 + 1, 621, w - 2, 82);
      ctx.fillStyle = '#ffffff';
      ctx.fillText(text, LATIME / 2, 663);
    };
    if (!gata) {
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, LATIME, INALTIME);
      scrie();
      return;
    }
    var fundal = poze[DOSAR_POZE + 'wallpaper.png'];
    var butoane = MENIU.map(function (b) { return poze[DOSAR_POZE + b[0]]; });
    if (fundal && butoane.every(Boolean)) {
      ctx.drawImage(fundal, 0, 0);
      for (var i = 0; i < MENIU.length; i++) ctx.drawImage(butoane[i], MENIU[i][1], MENIU[i][2]);
    } else {
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, LATIME, INALTIME);
    }
    scrie();
    document.body.dataset.poartaGata = String(Math.round(performance.now()));
    document.body.dataset.stare = 'poarta';
    pastreazaPagina();
  }

  function porneste() {
    if (!gata || pornit) return;
    pornit = true;
    if (sunet && sunet.state === 'suspended') sunet.resume().catch(function () {});
    document.getElementById('poarta').hidden = true;
    document.body.dataset.stare = 'joc';
    Promise.resolve(salvariCitite).then(function () { callMain([]); });
  }
  document.getElementById('poarta').addEventListener('click', porneste);
  document.addEventListener('keydown', function (e) {
    if (!pornit && (e.key === 'Enter' || e.key === ' ')) porneste();
  });

  var ecranComplet = document.getElementById('ecran_complet');
  ecranComplet.addEventListener('click', function () {
    if (document.fullscreenElement || document.webkitFullscreenElement) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else {
      var cerere = document.documentElement.requestFullscreen
        ? document.documentElement.requestFullscreen({ navigationUI: 'hide' })
        : document.documentElement.webkitRequestFullscreen
          ? Promise.resolve(document.documentElement.webkitRequestFullscreen()) : Promise.reject(new Error('not offered'));
      cerere.then(function () {
        // A phone stays sideways while full screen, where the browser allows.
        if (atingere && screen.orientation && screen.orientation.lock) {
          screen.orientation.lock('landscape').catch(function () { /* not offered here */ });
        }
      }, function (eroare) {
        console.warn('Prinde Cubul: full screen refused:', eroare.message);
      });
    }
    ecranComplet.blur();  // so keys go to the game, not to the button
  });


  // ---- touch: the on-screen arrows and the phone's own keyboard ----

  // The emulation's key codes: the arrows, the letters a to z, Backspace.
  var SUS = 82 | 1024, JOS = 81 | 1024, STANGA = 80 | 1024, DREAPTA = 79 | 1024;
  var LITERA_A = 97, BACKSPACE = 8;
  var sageti = {};     // pointer id -> the key its arrow holds
  var deTastat = [];   // keys typed on the field, one a frame
  var tastaCadrului = null;  // the key typed for this frame

  document.querySelectorAll('#pad button').forEach(function (buton) {
    var cod = { sus: SUS, jos: JOS, stanga: STANGA, dreapta: DREAPTA }[buton.dataset.sageata];
    buton.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      sageti[e.pointerId] = cod;
      buton.classList.add('apasat');
    });
    var lasa = function (e) {
      if (sageti[e.pointerId] === undefined) return;
      delete sageti[e.pointerId];
      buton.classList.remove('apasat');
    };
    buton.addEventListener('pointerup', lasa);
    buton.addEventListener('pointercancel', lasa);
    buton.addEventListener('lostpointercapture', lasa);
    buton.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  });
  // A hidden page lets every arrow go, as it does the keys.
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) sageti = {};
  });

  // The field the phone's keyboard types into. The keyboard sends text, not
  // key codes: the field's text is compared with what it was, and each
  // letter added becomes that letter's key, each character taken away a
  // Backspace. It always starts with one space, so that Backspace has
  // something to take away.
  var camp = document.getElementById('tastatura');
  var GOL = ' ';
  var vechi = GOL;
  camp.value = GOL;
  function golesteCampul() {
    camp.value = GOL;
    vechi = GOL;
  }
  camp.addEventListener('keydown', function (e) {
    // A physical keyboard reaches the game as keys already: its letters
    // stay out of the field. (Phones' keyboards send no key code.)
    if (e.keyCode !== 229 && e.key !== 'Unidentified' && !e.isComposing) e.preventDefault();
  });
  camp.addEventListener('input', function (e) {
    var nou = camp.value;
    var comun = 0;
    while (comun < vechi.length && comun < nou.length && vechi[comun] === nou[comun]) comun++;
    for (var i = comun; i < vechi.length; i++) deTastat.push(BACKSPACE);
    for (var j = comun; j < nou.length; j++) {
      var c = nou.charCodeAt(j) | 32;  // either case
      if (c >= LITERA_A && c < LITERA_A + 26) deTastat.push(c);
    }
    vechi = nou;
    if (!e.isComposing) golesteCampul();
  });
  camp.addEventListener('compositionend', golesteCampul);

  // The field has the focus while the name entry shows, and loses it when
  // play starts. A tap on the game while the name is typed opens the
  // keyboard again, should it have been closed.
  function urmaresteTastarea() {
    if (!atingere) return;
    var tastare = !!_prinde_cubul_tastare();
    if (tastare && document.activeElement !== camp) {
      golesteCampul();
      camp.focus({ preventScroll: true });
    } else if (!tastare && document.activeElement === camp) {
      camp.blur();
      deTastat = [];
    }
    document.body.classList.toggle('tastare', tastare);
  }
  Module.canvas.addEventListener('touchend', function () {
    if (atingere && pornit && _prinde_cubul_tastare()) camp.focus({ preventScroll: true });
  });

  // ---- the record across tabs ----

  var LACAT_RECORD = 'prinde-cubul-record';

  // The stored copy of the record file, or null when storage holds none.
  function citesteStocat(cale) {
    return new Promise(function (gata, esec) {
      var cerere = indexedDB.open(DOSAR_RECORD, IDBFS.DB_VERSION);
      cerere.onupgradeneeded = function () {
        // No storage yet: the database is made as the page's storage makes it.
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
            gata(citire.result ? citire.result.contents : null);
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
  }

  // When the saves in flight have ended.
  function candSalvat(f) {
    if (sincronizare) dupaSalvare.push(f);
    else f();
  }

  // ---- a hidden page ----

  // While the page is hidden the game stops (no animation frames), and so do
  // the music and the sounds; they go on when it shows again.
  var oprite = null;
  document.addEventListener('visibilitychange', function () {
    if (typeof SDL === 'undefined' || !pornit || document.body.dataset.stare !== 'joc') return;
    if (document.hidden) {
      if (oprite) return;
      oprite = { muzica: false, context: false };
      if (SDL.music && SDL.music.audio && !SDL.music.audio.paused) {
        SDL.music.audio.pause();
        oprite.muzica = true;
      }
      if (SDL.audioContext && SDL.audioContext.state === 'running') {
        SDL.audioContext.suspend();
        oprite.context = true;
      }
    } else if (oprite) {
      if (oprite.context) SDL.audioContext.resume();
      if (oprite.muzica && SDL.music && SDL.music.audio) SDL.music.audio.play();
      oprite = null;
    }
  });

  deseneazaPoarta();

  // The game's music, fetched once the first frame shows. A file the
  // server does not have, or that does not play, ends the game with an
  // error, as a missing file does at start-up; no network leaves it silent.
  function aduMuzica() {
    if (muzicaCeruta) return;
    muzicaCeruta = true;
    var fisier = 'music.mp3';
    fetch(fisier).then(function (raspuns) {
      if (!raspuns.ok) throw new Error(fisier + ': ' + raspuns.status + ' ' + raspuns.statusText);
      return raspuns.blob();
    }, function (eroare) {
      console.warn('Prinde Cubul: no music without the network: ' + motiv(eroare));
      return null;
    }).then(function (date) {
      if (!date) return;
      var audio = new Audio();
      audio.onerror = function () {
        console.error('Prinde Cubul: ' + fisier + ': not playable music');
        prindeCubul.sfarsit(1);
      };
      audio.src = URL.createObjectURL(new Blob([date], { type: 'audio/mpeg' }));
      Module.muzica = audio;
      canta();
    }).catch(function (eroare) {
      console.error('Prinde Cubul: ' + motiv(eroare));
      prindeCubul.sfarsit(1);
    });
  }

  // The backgrounds the menu does not show, fetched once the first frame
  // shows: the game has loaded stand-ins of their size, and each picture is
  // drawn over the game's own copy, between two frames, when it arrives. A
  // picture the server lacks or that does not decode ends the game with an
  // error, as at start-up.
  var POZE_DUPA = ['joc', 'gameover', 'text_instructiuni'];  // in the game's order
  var pozeCerute = false;
  function aduPozele() {
    if (pozeCerute) return;
    pozeCerute = true;
    POZE_DUPA.forEach(function (nume, care) {
      var fisier = 'poze/' + nume + '.png';
      fetch(fisier).then(function (raspuns) {
        if (!raspuns.ok) throw new Error(fisier + ': ' + raspuns.status + ' ' + raspuns.statusText);
        return raspuns.arrayBuffer();
      }).then(function (date) {
        return createImageBitmap(new Blob([date], { type: 'image/png' })).then(function (poza) {
          var sup = SDL.surfaces[_prinde_cubul_fundal(care)];
          if (!sup || poza.width !== sup.width || poza.height !== sup.height) {
            throw new Error(fisier + ': ' + poza.width + ' x ' + poza.height + ', expected ' +
              (sup ? sup.width + ' x ' + sup.height : 'a loaded picture'));
          }
          FS.writeFile('/resources/poze/' + nume + '.png', new Uint8Array(date));
          if (sup.poza) {  // the stand-in, never drawn
            sup.poza.close();
            delete sup.poza;
          }
          sup.ctx.save();
          sup.ctx.globalCompositeOperation = 'copy';
          sup.ctx.drawImage(poza, 0, 0);
          sup.ctx.restore();
          delete sup.pixeliCopiati;  // the game reads its pixels again
          poza.close();
          document.body.dataset.pozeSosite = String(Number(document.body.dataset.pozeSosite || 0) + 1);
        }, function () {
          throw new Error(fisier + ': not a picture');
        });
      }).catch(function (eroare) {
        if (eroare instanceof TypeError) {  // no network: the stand-in stays
          console.warn('Prinde Cubul: ' + fisier + ' did not arrive: ' + motiv(eroare));
          return;
        }
        console.error('Prinde Cubul: ' + motiv(eroare));
        prindeCubul.sfarsit(1);
      });
    });
  }

  // Starts the music once both the game has asked for it and it is here.
  function canta() {
    var audio = Module.muzica;
    if (!audio || !muzica || typeof SDL === 'undefined' || !SDL.music) return;
    if (!document.getElementById('sfarsit').hidden) return;  // the game has ended
    audio.loop = muzica.bucle !== 0 && muzica.bucle !== 1;
    audio.volume = SDL.music.volume;
    SDL.music.audio = audio;
    if (document.hidden && document.body.dataset.stare === 'joc') {
      // It arrived in a hidden tab: it starts when the tab shows again.
      oprite = oprite || { muzica: false, context: false };
      oprite.muzica = true;
      return;
    }
    var p = audio.play();
    if (p) p.catch(function () {});
  }

  // Copies the game's finished frame to the canvas on show.
  function copiazaCadrul() {
    ctx.drawImage(Module.canvas, 0, 0);
  }

  return {
    // Set by the tests: the game draws every frame on its canvas, through
    // the emulation, as it would without its frame in memory.
    doarPanza: false,

    // The picture decoded for the file at cale, given up to the game, which
    // loads each once; undefined when there is none.
    poza: function (cale) {
      var poza = poze[cale];
      delete poze[cale];
      return poza;
    },

    // A loaded picture's canvas is drawn only once something needs it: the
    // game blits pictures from their pixels in memory.
    panzaLaZi: function (s) {
      if (!s || !s.poza) return;
      s.ctx.save();
      s.ctx.globalCompositeOperation = 'copy';
      s.ctx.drawImage(s.poza, 0, 0);
      s.ctx.restore();
      s.poza.close();
      delete s.poza;
    },

    // The canvas on show's context, for a frame the game made in memory.
    afisaj: function () {
      return ctx;
    },

    // Shows the finished frame, unless it is on show already (aratat).
    prezinta: function (aratat) {
      var t = performance.now();
      if (reluat !== null) timpi.joc += t - reluat;
      if (aratat) timpi.dinMemorie++;
      else copiazaCadrul();
      timpi.copie += performance.now() - t;
      cadre++;
      if (primulCadru === null) {
        primulCadru = performance.now();
        document.body.dataset.primulCadru = String(Math.round(primulCadru));
        aduPozele();
        aduMuzica();
      }
    },

    // The pace: the first animation frame whose time is at or after dupa
    // (ms; 0: the next one), resolved with its time.
    cadruAnimatie: function (dupa) {
      return new Promise(function (gata) {
        var cadru = function (timp) {
          if (timp < dupa) {
            requestAnimationFrame(cadru);
            return;
          }
          reluat = performance.now();
          gata(timp);
        };
        requestAnimationFrame(cadru);
      });
    },

    // A new frame begins: the next key typed on a phone's keyboard is held
    // for it, and the text field follows the name entry.
    cadruNou: function () {
      tastaCadrului = deTastat.length ? deTastat.shift() : null;
      urmaresteTastarea();
    },

    // The keys the page holds for the game beyond the keyboard's own: the
    // on-screen arrows held and the key typed for this frame.
    tasteAdaugate: function () {
      var taste = [];
      for (var id in sageti) taste.push(sageti[id]);
      if (tastaCadrului !== null) taste.push(tastaCadrului);
      return taste;
    },

    // The record's write takes its turn among the tabs (the browser's lock,
    // where it has one), and then brings in the stored copy, which another
    // tab may have raised since this one read it.
    recordInainte: function (cale) {
      var randul = navigator.locks
        ? new Promise(function (gata) {
          navigator.locks.request(LACAT_RECORD, function () {
            gata();
            return new Promise(function (lasa) { eliberare = lasa; });
          }).catch(function (eroare) {
            // No lock to be had here: the write goes on without its turn.
            console.warn('Prinde Cubul: the record is written without waiting for other tabs: ' + motiv(eroare));
            gata();
          });
        })
        : Promise.resolve();
      return randul.then(function () { return citesteStocat(cale); }).then(function (stocat) {
        if (stocat) FS.writeFile(cale, stocat);
      }, function (eroare) {
        console.error('Prinde Cubul: the record stored in the browser cannot be read: ' + motiv(eroare));
      });
    },

    // The next writer goes once this one's record is in storage.
    recordDupa: function () {
      var lasa = eliberare;
      eliberare = null;
      if (lasa) candSalvat(lasa);
    },

    // The game asks for its music to play (bucle: as Mix_PlayMusic's loops).
    muzica: function (cale, bucle) {
      muzica = { cale: cale, bucle: bucle };
      canta();
    },

    // Copies the record folder to the browser's storage. One copy at a time:
    // a record written meanwhile is copied when the current one ends.
    salveaza: function (cale) {
      if (sincronizare) {
        deSalvat = true;
        return;
      }
      sincronizare = true;
      FS.syncfs(false, function (eroare) {
        sincronizare = null;
        if (eroare) {
          console.error('Prinde Cubul: the record ' + cale + ' was not saved in the browser\'s storage: ' + motiv(eroare));
        } else {
          document.body.dataset.salvari = String(Number(document.body.dataset.salvari || 0) + 1);
        }
        if (deSalvat) {
          deSalvat = false;
          prindeCubul.salveaza(cale);
        }
        if (!sincronizare) {
          var asteapta = dupaSalvare;
          dupaSalvare = [];
          asteapta.forEach(function (f) { f(); });
        }
      });
    },

    // The game has ended: no more frames, the music stops, the page says so.
    sfarsit: function (cod) {
      try {
        if (typeof SDL !== 'undefined' && SDL.music && SDL.music.audio) SDL.music.audio.pause();
        if (typeof SDL !== 'undefined' && SDL.audioContext) SDL.audioContext.suspend();
      } catch (e) { /* nothing left to stop */ }
      var sfarsit = document.getElementById('sfarsit');
      sfarsit.querySelector('.motiv').textContent = cod === 0
        ? 'Jocul s-a încheiat.'
        : 'Jocul s-a oprit din cauza unei erori (detalii în consola paginii).';
      sfarsit.hidden = false;
      document.body.dataset.stare = cod === 0 ? 'sfarsit' : 'eroare';
    },

    // For the page's tests: frames shown, when the first one was, and the
    // game's state between frames.
    cadre: function () { return cadre; },
    // nume: the name typed so far; tastare: whether the name entry is open.
    stare: function () {
      var s = JSON.parse(UTF8ToString(_prinde_cubul_stare()));
      s.tastare = s.nume.charAt(s.dimnume) === '_';
      s.nume = s.nume.slice(0, s.dimnume);
      return s;
    },
    primulCadru: function () { return primulCadru; },
    timpi: function () { return { cadre: cadre, joc: timpi.joc, copie: timpi.copie, dinMemorie: timpi.dinMemorie }; },
  };
})();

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
  // its resumption to its present) and copying them to the canvas on show.
  var timpi = { joc: 0, copie: 0 };
  var reluat = null;       // performance.now() when the game last resumed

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
  // Sounds are decoded when the game loads them (the click is short), not
  // before the page may show its gate.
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

  // The font, registered under the game's name for it before the first frame.
  Module.onRuntimeInitialized = function () {
    comutatoare();
    var date = FS.readFile('/' + FONT);
    var fata = new FontFace(FONT, date);
    fata.load().then(function () {
      document.fonts.add(fata);
    }, function (eroare) {
      console.error('Prinde Cubul: the font cannot be used: ' + motiv(eroare));
    }).then(function () {
      gata = true;
      deseneazaPoarta();
    });
  };

  // The gate: the menu's background and one line, in the game's own font.
  // Browsers allow sound only after the player's first gesture.
  function deseneazaPoarta() {
    var text = gata ? 'Click pentru a juca' : 'Se încarcă…';
    var scrie = function () {
      ctx.font = '40px "' + FONT + '", sans-serif';
      ctx.textAlign = 'center';
      ctx.textBaseline = 'middle';
      var w = ctx.measureText(text).width + 80;
      ctx.fillStyle = 'rgba(0, 0, 0, 0.6)';
      ctx.fillRect((LATIME - w) / 2, 330, w, 90);
      ctx.fillStyle = '#ffffff';
      ctx.fillText(text, LATIME / 2, 377);
    };
    if (!gata) {
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, LATIME, INALTIME);
      scrie();
      return;
    }
    var png = FS.readFile('/resources/poze/wallpaper.png');
    createImageBitmap(new Blob([png], { type: 'image/png' })).then(function (fundal) {
      if (pornit) return;
      ctx.drawImage(fundal, 0, 0);
      scrie();
      document.body.dataset.poartaGata = String(Math.round(performance.now()));
      document.body.dataset.stare = 'poarta';
      pastreazaPagina();
    }, function () {
      scrie();
      document.body.dataset.stare = 'poarta';
      pastreazaPagina();
    });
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
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else {
      document.documentElement.requestFullscreen().catch(function (eroare) {
        console.warn('Prinde Cubul: full screen refused:', eroare.message);
      });
    }
    ecranComplet.blur();  // so keys go to the game, not to the button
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
          sup.ctx.save();
          sup.ctx.globalCompositeOperation = 'copy';
          sup.ctx.drawImage(poza, 0, 0);
          sup.ctx.restore();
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
    var p = audio.play();
    if (p) p.catch(function () {});
  }

  // Copies the game's finished frame to the canvas on show.
  function copiazaCadrul() {
    ctx.drawImage(Module.canvas, 0, 0);
  }

  return {
    // Shows the finished frame and waits for the browser's next one.
    prezinta: function () {
      var t = performance.now();
      if (reluat !== null) timpi.joc += t - reluat;
      copiazaCadrul();
      timpi.copie += performance.now() - t;
      cadre++;
      if (primulCadru === null) {
        primulCadru = performance.now();
        document.body.dataset.primulCadru = String(Math.round(primulCadru));
        aduPozele();
        aduMuzica();
      }
      return new Promise(function (urmatorul) {
        requestAnimationFrame(function () {
          reluat = performance.now();
          urmatorul();
        });
      });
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
    timpi: function () { return { cadre: cadre, joc: timpi.joc, copie: timpi.copie }; },
  };
})();

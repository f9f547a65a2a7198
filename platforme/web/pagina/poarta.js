// The page's states (prindeCubul.faza, which this part alone moves on): it
// loads (incarcare), shows the click-to-play gate (poarta), plays (joc),
// and shows the game's end (sfarsit, or eroare after an error), with a
// button that plays again: the page reloaded starts the game past its gate.
//
// The gate is the menu as it will show, in the page's language, its buttons
// drawn over the background on the canvas on show, and one line in an
// opaque box below them, in the game's own font. Browsers allow sound only after the
// player's first gesture: the click (or Enter, or Space) starts the game.
//
// Reads from prindeCubul: afisaj, cuDegetul, FONT, LATIME, INALTIME,
// DOSAR_POZE, poze, pozaCuVorbe(), limba.vorba(), contextAudio,
// recordCitit, emulatia.citeste(), asculta('pozaSosita') (the gate drawn
// anew); sets faza (the page's state: the only part that does) and
// anunta('poartaGata'); offline.inregistreaza() and dupa.exacte() once the
// gate shows; emulatia.taci() at the end.
// Puts on prindeCubul.poarta:
//   deschide()   the font and pictures are loaded: the gate opens
//   deschisa     whether it is open
//   pornit       whether the game has started
//   sunetPermis  whether a key, click or tap has let the sound in
//   padVazut()   a gamepad is here (pad.js): while it is the only input
//                seen, the gate says a pad's A or Start plays, and that the
//                sound waits for a key, a click or a tap (browsers do not
//                count a pad's press as the gesture that allows sound)
//   pornestePrinPad()  a pad's A or Start starts the game, silent until
//                the first key, click or tap brings the sound in
// and prindeCubul.sfarsit(cod), the game's end (0: it ended; else an error).

prindeCubul.poarta = (function (p) {
  var poarta = { pornit: false, sunetPermis: false, deschisa: false, deschide: deschide, padVazut: padVazut,
    pornestePrinPad: function () { porneste(true); } };
  var deschisa = false;  // the font and the pictures are loaded
  var doarPad = false;   // a pad is the only input seen
  var altaIntrare = false;
  var ctx = p.afisaj;

  // The menu's buttons where the game draws them (src/granita/ecran.txt).
  var E = p.ECRAN;
  var MENIU = [['start.png', E.start_meniu_x, E.start_meniu_y], ['instructiuni.png', E.instructiuni_x, E.instructiuni_y],
    ['highscores.png', E.highscores_x, E.highscores_y], ['iesire.png', E.iesire_x, E.iesire_y],
    ['limba.png', E.limba_x, E.limba_y]];
  function deseneaza() {
    var v = p.limba.vorba;
    var text = v(deschisa ? 'clic' : 'seIncarca');
    if (deschisa && p.cuDegetul) text = v('atinge');
    var nota = '';
    if (deschisa && doarPad) {
      text = v('apasaPad');
      nota = v('sunetulAsteapta');
    }
    var scrie = function () {
      ctx.font = '40px "' + p.FONT + '", sans-serif';
      ctx.textAlign = 'center';
      ctx.textBaseline = 'middle';
      var w = ctx.measureText(text).width + 80, h = 84;
      if (nota) {
        ctx.font = '24px "' + p.FONT + '", sans-serif';
        w = Math.max(w, ctx.measureText(nota).width + 80);
        h = 118;
      }
      ctx.fillStyle = '#16123a';
      ctx.fillRect((p.LATIME - w) / 2, 620, w, h);
      ctx.strokeStyle = '#ffffff';
      ctx.lineWidth = 2;
      ctx.strokeRect((p.LATIME - w) / 2 + 1, 621, w - 2, h - 2);
      ctx.fillStyle = '#ffffff';
      ctx.font = '40px "' + p.FONT + '", sans-serif';
      ctx.fillText(text, p.LATIME / 2, 663);
      if (nota) {
        ctx.font = '24px "' + p.FONT + '", sans-serif';
        ctx.fillText(nota, p.LATIME / 2, 707);
      }
    };
    var fundal = p.poze[p.pozaCuVorbe('wallpaper.png')];
    var butoane = MENIU.map(function (b) { return p.poze[p.pozaCuVorbe(b[0])]; });
    if (deschisa && fundal && butoane.every(Boolean)) {
      ctx.drawImage(fundal, 0, 0);
      for (var i = 0; i < MENIU.length; i++) ctx.drawImage(butoane[i], MENIU[i][1], MENIU[i][2]);
    } else {
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, p.LATIME, p.INALTIME);
    }
    scrie();
  }

  function deschide() {
    deschisa = poarta.deschisa = true;
    deseneaza();
    p.anunta('poartaGata', Math.round(performance.now()));
    p.faza.schimba('poarta');
    p.offline.inregistreaza();
    p.dupa.exacte();
    if (dinNou()) porneste(true);
  }

  // A picture come in place of its lossy copy (dupa.js): the gate drawn
  // anew with it.
  p.asculta('pozaSosita', function () {
    if (deschisa && !poarta.pornit) deseneaza();
  });

  function padVazut() {
    if (doarPad || altaIntrare) return;
    doarPad = true;
    deseneaza();
  }

  // faraGest: started by no gesture that allows sound (a pad's press, the
  // end's button before the reload).
  function porneste(faraGest) {
    if (!deschisa || poarta.pornit) return;
    poarta.pornit = true;
    if (faraGest !== true) lasaSunetul();
    document.getElementById('poarta').hidden = true;
    p.faza.schimba('joc');
    Promise.resolve(p.recordCitit).then(function () { callMain([]); });
  }

  // The first key, click or tap lets the sound in: the sound's context,
  // and the music if it arrived while the game played silent.
  function lasaSunetul() {
    if (poarta.sunetPermis) return;
    poarta.sunetPermis = true;
    var context = p.contextAudio;
    if (context && context.state === 'suspended' && !document.hidden) context.resume().catch(function () {});
    if (poarta.pornit && p.emulatia) p.emulatia.reiaMuzica();
  }
  ['keydown', 'pointerdown', 'touchend'].forEach(function (tip) {
    document.addEventListener(tip, function () {
      if (poarta.pornit) {
        lasaSunetul();
      } else if (tip !== 'touchend') {
        altaIntrare = true;
        if (doarPad) {  // another input is here after all
          doarPad = false;
          if (deschisa) deseneaza();
        }
      }
    }, true);
  });
  document.getElementById('poarta').addEventListener('click', porneste);
  document.addEventListener('keydown', function (e) {
    if (!poarta.pornit && (e.key === 'Enter' || e.key === ' ')) porneste();
  });

  // The game has ended: no more frames, the music stops, the page says so
  // over the game's wallpaper: the player left it (Exit), or an error
  // stopped it. Its button plays again: the page loads anew and, past its
  // files, starts the game at once, as a pad's press does (the button's
  // click does not outlast the reload: the sound waits for the next key,
  // click or tap).
  var DIN_NOU = 'prinde-cubul-din-nou';
  p.sfarsit = function (cod) {
    p.emulatia.taci();
    var sfarsit = document.getElementById('sfarsit');
    if (cod !== 0) {
      sfarsit.querySelector('.motiv').dataset.vorbe = 'text:eroare';
      sfarsit.querySelector('.detalii').dataset.vorbe = 'text:detaliiEroare';
      p.limba.arata();
    }
    try {
      var tapet = p.emulatia.citeste(p.pozaCuVorbe('wallpaper.png'));
      var fundal = URL.createObjectURL(new Blob([tapet], { type: p.tipPoza(tapet) }));
      sfarsit.style.backgroundImage = 'linear-gradient(rgba(8, 6, 40, 0.45), rgba(8, 6, 40, 0.45)), url(' + fundal + ')';
    } catch (e) { /* the wallpaper's own colour stays */ }
    sfarsit.hidden = false;
    p.faza.schimba(cod === 0 ? 'sfarsit' : 'eroare');
    document.getElementById('din_nou').focus({ preventScroll: true });
  };
  document.getElementById('din_nou').addEventListener('click', function () {
    try {
      sessionStorage.setItem(DIN_NOU, '1');
    } catch (e) { /* the gate shows again */ }
    location.reload();
  });
  function dinNou() {
    try {
      if (sessionStorage.getItem(DIN_NOU) === null) return false;
      sessionStorage.removeItem(DIN_NOU);
      return true;
    } catch (e) {
      return false;
    }
  }

  deseneaza();
  return poarta;
})(prindeCubul);

// The page's states: it loads (body[data-stare=incarcare]), shows the
// click-to-play gate (poarta), plays (joc), and shows the game's end
// (sfarsit, or eroare after an error), with a way to play again.
//
// The gate is the menu as it will show, its buttons drawn over the
// background on the canvas on show, and one line in an opaque box below
// them, in the game's own font. Browsers allow sound only after the
// player's first gesture: the click (or Enter, or Space) starts the game.
//
// Reads from prindeCubul: afisaj, cuDegetul, FONT, LATIME, INALTIME,
// DOSAR_POZE, poze, sunet, recordCitit; offline.inregistreaza() once the
// gate shows; emulatia.taci() at the end.
// Puts on prindeCubul.poarta:
//   deschide()   the font and pictures are loaded: the gate opens
//   deschisa     whether it is open
//   pornit       whether the game has started
//   padVazut()   a gamepad is here (pad.js): while it is the only input
//                seen, the gate says a pad's A or Start plays, and that the
//                sound waits for a key, a click or a tap (browsers do not
//                count a pad's press as the gesture that allows sound)
//   pornestePrinPad()  a pad's A or Start starts the game, silent until
//                the first key, click or tap brings the sound in
// and prindeCubul.sfarsit(cod), the game's end (0: it ended; else an error).

prindeCubul.poarta = (function (p) {
  var poarta = { pornit: false, deschisa: false, deschide: deschide, padVazut: padVazut,
    pornestePrinPad: function () { porneste(true); } };
  var deschisa = false;  // the font and the pictures are loaded
  var doarPad = false;   // a pad is the only input seen
  var altaIntrare = false;
  var ctx = p.afisaj;

  var MENIU = [['start.png', 312, 250], ['instructiuni.png', 312, 343], ['highscores.png', 312, 437],
    ['iesire.png', 312, 531]];
  function deseneaza() {
    var text = deschisa ? 'Click pentru a juca' : 'Se încarcă…';
    if (deschisa && p.cuDegetul) text = 'Atinge pentru a juca';
    var nota = '';
    if (deschisa && doarPad) {
      text = 'Apasă A sau Start pentru a juca';
      nota = 'Sunetul pornește la prima tastă, click sau atingere.';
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
    var fundal = p.poze[p.DOSAR_POZE + 'wallpaper.png'];
    var butoane = MENIU.map(function (b) { return p.poze[p.DOSAR_POZE + b[0]]; });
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
    document.body.dataset.poartaGata = String(Math.round(performance.now()));
    document.body.dataset.stare = 'poarta';
    p.offline.inregistreaza();
  }

  function padVazut() {
    if (doarPad || altaIntrare) return;
    doarPad = true;
    deseneaza();
  }

  // prinPad: a pad's press, which allows no sound.
  function porneste(prinPad) {
    if (!deschisa || poarta.pornit) return;
    poarta.pornit = true;
    if (prinPad !== true) lasaSunetul();
    document.getElementById('poarta').hidden = true;
    document.body.dataset.stare = 'joc';
    Promise.resolve(p.recordCitit).then(function () { callMain([]); });
  }

  // The first key, click or tap lets the sound in: the sound's context,
  // and the music if it arrived while the game played silent.
  var sunetPermis = false;
  function lasaSunetul() {
    if (sunetPermis) return;
    sunetPermis = true;
    if (p.sunet && p.sunet.state === 'suspended' && !document.hidden) p.sunet.resume().catch(function () {});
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

  // The game has ended: no more frames, the music stops, the page says so.
  p.sfarsit = function (cod) {
    p.emulatia.taci();
    var sfarsit = document.getElementById('sfarsit');
    sfarsit.querySelector('.motiv').textContent = cod === 0
      ? 'Jocul s-a încheiat.'
      : 'Jocul s-a oprit din cauza unei erori (detalii în consola paginii).';
    sfarsit.hidden = false;
    document.body.dataset.stare = cod === 0 ? 'sfarsit' : 'eroare';
  };

  deseneaza();
  return poarta;
})(prindeCubul);

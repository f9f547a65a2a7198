// Gamepads. The page reads navigator.getGamepads() itself (the emulation's
// reading counts Chromium's empty slots as pads, stops at the first missing
// one and skips a pad whose time stamp stood still) at every animation frame,
// the gate's included, and hands the game one pad in the game's layout: A,
// B, Back, Start, up, down, left, right (platforma.h), with what is held and
// what went down since the game last read it, so no press shorter than a
// frame of the game is lost. The standard mapping: 0 A, 1 B, 8 Back, 9 Start,
// 12-15 the D-pad, axes 0 and 1 the left stick; another pad: buttons 0 and 1,
// axes 0 and 1. A pad shows itself to the page only with a press, which
// counts; A or Start on the gate starts the game, and that press is not the
// menu's too. A pad that comes later is taken up; one pulled out is reported
// once.
//
// Reads from prindeCubul: poarta (pornit, deschisa, pornestePrinPad,
// padVazut), faza.terminat().
// Puts on prindeCubul.pad, for biblioteca.js:
//   laGolire(conectat, tinut, apasat, x, y, scos)  the pad as of the game's
//                event drain, written into the game's memory; what went
//                down and whether it went away count once

prindeCubul.pad = (function (p) {
  var STANDARD = [0, 1, 8, 9, 12, 13, 14, 15];
  var ALTUL = [0, 1, -1, -1, -1, -1, -1, -1];
  var zero = function () { return [0, 0, 0, 0, 0, 0, 0, 0]; };
  var pad = { index: null, tinut: zero(), apasat: zero(), ignorat: zero(), x: 0, y: 0, scos: 0 };

  // The pad in use, or the first one there is.
  function padul() {
    var toate = navigator.getGamepads ? navigator.getGamepads() : [];
    var ales = null;
    for (var i = 0; toate && i < toate.length; i++) {
      var g = toate[i];
      if (!g || g.connected === false) continue;
      if (ales === null || g.index === pad.index) ales = g;
    }
    return ales;
  }

  function jos(b) {
    return !!b && (typeof b === 'object' ? b.pressed || b.value > 0.5 : b > 0.5);
  }

  function citeste() {
    var g = padul();
    if (!g) {
      if (pad.index !== null) {
        pad.index = null;
        pad.scos = 1;
        pad.tinut = zero();
        pad.apasat = zero();
        pad.x = pad.y = 0;
      }
      return;
    }
    pad.index = g.index;
    var harta = g.mapping === 'standard' ? STANDARD : ALTUL;
    for (var b = 0; b < harta.length; b++) {
      var acum = harta[b] >= 0 && jos(g.buttons[harta[b]]);
      if (!acum) pad.ignorat[b] = 0;
      if (acum && !pad.tinut[b] && !pad.ignorat[b]) pad.apasat[b] = 1;
      pad.tinut[b] = acum && !pad.ignorat[b] ? 1 : 0;
    }
    var axa = function (v) { return Math.max(-32768, Math.min(32767, Math.round((v || 0) * 32767))); };
    pad.x = axa(g.axes[0]);
    pad.y = axa(g.axes[1]);
  }

  function sondeaza() {
    citeste();
    if (!p.poarta.pornit && p.poarta.deschisa && pad.index !== null) {
      p.poarta.padVazut();
      if (pad.apasat[0] || pad.apasat[3]) {
        // The press that passes the gate is held back from the game.
        pad.ignorat = pad.tinut.slice();
        pad.tinut = zero();
        pad.apasat = zero();
        p.poarta.pornestePrinPad();
      }
    }
    if (!p.faza.terminat()) requestAnimationFrame(sondeaza);
  }
  requestAnimationFrame(sondeaza);

  return {
    laGolire: function (conectat, tinut, apasat, x, y, scos) {
      citeste();
      HEAP32[conectat >> 2] = pad.index !== null ? 1 : 0;
      for (var b = 0; b < 8; b++) {
        HEAPU8[tinut + b] = pad.tinut[b];
        HEAPU8[apasat + b] = pad.apasat[b];
        pad.apasat[b] = 0;
      }
      HEAP16[x >> 1] = pad.x;
      HEAP16[y >> 1] = pad.y;
      HEAP32[scos >> 2] = pad.scos;
      pad.scos = 0;
    },
  };
})(prindeCubul);

// A hidden page, and a phone or tablet held upright. While the page is
// hidden the game stops (the browser gives it no animation frames), and so
// do the music and the sounds; they go on when it shows again. Music that
// arrives meanwhile waits for it to show (emulatia.canta).
//
// Held upright, the device shows only its request to be turned sideways
// (index.html), and the game hears that the player looked away, as from a
// window's blur: in play the pause menu opens, the music pauses, the keys
// and arrows held are let go. Turned sideways again, it hears the player
// look back, and the pause menu waits for the player's Back. A window's
// own focus meanwhile is not the player's look back: the game hears it
// only once the device is sideways.
//
// Reads from prindeCubul: poarta.pornit, faza.joaca(); atingere.lasaTot();
// emulatia.opreste() and emulatia.reia(), which stop and start the
// emulation's sound, and emulatia.privesteAltundeva(). Puts nothing on it.

(function (p) {
  document.addEventListener('visibilitychange', function () {
    if (!p.poarta.pornit || !p.faza.joaca()) return;
    if (document.hidden) p.emulatia.opreste();
    else p.emulatia.reia();
  });

  var vertical = window.matchMedia('(pointer: coarse) and (orientation: portrait)');
  var intors = false;  // the game has heard that the player looked away
  function urmeaza() {
    var departe = vertical.matches && p.poarta.pornit && p.faza.joaca();
    if (departe === intors || !p.emulatia) return;
    intors = departe;
    if (departe) p.atingere.lasaTot();
    p.emulatia.privesteAltundeva(departe);
  }
  vertical.addEventListener('change', urmeaza);
  // Listened to before the emulation listens: the window's focus waits
  // while the device is upright, and is heard once it turns.
  window.addEventListener('focus', function (e) {
    if (intors) e.stopImmediatePropagation();
  });
})(prindeCubul);

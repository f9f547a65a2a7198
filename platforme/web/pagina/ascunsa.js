// A hidden page: while the page is hidden the game stops (the browser gives
// it no animation frames), and so do the music and the sounds; they go on
// when it shows again. Music that arrives meanwhile waits for it to show
// (emulatia.canta).
//
// Reads from prindeCubul: poarta.pornit; emulatia.opreste() and
// emulatia.reia(), which stop and start the emulation's sound. Puts nothing
// on it.

(function (p) {
  document.addEventListener('visibilitychange', function () {
    if (!p.poarta.pornit || document.body.dataset.stare !== 'joc') return;
    if (document.hidden) p.emulatia.opreste();
    else p.emulatia.reia();
  });
})(prindeCubul);

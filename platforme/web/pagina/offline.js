// The page's offline copy: the page's files kept by the offline worker
// (serviciu.js) so the game starts again without a network. The worker is
// asked for once the gate is ready, so the copy never slows the first
// frame. A new build takes over at once; the gate still showing reloads
// into it.
//
// Reads from prindeCubul: poarta.pornit, motiv.
// Puts on prindeCubul.offline:
//   inregistreaza()          the gate is ready: the worker is asked for

prindeCubul.offline = (function (p) {
  var cuLucrator = 'serviceWorker' in navigator && window.isSecureContext;
  var controlata = 'serviceWorker' in navigator && !!navigator.serviceWorker.controller;
  return {
    inregistreaza: function () {
      if (!cuLucrator) return;
      navigator.serviceWorker.addEventListener('controllerchange', function () {
        if (controlata && !p.poarta.pornit) location.reload();
        controlata = true;
      });
      navigator.serviceWorker.register('serviciu.js').catch(function (eroare) {
        console.warn('Prinde Cubul: no offline copy: ' + p.motiv(eroare));
      });
    },
  };
})(prindeCubul);

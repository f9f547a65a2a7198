// The page's offline copy: the page's files kept by the offline worker
// (serviciu.js) so the game starts again without a network. The worker is
// asked for once the gate is ready, so the copy never slows the first
// frame. A new build takes over at once; the gate still showing reloads
// into it.
//
// The files the page fetches itself after its first frame (dupa.js: the
// music and three backgrounds) are not fetched by the worker: the page
// hands each to it as it arrived, and the worker keeps it. So each crosses
// the network once on a first visit.
//
// Without its offline copy (no worker could be registered, or the storage
// is too full for the files: the worker says so) the page says once on its
// console why, and its bar that the game plays with a network only.
//
// Reads from prindeCubul: poarta.pornit, motiv.
// Puts on prindeCubul.offline:
//   inregistreaza()          the gate is ready: the worker is asked for
//   pastreaza(fisier, date)  a file fetched after the first frame (its
//                            path relative to the page, a Blob), for the
//                            offline copy

prindeCubul.offline = (function (p) {
  var cuLucrator = 'serviceWorker' in navigator && window.isSecureContext;
  var controlata = 'serviceWorker' in navigator && !!navigator.serviceWorker.controller;
  var spus = false;

  function faraCopie(motiv) {
    if (spus) return;
    spus = true;
    console.warn('Prinde Cubul: no offline copy: ' + motiv);
    document.getElementById('fara_offline').hidden = false;
  }

  return {
    inregistreaza: function () {
      if (!cuLucrator) return;
      navigator.serviceWorker.addEventListener('controllerchange', function () {
        if (controlata && !p.poarta.pornit) location.reload();
        controlata = true;
      });
      navigator.serviceWorker.addEventListener('message', function (e) {
        if (e.data && typeof e.data.offlineEsuat === 'string') faraCopie(e.data.offlineEsuat);
      });
      navigator.serviceWorker.startMessages();
      navigator.serviceWorker.register('serviciu.js').catch(function (eroare) {
        faraCopie(p.motiv(eroare));
      });
    },

    // The active worker takes it, once there is one: on a first visit the
    // file may arrive before the worker has installed.
    pastreaza: function (fisier, date) {
      if (!cuLucrator) return;
      navigator.serviceWorker.ready.then(function (inregistrare) {
        if (inregistrare.active) inregistrare.active.postMessage({ fisier: fisier, date: date });
      });
    },
  };
})(prindeCubul);

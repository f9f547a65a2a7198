// The page's offline copy: the page's files kept in the browser's cache on
// the first visit and served from there, so the game starts again without a
// network. tools/web-date writes the build's name and its files below; a
// new build is a new cache, which takes over at once and removes the old.
// The record lives in the page's storage (IndexedDB), which no cache
// change touches.
//
// The files the page fetches itself after its first frame (the music, the
// sounds under sunete/ and the pictures under poze/) are not fetched here: the page hands each to
// this worker as it arrived (a message { fisier, date }), and it is kept
// from then on. A visit that never starts the game keeps none of them, and
// the next visit that does fetches them once.
//
// A cache that refuses the files (the storage full: QuotaExceededError)
// leaves the page without its offline copy, or part of it: the worker
// tells the page (a message { offlineEsuat: why }), which says so. An
// install that failed so leaves no worker; the next visit tries again.
var VERSIUNE = '@VERSIUNE@';
var FISIERE = ['./'];  // @FISIERE@
var CACHE = 'prinde-cubul-' + VERSIUNE;
var PREFIX = 'prinde-cubul-';

function dupaPrimulCadru(fisier) {
  return fisier === 'music.mp3' || fisier.indexOf('poze/') === 0 || fisier.indexOf('sunete/') === 0;
}

function motiv(eroare) {
  return eroare && eroare.name ? eroare.name + ': ' + eroare.message : String(eroare);
}

// Tells the given pages (Clients) that the offline copy failed.
function spune(pagini, eroare) {
  pagini.forEach(function (c) { c.postMessage({ offlineEsuat: motiv(eroare) }); });
}

self.addEventListener('install', function (e) {
  e.waitUntil(caches.open(CACHE).then(function (cache) {
    // Past the browser's HTTP cache: each file exactly as this build has it.
    return cache.addAll(FISIERE.filter(function (f) { return !dupaPrimulCadru(f); })
      .map(function (f) { return new Request(f, { cache: 'reload' }); }));
  }).catch(function (eroare) {
    // No page is this worker's yet: every page of the site is told.
    return self.clients.matchAll({ type: 'window', includeUncontrolled: true }).then(function (pagini) {
      spune(pagini, eroare);
      throw eroare;
    });
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (nume) {
    return Promise.all(nume.filter(function (n) { return n.indexOf(PREFIX) === 0 && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('message', function (e) {
  var d = e.data;
  if (!d || typeof d.fisier !== 'string' || !(d.date instanceof Blob)) return;
  if (!dupaPrimulCadru(d.fisier) || FISIERE.indexOf(d.fisier) < 0) return;
  var cerere = new Request(d.fisier);
  e.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.match(cerere).then(function (pastrat) {
      return pastrat || cache.put(cerere, new Response(d.date));
    });
  }).catch(function (eroare) {
    if (e.source) spune([e.source], eroare);
  }));
});

self.addEventListener('fetch', function (e) {
  var cerere = e.request;
  if (cerere.method !== 'GET' || new URL(cerere.url).origin !== self.location.origin) return;
  e.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(cerere, { ignoreSearch: true }).then(function (pastrat) {
      return pastrat || fetch(cerere);
    });
  }));
});

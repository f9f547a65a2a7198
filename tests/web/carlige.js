// What the browser tests and figures read (tests/web), in the tests' build
// of the page only (tools/web-build: build-web/pagina-teste/; the page that
// ships has none of it): frames shown, when the first one was, the time they
// took, and the game's state between frames. The game never calls these.
//
// Reads from prindeCubul: afisare and emulatia.suprafata() (biblioteca.js:
// the frames and their times, the pictures the game loaded); faza and
// what the parts tell (asculta); the game's _prinde_cubul_stare()
// (carlige.cpp, beside this file), its state as JSON.
// Shows on the page's body, for the tests and the figures to wait on:
//   data-stare         the page's state (faza)
//   data-poarta-gata   performance.now() when the gate opened
//   data-primul-cadru  performance.now() at the first frame shown
//   data-poze-sosite   the backgrounds fetched after it and drawn in
//   data-salvari       the record's saves to the browser's storage
// Puts on prindeCubul:
//   doarPanza       set by the tests: the game draws every frame on its
//                   canvas, through the emulation, as it would without its
//                   frame in memory (read by biblioteca.js)
//   samantaTestelor the seed a visit plays without ?seed= (platforma_web.cpp)
//   cadre()         frames shown so far
//   primulCadru()   performance.now() at the first frame shown, or null
//   timpi()         frames shown, and the milliseconds the game spent
//                   drawing them (from its resumption to its present) and
//                   copying them to the canvas on show; copiate: the
//                   frames copied there (not one that is the frame on show
//                   already); dinMemorie: the frames it put on show from
//                   its memory, or found there already
//   stare()         where the player, the cube and the first ghost stand,
//                   the score line (nimerit; linie: as drawn, in the
//                   game's language), the record, the screen and its
//                   focused button (src/focus.h; -1: none shows); nume: the
//                   name typed so far; tastare: whether the name entry is
//                   open
//   linia(prins, cuNume) the score line the game would draw for a count
//                   of prins and, with cuNume, the name ANA (carlige.cpp)
//   suprafata(cale) the surface the game loaded from the picture at cale
//                   (its width, height and 2D context), or null

(function (p) {
  var corp = document.body.dataset;
  p.faza.asculta(function (faza) { corp.stare = faza; });
  p.asculta('poartaGata', function (t) { corp.poartaGata = String(t); });
  p.asculta('primulCadru', function (t) { corp.primulCadru = String(t); });
  p.asculta('pozaSosita', function () { corp.pozeSosite = String(Number(corp.pozeSosite || 0) + 1); });
  p.asculta('sunetSosit', function () { corp.suneteSosite = String(Number(corp.suneteSosite || 0) + 1); });
  p.asculta('recordSalvat', function () { corp.salvari = String(Number(corp.salvari || 0) + 1); });
  p.doarPanza = false;
  // The cube's places of seed 1, the same every visit, unless the address
  // asks for a seed (?seed=N): the cases play the classic sequence.
  p.samantaTestelor = 1;
  p.cadre = function () { return p.afisare.cadre; };
  p.primulCadru = function () { return p.afisare.primulCadru; };
  p.timpi = function () {
    var t = p.afisare.timpi;
    return { cadre: p.afisare.cadre, joc: t.joc, copie: t.copie, copiate: t.copiate, dinMemorie: t.dinMemorie };
  };
  p.suprafata = function (cale) { return p.emulatia.suprafata(cale); };
  p.linia = function (prins, cuNume) { return UTF8ToString(_prinde_cubul_linia(prins, cuNume ? 1 : 0)); };
  p.stare = function () { return JSON.parse(UTF8ToString(_prinde_cubul_stare())); };
})(prindeCubul);

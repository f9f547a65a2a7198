// The game's language, as the page follows it. The game names it at
// start-up and each time the player turns the menu's language button
// (plat_limba, platforma_web.cpp): the page's words, <html lang> and the
// stored choice follow (pagina/vorbe.js), and the game waits until the
// language's pictures with words are in its place: a language other than
// the page's first has its package fetched then, once (incarca.js asked
// for the first's with the game's files), and its later pictures with
// words come after them (dupa.js). A package that does not come (no
// network) leaves the game in the first language's pictures, with one
// warning: its words still turn.
//
// Reads from prindeCubul: DATE, DOSAR_POZE, pachete, aduPachet(), decodeaza(), decodeazaInlocuitorii(),
// motiv, limba.cod(), limba.schimba(), dupa.limba(); emulatia.citeste() and
// scrie().
// Puts on prindeCubul:
//   limbaJocului(cod)  the game speaks cod from now on; a promise, settled
//                      once its pictures are in place

(function (p) {
  var aduse = {};  // language -> the promise of its pictures in place
  var prima = p.limba.cod();  // the page's first language, whose are in place
  aduse[prima] = Promise.resolve();

  function pozele(cod) {
    if (!aduse[cod]) {
      aduse[cod] = Promise.all([p.decodeazaInlocuitorii(cod), p.aduPachet(cod).catch(function (eroare) {
        console.warn('Prinde Cubul: the pictures in ' + cod + ' did not come, those in ' + prima + ' stand in: '
          + p.motiv(eroare));
        var dosar = p.DOSAR_POZE + (prima === p.DATE.limbi[0] ? '' : prima + '/');
        var acolo = p.DOSAR_POZE + (cod === p.DATE.limbi[0] ? '' : cod + '/');
        return Promise.all(p.pachete[prima].map(function (f) {
          var date = p.emulatia.citeste(f);
          var copie = acolo + f.slice(dosar.length);
          p.emulatia.scrie(copie, date);
          return p.decodeaza(copie, date);
        }));
      })]);
    }
    return aduse[cod];
  }

  p.limbaJocului = function (cod) {
    p.limba.schimba(cod);
    return pozele(cod).then(function () { p.dupa.limba(cod); });
  };
})(prindeCubul);

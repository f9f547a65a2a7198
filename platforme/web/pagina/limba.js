// The game's language, as the page follows it. The game names it at
// start-up and each time the player turns the menu's language button
// (plat_limba, platforma_web.cpp): the page's words, <html lang> and the
// stored choice follow (pagina/vorbe.js), and the game waits until the
// language's pictures with words are in its place: a language the first
// download lacks has them fetched then, once (index.html fetched the
// page's own language's already), and its backgrounds with words come
// after them (dupa.js). Pictures that do not come (no network) leave the
// game in Romanian's pictures, with one warning: its words still turn.
//
// Reads from prindeCubul: DATE, DOSAR_POZE, poze, aduPoze(), tipPoza(),
// motiv, limba.schimba(), dupa.limba(); emulatia.citeste() and scrie().
// Puts on prindeCubul:
//   limbaJocului(cod)  the game speaks cod from now on; a promise, settled
//                      once its pictures are in place

(function (p) {
  var aduse = {};  // language -> the promise of its pictures in place
  aduse[p.limba.cod()] = Promise.resolve();

  function pozele(cod) {
    if (!aduse[cod]) {
      var lista = p.DATE.vorbe[cod].inainte;
      aduse[cod] = p.aduPoze(lista).catch(function (eroare) {
        console.warn('Prinde Cubul: the pictures in ' + cod + ' did not come, Romanian\'s stand in: ' + p.motiv(eroare));
        return Promise.all(lista.map(function (f) {
          var romana = p.DOSAR_POZE + f[0].slice(f[0].lastIndexOf('/') + 1);
          if (p.poze[f[0]]) return null;
          var date = p.emulatia.citeste(romana);
          p.emulatia.scrie(f[0], date);
          return p.decodeaza(f[0], date);
        }));
      });
    }
    return aduse[cod];
  }

  p.limbaJocului = function (cod) {
    p.limba.schimba(cod);
    return pozele(cod).then(function () { p.dupa.limba(cod); });
  };
})(prindeCubul);

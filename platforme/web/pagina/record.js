// The record in the browser's storage, shared by every tab of the game.
// The record folder (DOSAR_RECORD) is the emulation's IndexedDB file system;
// the game writes the record file in it, and this part copies the folder to
// storage after each write. Writers in every tab take turns through the
// browser's lock; the one whose turn it is brings in the stored copy first,
// which another tab may have raised since this one read it, and lets the
// next go only once its own write is in storage.
//
// Reads from prindeCubul: DOSAR_RECORD, motiv; emulatia.stocare (the
// folder's copy in storage, read and written) and emulatia.scrie();
// anunta('recordSalvat') after each save.
// Puts on prindeCubul.record, for biblioteca.js and the game's write
// (platforma_web.cpp):
//   inainte(cale)   before the write: waits for its turn, then brings in
//                   the stored copy; a promise
//   salveaza(cale)  after the write: copies the folder to storage
//   dupa()          the next writer goes once this one's record is stored

prindeCubul.record = (function (p) {
  var LACAT = 'prinde-cubul-record';
  var inCurs = false;      // a copy to storage is under way
  var deSalvat = false;    // another copy is due once it ends
  var dupaSalvare = [];    // what waits for the copies under way to end
  var eliberare = null;    // lets the next writer of the record go

  // When the copies under way have ended.
  function candSalvat(f) {
    if (inCurs) dupaSalvare.push(f);
    else f();
  }

  var record = {
    // The lock, where the browser has one.
    inainte: function (cale) {
      var randul = navigator.locks
        ? new Promise(function (venit) {
          navigator.locks.request(LACAT, function () {
            venit();
            return new Promise(function (lasa) { eliberare = lasa; });
          }).catch(function (eroare) {
            // No lock to be had here: the write goes on without its turn.
            console.warn('Prinde Cubul: the record is written without waiting for other tabs: ' + p.motiv(eroare));
            venit();
          });
        })
        : Promise.resolve();
      return randul.then(function () { return p.emulatia.stocare.citeste(p.DOSAR_RECORD, cale); }).then(function (stocat) {
        if (stocat) p.emulatia.scrie(cale, stocat);
      }, function (eroare) {
        console.error('Prinde Cubul: the record stored in the browser cannot be read: ' + p.motiv(eroare));
      });
    },

    dupa: function () {
      var lasa = eliberare;
      eliberare = null;
      if (lasa) candSalvat(lasa);
    },

    // One copy at a time: a record written meanwhile is copied when the
    // current one ends.
    salveaza: function (cale) {
      if (inCurs) {
        deSalvat = true;
        return;
      }
      inCurs = true;
      p.emulatia.stocare.salveaza(function (eroare) {
        inCurs = false;
        if (eroare) {
          console.error('Prinde Cubul: the record ' + cale + ' was not saved in the browser\'s storage: ' + p.motiv(eroare));
        } else {
          p.anunta('recordSalvat', cale);
        }
        if (deSalvat) {
          deSalvat = false;
          record.salveaza(cale);
        }
        if (!inCurs) {
          var asteapta = dupaSalvare;
          dupaSalvare = [];
          asteapta.forEach(function (f) { f(); });
        }
      });
    },
  };
  return record;
})(prindeCubul);

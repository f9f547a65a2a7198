// The full-screen button (#ecran_complet): the whole page full screen, or
// back. A phone stays sideways while full screen, where the browser allows.
//
// Reads from prindeCubul: cuDegetul. Puts nothing on it.

(function (p) {
  var buton = document.getElementById('ecran_complet');
  buton.addEventListener('click', function () {
    if (document.fullscreenElement || document.webkitFullscreenElement) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else {
      var cerere = document.documentElement.requestFullscreen
        ? document.documentElement.requestFullscreen({ navigationUI: 'hide' })
        : document.documentElement.webkitRequestFullscreen
          ? Promise.resolve(document.documentElement.webkitRequestFullscreen()) : Promise.reject(new Error('not offered'));
      cerere.then(function () {
        if (p.cuDegetul && screen.orientation && screen.orientation.lock) {
          screen.orientation.lock('landscape').catch(function () { /* not offered here */ });
        }
      }, function (eroare) {
        console.warn('Prinde Cubul: full screen refused:', eroare.message);
      });
    }
    buton.blur();  // so keys go to the game, not to the button
  });
})(prindeCubul);

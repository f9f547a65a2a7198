// The full-screen button (#ecran_complet): the whole page full screen, or
// back. A phone stays sideways while full screen, where the browser allows.
// A browser keeps Escape for itself in full screen (it leaves it): where it
// lets the page keep it (navigator.keyboard.lock), Escape still pauses the
// game and, held, leaves; elsewhere the bar says how to pause
// (body.complet without body.esc-pastrat, index.html).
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
        if (navigator.keyboard && navigator.keyboard.lock) {
          navigator.keyboard.lock(['Escape']).then(function () {
            document.body.classList.add('esc-pastrat');
          }, function () { /* not offered here */ });
        }
        if (p.cuDegetul && screen.orientation && screen.orientation.lock) {
          screen.orientation.lock('landscape').catch(function () { /* not offered here */ });
        }
      }, function (eroare) {
        console.warn('Prinde Cubul: full screen refused:', eroare.message);
      });
    }
    buton.blur();  // so keys go to the game, not to the button
  });
  document.addEventListener('fullscreenchange', function () {
    var complet = !!document.fullscreenElement;
    document.body.classList.toggle('complet', complet);
    if (!complet) document.body.classList.remove('esc-pastrat');
  });
})(prindeCubul);

// Touch: the on-screen arrows (#pad) and the field (#tastatura) a phone's
// own keyboard types into, both shown only where the main pointer is a
// finger. The game reads them as keys, beside the keyboard's own.
//
// Reads from prindeCubul: cuDegetul, poarta.pornit; the game's
// _prinde_cubul_tastare(), whether the name entry shows.
// Puts on prindeCubul.atingere, for biblioteca.js:
//   taste()      the keys held for the game this frame: the arrows held and
//                the key typed for this frame, in the emulation's codes
//                (a letter a to z, or Backspace)
//   caracter()   the character typed for this frame (8 for Backspace; 0
//                for none), any the field took: the game refuses, visibly,
//                those a name does not hold
//   cadruNou()   a new frame begins: the next key typed is held for it, and
//                the field follows the name entry
// and, for ascunsa.js, lasaTot(): every arrow let go.

prindeCubul.atingere = (function (p) {
  // The emulation's key codes: the arrows, the letters a to z, Backspace.
  var SUS = 82 | 1024, JOS = 81 | 1024, STANGA = 80 | 1024, DREAPTA = 79 | 1024;
  var LITERA_A = 97, BACKSPACE = 8;
  var sageti = {};     // pointer id -> the key its arrow holds
  var deTastat = [];   // characters typed on the field, one a frame
  var caracterulCadrului = 0;  // the character typed for this frame

  document.querySelectorAll('#pad button').forEach(function (buton) {
    var cod = { sus: SUS, jos: JOS, stanga: STANGA, dreapta: DREAPTA }[buton.dataset.sageata];
    buton.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      sageti[e.pointerId] = cod;
      buton.classList.add('apasat');
    });
    var lasa = function (e) {
      if (sageti[e.pointerId] === undefined) return;
      delete sageti[e.pointerId];
      buton.classList.remove('apasat');
    };
    buton.addEventListener('pointerup', lasa);
    buton.addEventListener('pointercancel', lasa);
    buton.addEventListener('lostpointercapture', lasa);
    buton.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  });
  // A hidden page or a window that loses the focus lets every arrow go, as
  // it does the keys.
  function lasaTot() {
    sageti = {};
    document.querySelectorAll('#pad button.apasat').forEach(function (b) { b.classList.remove('apasat'); });
  }
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) lasaTot();
  });
  window.addEventListener('blur', lasaTot);

  // The field the phone's keyboard types into. The keyboard sends text, not
  // key codes: the field's text is compared with what it was, and each
  // letter added becomes that letter's key, each character taken away a
  // Backspace. It always starts with one space, so that Backspace has
  // something to take away.
  var camp = document.getElementById('tastatura');
  var GOL = ' ';
  var vechi = GOL;
  camp.value = GOL;
  function golesteCampul() {
    camp.value = GOL;
    vechi = GOL;
  }
  // A hardware keyboard's key reaches the game as a key already: a letter
  // a to z stays out of the field. Another character (ș, a space, a digit)
  // is let into it, for the browser to tell the game which character the
  // key types (its keypress). Some browsers (Android's) put a letter in the
  // field all the same: the character, or the deletion, the key down
  // brought is then left out, once. (A phone's own keyboard sends no key
  // code: its text is all the field's.)
  var tastaReala = null;  // the key down now: its character in lower case, or BACKSPACE
  camp.addEventListener('keydown', function (e) {
    if (e.keyCode === 229 || e.key === 'Unidentified' || e.isComposing) return;
    var c = e.key && e.key.length === 1 ? e.key.toLowerCase().charCodeAt(0) : -1;
    if (c < 0 || (c >= LITERA_A && c < LITERA_A + 26)) e.preventDefault();
    tastaReala = c >= 0 ? c : e.key === 'Backspace' ? BACKSPACE : null;
  });
  camp.addEventListener('keyup', function () { tastaReala = null; });
  camp.addEventListener('input', function (e) {
    var nou = camp.value;
    var comun = 0;
    var taste = [];
    while (comun < vechi.length && comun < nou.length && vechi[comun] === nou[comun]) comun++;
    for (var i = comun; i < vechi.length; i++) taste.push(BACKSPACE);
    for (var j = comun; j < nou.length; j++) taste.push(nou.charCodeAt(j));
    var dejaLuata = taste.findIndex(function (t) {
      return t === BACKSPACE ? tastaReala === BACKSPACE : String.fromCharCode(t).toLowerCase().charCodeAt(0) === tastaReala;
    });
    if (dejaLuata >= 0) {
      taste.splice(dejaLuata, 1);
      tastaReala = null;
    }
    deTastat = deTastat.concat(taste);
    vechi = nou;
    if (!e.isComposing) golesteCampul();
  });
  camp.addEventListener('compositionend', golesteCampul);

  // The field has the focus while the name entry shows, and loses it when
  // play starts. A tap on the game while the name is typed opens the
  // keyboard again, should it have been closed.
  function urmaresteTastarea() {
    if (!p.cuDegetul) return;
    var tastare = !!_prinde_cubul_tastare();
    if (tastare && document.activeElement !== camp) {
      golesteCampul();
      camp.focus({ preventScroll: true });
    } else if (!tastare && document.activeElement === camp) {
      camp.blur();
      deTastat = [];
    }
    document.body.classList.toggle('tastare', tastare);
  }
  Module.canvas.addEventListener('touchend', function () {
    if (p.cuDegetul && p.poarta.pornit && _prinde_cubul_tastare()) camp.focus({ preventScroll: true });
  });

  return {
    lasaTot: lasaTot,
    taste: function () {
      var taste = [];
      for (var id in sageti) taste.push(sageti[id]);
      var c = String.fromCharCode(caracterulCadrului).toLowerCase().charCodeAt(0);
      if ((c >= LITERA_A && c < LITERA_A + 26) || c === BACKSPACE) taste.push(c);
      return taste;
    },
    caracter: function () { return caracterulCadrului; },
    cadruNou: function () {
      caracterulCadrului = deTastat.length ? deTastat.shift() : 0;
      urmaresteTastarea();
    },
  };
})(prindeCubul);

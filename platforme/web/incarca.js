// The page's loader, asked for from the page's head and run once the page
// is read. The page paints its first frame (the bar, the black field)
// before it asks for the game: then the game's code and data and the
// package of the page's language's pictures with words, all four at once.
// A hidden page, which paints nothing, asks at once.
// The build copies it beside the page (and, for the bench's scene page,
// with the scene's file names: tools/web-date vorbe).
(function () {
  var cerute = false;
  function cere() {
    if (cerute) return;
    cerute = true;
    // The package of the language's pictures with words, for inceput.js:
    // [the language, its response's promise].
    var cod = prindeCubul.limba.cod();
    var cerere = fetch(prindeCubul.DATE.vorbe[cod].pachet);
    cerere.catch(function () { /* told once the game's set-up takes it */ });
    prindeCubul.pachetCerut = [cod, cerere];
    [['prinde-cubul.wasm', 'application/wasm'], ['prinde-cubul.data', '']].forEach(function (f) {
      var l = document.createElement('link');
      l.rel = 'preload';
      l.href = f[0];
      l.as = 'fetch';
      if (f[1]) l.type = f[1];
      l.crossOrigin = 'anonymous';
      document.head.appendChild(l);
    });
    var s = document.createElement('script');
    s.src = 'prinde-cubul.js';
    document.body.appendChild(s);
  }
  // Painted: the browser says so (its first contentful paint), or two
  // animation frames have passed, whichever comes first.
  if (document.hidden) cere();
  try {
    new PerformanceObserver(function (l) {
      if (l.getEntriesByName('first-contentful-paint').length) cere();
    }).observe({ type: 'paint', buffered: true });
  } catch (e) { /* no paint timing: the frames tell */ }
  requestAnimationFrame(function () { requestAnimationFrame(function () { setTimeout(cere, 0); }); });
  document.addEventListener('visibilitychange', cere);
})();

// A right click on the game opens no menu over it.
document.getElementById('canvas').addEventListener('contextmenu', function (e) { e.preventDefault(); });

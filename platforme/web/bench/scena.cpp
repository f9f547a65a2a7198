// The heaviest play frame in the browser, for the frame-rate figure: the
// game starts as on the page, then plays the benchmarks' scene (200 ghosts,
// 20 power-ups, 10 cooldown pickups standing still) frame after frame,
// presenting through the web platform.
#include <emscripten.h>

#include "clase.h"
#include "main.h"
#include "scena_grea.h"

// Whether the page asks for the scene in motion (scena.html#miscare): the
// player steps 2 px right and back each frame, as a player holding an arrow
// moves, so that every frame differs from the one on show and is drawn and
// copied whole, as in play (a frame that stands still costs next to nothing:
// cadru_web.cpp). Still, the same frame drawn in memory and by the
// emulation alone can be compared.
EM_JS(int, scena_miscata, (), { return location.hash === '#miscare' ? 1 : 0; });

int main()
{
    SDL_RWFromFile("calibrib.ttf", "rb");  // as the page's main does: no handle 0
    pornire();
    _stare s;
    pune_scena_grea(s);
    const bool miscata = scena_miscata() != 0;
    const int x = player.x;
    for (int i = 0;; i++) {
        if (miscata) player.x = x + 2 * (i & 1);
        cadru_joc(s);
    }
}

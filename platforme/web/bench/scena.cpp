// The heaviest play frame in the browser, for the frame-rate figure: the
// game starts as on the page, then plays the benchmarks' scene (200 ghosts,
// 20 power-ups, 10 cooldown pickups standing still) frame after frame,
// presenting through the web platform.
#include "clase.h"
#include "main.h"
#include "scena_grea.h"

int main()
{
    SDL_RWFromFile("calibrib.ttf", "rb");  // as the page's main does: no handle 0
    pornire();
    _stare s;
    pune_scena_grea(s);
    for (;;) cadru_joc(s);
}

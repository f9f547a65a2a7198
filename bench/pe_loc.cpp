// Two bare SDL programs that stand still at the game's pace, the yardsticks
// of a still screen's cost (tools/bench): "flip" presents one unchanged
// 1000 x 750 frame 60 times a second, as a loop that always flips does;
// "evenimente" only drains its events 60 times a second, the floor a still
// screen can reach. Both run until killed.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "ritm.h"

int main(int argc, char** argv)
{
    bool flip = argc > 1 && std::strcmp(argv[1], "flip") == 0;
    setenv("SDL12COMPAT_SYNC_TO_VBLANK", "1", 0);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
    SDL_Surface* ecran = SDL_SetVideoMode(1000, 750, 32, SDL_FULLSCREEN);
    if (ecran == NULL) return 1;
    SDL_FillRect(ecran, NULL, SDL_MapRGB(ecran->format, 29, 36, 102));
    SDL_Flip(ecran);
    _ritm ritm;
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) return 0;
        if (flip) SDL_Flip(ecran);
        asteapta_randul(ritm);
    }
}

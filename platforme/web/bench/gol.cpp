// The least a web page of this game must do before its first frame: start
// the SDL emulation as the game does, set the same video mode, draw and show
// one frame. The page notes when (document.body.dataset.primulCadru).
#include <SDL.h>
#include <emscripten.h>

int main()
{
    if (SDL_Init(SDL_INIT_EVERYTHING) < 0) return 1;
    SDL_Surface* ecran = SDL_SetVideoMode(1000, 750, 32, SDL_FULLSCREEN);
    if (ecran == NULL) return 1;
    SDL_FillRect(ecran, NULL, SDL_MapRGB(ecran->format, 20, 30, 80));
    SDL_Flip(ecran);
    EM_ASM({ document.body.dataset.primulCadru = String(Math.round(performance.now())); });
    return 0;
}

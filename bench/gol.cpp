// The least a program of this game must do before its first frame: start
// SDL as the game does, set the same video mode and present it once. Writes
// the monotonic time (ns) of that present to the descriptor PRINDE_BENCH_FD.
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "ceas.h"

int main()
{
    setenv("SDL12COMPAT_SYNC_TO_VBLANK", "1", 0);
    if (SDL_Init(SDL_INIT_EVERYTHING) < 0) return 1;
    SDL_Surface* ecran = SDL_SetVideoMode(1000, 750, 32, SDL_FULLSCREEN);
    if (ecran == NULL) return 1;
    SDL_Flip(ecran);
    double t = acum_ns();
    const char* fd = std::getenv("PRINDE_BENCH_FD");
    std::string text = std::to_string((long long)t) + "\n";
    if (fd && write(std::atoi(fd), text.data(), text.size()) < 0) _exit(3);
    _exit(0);
}

#include "platforma_bench.h"

#include <cstdlib>

#include "platforma.h"
#include "ritm.h"

namespace bench {
bool prezinta_cu_adevarat = true;
std::function<void()> dupa_prezentare;
}  // namespace bench

int plat_eveniment(SDL_Event* e) { return SDL_PollEvent(e); }

Uint8* plat_taste() { return SDL_GetKeyState(NULL); }

Uint8 plat_mouse(int* x, int* y) { return SDL_GetMouseState(x, y); }

void plat_asteapta(Uint32 ms) { SDL_Delay(ms); }

// A real present keeps the game's pace, as on the real platform.
void plat_prezinta(SDL_Surface* ecran)
{
    static _ritm ritm;
    if (bench::prezinta_cu_adevarat) {
        SDL_Flip(ecran);
        asteapta_randul(ritm);
    }
    if (bench::dupa_prezentare) bench::dupa_prezentare();
}

void plat_sunet(Mix_Chunk* sunet) { Mix_PlayChannelTimed(canal_sunet, sunet, 0, -1); }

void plat_record_salvat(const char* cale) { (void)cale; }

// The record file's own lock is the only turn-taking there is.
void plat_record_inainte(const char* cale) { (void)cale; }
void plat_record_dupa(const char* cale) { (void)cale; }

void plat_iesire(int cod) { std::exit(cod); }

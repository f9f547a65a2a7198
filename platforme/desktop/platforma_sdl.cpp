// The platform on a desktop's real devices, through SDL 1.2 (sdl12-compat).
// The program's entry point is in program.cpp.
#include "platforma_desktop.h"

#include <cstdlib>

#include "platforma.h"
#include "ritm.h"

namespace desktop {
bool prezinta = true;
std::function<void()> dupa_prezentare;
}  // namespace desktop

int plat_eveniment(SDL_Event* e) { return SDL_PollEvent(e); }

Uint8* plat_taste() { return SDL_GetKeyState(NULL); }

Uint8 plat_mouse(int* x, int* y) { return SDL_GetMouseState(x, y); }

void plat_asteapta(Uint32 ms) { SDL_Delay(ms); }

// The present waits for the display's refresh (SDL12COMPAT_SYNC_TO_VBLANK),
// and then, on a display faster than 60 Hz or one whose refresh is not waited
// for, until the game's next frame is due.
void plat_prezinta(SDL_Surface* ecran)
{
    static _ritm ritm;
    if (desktop::prezinta) {
        SDL_Flip(ecran);
        asteapta_randul(ritm);
    }
    if (desktop::dupa_prezentare) desktop::dupa_prezentare();
}

void plat_sunet(Mix_Chunk* sunet) { Mix_PlayChannelTimed(canal_sunet, sunet, 0, -1); }

// The file system is the record's only home here.
void plat_record_salvat(const char* cale) { (void)cale; }

// The record file's own lock is the only turn-taking there is.
void plat_record_inainte(const char* cale) { (void)cale; }
void plat_record_dupa() {}

void plat_iesire(int cod) { std::exit(cod); }

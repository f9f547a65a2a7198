// The window's news and the player's keys for sound and full screen.
#include "fereastra.h"

#include "clase.h"
#include "focus.h"
#include "platforma.h"
#include "setari.h"
#include "sunet.h"

void fereastra_eveniment(const SDL_Event& e)
{
    _fereastra& f = fereastra;
    if (e.type == SDL_ACTIVEEVENT) {
        // One state or several in one event: each bit on its own.
        int pierdut = !e.active.gain;
        if (e.active.state & SDL_APPINPUTFOCUS) f.fara_focus = pierdut;
        if (e.active.state & SDL_APPACTIVE) f.ascunsa = pierdut;
        if (pierdut && (e.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE))) f.plecare_noua = 1;
    } else if (e.type == SDL_KEYDOWN) {
        SDLKey k = e.key.keysym.sym;
        int mod = e.key.keysym.mod;
        if (k == SDLK_m && ecran_curent() != ec_nume && !(mod & (KMOD_CTRL | KMOD_ALT | KMOD_META))) comuta_sunetul();
        if (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (mod & KMOD_ALT))) comuta_ecranul();
    }
}

void fereastra_dupa_golire()
{
    _fereastra& f = fereastra;
    f.plecare = f.plecare_noua;
    f.plecare_noua = 0;
    // A key held as the player looked away may never be seen let go (its
    // release went to another window): it counts as let go until it is.
    Uint8* taste = plat_taste();
    for (int k = 0; k < SDLK_LAST; k++) f.ignorate[k] = taste[k] && (f.ignorate[k] || f.plecare);
    potriveste_muzica();
}

int a_privit_in_alta_parte() { return fereastra.plecare; }

Uint8* taste_jucator()
{
    _fereastra& f = fereastra;
    Uint8* taste = plat_taste();
    for (int k = 0; k < SDLK_LAST; k++) f.taste[k] = taste[k] && !f.ignorate[k];
    return f.taste;
}

void comuta_ecranul()
{
    if (!plat_ecran_complet(!setari.ecran_complet)) return;
    salveaza_ecranul(!setari.ecran_complet);
}

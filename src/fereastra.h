// What the window and the player's keys tell the game at every event drain,
// beyond the keyboard's and the mouse's state: the player looking away (the
// keyboard's focus gone elsewhere, the window minimised, the page hidden),
// M for the sound, F11 or Alt+Enter for full screen. The sound itself is
// sunet.h's.
#ifndef FEREASTRA_H
#define FEREASTRA_H

#include <SDL.h>

#include "joc.h"

// The window as the drain hears it (the global fereastra, clase.h).
struct _fereastra {
    int fara_focus = 0;      // the keyboard's focus is elsewhere
    int ascunsa = 0;         // minimised, or the page hidden
    int plecare = 0;         // the player looked away during the last drain
    int plecare_noua = 0;    // ... during the drain under way
    Uint8 ignorate[SDLK_LAST] = {};  // keys held when the player looked away,
                                     // not let go since
    Uint8 taste[SDLK_LAST] = {};     // the keyboard as the game reads it
};

// The event drain calls these for every event, and once after the last. The
// screen whose frame drains them (focus.h's ecran_curent) counts: on the
// name entry M is a letter. After the last event the music is suited to
// the window (potriveste_muzica, sunet.h).
void fereastra_eveniment(const SDL_Event& e);
void fereastra_dupa_golire();

// Whether the player looked away during the last event drain, even if back
// by its end.
int a_privit_in_alta_parte();

// The keyboard as the game reads it: plat_taste() without the keys that were
// held when the player looked away, until they are let go.
Uint8* taste_jucator();

// Full screen or a window (F11, Alt+Enter), where the platform
// has the choice; saved.
void comuta_ecranul();

#endif

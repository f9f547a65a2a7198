// What the window and the player's keys tell the game at every event drain,
// beyond the keyboard's and the mouse's state: the player looking away (the
// keyboard's focus gone elsewhere, the window minimised, the page hidden),
// M for the sound, F11 or Alt+Enter for full screen; and the music kept
// playing or paused to suit.
#ifndef FEREASTRA_H
#define FEREASTRA_H

#include <SDL.h>

#include "joc.h"

struct _fereastra {
    int fara_focus = 0;      // the keyboard's focus is elsewhere
    int ascunsa = 0;         // minimised, or the page hidden
    int plecare = 0;         // the player looked away during the last drain
    int plecare_noua = 0;    // ... during the drain under way
    int muzica_pornita = 0;  // the music has been started
    int muzica_oprita = 0;   // ... and paused since
    Uint8 ignorate[SDLK_LAST] = {};  // keys held when the player looked away,
                                     // not let go since
    Uint8 taste[SDLK_LAST] = {};     // the keyboard as the game reads it
    int semn = 0;            // the sound's sign shows ...
    Uint32 semn_pana_la = 0; // ... until this moment (plat_ceas)
};

// Defined, as every global, in globale.cpp.
extern _fereastra fereastra;

// The event drain calls these for every event, and once after the last. The
// screen whose frame drains them (focus.h's ecran_curent) counts: on the
// name entry M is a letter; in play, looking away also pauses the music.
void fereastra_eveniment(const SDL_Event& e);
void fereastra_dupa_golire();

// Whether the player looked away during the last event drain, even if back
// by its end.
int a_privit_in_alta_parte();

// The keyboard as the game reads it: plat_taste() without the keys that were
// held when the player looked away, until they are let go.
Uint8* taste_jucator();

// comuta_sunetul (joc.h) switches the sound: M, and the browser page's
// sound button; saved. The sound's sign then shows for a second.

// Draws the sound's sign over the finished frame while it shows: the frame
// service that presents calls it.
void deseneaza_semnul_sunetului();
const Uint32 semn_durata = 1000;  // ms
const int semn_x = 12, semn_y = 682;

// Full screen or a 1000 x 750 window (F11, Alt+Enter), where the platform
// has the choice; saved.
void comuta_ecranul();

// Starts, pauses or resumes the music as the settings and the window want
// it: silent while the sound is off, while the window is minimised or the
// page hidden, and while the keyboard's focus is away from a game in play.
// It is first started when first wanted, so a game whose sound is off
// never plays a moment of it.
void potriveste_muzica();

#endif

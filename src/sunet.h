// The sound: switched on and off (M, the browser page's button) and saved,
// its sign shown a moment after, the sounds of play, and the music played
// or paused to suit the settings and the window.
#ifndef SUNET_H
#define SUNET_H

#include <SDL.h>
#include <SDL_mixer.h>

#include "joc.h"

// What the sound's services keep between frames.
struct _stare_sunet {
    int muzica_pornita = 0;   // the music has been started
    int muzica_oprita = 0;    // ... and paused since
    int semn = 0;             // the sound's sign shows ...
    Uint32 semn_pana_la = 0;  // ... until this moment (plat_ceas)
};

// comuta_sunetul (joc.h) switches the sound: M, and the browser page's
// sound button; saved. The sound's sign then shows for a second.

// Draws the sound's sign over the finished frame while it shows: the frame
// service that presents calls it.
void deseneaza_semnul_sunetului();
const Uint32 semn_durata = 1000;  // ms
// In the wall right of the arena (clase.h: camp_dreapta), where no sprite
// goes, above the language button and Back.
const int semn_x = 956, semn_y = 570;

// Plays a sound once, while the sound is on; nothing without an audio
// device (sunet NULL).
void suna(Mix_Chunk* sunet);

// Starts, pauses or resumes the music as the settings and the window want
// it: silent while the sound is off, while the window is minimised or the
// page hidden, and while the keyboard's focus is away from a game in play.
// It is first started when first wanted, so a game whose sound is off
// never plays a moment of it.
void potriveste_muzica();

#endif

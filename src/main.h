// Start-up, the main menu and the high-scores screen (main.cpp).
#ifndef MAIN_H
#define MAIN_H

// SDL_main, the game's entry, is the platforms' to call (joc.h).
#include "joc.h"

// Brings the libraries up, opens the display, loads everything, reads the
// record and starts the music.
void pornire();
// One frame of the main menu.
void cadru_meniu();
// The high-scores screen, until Back.
void scoruri();

#endif

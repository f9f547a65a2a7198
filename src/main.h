// Start-up, the main menu and the high-scores screen (main.cpp).
#ifndef MAIN_H
#define MAIN_H

// Where the library declares SDL_main (emscripten's SDL does, with C
// linkage), this declaration follows its.
#include <SDL.h>

// The game's entry: start-up, then the main menu for good. The platform's
// own entry point calls it.
int SDL_main(int argc, char** args);
// Brings the libraries up, opens the display, loads everything, reads the
// record and starts the music.
void pornire();
// One frame of the main menu.
void cadru_meniu();
// The high-scores screen, until Back.
void scoruri();

#endif

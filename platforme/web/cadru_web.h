// The browser's screen, drawn in the program's own memory (cadru_web.cpp).
#ifndef CADRU_WEB_H
#define CADRU_WEB_H

#include <SDL.h>

// How a finished frame reaches the canvas on show (web_prezinta takes it).
enum {
    cadru_pe_panza = 0,    // it is on the game's canvas, to be copied
    cadru_din_memorie = 1, // drawn in memory, it has just been put on show
    cadru_neschimbat = 2,  // the frame on show is this one already: nothing to copy
    cadru_ascuns = 3,      // the page is hidden: nothing is shown
};

// The frame is finished: one drawn in memory goes onto the canvas on show,
// with the texts over it, unless it is the very frame on show already or
// the page is hidden. Returns which of the above it was.
int cadru_web_arata();

#endif

// The browser's screen, drawn in the program's own memory (cadru_web.cpp).
#ifndef CADRU_WEB_H
#define CADRU_WEB_H

#include <SDL.h>

// The frame is finished. One drawn in memory goes onto the canvas on show,
// with the texts over it: true then, and when what is on show is already the
// frame. False when the frame is on the game's canvas, to be copied.
bool cadru_web_arata();

#endif

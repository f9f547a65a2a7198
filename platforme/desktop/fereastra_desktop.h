// The desktop's window beyond what SDL 1.2 asks of it: its title and icon,
// a window the player may resize and maximise (the game's 1000 x 750 scaled
// to it, its aspect kept), and a first size that fits the screen it opens on.
#ifndef FEREASTRA_DESKTOP_H
#define FEREASTRA_DESKTOP_H

namespace desktop {

struct Marime {
    int w, h;
};

// The window's size on a screen whose usable area, less the window's
// borders, is loc_w x loc_h: the game's 1000 x 750 where it fits, else the
// largest 4:3 size that does (never below 320 x 240).
Marime marime_potrivita(int loc_w, int loc_h);

// Before the game sets its video mode: the window's title, and the game's
// icon from the picture at iconita (none, or one that does not load, is no
// error: the window keeps SDL's).
void titlu_si_iconita(const char* iconita);

// The window is a window (not full screen) from now on: it may be resized
// and maximised, and it is fit to the usable area of the screen it is on
// (made smaller, moved inside). Nothing where SDL 1.2 is not sdl12-compat.
void fereastra_potrivita();

// At each present: the first one fits the window the game opened, and for
// a while after fereastra_potrivita each one fits it again (the window
// manager's borders come some time after the window does).
void la_prezentare();

}  // namespace desktop

#endif

// The presses a player makes with the mouse and the name's keys, each taken
// by the event drain of the screen whose frame runs and owned by that screen
// (apasari.cpp): a button acts once per press, never on a button or key
// merely held, and never on a screen the press did not begin on.
#ifndef APASARI_H
#define APASARI_H

#include <SDL.h>

#include "ecran.h"

// The event drain hands every event here, and calls apasari_dupa_golire
// once it has taken them all.
void apasari_eveniment(const SDL_Event& e);
void apasari_dupa_golire();

// Takes a press of the primary button (or a touch) made during the last
// drain inside the w x h rectangle at (x, y), edges included: 1 once for
// each press, the first rectangle asking for it taking it; else 0. The
// right and the middle buttons and the wheel press nothing.
int ia_apasarea(int x, int y, int w, int h);

// A new screen: the presses the last one took and left are dropped, and a
// key held on into it types nothing more.
void apasari_alt_ecran();

// The characters typed during the last drain, in the order their keys were
// pressed, each press once (also a key let go again before the drain), and
// a key held on since repeating after repetare_litera_intai ms, then every
// repetare_litera_pas ms: each the character its key typed, as the
// keyboard's layout gives it (keysym.unicode, which SDL_EnableUNICODE turns
// on), or, where the platform gives none, the key's own for a key that
// types ASCII (SDLK_a is 'a', SDLK_SPACE ' '); tasta_stergere for
// Backspace. Keys that type nothing (Enter, the arrows, Shift, a control
// character) are not among them. Holds up to taste_retinute of them; later
// ones in the same drain are dropped.
const int taste_retinute = 64;
const Uint16 tasta_stergere = '\b';
struct _taste_apasate {
    Uint16 caracter[taste_retinute];
    int n;
};
const _taste_apasate& taste_apasate();

// A held letter repeats as a desktop's keyboard does, at the name entry's
// own pace.

// Nothing pressed, nothing held (reseteaza_globale).
void reseteaza_apasari();

#endif

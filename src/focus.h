// The keyboard and the gamepad on every screen (focus.cpp): one focus per
// screen (its buttons as ecrane.h defines them), moved by keys, the pad and
// the pointer, and the presses read at each event drain.
#ifndef FOCUS_H
#define FOCUS_H

#include <SDL.h>

#include "clase.h"
#include "ecrane.h"
#include "platforma.h"

// The screen whose frame runs; set before its event drain. A screen entered
// anew takes no press that an earlier screen's drain took (apasari.h).
void pe_ecran(ecran e);
ecran ecran_curent();

// The event drain hands every event here, and calls focus_dupa_golire once
// it has taken them all; the mouse's presses and the name's keys go on to
// apasari.h.
void focus_eveniment(const SDL_Event& e);
void focus_dupa_golire();

// Whether b shows its hover image because it holds the focus: 1 or 0; -1
// while the pointer decides (no key or pad used on this screen yet, or the
// pointer moved since).
int focus_hover(const _buton* b);

// Whether a key or the pad pressed b at the last event drain: 1 once for
// each press, on the screen whose drain took it.
int focus_apasat(const _buton* b);

// The focused button of the screen, or -1 while none shows.
int focus_index(ecran e);

// A direction held on the pad (D-pad, or the stick past its dead zone), as
// of the last drain: one of pad_sus .. pad_dreapta.
int pad_tinut(buton_pad directie);

// The name entry by pad, as of the last drain: the letter at the cursor
// moved by Up (+1) or Down (-1); A or Right takes it; B or Left takes the
// last letter away; Start confirms. Down while no letter is offered steps
// onto the buttons instead (Start, then Back), where Up and Down move the
// focus and A presses; Up from Start is back at the letters.
struct _nume_pad {
    int litera, ia, sterge, confirma;
};
_nume_pad nume_pad();
// Whether the pad offers a letter at the cursor: the name entry says so
// each frame, for the next drain's Down.
void pad_ofera_litera(bool da);

// A held key or pad direction repeats after this long, then at this pace.
const Uint32 repetare_intai = 400;
const Uint32 repetare_pas = 250;
// The stick moves nothing inside a quarter of its range.
const int zona_moarta = 32768 / 4;

// Every screen's focus gone, nothing held or pressed (reseteaza_globale).
void reseteaza_focus();

#endif

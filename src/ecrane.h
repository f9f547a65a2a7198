// Every screen of the game, each defined once (ecrane.cpp): its background,
// its buttons in focus order, its main button, its way back, and where Start
// stands on it. The focus reads it, the screens draw their background from
// it, and Start is put in its place from it.
#ifndef ECRANE_H
#define ECRANE_H

#include "clase.h"

// The screens, each with its buttons in screen order, top to bottom.
enum ecran { ec_meniu, ec_instructiuni, ec_scoruri, ec_nume, ec_joc, ec_pauza, ec_gameover, ecrane };

// The most buttons a screen holds.
const int butoane_pe_ecran = 5;

struct _ecran {
    _fundal* fundal;
    // The buttons the focus moves through, in order: butoane[0 .. n-1].
    _buton* butoane[butoane_pe_ecran];
    int n;
    _buton* principal;  // Enter with no focus shown; null: none
    _buton* inapoi;     // Escape; null: none
    // Start's top-left corner on this screen; start_x is -1 where Start is
    // not shown.
    int start_x, start_y;
};

// The definition of screen e, one of ec_meniu .. ec_gameover.
const _ecran& ecranul(ecran e);

// Puts Start where screen e shows it: the menu every frame, the name entry
// as it opens. Nothing moves for a screen without Start.
void aseaza_start(ecran e);

#endif

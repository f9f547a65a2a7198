// The game's globals are all declared in clase.h and all defined in
// globale.cpp, beside the one function that puts them back.
#ifndef GLOBALE_H
#define GLOBALE_H

// Puts every global of the game back as a fresh process holds it, the
// random numbers at their start. What the pointers held (surfaces, the font,
// the sounds) is not released: close it first.
void reseteaza_globale();

// The name (nume, dimnume) as a fresh process holds it: the Romanian
// placeholder " NUME", nothing typed. reseteaza_globale calls it; the name
// otherwise outlives games.
void reseteaza_numele();

#endif

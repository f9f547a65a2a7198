// Loading and placing every screen object and sound (initializare.cpp).
#ifndef INITIALIZARE_H
#define INITIALIZARE_H

void init();

// Puts the pictures with words of the language in force (limba.h) on the
// buttons and backgrounds, loading them the first time that language is
// shown and keeping them, as every picture is kept, until the program ends:
// init does it first, a change of language again.
void incarca_vorbele();

// Frees every picture init and incarca_vorbele decoded and leaves the
// objects without one, before SDL closes: at the program's end, and at the
// end of each start-up the tests play in one process.
void elibereaza_pozele();

#endif

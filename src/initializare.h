// Loading and placing every screen object and sound (initializare.cpp).
#ifndef INITIALIZARE_H
#define INITIALIZARE_H

void init();

// Loads the pictures with words anew in the language in force (limba.h),
// the ones they replace freed: init does it first, a change of language
// again.
void incarca_vorbele();

#endif

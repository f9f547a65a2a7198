// Loading and placing every screen object and sound (initializare.cpp).
#ifndef INITIALIZARE_H
#define INITIALIZARE_H

void init();

#endif

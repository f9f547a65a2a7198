// The desktop platform's own code as the program builds it, its SDL calls
// of sdl_inregistrat.h answered by the tests.
#define PLATFORMA_INREGISTRATA
#include "sdl_inregistrat.h"

#include "desktop/platforma_sdl.cpp"

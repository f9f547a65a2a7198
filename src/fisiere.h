// The checks a data file passes before its library opens it.
#ifndef FISIERE_H
#define FISIERE_H

#include "joc.h"

// A data file must be a regular file that may be read: anything else ends
// the program as a missing file does. Never blocks.
void fisier_de_date(const char* cale);

// Whether a PNG file is whole: NULL when it is, or when it is no PNG at all;
// else what is wrong.
const char* png_intreg(const char* cale);

// Whether every table a TrueType or OpenType font lists lies inside the
// file: NULL when it does, or when it is no such font at all; else what is
// wrong.
const char* font_intreg(const char* cale);

// antet_mp3, the MP3 check, is in joc.h: the platforms call it too.

#endif

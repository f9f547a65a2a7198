// The checks a data file passes before its library opens it.
#ifndef FISIERE_H
#define FISIERE_H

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

// The sample rate and channel count an MP3 file's layer III frames share (0
// and 0 when they change partway); NULL for such a file, else what is wrong.
const char* antet_mp3(const char* cale, int* frecventa, int* canale);

#endif

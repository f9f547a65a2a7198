// The language the game speaks: Romanian, its own, or one of the languages
// translated in po/ (po/LINGUAS). The few words drawn at run time come
// through gettext; the pictures with words are loaded from the language's
// folder (resources/poze/CODE/; Romanian's are resources/poze/).
#ifndef LIMBA_H
#define LIMBA_H

#include <libintl.h>

#include <string>

// A word the game shows, in the language in force; N_ marks one for the
// translations without translating it there.
#define _(text) gettext(text)
#define N_(text) text

// Every language the game has, Romanian first, then po/LINGUAS's in its
// order: their codes ("ro", "en", ...).
extern const char* const* limbi;
extern const int numar_limbi;

// The index of the language cod in limbi; -1 when the game lacks it.
int indice_limba(const std::string& cod);

// The language gettext would speak for these variables (each NULL or empty
// when unset): LANGUAGE's first language the game has, else the locale's
// (LC_ALL, else LC_MESSAGES, else LANG); Romanian for a Romanian locale and
// for C, POSIX or none (the untranslated words are Romanian), and, as
// gettext does, LANGUAGE ignored under C and POSIX; English for any other
// language.
const char* limba_din_mediu(const char* language, const char* lc_all, const char* lc_messages, const char* lang);

// limba_din_mediu for the program's own environment.
const char* limba_sistemului();

// The catalogue of the language cod, where the game's gettext reads it.
std::string catalogul(const char* cod);

// Why the catalogue at cale may not be handed to the C library: not a
// regular file, longer than 1 MiB, unreadable, or no valid .mo file (its
// header, its tables and every string, with its terminating zero, inside
// the file). Empty when it may, or when there is none.
std::string catalog_stricat(const char* cale);

// The language in force, and the one after it in limbi, round: the one the
// main menu's language button turns to.
const char* limba_curenta();
const char* limba_urmatoare();

// Makes cod (one of limbi) the language of every screen from now on (or
// Romanian, with one warning, when cod's catalogue is damaged):
// gettext answers in it, the pictures with words are loaded anew once the
// display is open, and the name's placeholder, while nothing is typed over
// it, becomes the language's.
void schimba_limba(const char* cod);

// A picture with words in the language in force: "resources/poze/" NUME for
// Romanian, "resources/poze/CODE/" NUME for another.
std::string poza_cu_vorbe(const char* nume);

// The score line as drawn, the name in it: the count held in nimerit's two
// score cells (which keep their places, 10 and 11, in every language, and
// the score's two characters as the record file stores them), read as a
// number from 100 on, in the words of the language's plural form for it
// (" Ai prins 1 cub", " Ai prins 7 cuburi", " Ai prins 21 de cuburi";
// " Caught 1 cube"), then, when a name is typed, a comma, a space and the
// name. Made again only when the count, the language or the name changed.
const char* linia_scorului();

// The name's placeholder in the language in force (" NUME" in Romanian).
const char* nume_gol();

#endif

// The game's side of the seam: everything a platform (platforme/) may call
// in the game. platforma.h is the other side, what the game asks of the
// platform. The two stand in src/granita/, the only folder of the game's
// headers a platform sees (CMakeLists.txt), beside scriere.h, whose folder
// helper the desktop shares (no game state in it: its folders follow the
// game's rule). A platform that includes any other of the game's headers
// does not build; the tests reach the game's inside from tests/.
#ifndef JOC_H
#define JOC_H

// Where the library declares SDL_main (emscripten's SDL does, with C
// linkage), the declaration below follows its.
#include <SDL.h>

// Where the record and the settings files live, handed over once by the
// platform's entry point before SDL_main: each a path that lasts as long as
// the program (without it, resources/highscore.mal and resources/setari.cfg
// in the working directory).
void joc_fisiere(const char* fisier_record, const char* fisier_setari);

// The folder that holds the translations' catalogues,
// CODE/LC_MESSAGES/prinde-cubul.mo for each language, handed over by the
// platform's entry point before SDL_main; a path that lasts as long as the
// program (without it, "locale" in the working directory).
void joc_traduceri(const char* dosar);

// The instructions' picture that fits the device the game runs on, its name
// in resources/poze/ (each language's under resources/poze/CODE/), handed
// over by the platform's entry point before SDL_main; a name that lasts as
// long as the program (without it, "text_instructiuni.png": the desktop's
// keys and pads). The browser's: "text_instructiuni_web.png" (its keys) or
// "text_instructiuni_atingere.png" (a touch screen's taps and on-screen
// arrows).
void joc_instructiuni(const char* poza);

// The game's entry: start-up, then the main menu for good. The platform's
// own entry point calls it.
int SDL_main(int argc, char** args);

// Ends the program with status 1 over a file or device it cannot do
// without: one line on standard error, "prinde-cubul: CE: MOTIV".
[[noreturn]] void eroare(const char* ce, const char* motiv);

// Sound on or off, as M switches it; saved, the sign shown (the browser
// page's sound button).
void comuta_sunetul();

// 1 while the sound is on (the browser page's sound button shows it).
int sunet_pornit();

// 1 while the name entry is open, the cursor ("_") after the name typed so
// far: the browser page gives a phone's keyboard a field to type into
// meanwhile.
int nume_in_tastare();

// The sample rate and channel count an MP3 file's layer III frames share (0
// and 0 when they change partway); NULL for such a file, else what is wrong
// (the browser checks the music it fetched with it).
const char* antet_mp3(const char* cale, int* frecventa, int* canale);

// The game's random numbers (clase.h's aleator) from their first number
// again, or as the sequence of another seed: the tests' platform starts
// every scripted run from the first, and seeds it where a test seeds the C
// library's generator.
void aleator_de_la_inceput();
void aleator_samanta(unsigned samanta);

#endif

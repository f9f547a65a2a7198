// The player's settings: the sound on or off, full screen or a window, the
// language. They
// live in a small file of their own (never in the record's), read at
// start-up and written whenever the player changes one.
#ifndef SETARI_H
#define SETARI_H

#include <string>

struct _setari {
    int sunet = 1;          // 1: music and clicks play
    int ecran_complet = 1;  // 1: full screen; 0: a window
    std::string limba;      // the language the player chose on the menu
                            // (limba.h's codes); empty: the system's
};

// The settings in force (setari), their file's path (cale_setari) and
// whether a write has failed (setari_nesalvate) are globals: clase.h
// declares them. This file's functions change setari.

// The settings file is text, one setting a line:
//   sunet=1
//   ecran_complet=1
//   limba=en
// 1 on, 0 off; limba a language the game has, written once the player has
// chosen one. Blank lines and lines starting with '#' are skipped; any
// other line (an unknown name, a value other than 0 or 1, no '=') is
// ignored, and a setting the file does not give keeps its value.

// Reads the settings file at cale over s, without ever waiting (a FIFO or a
// device is not read). Empty when the file was read whole or is missing;
// otherwise why it was not (s then unchanged), or what in it was ignored.
std::string citeste_setari_din(const char* cale, _setari& s);

// Writes s to cale: into a temporary file of this copy's own beside it,
// which then replaces it in one step, so the file is always the old one or
// the new one; the folders above it are made when missing (mode 0700).
// Empty when done, else why not (and the old file stays as it was).
std::string scrie_setari_in(const char* cale, const _setari& s);

// Reads the settings file into setari; whatever goes wrong there leaves the
// defaults, with one warning at most.
void citeste_setari();

// Writes setari to their file. A failure is warned of once a run; the game
// goes on with the settings it has.
void scrie_setari();

// The player's changes: each taken into setari and written at once
// (scrie_setari). The sound on (1) or off (0); full screen (1) or a window
// (0); the language chosen on the menu (limba.h's code).
void salveaza_sunetul(int pornit);
void salveaza_ecranul(int complet);
void salveaza_limba(const char* cod);

#endif

// How glibc's gettext is told the game's language, for the platforms built
// on glibc (the desktop's and the tests'). Its catalogue follows LANGUAGE
// over any LC_MESSAGES locale but "C", and C.UTF-8 is built into glibc, so
// no locale need be installed; a counter tells gettext that what it looked
// up before is stale (the GNU gettext manual's way of switching languages
// in a running program). Romanian has a catalogue of its own too (its
// plural forms: 1 cub, 2 cuburi, 20 de cuburi); "C", the words as written
// without it, is LC_MESSAGES "C": no catalogue at all. The C library's own
// messages (strerror) follow LANGUAGE too where its translations are
// installed: the game words its warnings' reasons through motivul
// (scriere.h), which stays untranslated.
//
// LANGUAGE is changed while SDL's threads run, and they read the
// environment: a variable added then can pull the environment away from
// under them. limba_glibc_pregatita, called before SDL starts, puts
// LANGUAGE in the environment (empty, which gettext and the game read as
// unset, when the player's has none), so later changes only replace its
// value.
#ifndef LIMBA_GLIBC_H
#define LIMBA_GLIBC_H

#include <clocale>
#include <cstdlib>
#include <cstring>

extern "C" int _nl_msg_cat_cntr;

inline void limba_glibc_pregatita()
{
    if (std::getenv("LANGUAGE") == nullptr) setenv("LANGUAGE", "", 1);
}

inline void limba_glibc(const char* cod)
{
    const bool fara_catalog = std::strcmp(cod, "C") == 0;
    setenv("LANGUAGE", fara_catalog ? "" : cod, 1);
    std::setlocale(LC_MESSAGES, fara_catalog ? "C" : "C.UTF-8");
    ++_nl_msg_cat_cntr;
}

#endif

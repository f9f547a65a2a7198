// How glibc's gettext is told the game's language, for the platforms built
// on glibc (the desktop's and the tests'). Its catalogue follows LANGUAGE
// over any LC_MESSAGES locale but "C", and C.UTF-8 is built into glibc, so
// no locale need be installed; a counter tells gettext that what it looked
// up before is stale (the GNU gettext manual's way of switching languages
// in a running program). Romanian, the words as written, is LC_MESSAGES
// "C": no catalogue at all, the C library's own messages untranslated too.
#ifndef LIMBA_GLIBC_H
#define LIMBA_GLIBC_H

#include <clocale>
#include <cstdlib>
#include <cstring>

extern "C" int _nl_msg_cat_cntr;

inline void limba_glibc(const char* cod)
{
    if (std::strcmp(cod, "ro") == 0) {
        std::setlocale(LC_MESSAGES, "C");
    } else {
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        setenv("LANGUAGE", cod, 1);
    }
    ++_nl_msg_cat_cntr;
}

#endif

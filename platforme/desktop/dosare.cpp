// The record's place: beside the data in a checkout, in the user's data
// folder (XDG base directories) for an installed game.
#include "dosare.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The game's own rule for making folders (mode 0700), shared with the
// settings' write; the header holds nothing else of the game.
#include "scriere.h"

namespace {

// One of the user's folders: $variabila when it is an absolute path (a
// relative one is invalid and ignored), else implicit under the home
// folder. Empty when no home folder is known.
std::string dosar_utilizator(const char* variabila, const char* implicit)
{
    const char* xdg = std::getenv(variabila);
    if (xdg && xdg[0] == '/') return xdg;
    const char* acasa = std::getenv("HOME");
    if (!acasa || acasa[0] != '/') {
        struct passwd* pw = getpwuid(getuid());
        acasa = pw && pw->pw_dir && pw->pw_dir[0] == '/' ? pw->pw_dir : nullptr;
    }
    if (!acasa) return "";
    return std::string(acasa) + "/" + implicit;
}

// The user's data folder: $XDG_DATA_HOME, by default ~/.local/share.
std::string dosar_date_utilizator() { return dosar_utilizator("XDG_DATA_HOME", ".local/share"); }

// A checkout whose resources/ takes files keeps the record and the settings
// there.
bool in_sursa(const std::string& dosar_date, bool instalat)
{
    return !instalat && access((dosar_date + "/resources").c_str(), W_OK) == 0;
}

}  // namespace

std::string cale_record_pentru(const std::string& dosar_date, bool instalat)
{
    const std::string local = "resources/highscore.mal";
    if (in_sursa(dosar_date, instalat)) return local;

    std::string baza = dosar_date_utilizator();
    if (baza.empty()) {
        std::fprintf(stderr, "prinde-cubul: warning: no home folder (HOME unset): the record is kept in %s/%s\n",
                     dosar_date.c_str(), local.c_str());
        return local;
    }
    std::string dosar = baza + "/prinde-cubul";
    if (int e = fa_dosarele(dosar)) {
        std::fprintf(stderr, "prinde-cubul: warning: cannot make %s for the record: %s\n", dosar.c_str(),
                     motivul(e));
    }
    return dosar + "/highscore.mal";
}

std::string cale_setari_pentru(const std::string& dosar_date, bool instalat)
{
    const std::string local = "resources/setari.cfg";
    if (in_sursa(dosar_date, instalat)) return local;
    // With no home folder the record's own warning has said where it goes;
    // the settings go beside it.
    std::string baza = dosar_utilizator("XDG_CONFIG_HOME", ".config");
    if (baza.empty()) return local;
    return baza + "/prinde-cubul/setari.cfg";
}

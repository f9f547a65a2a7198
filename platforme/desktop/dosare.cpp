// The record's place: beside the data in a checkout, in the user's data
// folder (XDG base directories) for an installed game.
#include "dosare.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The user's data folder: $XDG_DATA_HOME when it is an absolute path (a
// relative one is invalid and ignored), else ~/.local/share. Empty when no
// home folder is known.
std::string dosar_date_utilizator()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* acasa = std::getenv("HOME");
    if (!acasa || acasa[0] != '/') {
        struct passwd* pw = getpwuid(getuid());
        acasa = pw && pw->pw_dir && pw->pw_dir[0] == '/' ? pw->pw_dir : nullptr;
    }
    if (!acasa) return "";
    return std::string(acasa) + "/.local/share";
}

// Makes dosar and every missing folder above it (mode 0700); 0 or an errno.
int fa_dosarele(const std::string& dosar)
{
    for (size_t i = 1; i <= dosar.size(); i++) {
        if (i < dosar.size() && dosar[i] != '/') continue;
        std::string parte = dosar.substr(0, i);
        if (mkdir(parte.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    }
    struct stat st;
    if (stat(dosar.c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

}  // namespace

std::string cale_record_pentru(const std::string& dosar_date, bool instalat)
{
    const std::string local = "resources/highscore.mal";
    if (!instalat && access((dosar_date + "/resources").c_str(), W_OK) == 0) return local;

    std::string baza = dosar_date_utilizator();
    if (baza.empty()) {
        std::fprintf(stderr, "prinde-cubul: warning: no home folder (HOME unset): the record is kept in %s/%s\n",
                     dosar_date.c_str(), local.c_str());
        return local;
    }
    std::string dosar = baza + "/prinde-cubul";
    if (int e = fa_dosarele(dosar)) {
        std::fprintf(stderr, "prinde-cubul: warning: cannot make %s for the record: %s\n", dosar.c_str(),
                     std::strerror(e));
    }
    return dosar + "/highscore.mal";
}

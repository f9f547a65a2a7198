// The line that ends the program, shown to a player who has no terminal to
// read it on (the game started from the desktop's menu or a file manager):
// the desktop's notification, through notify-send (Debian: libnotify-bin)
// where there is one. Nothing is waited for: the program ends at once.
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <string>

#include "platforma.h"

extern char** environ;

// The notification's body is markup: the line's own <, > and & are text.
static std::string ca_text(const char* linie)
{
    std::string s;
    for (const char* p = linie; *p != '\0'; p++) {
        switch (*p) {
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '&': s += "&amp;"; break;
        default: s += *p;
        }
    }
    return s;
}

void plat_eroare(const char* linie)
{
    if (isatty(STDERR_FILENO)) return;  // the player reads it there
    std::string corp = ca_text(linie);
    const char* argv[] = {"notify-send", "--app-name=Prinde Cubul", "--icon=prinde-cubul", "--urgency=critical",
                          "Prinde Cubul", corp.c_str(), nullptr};
    posix_spawn_file_actions_t fisiere;
    if (posix_spawn_file_actions_init(&fisiere) != 0) return;
    posix_spawn_file_actions_addopen(&fisiere, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fisiere, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fisiere, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    posix_spawnp(&pid, "notify-send", &fisiere, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&fisiere);
}

// The desktop program's entry point: it finds its data, makes sure there is
// a display to show the game on, chooses where the record lives and starts
// the game.
#include <libgen.h>
#include <limits.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "dosare.h"
#include "fereastra_desktop.h"
#include "joc.h"
#include "limba_glibc.h"

static bool are_date(const std::string& dosar)
{
    struct stat st;
    return stat((dosar + "/resources").c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Every data path is relative. Started from a folder without "resources", the
// game moves to the folder that holds its data: the executable's own (a
// build folder links the checkout's data in), the one above it, or the
// installed data folder, DOSAR_DATE_INSTALAT relative to the installed
// executable.
// True when the data found is the installed one.
static bool cauta_datele()
{
    if (are_date(".")) return false;

    char cale[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", cale, sizeof cale - 1);
    if (n > 0) {
        cale[n] = '\0';
        std::string dosar = dirname(cale);
        std::string parinte = dosar + "/..";
        for (const std::string& d : {dosar, parinte}) {
            if (are_date(d) && chdir(d.c_str()) == 0) return false;
        }
#ifdef DOSAR_DATE_INSTALAT
        std::string instalat = dosar + "/" + DOSAR_DATE_INSTALAT;
        if (are_date(instalat) && chdir(instalat.c_str()) == 0) return true;
        std::fprintf(stderr, "prinde-cubul: no \"resources\" folder in the working directory, %s, %s or %s\n",
                     dosar.c_str(), parinte.c_str(), instalat.c_str());
#else
        std::fprintf(stderr, "prinde-cubul: no \"resources\" folder in the working directory, %s or %s\n",
                     dosar.c_str(), parinte.c_str());
#endif
    } else {
        std::fprintf(stderr, "prinde-cubul: no \"resources\" folder in the working directory\n");
    }
    std::exit(1);
}

// Ends the program when there is no display to show the game on.
[[noreturn]] static void fara_ecran(const char* motiv)
{
    std::string tot = std::string(motiv) + "; the game needs DISPLAY or WAYLAND_DISPLAY naming a running display";
    const char* cerut = std::getenv("SDL_VIDEODRIVER");
    if (cerut != NULL && cerut[0] != '\0') tot += std::string(" (SDL_VIDEODRIVER=") + cerut + ")";
    eroare("no display", tot.c_str());
}

// Whether SDL_VIDEODRIVER names the given driver (it may list several).
static bool cerut(const char* driver)
{
    const char* v = std::getenv("SDL_VIDEODRIVER");
    if (v == NULL) return false;
    std::string lista = std::string(",") + v + ",";
    for (char& c : lista) c = (char)std::tolower((unsigned char)c);
    return lista.find(std::string(",") + driver + ",") != std::string::npos;
}

static std::string variabila(const char* nume)
{
    const char* v = std::getenv(nume);
    return std::string(nume) + (v != NULL ? std::string("=") + v : std::string(" unset"));
}

// The game's icon: the checkout's, dist/icons beside the "resources" that
// the data folder or the program's folder holds (a build folder's links to
// the checkout's), else the installed one, DOSAR_ICONITE_INSTALAT relative
// to the installed executable. Null when there is none.
static const char* cauta_iconita()
{
    static const char* const iconita = "/128x128/apps/prinde-cubul.png";
    static std::string gasita;
    std::string dosar = ".";
    char cale[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", cale, sizeof cale - 1);
    if (n > 0) {
        cale[n] = '\0';
        dosar = dirname(cale);
    }
    std::string locuri[3];
    for (int i = 0; i < 2; i++) {
        char resurse[PATH_MAX];
        if (realpath(i == 0 ? "resources" : (dosar + "/resources").c_str(), resurse) != nullptr)
            locuri[i] = std::string(resurse) + "/../dist/icons" + iconita;
    }
#ifdef DOSAR_ICONITE_INSTALAT
    if (n > 0) locuri[2] = dosar + "/" + DOSAR_ICONITE_INSTALAT + iconita;
#endif
    for (const std::string& loc : locuri) {
        if (!loc.empty() && access(loc.c_str(), R_OK) == 0) return (gasita = loc).c_str();
    }
    return nullptr;
}

// Brings SDL's video up before the game does: on a desktop with no display
// to open, the player learns why in one line instead of a game shown
// nowhere. The window the game opens gets its title and icon here.
static void porneste_ecranul()
{
    // Each present waits for the display's refresh, so sprites move at the
    // intended speed. sdl12-compat's own switch; the environment may override.
    setenv("SDL12COMPAT_SYNC_TO_VBLANK", "1", 0);
    // Every pad SDL's controller database knows in one layout (A, B, Back,
    // Start, the D-pad as buttons): platforma_sdl.cpp reads it.
    setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 0);

    if (SDL_Init(SDL_INIT_VIDEO) < 0) fara_ecran(SDL_GetError());
    char driver[32];
    if (SDL_VideoDriverName(driver, sizeof driver) == NULL) fara_ecran(SDL_GetError());
    // With no display to open, SDL falls back on a driver that shows
    // nothing; it counts only when the environment asks for it (the
    // tests' headless runs do).
    if ((std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) && !cerut(driver)) {
        std::string motiv = std::string("SDL found none and chose its \"") + driver + "\" driver, which shows nothing (" +
                            variabila("DISPLAY") + ", " + variabila("WAYLAND_DISPLAY") + ")";
        fara_ecran(motiv.c_str());
    }
    desktop::titlu_si_iconita(cauta_iconita());
}

// The translations' catalogues: "locale" beside the program (a build
// folder's, po/CMakeLists.txt), else the system's locale folder,
// DOSAR_TRADUCERI_INSTALAT relative to the installed executable. Found
// before the program moves to its data.
static std::string cauta_traducerile()
{
    char cale[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", cale, sizeof cale - 1);
    if (n <= 0) return "locale";
    cale[n] = '\0';
    std::string dosar = dirname(cale);
    struct stat st;
    if (stat((dosar + "/locale").c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return dosar + "/locale";
#ifdef DOSAR_TRADUCERI_INSTALAT
    return dosar + "/" + DOSAR_TRADUCERI_INSTALAT;
#else
    return dosar + "/locale";
#endif
}

// A hang-up (the terminal the game was started from closed, a session
// ending) ends the game as TERM and INT do: SDL turns those into the quit
// event, and a hang-up becomes a TERM for SDL's own handler. Unless it was
// ignored when the game started (nohup).
static void la_inchiderea_terminalului(int) { raise(SIGTERM); }

static void ca_term_la_hup()
{
    // A hang-up ignored already (nohup) stays ignored, as SDL leaves an
    // ignored INT or TERM alone.
    struct sigaction acum;
    if (sigaction(SIGHUP, nullptr, &acum) == 0 && acum.sa_handler == SIG_IGN) return;
    struct sigaction sa = {};
    sa.sa_handler = la_inchiderea_terminalului;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &sa, nullptr);
}

// The game's random numbers, seeded once a launch: each launch places the
// cube its own way, unless PRINDE_SEED=N (a number from 0 to 4294967295)
// asks for the sequence of seed N (for testers and speedrunners; 1 is the
// sequence of an unseeded C library). A PRINDE_SEED that is no such number
// is said so, and the launch gets a seed of its own.
static void seamana()
{
    const char* cerut = std::getenv("PRINDE_SEED");
    if (cerut != nullptr && cerut[0] != '\0') {
        char* capat = nullptr;
        errno = 0;
        unsigned long long n = std::strtoull(cerut, &capat, 10);
        if (std::isdigit((unsigned char)cerut[0]) && *capat == '\0' && errno == 0 && n <= 0xffffffffull) {
            aleator_samanta((unsigned)n);
            return;
        }
        std::fprintf(stderr, "prinde-cubul: warning: PRINDE_SEED=%s is no number from 0 to 4294967295: ignored\n",
                     cerut);
    }
    unsigned samanta;
    if (getrandom(&samanta, sizeof samanta, GRND_NONBLOCK) != (ssize_t)sizeof samanta)
        samanta = (unsigned)std::time(nullptr) ^ ((unsigned)getpid() << 16);
    aleator_samanta(samanta);
}

// SDL 1.2 has no entry wrapper on Linux.
int main(int argc, char** argv)
{
    limba_glibc_pregatita();
    ca_term_la_hup();
    seamana();
    static const std::string traduceri = cauta_traducerile();
    joc_traduceri(traduceri.c_str());
    bool instalat = cauta_datele();
    porneste_ecranul();
    // An installed game's data folder is the system's (read-only, or root's
    // alone): the record goes to the player's own data folder instead.
    static const std::string record = cale_record_pentru(".", instalat);
    static const std::string fisier_setari = cale_setari_pentru(".", instalat);
    joc_fisiere(record.c_str(), fisier_setari.c_str());
    return SDL_main(argc, argv);
}

/* A gamepad without hardware, for the real-display tests: preloaded into the
 * game (LD_PRELOAD), it brings up SDL 2's joystick subsystem in the very copy
 * of SDL 2 that sdl12-compat loads, and attaches, presses and pulls out a
 * virtual pad on commands read, one a line, from the FIFO named by
 * PAD_VIRTUAL_COMENZI (set SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS too: the
 * game's window may not have the focus):
 *   ataseaza          plug in a pad in SDL 2's controller layout, which SDL's
 *                     controller database takes for a game controller
 *   ataseaza maneta   plug in a plain joystick the database does not know:
 *                     two axes, one hat, four buttons
 *   buton N 0|1       let go of or hold button N (for the pad, SDL's game
 *                     controller numbering: 0 A, 1 B, 4 Back, 6 Start,
 *                     11-14 D-pad)
 *   axa N VALOARE     axis N (0, 1: the left stick) at VALOARE
 *   hat N VALOARE     hat N at VALOARE (SDL_HAT_*: 1 up, 2 right, 4 down,
 *                     8 left, 0 centred)
 *   apasa buton N     button N held until the game has read the pad twice
 *                     since, then let go until it has read it twice more:
 *                     one press, seen once, however slow the game runs
 *   apasa hat N V     likewise, the hat at V and back to the centre
 *   citiri K          waits until the game has read the pad K more times
 *   scoate            pull the pad out
 * Each command, once carried out, is acknowledged by a line appended to
 * PAD_VIRTUAL_COMENZI.jurnal: "gata COMMAND", or "esuat COMMAND: WHY", so a
 * test waits for the pad's state instead of guessing how long it takes.
 * The game's reads are its calls of SDL_JoystickUpdate, which this library
 * stands in for (and passes on), counted.
 * Holding the subsystem from the first attach on keeps the virtual pad alive
 * while the game stops and starts its own joystick subsystem to list pads
 * anew. */
#include <SDL.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <atomic>

// SDL 1.2's names are SDL 2's: looked up in the global scope, they would
// find sdl12-compat's. Every SDL 2 function is taken from SDL 2 itself.
static void* sdl2;
#define SDL2(f) ((decltype(&f))dlsym(sdl2, #f))

static SDL_Joystick* pad;
static std::atomic<unsigned> citiri{0};

// The game reads its pad through SDL 1.2's SDL_JoystickUpdate: counted here,
// then passed on to sdl12-compat.
extern "C" void SDL_JoystickUpdate(void)
{
    static void (*urmator)(void) = (void (*)(void))dlsym(RTLD_NEXT, "SDL_JoystickUpdate");
    if (urmator) urmator();
    citiri++;
}

// Waits until the game has read the pad n more times; false after 5 s
// without them (no pad open in the game, or the game stopped).
static bool asteapta_citiri(unsigned n)
{
    unsigned pana = citiri + n;
    for (int i = 0; i < 5000; i++) {
        if ((int)(citiri - pana) >= 0) return true;
        usleep(1000);
    }
    return false;
}

static const char* ataseaza(bool maneta)
{
    if (pad) return "a pad is plugged in already";
    // The game's SDL_Init starts SDL 2 afresh: the subsystem is held from
    // here on, once the game runs.
    static bool pornit = false;
    if (!pornit && SDL2(SDL_InitSubSystem)(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) < 0) {
        fprintf(stderr, "pad_virtual: no joystick subsystem: %s\n", SDL2(SDL_GetError)());
        return "no joystick subsystem";
    }
    pornit = true;
    SDL_VirtualJoystickDesc d;
    memset(&d, 0, sizeof d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    if (maneta) {
        // No vendor, no product, a type SDL makes no mapping for: a GUID the
        // controller database has never heard of.
        d.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        d.naxes = 2;
        d.nbuttons = 4;
        d.nhats = 1;
        d.name = "Maneta virtuala";
    } else {
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        d.name = "Pad virtual";
    }
    int index_pad = SDL2(SDL_JoystickAttachVirtualEx)(&d);
    if (index_pad < 0) {
        fprintf(stderr, "pad_virtual: cannot attach: %s\n", SDL2(SDL_GetError)());
        return "cannot attach";
    }
    // The game may be listing its pads at this moment: try for a while.
    for (int incercare = 0; !pad && incercare < 200; incercare++) {
        for (int i = 0; !pad && i < SDL2(SDL_NumJoysticks)(); i++)
            if (SDL2(SDL_JoystickIsVirtual)(i)) pad = SDL2(SDL_JoystickOpen)(i);
        if (!pad) SDL2(SDL_Delay)(10);
    }
    if (!pad) {
        fprintf(stderr, "pad_virtual: cannot open: %s\n", SDL2(SDL_GetError)());
        return "cannot open the pad attached";
    }
    int controler = SDL2(SDL_IsGameController)(index_pad);
    fprintf(stderr, "pad_virtual: attached, a game controller for SDL: %d\n", controler);
    if (controler != !maneta) return maneta ? "SDL takes the plain joystick for a game controller" : "SDL takes the pad for no game controller";
    return NULL;
}

static void scoate(void)
{
    if (!pad) return;
    SDL_JoystickID id = SDL2(SDL_JoystickInstanceID)(pad);
    SDL2(SDL_JoystickClose)(pad);
    pad = NULL;
    for (int i = 0; i < SDL2(SDL_NumJoysticks)(); i++) {
        if (SDL2(SDL_JoystickGetDeviceInstanceID)(i) == id) SDL2(SDL_JoystickDetachVirtual)(i);
    }
}

// Sets a button or a hat; false for a thing the pad does not have.
static bool pune(bool hat, int n, int v)
{
    if (hat) return SDL2(SDL_JoystickSetVirtualHat)(pad, n, (Uint8)v) == 0;
    return SDL2(SDL_JoystickSetVirtualButton)(pad, n, (Uint8)v) == 0;
}

// Carries a command out: NULL, or why it failed.
static const char* comanda(const char* linie)
{
    int n, v;
    char fel[8];
    if (strncmp(linie, "ataseaza maneta", 15) == 0) return ataseaza(true);
    if (strncmp(linie, "ataseaza", 8) == 0) return ataseaza(false);
    if (strncmp(linie, "scoate", 6) == 0) {
        scoate();
        return NULL;
    }
    if (sscanf(linie, "citiri %d", &n) == 1) return asteapta_citiri((unsigned)n) ? NULL : "the game did not read the pad";
    if (!pad) return "no pad plugged in";
    if (sscanf(linie, "buton %d %d", &n, &v) == 2) return pune(false, n, v) ? NULL : "no such button";
    if (sscanf(linie, "hat %d %d", &n, &v) == 2) return pune(true, n, v) ? NULL : "no such hat";
    if (sscanf(linie, "axa %d %d", &n, &v) == 2)
        return SDL2(SDL_JoystickSetVirtualAxis)(pad, n, (Sint16)v) == 0 ? NULL : "no such axis";
    bool hat = sscanf(linie, "apasa %7s %d %d", fel, &n, &v) == 3 && strcmp(fel, "hat") == 0;
    if (hat || (sscanf(linie, "apasa %7s %d", fel, &n) == 2 && strcmp(fel, "buton") == 0)) {
        if (!pune(hat, n, hat ? v : 1)) return "no such button or hat";
        bool citit = asteapta_citiri(2);
        pune(hat, n, 0);
        if (!citit) return "the game did not read the pad while it was pressed";
        return asteapta_citiri(2) ? NULL : "the game did not read the pad once it was let go";
    }
    return "unknown command";
}

static void* asculta(void* cale)
{
    char jurnal[4096];
    snprintf(jurnal, sizeof jurnal, "%s.jurnal", (const char*)cale);
    for (;;) {
        FILE* f = fopen((const char*)cale, "r");
        if (!f) return NULL;
        char linie[128];
        while (fgets(linie, sizeof linie, f)) {
            linie[strcspn(linie, "\n")] = 0;
            const char* de_ce = comanda(linie);
            if (de_ce) fprintf(stderr, "pad_virtual: %s: %s\n", linie, de_ce);
            FILE* j = fopen(jurnal, "a");
            if (j) {
                if (de_ce) fprintf(j, "esuat %s: %s\n", linie, de_ce);
                else fprintf(j, "gata %s\n", linie);
                fclose(j);
            }
        }
        fclose(f);
    }
}

__attribute__((constructor)) static void porneste(void)
{
    const char* cale = getenv("PAD_VIRTUAL_COMENZI");
    if (!cale) return;
    sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_NOW);
    if (!sdl2) {
        fprintf(stderr, "pad_virtual: no SDL 2: %s\n", dlerror());
        return;
    }
    pthread_t fir;
    pthread_create(&fir, NULL, asculta, (void*)strdup(cale));
    pthread_detach(fir);
}

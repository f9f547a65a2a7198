/* A gamepad without hardware, for the real-display tests: preloaded into the
 * game (LD_PRELOAD), it brings up SDL 2's joystick subsystem in the very copy
 * of SDL 2 that sdl12-compat loads, and attaches, presses and pulls out a
 * virtual pad in SDL 2's controller layout on commands read, one a line, from
 * the FIFO named by PAD_VIRTUAL_COMENZI (set SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS
 * too: the game's window may not have the focus):
 *   ataseaza          plug the pad in
 *   buton N 0|1       let go of or hold button N (SDL's game controller
 *                     numbering: 0 A, 1 B, 4 Back, 6 Start, 11-14 D-pad)
 *   axa N VALOARE     axis N (0, 1: the left stick) at VALOARE
 *   scoate            pull the pad out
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

// SDL 1.2's names are SDL 2's: looked up in the global scope, they would
// find sdl12-compat's. Every SDL 2 function is taken from SDL 2 itself.
static void* sdl2;
#define SDL2(f) ((decltype(&f))dlsym(sdl2, #f))

static SDL_Joystick* pad;
static int index_pad = -1;

static void ataseaza(void)
{
    if (pad) return;
    // The game's SDL_Init starts SDL 2 afresh: the subsystem is held from
    // here on, once the game runs.
    static bool pornit = false;
    if (!pornit && SDL2(SDL_InitSubSystem)(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) < 0) {
        fprintf(stderr, "pad_virtual: no joystick subsystem: %s\n", SDL2(SDL_GetError)());
        return;
    }
    pornit = true;
    SDL_VirtualJoystickDesc d;
    memset(&d, 0, sizeof d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    d.name = "Pad virtual";
    index_pad = SDL2(SDL_JoystickAttachVirtualEx)(&d);
    if (index_pad < 0) {
        fprintf(stderr, "pad_virtual: cannot attach: %s\n", SDL2(SDL_GetError)());
        return;
    }
    // The game may be listing its pads at this moment: try for a while.
    for (int incercare = 0; !pad && incercare < 200; incercare++) {
        for (int i = 0; !pad && i < SDL2(SDL_NumJoysticks)(); i++)
            if (SDL2(SDL_JoystickIsVirtual)(i)) pad = SDL2(SDL_JoystickOpen)(i);
        if (!pad) SDL2(SDL_Delay)(10);
    }
    if (!pad) fprintf(stderr, "pad_virtual: cannot open: %s\n", SDL2(SDL_GetError)());
    fprintf(stderr, "pad_virtual: attached, a game controller for SDL: %d\n", SDL2(SDL_IsGameController)(index_pad));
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

static void comanda(const char* linie)
{
    int n, v;
    if (strncmp(linie, "ataseaza", 8) == 0) ataseaza();
    else if (strncmp(linie, "scoate", 6) == 0) scoate();
    else if (sscanf(linie, "buton %d %d", &n, &v) == 2 && pad) SDL2(SDL_JoystickSetVirtualButton)(pad, n, (Uint8)v);
    else if (sscanf(linie, "axa %d %d", &n, &v) == 2 && pad) SDL2(SDL_JoystickSetVirtualAxis)(pad, n, (Sint16)v);
    else fprintf(stderr, "pad_virtual: unknown command: %s", linie);
}

static void* asculta(void* cale)
{
    for (;;) {
        FILE* f = fopen((const char*)cale, "r");
        if (!f) return NULL;
        char linie[128];
        while (fgets(linie, sizeof linie, f)) comanda(linie);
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

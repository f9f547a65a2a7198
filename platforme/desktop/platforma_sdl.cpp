// The platform on a desktop's real devices, through SDL 1.2 (sdl12-compat).
// The program's entry point is in program.cpp.
#include "platforma_desktop.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "fereastra_desktop.h"
#include "limba_glibc.h"
#include "platforma.h"
#include "ritm.h"

namespace desktop {
bool arata_cadrul = true;
std::function<void()> dupa_prezentare;
}  // namespace desktop

// ---- the gamepad ----
//
// sdl12-compat lists pads only when the joystick subsystem starts, and tells
// nothing of a pad plugged in or pulled out later. With
// SDL12COMPAT_USE_GAME_CONTROLLERS=1 (program.cpp sets it) it lists the pads
// SDL's controller database knows, every one in one layout, and sends no
// joystick events: the pad is read by polling, at each event drain, at each
// present and every 10 ms of a sleep, so a press shorter than a frame, or
// made during the name entry's sleeps, is kept until the next drain. A pad
// the database does not know is looked for next as a plain joystick: its
// first hat or axes 0 and 1 steer, button 0 confirms, button 1 goes back.
namespace {

SDL_Joystick* pad_deschis;
bool controler;         // the pad is in the controller layout
bool lista_veche;       // the pad listed went away: the list is stale
int sdl2_la_deschidere; // pads SDL 2 counted when it was opened
Uint32 ultima_cautare;
Uint8 pad_acum[pad_butoane];     // as of the last poll
Uint8 pad_fronturi[pad_butoane]; // went down since the last drain
_pad pad_la_golire;              // as of the last drain

// The controller layout's buttons (SDL 2's game controller numbering).
const int buton_controler[pad_butoane] = {0, 1, 4, 6, 11, 12, 13, 14};

// SDL 2's own count of the pads plugged in, which follows the devices as
// they come and go; -1 when SDL 1.2 is not sdl12-compat.
int sdl2_pad_uri()
{
    static int (*numar)(void) = [] {
        void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        return sdl2 ? (int (*)(void))dlsym(sdl2, "SDL_NumJoysticks") : nullptr;
    }();
    return numar ? numar() : -1;
}

void deschide_pad()
{
    if (pad_deschis || lista_veche || !SDL_WasInit(SDL_INIT_JOYSTICK) || SDL_NumJoysticks() < 1) return;
    pad_deschis = SDL_JoystickOpen(0);
    if (!pad_deschis) return;
    const char* mod = std::getenv("SDL12COMPAT_USE_GAME_CONTROLLERS");
    controler = mod != nullptr && std::strcmp(mod, "1") == 0;
    sdl2_la_deschidere = sdl2_pad_uri();
    std::memset(pad_acum, 0, sizeof pad_acum);
}

void citeste_pad(Uint8* tinut, Sint16* x, Sint16* y)
{
    SDL_JoystickUpdate();
    if (controler) {
        for (int b = 0; b < pad_butoane; b++) tinut[b] = SDL_JoystickGetButton(pad_deschis, buton_controler[b]);
    } else {
        std::memset(tinut, 0, pad_butoane);
        int butoane = SDL_JoystickNumButtons(pad_deschis);
        tinut[pad_a] = butoane > 0 && SDL_JoystickGetButton(pad_deschis, 0);
        tinut[pad_b] = butoane > 1 && SDL_JoystickGetButton(pad_deschis, 1);
        if (SDL_JoystickNumHats(pad_deschis) > 0) {
            Uint8 h = SDL_JoystickGetHat(pad_deschis, 0);
            tinut[pad_sus] = (h & SDL_HAT_UP) != 0;
            tinut[pad_jos] = (h & SDL_HAT_DOWN) != 0;
            tinut[pad_stanga] = (h & SDL_HAT_LEFT) != 0;
            tinut[pad_dreapta] = (h & SDL_HAT_RIGHT) != 0;
        }
    }
    bool axe = SDL_JoystickNumAxes(pad_deschis) >= 2;
    if (x) *x = axe ? SDL_JoystickGetAxis(pad_deschis, 0) : 0;
    if (y) *y = axe ? SDL_JoystickGetAxis(pad_deschis, 1) : 0;
}

// Keeps every press seen since the last drain.
void sondeaza_pad()
{
    if (!pad_deschis) return;
    Uint8 tinut[pad_butoane];
    citeste_pad(tinut, nullptr, nullptr);
    for (int b = 0; b < pad_butoane; b++) {
        if (tinut[b] && !pad_acum[b]) pad_fronturi[b] = 1;
        pad_acum[b] = tinut[b];
    }
}

// The pad as of this drain. A pad SDL 2 no longer counts has gone: nothing
// of it stays held.
void pad_la_sfarsitul_golirii()
{
    deschide_pad();
    _pad& p = pad_la_golire;
    p.scos = 0;
    if (pad_deschis && sdl2_la_deschidere >= 0 && sdl2_pad_uri() < sdl2_la_deschidere) {
        SDL_JoystickClose(pad_deschis);
        pad_deschis = nullptr;
        lista_veche = true;
        p = _pad();
        p.scos = 1;
        std::memset(pad_fronturi, 0, sizeof pad_fronturi);
        return;
    }
    if (!pad_deschis) return;
    p.conectat = 1;
    citeste_pad(p.tinut, &p.x, &p.y);
    for (int b = 0; b < pad_butoane; b++) {
        p.apasat[b] = pad_fronturi[b] || (p.tinut[b] && !pad_acum[b]);
        pad_acum[b] = p.tinut[b];
    }
    std::memset(pad_fronturi, 0, sizeof pad_fronturi);
}

}  // namespace

const _pad* plat_pad() { return &pad_la_golire; }

// Starting the joystick subsystem again lists the pads anew: first those in
// the controller layout, then, with none, plain joysticks. A menu asks at
// every drain; the list is made at most every 2 s, and never while a pad is
// open.
void plat_cauta_pad()
{
    if (pad_deschis) return;
    Uint32 acum = SDL_GetTicks();
    if (ultima_cautare != 0 && acum - ultima_cautare < 2000) return;
    ultima_cautare = acum == 0 ? 1 : acum;
    static const char* ales = std::getenv("SDL12COMPAT_USE_GAME_CONTROLLERS");
    static const bool controlere = ales != nullptr && std::strcmp(ales, "1") == 0;
    for (const char* mod : {"1", "0"}) {
        if (!controlere && std::strcmp(mod, "1") == 0) continue;
        setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", mod, 1);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) return;
        lista_veche = false;
        if (SDL_NumJoysticks() > 0) break;
    }
    deschide_pad();
}

Uint32 plat_ceas() { return SDL_GetTicks(); }

// ---- the present ----
//
// A still screen costs next to nothing: a frame identical to the one on show
// is not flipped again (sdl12-compat's flip converts and uploads the whole
// frame), while the game's pace goes on as if it were. The frame is shown
// anew whenever the window may have lost it (the window uncovered, its focus
// or state changed, full screen switched) and at least every
// reafisare_ms, and nothing is flipped while the window is minimised.
namespace {

std::vector<Uint8> pe_ecran;  // the frame on show, row by row
bool reafiseaza = true;       // show the next frame whatever it holds
Uint32 ultima_afisare;
const Uint32 reafisare_ms = 500;

// Whether the frame differs from the one on show, or must be shown anyway;
// keeps it as the one on show when it is to be flipped.
bool de_afisat(SDL_Surface* ecran)
{
    Uint32 acum = SDL_GetTicks();
    size_t rand = (size_t)ecran->w * ecran->format->BytesPerPixel;
    size_t marime = rand * (size_t)ecran->h;
    bool afiseaza = reafiseaza || pe_ecran.size() != marime || acum - ultima_afisare >= reafisare_ms;
    if (SDL_MUSTLOCK(ecran) && SDL_LockSurface(ecran) < 0) return true;
    const Uint8* pixeli = (const Uint8*)ecran->pixels;
    for (int y = 0; !afiseaza && y < ecran->h; y++)
        afiseaza = std::memcmp(pixeli + (size_t)y * ecran->pitch, pe_ecran.data() + y * rand, rand) != 0;
    if (afiseaza) {
        pe_ecran.resize(marime);
        for (int y = 0; y < ecran->h; y++) std::memcpy(pe_ecran.data() + y * rand, pixeli + (size_t)y * ecran->pitch, rand);
        reafiseaza = false;
        ultima_afisare = acum;
    }
    if (SDL_MUSTLOCK(ecran)) SDL_UnlockSurface(ecran);
    return afiseaza;
}

}  // namespace

int plat_eveniment(SDL_Event* e)
{
    int are = SDL_PollEvent(e);
    if (!are) pad_la_sfarsitul_golirii();
    else if (e->type == SDL_VIDEOEXPOSE || e->type == SDL_ACTIVEEVENT || e->type == SDL_VIDEORESIZE)
        reafiseaza = true;
    return are;
}

Uint8* plat_taste() { return SDL_GetKeyState(NULL); }

Uint8 plat_mouse(int* x, int* y) { return SDL_GetMouseState(x, y); }

// A sleep keeps reading the pad, so a press made meanwhile is not lost.
void plat_asteapta(Uint32 ms)
{
    Uint32 inceput = SDL_GetTicks();
    for (;;) {
        Uint32 trecut = SDL_GetTicks() - inceput;
        if (trecut >= ms) break;
        SDL_Delay(ms - trecut < 10 ? ms - trecut : 10);
        sondeaza_pad();
    }
}

// The present waits for the display's refresh (SDL12COMPAT_SYNC_TO_VBLANK),
// and then, on a display faster than 60 Hz or one whose refresh is not waited
// for, until the game's next frame is due; a frame not flipped (the same as
// the one on show, or the window minimised) waits for that alone.
void plat_prezinta(SDL_Surface* ecran)
{
    static _ritm ritm;
    // The game's window, from its first frame on: one the player may
    // resize, fit to the screen.
    desktop::la_prezentare();
    if (desktop::arata_cadrul) {
        bool minimizata = (SDL_GetAppState() & SDL_APPACTIVE) == 0;
        if (!minimizata && de_afisat(ecran)) SDL_Flip(ecran);
        asteapta_randul(ritm);
    }
    sondeaza_pad();
    if (desktop::dupa_prezentare) desktop::dupa_prezentare();
}

void plat_sunet(Mix_Chunk* sunet) { Mix_PlayChannelTimed(canal_sunet, sunet, 0, -1); }

// The file system is the record's only home here.
void plat_record_salvat(const char* cale) { (void)cale; }

// The record file's own lock is the only turn-taking there is.
void plat_record_inainte(const char* cale) { (void)cale; }
void plat_record_dupa() {}

// The file system is the settings' only home here too.
void plat_setari_salvate(const char* cale) { (void)cale; }

void plat_limba(const char* cod) { limba_glibc(cod); }

// sdl12-compat switches its window in place: the display surface stays the
// same, and the full-screen picture is the game's 1000 x 750 scaled to the
// screen. The window it comes back to is fit to the screen.
int plat_ecran_complet(int complet)
{
    SDL_Surface* ecran = SDL_GetVideoSurface();
    if (ecran == NULL) return 0;
    if (((ecran->flags & SDL_FULLSCREEN) != 0) == (complet != 0)) return 1;
    reafiseaza = true;
    if (!SDL_WM_ToggleFullScreen(ecran)) return 0;
    if (!complet) desktop::fereastra_potrivita();
    return 1;
}

void plat_iesire(int cod) { std::exit(cod); }

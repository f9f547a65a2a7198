// The desktop's window, through sdl12-compat: SDL 1.2 names the window and
// gives it its icon; what SDL 1.2 cannot ask (a window the player resizes,
// the screen's usable area, the window manager's borders) is asked of the
// SDL 2 underneath, whose window sdl12-compat hands out
// (SDL12COMPAT_GetWindow). sdl12-compat draws the game's 1000 x 750 surface
// through an SDL 2 renderer at that logical size: in a window of any size the
// picture is scaled, its aspect kept (black bars beside or above it), and the
// pointer's positions come back in the game's pixels.
#include "fereastra_desktop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>

#include <algorithm>

namespace {

// SDL 2's own types, which SDL 1.2's headers do not have.
struct Fereastra2;
struct Dreptunghi2 {
    int x, y, w, h;
};
const Uint32 ecran_complet2 = 0x00000001;  // SDL_WINDOW_FULLSCREEN (and _DESKTOP)

struct Sdl2 {
    Fereastra2* (*fereastra)(void);
    int (*ecranul_ferestrei)(Fereastra2*);
    int (*loc_util)(int, Dreptunghi2*);
    int (*margini)(Fereastra2*, int*, int*, int*, int*);
    Uint32 (*stare)(Fereastra2*);
    void (*redimensionabila)(Fereastra2*, int);
    void (*marime_minima)(Fereastra2*, int, int);
    void (*marime)(Fereastra2*, int*, int*);
    void (*seteaza_marimea)(Fereastra2*, int, int);
    void (*pozitie)(Fereastra2*, int*, int*);
    void (*seteaza_pozitia)(Fereastra2*, int, int);
};

// SDL 2's functions, from the copy sdl12-compat loaded; null where SDL 1.2
// is not sdl12-compat.
const Sdl2* sdl2()
{
    static const Sdl2 f = [] {
        Sdl2 s = {};
        void* biblioteca = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        s.fereastra = (Fereastra2 * (*)(void)) dlsym(RTLD_DEFAULT, "SDL12COMPAT_GetWindow");
        if (biblioteca == nullptr || s.fereastra == nullptr) return Sdl2{};
        s.ecranul_ferestrei = (int (*)(Fereastra2*))dlsym(biblioteca, "SDL_GetWindowDisplayIndex");
        s.loc_util = (int (*)(int, Dreptunghi2*))dlsym(biblioteca, "SDL_GetDisplayUsableBounds");
        s.margini = (int (*)(Fereastra2*, int*, int*, int*, int*))dlsym(biblioteca, "SDL_GetWindowBordersSize");
        s.stare = (Uint32(*)(Fereastra2*))dlsym(biblioteca, "SDL_GetWindowFlags");
        s.redimensionabila = (void (*)(Fereastra2*, int))dlsym(biblioteca, "SDL_SetWindowResizable");
        s.marime_minima = (void (*)(Fereastra2*, int, int))dlsym(biblioteca, "SDL_SetWindowMinimumSize");
        s.marime = (void (*)(Fereastra2*, int*, int*))dlsym(biblioteca, "SDL_GetWindowSize");
        s.seteaza_marimea = (void (*)(Fereastra2*, int, int))dlsym(biblioteca, "SDL_SetWindowSize");
        s.pozitie = (void (*)(Fereastra2*, int*, int*))dlsym(biblioteca, "SDL_GetWindowPosition");
        s.seteaza_pozitia = (void (*)(Fereastra2*, int, int))dlsym(biblioteca, "SDL_SetWindowPosition");
        bool toate = s.ecranul_ferestrei && s.loc_util && s.margini && s.stare && s.redimensionabila &&
                     s.marime_minima && s.marime && s.seteaza_marimea && s.pozitie && s.seteaza_pozitia;
        return toate ? s : Sdl2{};
    }();
    return f.fereastra ? &f : nullptr;
}

const int joc_w = 1000, joc_h = 750;
const int minim_w = 320, minim_h = 240;
const Uint32 maximizata2 = 0x00000080;  // SDL_WINDOW_MAXIMIZED

// The window manager frames a window, and frames it anew once it may be
// resized or has left full screen, some time after it is asked: its
// borders as SDL 2 knows them may lag behind. For a while after the window
// became one, each present fits it again with the borders known then.
const Uint32 potrivire_ms = 1500;
Uint32 potrivire_pana;  // SDL's ticks; 0: none going on

// The window inside the usable area of its screen, with its borders: made
// smaller (its aspect kept) where it does not fit, moved inside where it
// stands out.
void potriveste_acum()
{
    const Sdl2* s = sdl2();
    if (s == nullptr) return;
    Fereastra2* f = s->fereastra();
    if (f == nullptr) return;
    Uint32 stare = s->stare(f);
    if ((stare & (ecran_complet2 | maximizata2)) != 0) return;
    s->redimensionabila(f, 1);
    s->marime_minima(f, minim_w, minim_h);

    Dreptunghi2 loc;
    int ecran = s->ecranul_ferestrei(f);
    if (ecran < 0 || s->loc_util(ecran, &loc) < 0) return;
    int sus = 0, stanga = 0, jos = 0, dreapta = 0;
    if (s->margini(f, &sus, &stanga, &jos, &dreapta) < 0) sus = stanga = jos = dreapta = 0;
    int w, h, loc_w = loc.w - stanga - dreapta, loc_h = loc.h - sus - jos;
    s->marime(f, &w, &h);
    if (w > loc_w || h > loc_h) {
        desktop::Marime m = desktop::marime_potrivita(loc_w, loc_h);
        s->seteaza_marimea(f, w = m.w, h = m.h);
    }
    int x, y;
    s->pozitie(f, &x, &y);
    int nou_x = std::max(loc.x + stanga, std::min(x, loc.x + loc.w - dreapta - w));
    int nou_y = std::max(loc.y + sus, std::min(y, loc.y + loc.h - jos - h));
    if (nou_x != x || nou_y != y) s->seteaza_pozitia(f, nou_x, nou_y);
}

}  // namespace

namespace desktop {

Marime marime_potrivita(int loc_w, int loc_h)
{
    if (loc_w >= joc_w && loc_h >= joc_h) return {joc_w, joc_h};
    // The largest height that is a multiple of 3 and whose width (4/3 of
    // it) fits too.
    int h = std::min(loc_h, loc_w / 4 * 3) / 3 * 3;
    h = std::max(h, minim_h);
    return {h / 3 * 4, h};
}

void titlu_si_iconita(const char* iconita)
{
    SDL_WM_SetCaption("Prinde Cubul", "Prinde Cubul");
    if (iconita == nullptr) return;
    SDL_Surface* poza = IMG_Load(iconita);
    if (poza == nullptr) return;
    SDL_WM_SetIcon(poza, nullptr);
    SDL_FreeSurface(poza);
}

void fereastra_potrivita()
{
    Uint32 acum = SDL_GetTicks();
    potrivire_pana = acum + potrivire_ms == 0 ? 1 : acum + potrivire_ms;
    potriveste_acum();
}

void la_prezentare()
{
    static bool prima = true;
    if (prima) {
        prima = false;
        fereastra_potrivita();
    } else if (potrivire_pana != 0) {
        if ((Sint32)(SDL_GetTicks() - potrivire_pana) < 0)
            potriveste_acum();
        else
            potrivire_pana = 0;
    }
}

}  // namespace desktop

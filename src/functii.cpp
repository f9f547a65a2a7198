// The drawing and frame services every screen repeats.
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "functii.h"

#include "clase.h"
#include "fereastra.h"
#include "fisiere.h"
#include "initializare.h"
#include "focus.h"
#include "platforma.h"
#include "sunet.h"

// Ends the program over a file or device it cannot do without: one line on
// standard error and status 1.
void eroare(const char* ce, const char* motiv)
{
    std::string linie = std::string("prinde-cubul: ") + ce + ": " + motiv;
    std::fprintf(stderr, "%s\n", linie.c_str());
    plat_eroare(linie.c_str());
    SDL_Quit();
    plat_iesire(1);
}

// Loads an image in the display's format: pictures with transparency keep
// per-pixel alpha; opaque ones lose the alpha channel, which changes no
// colour and lets SDL copy them instead of blending them. The display must
// already be open; a file that cannot be loaded ends the program.
SDL_Surface* load_image(const char* filename)
{
    fisier_de_date(filename);
    const char* defect = png_intreg(filename);
    if (defect != NULL) eroare(filename, defect);
    SDL_Surface* img_raw = IMG_Load(filename);
    if (img_raw == NULL) eroare(filename, IMG_GetError());
    int opac = img_raw->format->Amask == 0 && !(img_raw->flags & SDL_SRCCOLORKEY);
    SDL_Surface* img_opt = opac ? SDL_DisplayFormat(img_raw) : SDL_DisplayFormatAlpha(img_raw);
    SDL_FreeSurface(img_raw);
    if (img_opt == NULL) eroare(filename, SDL_GetError());
    return img_opt;
}

void blit_surface(SDL_Surface* src, SDL_Surface* dest, int x, int y)
{
    SDL_Rect pos;
    pos.x = (Sint16)x;
    pos.y = (Sint16)y;
    SDL_BlitSurface(src, NULL, dest, &pos);
}

void close_sdl()
{
    elibereaza_pozele();
    SDL_FreeSurface(screen);
    SDL_Quit();
}

// The program's one way to end but an error: the display closed, status 0.
void inchide()
{
    close_sdl();
    plat_iesire(0);
}

// At most one rendered text lives at a time: the previous one is released
// before the next is rendered. An empty text renders to nothing.
static void scrie_text(const char* text, int x, int y, SDL_Color culoare, TTF_Font* f = font)
{
    if (message != NULL) {
        SDL_FreeSurface(message);
        message = NULL;
    }
    if (text[0] == '\0') return;
    message = TTF_RenderUTF8_Solid(f, text, culoare);
    if (message != NULL) blit_surface(message, screen, x, y);
}

void draw_text(const char* text, int x, int y) { scrie_text(text, x, y, textColor); }

void draw_text_stins(const char* text, int x, int y) { scrie_text(text, x, y, culoare_stinsa); }

void draw_text_mic(const char* text, int x, int y) { scrie_text(text, x, y, textColor, font_mic); }

// Takes every pending event; closing the window ends the program at once.
// The keyboard and mouse are read as state, which changes only here; the
// focus takes the presses (focus.cpp); the window's news and the keys for
// sound and full screen go to fereastra.cpp.
void goleste_evenimente()
{
    SDL_Event e;
    while (plat_eveniment(&e)) {
        if (e.type == SDL_QUIT) {
            inchide();
        }
        focus_eveniment(e);
        fereastra_eveniment(e);
    }
    focus_dupa_golire();
    fereastra_dupa_golire();
}

// Left Alt with F4, as of the last event drain. Right Alt does not count.
int alt_f4()
{
    Uint8* taste = plat_taste();
    return taste[SDLK_LALT] && taste[SDLK_F4];
}

void prezinta()
{
    deseneaza_semnul_sunetului();
    plat_prezinta(screen);
}

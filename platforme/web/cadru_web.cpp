// The browser's screen, drawn in the program's own memory.
//
// The emulation draws each blit with a call on a canvas. The heaviest play
// frame makes about 230 of them, and a slow phone's browser spends longer
// than a frame on them. So the blits of the pictures the game loads and of
// its texts, whose pixels are each either opaque or wholly transparent, are
// done here instead, into a frame in memory that goes to the canvas in one
// piece when it has to: at the present, or before something the emulation
// still draws on the canvas itself (a picture with pixels of partial
// alpha whose own colours the page could not read, a text in another font
// than the game's).
//
// The frame is the same pixel for pixel either way: an opaque pixel takes
// the place of the one under it and a transparent one leaves it be, on a
// canvas as here. A pixel of partial alpha is blended as the desktop's SDL
// blends it (amesteca), here and on the canvas alike (biblioteca.js's
// amestecaPePanza); a canvas's own blending rounds otherwise.
//
// A still screen (the menu waiting for a key) draws the same frame sixty
// times a second. A frame drawn here by the same blits, from the same
// pixels, as the one on show is that frame again: it is neither drawn nor
// copied to the canvas anew. So the blits in memory wait in a list, each
// source held by one more reference, until the frame is to be drawn (at
// its present, or before the emulation draws on the game's canvas); each
// one's source, its pixels' place and its rectangles go into a signature
// of the frame, and a picture's pixels read again or a text made since the
// last present make the frame new whatever its signature. The frame is
// drawn and copied again at least once a second all the same, and nothing
// is copied while the page is hidden.
//
// The calls into the page (web_*) are in biblioteca.js, beside this file.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "cadru_web.h"
#include "ecran.h"
#include "text_web.h"

namespace {

const int latime = ecran_latime, inaltime = ecran_inaltime;
Uint32 cadru[inaltime][latime];  // RGBA, as the canvas keeps it

// Where the screen's current picture is.
enum class adevar {
    panza,    // on the game's canvas
    memorie,  // in the frame in memory, with what waits to go over it
    afisaj,   // on the canvas on show, and nowhere else
};
adevar ecranul = adevar::panza;

// A blit's rectangles, cut to the source and the screen.
struct blit {
    int sx, sy, dx, dy, w, h;
};

// What only a canvas draws (a picture with pixels of partial alpha, a text
// of the emulation's) blitted over the frame in memory, in order, each held
// by one more reference until it is drawn.
struct peste {
    SDL_Surface* text;
    blit b;
};
peste texte_peste[16];
int nr_peste;

// The signature of the blits made in memory since the last present (FNV-1a
// over their fields), and of the frame on show when it came from here.
const std::uint64_t semnatura_goala = 14695981039346656037ull;
std::uint64_t semnatura = semnatura_goala;
std::uint64_t semnatura_aratata;
bool aratata_din_memorie = false;  // the frame on show is the one signed so
bool pixeli_noi = false;           // a source's pixels changed since the last present
int nearatate = 0;                 // presents in a row that copied nothing
const int cel_mult_nearatate = 59; // the frame is copied anew once a second

// The blits in memory not yet made, in order.
struct in_asteptare {
    SDL_Surface* src;
    blit b;
    int fel;  // web_poza's 1, 2 or 4
};
in_asteptare asteapta[256];
int nr_asteapta;

void semneaza(std::uint64_t v)
{
    for (int i = 0; i < 8; i++) {
        semnatura ^= (v >> (8 * i)) & 0xff;
        semnatura *= 1099511628211ull;
    }
}

}  // namespace

// How src can be blitted onto dst here: -1 dst is not the screen; -2 only
// by the emulation (a screen with a clip rectangle or of another size, a
// source drawn with partial alpha, the screen itself); 0 only on a canvas (a text of the
// emulation's, a picture with pixels of partial alpha read from its canvas,
// which changed their colours); 1 its pixels are in src->pixels, each
// opaque or transparent; 2 they are all opaque; 3 it is a picture whose
// pixels are to be read from its canvas first (citeste_poza); 4 its pixels
// are in src->pixels as its file has them, some of partial alpha. The page's
// tests turn the frame in memory off (prindeCubul.doarPanza) to see the
// emulation draw the same frame.
extern "C" int web_poza(SDL_Surface* src, SDL_Surface* dst);

// A picture's pixels, copied to its surface's pixels: 1 as its file has
// them (the page decoded them itself: a picture with pixels of partial
// alpha), 0 from its canvas.
extern "C" int web_pixelii(SDL_Surface* poza);

// What web_poza answers for the picture from now on.
extern "C" void web_pune_felul(SDL_Surface* poza, int fel);

// Whether a picture whose pixels are in memory is blitted there: if each
// pixel is opaque or wholly transparent, or they are the file's own
// (exacte). Returns web_poza's 0, 1, 2 or 4.
static int clasifica(SDL_Surface* poza, bool exacte)
{
    const Uint32* p = (const Uint32*)poza->pixels;
    int fel = 2;
    for (int i = 0, n = poza->w * poza->h; i < n && fel != 0 && fel != 4; i++) {
        const Uint32 alfa = p[i] >> 24;
        if (alfa == 0) fel = 1;
        else if (alfa != 255) fel = exacte ? 4 : 0;
    }
    web_pune_felul(poza, fel);
    return fel;
}

// Reads a picture's pixels from its canvas again, after something drew on
// it.
static int citeste_poza(SDL_Surface* poza)
{
    pixeli_noi = true;
    const bool exacte = web_pixelii(poza) != 0;
    return clasifica(poza, exacte);
}

// The emulation's own blit, on canvases.
extern "C" int web_blit_panza(SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect);

// The frame in memory goes onto the canvas on show (pe_afisaj) or the
// game's canvas.
extern "C" void web_cadru_pe(int pe_afisaj, Uint32* cadru, int latime, int inaltime);

// One of those over it, as the emulation's blit draws it.
extern "C" void web_text_pe(int pe_afisaj, SDL_Surface* text, int sx, int sy, int dx, int dy, int w, int h);

// What is on show goes back to the game's canvas.
extern "C" void web_afisaj_pe_panza(void);

static void elibereaza_textele()
{
    for (int i = 0; i < nr_peste; i++) SDL_FreeSurface(texte_peste[i].text);
    nr_peste = 0;
}

// The frame in memory with what goes over it, onto the canvas on show or the
// game's.
static void deseneaza_memoria(int pe_afisaj)
{
    web_cadru_pe(pe_afisaj, &cadru[0][0], latime, inaltime);
    for (int i = 0; i < nr_peste; i++) {
        const blit& b = texte_peste[i].b;
        web_text_pe(pe_afisaj, texte_peste[i].text, b.sx, b.sy, b.dx, b.dy, b.w, b.h);
    }
    elibereaza_textele();
}

// The screen's picture goes to the game's canvas, for a blit only the
// emulation can make.
static void lasa_blit_urile(bool fa);

static void pe_panza()
{
    if (ecranul == adevar::memorie) {
        lasa_blit_urile(true);
        deseneaza_memoria(0);
    } else if (ecranul == adevar::afisaj) {
        web_afisaj_pe_panza();
    }
    ecranul = adevar::panza;
}

// A blit's rectangles as the emulation takes them: the source's rectangle
// (the whole source when srcrect is NULL) cut to the source, at dstrect's
// corner, and cut to the screen. False when nothing is left.
static bool taie(SDL_Surface* src, const SDL_Rect* srcrect, const SDL_Rect* dstrect, blit& b)
{
    b = {0, 0, 0, 0, src->w, src->h};
    if (srcrect != NULL) b = {srcrect->x, srcrect->y, 0, 0, srcrect->w, srcrect->h};
    if (dstrect != NULL) {
        b.dx = dstrect->x;
        b.dy = dstrect->y;
    }
    if (b.sx < 0) { b.w += b.sx; b.dx -= b.sx; b.sx = 0; }
    if (b.sy < 0) { b.h += b.sy; b.dy -= b.sy; b.sy = 0; }
    if (b.sx + b.w > src->w) b.w = src->w - b.sx;
    if (b.sy + b.h > src->h) b.h = src->h - b.sy;
    if (b.dx < 0) { b.w += b.dx; b.sx -= b.dx; b.dx = 0; }
    if (b.dy < 0) { b.h += b.dy; b.sy -= b.dy; b.dy = 0; }
    if (b.dx + b.w > latime) b.w = latime - b.dx;
    if (b.dy + b.h > inaltime) b.h = inaltime - b.dy;
    return b.w > 0 && b.h > 0;
}

// A pixel of partial alpha over an opaque one, as the desktop's SDL (SDL 2
// under SDL 1.2's calls) blends a picture's pixel alpha onto the screen:
// each channel s * a / 256 + d * (255 - a) / 256, each product rounded
// down on its own. An opaque pixel takes the place of the one under it and
// a transparent one leaves it be.
static Uint32 amesteca(Uint32 s, Uint32 d)
{
    const Uint32 a = s >> 24;
    if (a == 255) return s;
    if (a == 0) return d;
    Uint32 r = 0xff000000u;
    for (int c = 0; c < 24; c += 8) r |= ((((s >> c) & 0xff) * a >> 8) + (((d >> c) & 0xff) * (255 - a) >> 8)) << c;
    return r;
}

static void blit_in_memorie(SDL_Surface* src, const blit& b, int fel)
{
    const Uint32* pixeli = (const Uint32*)src->pixels;
    const int pas = src->pitch / 4;
    if (fel == 2 && b.w == latime && pas == latime) {  // whole rows: one copy
        std::memcpy(&cadru[b.dy][0], pixeli + b.sy * pas, (size_t)b.w * b.h * 4);
        return;
    }
    for (int y = 0; y < b.h; y++) {
        const Uint32* s = pixeli + (b.sy + y) * pas + b.sx;
        Uint32* d = &cadru[b.dy + y][b.dx];
        if (fel == 2) {
            std::memcpy(d, s, (size_t)b.w * 4);
        } else if (fel == 1) {
            for (int x = 0; x < b.w; x++) d[x] = s[x] >> 24 ? s[x] : d[x];
        } else {
            for (int x = 0; x < b.w; x++) d[x] = amesteca(s[x], d[x]);
        }
    }
}

// The blits waiting are made (fa) or let go unmade.
static void lasa_blit_urile(bool fa)
{
    for (int i = 0; i < nr_asteapta; i++) {
        if (fa) blit_in_memorie(asteapta[i].src, asteapta[i].b, asteapta[i].fel);
        SDL_FreeSurface(asteapta[i].src);
    }
    nr_asteapta = 0;
}

static bool se_suprapun(const blit& a, const blit& b)
{
    return a.dx < b.dx + b.w && b.dx < a.dx + a.w && a.dy < b.dy + b.h && b.dy < a.dy + a.h;
}

// SDL_BlitSurface. The game draws on the screen only by blits: anything
// else that drew on it would have to call pe_panza() first.
extern "C" int SDL_UpperBlit(SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect)
{
    int poza = src != NULL && dst != NULL ? web_poza(src, dst) : -1;
    if (poza == 3) poza = citeste_poza(src);
    if (poza == -1) return web_blit_panza(src, srcrect, dst, dstrect);
    if (poza == -2) {
        pe_panza();
        return web_blit_panza(src, srcrect, dst, dstrect);
    }

    blit b;
    if (!taie(src, srcrect, dstrect, b)) return 0;
    if (poza == 2 && b.dx == 0 && b.dy == 0 && b.w == latime && b.h == inaltime) {
        // nothing of the screen's picture is left: it is in memory from now on
        elibereaza_textele();
        lasa_blit_urile(false);
        ecranul = adevar::memorie;
        semnatura = semnatura_goala;  // nothing drawn before it shows
    }
    if (ecranul == adevar::memorie) {
        bool sub_text = false;
        for (int i = 0; i < nr_peste; i++) sub_text = sub_text || se_suprapun(b, texte_peste[i].b);
        if (poza > 0 && !sub_text) {
            if (nr_asteapta == (int)(sizeof asteapta / sizeof asteapta[0])) lasa_blit_urile(true);
            src->refcount++;
            asteapta[nr_asteapta++] = {src, b, poza};
            semneaza((std::uint64_t)(std::uintptr_t)src << 32 | (std::uint64_t)(std::uintptr_t)src->pixels);
            semneaza((std::uint64_t)(Uint16)b.sx << 48 | (std::uint64_t)(Uint16)b.sy << 32 | (Uint32)(b.dx << 16 | b.dy));
            semneaza((std::uint64_t)(Uint32)b.w << 32 | (Uint32)(b.h << 3 | poza));
            return 0;
        }
        if (poza == 0 && nr_peste < (int)(sizeof texte_peste / sizeof texte_peste[0])) {
            src->refcount++;
            texte_peste[nr_peste++] = {src, b};
            return 0;
        }
    }
    pe_panza();
    return web_blit_panza(src, srcrect, dst, dstrect);
}

// Whether the page is hidden: it shows nothing then.
extern "C" int web_ascunsa(void);

int cadru_web_arata()
{
    const std::uint64_t semnat = semnatura;
    const bool noi = pixeli_noi;
    semnatura = semnatura_goala;
    pixeli_noi = false;
    if (web_ascunsa()) {
        aratata_din_memorie = false;  // shown anew once the page shows
        return cadru_ascuns;
    }
    if (ecranul == adevar::panza) {
        aratata_din_memorie = false;
        return cadru_pe_panza;
    }
    if (ecranul == adevar::memorie) {
        if (aratata_din_memorie && !noi && nr_peste == 0 && semnat == semnatura_aratata && nearatate < cel_mult_nearatate) {
            nearatate++;
            lasa_blit_urile(false);
            ecranul = adevar::afisaj;
            return cadru_neschimbat;
        }
        aratata_din_memorie = nr_peste == 0;
        semnatura_aratata = semnat;
        nearatate = 0;
        lasa_blit_urile(true);
        deseneaza_memoria(1);
        ecranul = adevar::afisaj;
        return cadru_din_memorie;
    }
    // what is on show is the frame already (nothing was drawn since)
    return cadru_neschimbat;
}

// ---- pictures ----

// A surface for the picture the page decoded for fisier. Its canvas is drawn
// when something needs it (biblioteca.js's panzaLaZi), its pixels read when it
// is first blitted onto the screen. NULL when the page has none.
extern "C" SDL_Surface* web_poza_incarcata(const char* fisier);

extern "C" SDL_Surface* IMG_Load(const char* file)
{
    SDL_Surface* poza = web_poza_incarcata(file);
    if (poza == NULL) SDL_SetError("the browser could not decode it");
    return poza;
}

// Every loaded picture carries an alpha channel and is kept in the
// display's format already, as every surface of the emulation is: there is
// nothing to convert, and the picture itself is handed out once more.
extern "C" SDL_Surface* SDL_DisplayFormatAlpha(SDL_Surface* surface)
{
    surface->refcount++;
    return surface;
}

extern "C" SDL_Surface* SDL_DisplayFormat(SDL_Surface* surface) { return SDL_DisplayFormatAlpha(surface); }

// ---- texts ----

// The game's text is the desktop's, pixel for pixel: composed from the
// game's font as the desktop's SDL_ttf draws it (text_web.h, its glyphs
// written at build time by litere.cpp), into a surface of the emulation's
// whose pixels are each the text's colour or wholly transparent, blitted
// in memory as a picture is. A font other than that one (the game opens
// none) is drawn by the emulation, with the browser's own text.

// Whether font is one the glyphs were taken from: its file as the game
// names it, at that size.
extern "C" int web_font_al_literelor(TTF_Font* font, const char* nume, int marime);

// A new surface of the emulation's, latime x inaltime, with its pixels
// (RGBA) in memory; web_text_gata then puts them on its canvas, and the
// surface is blitted from memory from then on.
extern "C" SDL_Surface* web_text_nou(int latime, int inaltime);
extern "C" void web_text_gata(SDL_Surface* text);

// The emulation's own rendering of a text and its size: the browser's font
// on a canvas of the text's size.
extern "C" SDL_Surface* web_text(TTF_Font* font, const char* text, const SDL_Color* culoare);
extern "C" void web_marime_text(TTF_Font* font, const char* text, int* w, int* h);

namespace {

Uint32 rgb(SDL_Color c) { return (Uint32)c.r | (Uint32)c.g << 8 | (Uint32)c.b << 16; }

// The glyphs font was opened for (the game's type or its small one): NULL
// for another.
const _litere* literele(TTF_Font* font)
{
    for (const _litere* l : {&litere_joc, &litere_mici})
        if (web_font_al_literelor(font, l->font, l->marime) != 0) return l;
    return NULL;
}

// TTF_RenderUTF8_Solid's line: NULL for a text of no width, as SDL_ttf.
SDL_Surface* text_desktop(const _litere& l, const char* text, SDL_Color culoare)
{
    const int w = latime_text(l, text), h = l.inaltime;
    if (w == 0) {
        SDL_SetError("Text has zero width");
        return NULL;
    }
    const int pas = pas_text(w);
    std::vector<unsigned char> linie((size_t)pas * h, 0);
    compune_text(l, text, linie.data());
    SDL_Surface* sup = web_text_nou(w, h);
    Uint32* pixeli = (Uint32*)sup->pixels;
    const Uint32 plin = rgb(culoare) | 0xff000000u;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) pixeli[y * w + x] = linie[(size_t)y * pas + x] ? plin : 0;
    web_text_gata(sup);
    pixeli_noi = true;
    return sup;
}

// The texts rendered last. Each frame renders the same few again (the score
// and the name), and a canvas made and drawn on for each costs the browser
// more than the rest of the frame; a text found here is handed out again,
// with one more reference, which the game's SDL_FreeSurface gives back.
struct text_pastrat {
    TTF_Font* font;
    Uint32 culoare;
    char text[64];
    SDL_Surface* sup;
};
text_pastrat texte[8];
int de_inlocuit;  // the oldest

}  // namespace

extern "C" SDL_Surface* TTF_RenderUTF8_Solid(TTF_Font* font, const char* text, SDL_Color fg)
{
    for (text_pastrat& t : texte) {
        if (t.sup != NULL && t.font == font && t.culoare == rgb(fg) && std::strcmp(t.text, text) == 0) {
            t.sup->refcount++;
            return t.sup;
        }
    }
    const _litere* l = literele(font);
    SDL_Surface* sup = l != NULL ? text_desktop(*l, text, fg) : web_text(font, text, &fg);
    if (sup == NULL || std::strlen(text) >= sizeof texte[0].text) return sup;
    text_pastrat& t = texte[de_inlocuit];
    de_inlocuit = (de_inlocuit + 1) % 8;
    if (t.sup != NULL) SDL_FreeSurface(t.sup);
    t = text_pastrat{font, rgb(fg), {}, sup};
    std::strcpy(t.text, text);
    sup->refcount++;
    return sup;
}

// The width the line takes, as the desktop's SDL_ttf measures it.
extern "C" int TTF_SizeUTF8(TTF_Font* font, const char* text, int* w, int* h)
{
    const _litere* l = literele(font);
    if (l == NULL) {
        web_marime_text(font, text, w, h);
        return 0;
    }
    if (w != NULL) *w = latime_text(*l, text);
    if (h != NULL) *h = l->inaltime;
    return 0;
}

// The game's font as the desktop draws it, written out for the browser: a
// native program the web build runs (CMakeLists.txt), against the
// desktop's own SDL_ttf.
//
//   litere FONT NAME SIZE VARIABLE OUT.cpp
//
// opens FONT at SIZE with SDL_ttf, takes the glyph of every Latin-1
// character, of the Romanian letters and the font's missing glyph
// (text_web.h's glife_cate) as TTF_RenderUTF8_Solid draws it, and writes
// OUT.cpp: the glyphs' places,
// advances and pixels (text_web.h's _litere, named VARIABLE: litere_joc
// or litere_mici, for the font the game opens as NAME at SIZE). Then it composes, from what it wrote, every glyph
// alone, every pair of glyphs, the score line at every count, names of
// the name's letters (A to Z, Ă Â Î Ș Ț, the space and the hyphen) and
// records, and checks each against SDL_ttf's own rendering, pixel for
// pixel: a font or an SDL_ttf that composes otherwise (kerning, say)
// fails the build here instead of drawing other text in the browser.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "text_web.h"

namespace {

TTF_Font* font;
const SDL_Color alb = {255, 255, 255, 0};

[[noreturn]] void esec(const std::string& ce)
{
    std::fprintf(stderr, "litere: %s\n", ce.c_str());
    std::exit(1);
}

// Whether the pixel (x, y) of a solid rendering is the text's.
bool aprins(const SDL_Surface* s, int x, int y)
{
    return ((const Uint8*)s->pixels)[y * s->pitch + x] != 0;
}

// The character of each glyph's place: the missing glyph's is one no font
// holds (U+FFFF).
unsigned cod_glifa(int i) { return i == 0 ? 0xffffu : i < 256 ? (unsigned)i : litere_romanesti[i - 256]; }

std::string utf8(unsigned c)
{
    std::string s;
    if (c < 0x80) {
        s += (char)c;
    } else if (c < 0x800) {
        s += (char)(0xc0 | c >> 6);
        s += (char)(0x80 | (c & 0x3f));
    } else {
        s += (char)(0xe0 | c >> 12);
        s += (char)(0x80 | (c >> 6 & 0x3f));
        s += (char)(0x80 | (c & 0x3f));
    }
    return s;
}

std::vector<unsigned char> biti;
int nr_biti;

void pune_bit(bool b)
{
    if (nr_biti % 8 == 0) biti.push_back(0);
    if (b) biti.back() |= (unsigned char)(1 << (nr_biti % 8));
    nr_biti++;
}

// A glyph's pixels, read from SDL_ttf's rendering of it after enough spaces
// that its left edge lies inside the line (the first glyph of a line is
// moved when it reaches left of the start; a later one is not).
_glifa ia_glifa(unsigned c, int inaltime, int spatiu)
{
    int minx, maxx, miny, maxy, avans;
    if (TTF_GlyphMetrics(font, (Uint16)c, &minx, &maxx, &miny, &maxy, &avans) != 0)
        esec("no metrics for U+" + std::to_string(c) + ": " + TTF_GetError());
    _glifa g = {(short)minx, (short)maxx, (short)avans, nr_biti};
    if (maxx <= minx) return g;
    int spatii = 1;
    while (spatii * spatiu + minx < 0) spatii++;
    std::string text(spatii, ' ');
    text += utf8(c);
    SDL_Surface* s = TTF_RenderUTF8_Solid(font, text.c_str(), alb);
    if (s == NULL || s->h != inaltime || spatii * spatiu + maxx > s->w)
        esec("U+" + std::to_string(c) + " is not drawn where its metrics say");
    for (int y = 0; y < inaltime; y++)
        for (int x = minx; x < maxx; x++) pune_bit(aprins(s, spatii * spatiu + x, y));
    SDL_FreeSurface(s);
    return g;
}

void scrie(const char* cale, const char* variabila, const char* nume, int marime, const _litere& l)
{
    FILE* f = std::fopen(cale, "w");
    if (f == NULL) esec(std::string(cale) + ": " + std::strerror(errno));
    std::fprintf(f,
                 "// The game's font (%s at size %d) as the desktop's SDL_ttf draws it,\n"
                 "// written by platforme/web/litere.cpp at build time: do not edit.\n"
                 "#include \"text_web.h\"\n\n"
                 "static const unsigned char biti[] = {",
                 nume, marime);
    for (size_t i = 0; i < biti.size(); i++) std::fprintf(f, "%s%u,", i % 24 ? "" : "\n    ", biti[i]);
    std::fprintf(f, "\n};\n\nconst _litere %s = {\"%s\", %d, %d, {", variabila, nume, marime, l.inaltime);
    for (int c = 0; c < glife_cate; c++) {
        const _glifa& g = l.glife[c];
        std::fprintf(f, "%s{%d, %d, %d, %d},", c % 6 ? " " : "\n    ", g.minx, g.maxx, g.avans, g.bitul);
    }
    std::fprintf(f, "\n}, biti};\n");
    if (std::fclose(f) != 0) esec(std::string(cale) + ": " + std::strerror(errno));
}

// The line composed from the glyphs against SDL_ttf's own: its size, the
// bytes of its rows, and every pixel shown.
int verificate;

int in_afara;  // texts SDL_ttf draws partly outside its surface

void verifica(const _litere& l, const std::string& text)
{
    const int latime = latime_text(l, text.c_str());
    std::vector<unsigned char> pixeli((size_t)pas_text(latime) * l.inaltime, 0);
    if (!compune_text(l, text.c_str(), pixeli.data())) {
        // SDL_ttf would write past its surface's memory: not drawn here.
        in_afara++;
        return;
    }
    verificate++;
    int w = -1, h = -1;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    SDL_Surface* s = TTF_RenderUTF8_Solid(font, text.c_str(), alb);
    std::string ce = "\"" + text + "\"";
    if (s == NULL) {
        if (latime != 0) esec(ce + ": SDL_ttf draws nothing, the composition " + std::to_string(latime) + " px");
        return;
    }
    if (w != latime || s->w != latime || h != l.inaltime || s->h != l.inaltime || s->pitch != pas_text(latime))
        esec(ce + ": SDL_ttf's " + std::to_string(s->w) + " x " + std::to_string(s->h) + " (rows of " +
             std::to_string(s->pitch) + " bytes), the composition's " + std::to_string(latime) + " x " +
             std::to_string(l.inaltime));
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++)
            if (aprins(s, x, y) != (pixeli[(size_t)y * s->pitch + x] != 0))
                esec(ce + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs from SDL_ttf's");
    SDL_FreeSurface(s);
}

// The game's numbers, never its rand().
unsigned aleator_stare = 12345;
unsigned aleator(unsigned n)
{
    aleator_stare = aleator_stare * 1103515245u + 12345u;
    return (aleator_stare >> 16) % n;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: litere FONT NAME SIZE VARIABLE OUT.cpp\n");
        return 2;
    }
    const int marime = std::atoi(argv[3]);
    if (SDL_Init(0) != 0 || TTF_Init() != 0) esec(std::string("SDL: ") + SDL_GetError());
    font = TTF_OpenFont(argv[1], marime);
    if (font == NULL) esec(std::string(argv[1]) + ": " + TTF_GetError());

    static _litere l;
    l.font = argv[2];
    l.marime = marime;
    l.inaltime = TTF_FontHeight(font);
    int minx, maxx, miny, maxy, spatiu;
    TTF_GlyphMetrics(font, ' ', &minx, &maxx, &miny, &maxy, &spatiu);
    if (spatiu <= 0) esec("the space does not advance");
    for (int c = 0; c < glife_cate; c++) l.glife[c] = ia_glifa(cod_glifa(c), l.inaltime, spatiu);
    l.biti = biti.data();
    scrie(argv[5], argv[4], argv[2], marime, l);

    for (int a = 0; a < glife_cate; a++) {
        verifica(l, utf8(cod_glifa(a)));
        for (int b = 1; b < glife_cate; b++) verifica(l, utf8(cod_glifa(a)) + utf8(cod_glifa(b)));
    }
    // The score line in each language's every form, with a name after it.
    for (int n = 0; n < 1000; n++) {
        const std::string numar = std::to_string(n);
        for (const std::string& linie : {" Ai prins " + numar + (n == 1 ? " cub" : " cuburi"),
                                         " Ai prins " + numar + " de cuburi",
                                         " Caught " + numar + (n == 1 ? " cube" : " cubes")}) {
            verifica(l, linie);
            verifica(l, linie + ", ANA");
        }
    }
    for (int i = 0; i < 5000; i++) {
        static const char* const litere[] = {"Ă", "Â", "Î", "Ș", "Ț", " ", "-"};
        std::string nume;
        for (unsigned k = 1 + aleator(20); k > 0; k--) {
            unsigned n = aleator(26 + 7);
            nume += n < 26 ? std::string(1, (char)('A' + n)) : litere[n - 26];
        }
        verifica(l, nume);
        verifica(l, nume + "_");
        std::string record;
        for (unsigned k = 1 + aleator(12); k > 0; k--) record += (char)('0' + aleator('~' - '0' + 1));
        verifica(l, record);
    }
    std::printf("litere: %s at %d, %d px a line: %zu bytes of glyphs; %d texts drawn as SDL_ttf draws them "
                "(and %d it would draw partly outside its memory, left out)\n",
                argv[2], marime, l.inaltime, biti.size(), verificate, in_afara);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}

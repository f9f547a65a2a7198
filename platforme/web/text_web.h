// The desktop's text in the browser: the game's font as the desktop's
// SDL_ttf draws it (its solid renderer, one bit a pixel), glyph by glyph,
// written out at build time by litere.cpp, and a line composed from those
// glyphs as SDL_ttf 2.0 composes one. Plain C++: the build's own check
// (litere.cpp) runs the same composition natively beside SDL_ttf.
#ifndef TEXT_WEB_H
#define TEXT_WEB_H

// One glyph as SDL_ttf places it: its left and right edges from the pen
// (minx, maxx), how far it moves the pen (avans), and its pixels: every
// row of the line (the glyph already at its height in it, cut to the line
// as SDL_ttf cuts it) of maxx - minx columns, a bit each, from bitul on.
struct _glifa {
    short minx, maxx, avans;
    int bitul;
};

// The characters the glyphs are of: Latin-1's (U+0001 to U+00FF, each at
// its own code) and the Romanian letters past it (Ă ă Ș ș Ț ț), after them;
// in place 0, the font's missing glyph, which SDL_ttf draws for a character
// the font lacks and the browser for any character not here.
const unsigned short litere_romanesti[] = {0x102, 0x103, 0x218, 0x219, 0x21a, 0x21b};
const int glife_cate = 256 + sizeof litere_romanesti / sizeof litere_romanesti[0];
// A character's place among the glyphs (0 for one not among them).
int glifa_pentru(unsigned cod);
// The character a UTF-8 text holds at p, as SDL_ttf 2.0 reads it; p moves
// past it.
unsigned urmatorul_caracter(const unsigned char*& p);

// The glyphs of one font at one size, for each of those characters, as
// TTF_RenderUTF8_Solid draws them; inaltime: the line's height
// (TTF_FontHeight).
struct _litere {
    const char* font;
    int marime;
    int inaltime;
    _glifa glife[glife_cate];
    const unsigned char* biti;
};

// The game's font at the game's size and at its small one (the files
// litere.cpp writes; the sizes are src/granita/ecran.txt's).
extern const _litere litere_joc, litere_mici;

// The line's width, as TTF_SizeUTF8 gives it (0 for an empty text). The
// text is UTF-8, as every text the game draws.
int latime_text(const _litere& l, const char* text);

// The bytes a row of the line takes in SDL's 8-bit surface: its width
// rounded up to 4.
int pas_text(int latime);

// The line's pixels as TTF_RenderUTF8_Solid leaves them: 1 where the text
// is, in inaltime rows of pas_text(latime_text) bytes each, which must be
// zero before. A glyph that reaches past a row's end goes on at the start
// of the next, as in SDL_ttf 2.0. Returns false when some of its pixels
// fell before the first row or after the last: SDL_ttf 2.0 writes those
// outside its surface (into memory not its own), the composition leaves
// them out.
bool compune_text(const _litere& l, const char* text, unsigned char* pixeli);

#endif

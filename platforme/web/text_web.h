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

// The glyphs of one font at one size, for each Latin-1 byte (0 unused), as
// TTF_RenderText_Solid takes its text; inaltime: the line's height
// (TTF_FontHeight).
struct _litere {
    const char* font;
    int marime;
    int inaltime;
    _glifa glife[256];
    const unsigned char* biti;
};

// The game's font at the game's size (the file litere.cpp writes).
extern const _litere litere_joc;

// The line's width, as TTF_SizeText gives it (0 for an empty text).
int latime_text(const _litere& l, const char* text);

// The bytes a row of the line takes in SDL's 8-bit surface: its width
// rounded up to 4.
int pas_text(int latime);

// The line's pixels as TTF_RenderText_Solid leaves them: 1 where the text
// is, in inaltime rows of pas_text(latime_text) bytes each, which must be
// zero before. A glyph that reaches past a row's end goes on at the start
// of the next, as in SDL_ttf 2.0. Returns false when some of its pixels
// fell before the first row or after the last: SDL_ttf 2.0 writes those
// outside its surface (into memory not its own), the composition leaves
// them out.
bool compune_text(const _litere& l, const char* text, unsigned char* pixeli);

#endif

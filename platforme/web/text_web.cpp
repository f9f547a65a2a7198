// A line of text composed from the desktop's glyphs as SDL_ttf 2.0's
// solid renderer composes it: each glyph at the pen plus its minx, the
// first one moved right by its minx when that is negative, the pen moved
// by each advance. The font kerns nothing SDL_ttf 2.0 reads (it reads a
// 'kern' table, which Carlito lacks; litere.cpp checks every pair).
#include "text_web.h"

int glifa_pentru(unsigned cod)
{
    if (cod < 256) return (int)cod;
    for (int i = 0; i < glife_cate - 256; i++)
        if (litere_romanesti[i] == cod) return 256 + i;
    return 0;
}

unsigned urmatorul_caracter(const unsigned char*& p)
{
    unsigned c = *p++;
    int urmeaza = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
    if (urmeaza > 0) c &= 0x3fu >> urmeaza;
    for (; urmeaza > 0 && (*p & 0xc0) == 0x80; urmeaza--) c = c << 6 | (*p++ & 0x3fu);
    return c;
}

int latime_text(const _litere& l, const char* text)
{
    // From the leftmost glyph edge left of the start (or the start) to the
    // rightmost of each pen position plus the glyph's advance or its right
    // edge, whichever is further.
    int x = 0, stanga = 0, dreapta = 0;
    for (const unsigned char* c = (const unsigned char*)text; *c;) {
        const _glifa& g = l.glife[glifa_pentru(urmatorul_caracter(c))];
        if (x + g.minx < stanga) stanga = x + g.minx;
        int z = x + (g.avans > g.maxx ? g.avans : g.maxx);
        if (z > dreapta) dreapta = z;
        x += g.avans;
    }
    return dreapta - stanga;
}

int pas_text(int latime) { return (latime + 3) & ~3; }

bool compune_text(const _litere& l, const char* text, unsigned char* pixeli)
{
    bool inauntru = true;
    const int pas = pas_text(latime_text(l, text));
    const int total = pas * l.inaltime;
    int x = 0;
    for (const unsigned char* c = (const unsigned char*)text; *c;) {
        const bool prima = c == (const unsigned char*)text;
        const _glifa& g = l.glife[glifa_pentru(urmatorul_caracter(c))];
        if (prima && g.minx < 0) x -= g.minx;
        const int coloane = g.maxx - g.minx;
        for (int r = 0; r < l.inaltime && coloane > 0; r++) {
            // The row's pixels as one run of bytes: a glyph past the row's
            // end goes on into the next row, as SDL_ttf 2.0 writes it.
            const int inceput = r * pas + x + g.minx;
            for (int k = 0; k < coloane; k++) {
                const int bit = g.bitul + r * coloane + k;
                const int i = inceput + k;
                if (!(l.biti[bit >> 3] >> (bit & 7) & 1)) continue;
                if (i >= 0 && i < total)
                    pixeli[i] = 1;
                else
                    inauntru = false;
            }
        }
        x += g.avans;
    }
    return inauntru;
}

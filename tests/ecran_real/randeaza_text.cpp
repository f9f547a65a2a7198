// Renders a line the way the game draws its text (SDL_ttf, solid, no
// smoothing) and writes the result as a PGM mask: 255 on every pixel the game
// paints in the text colour, 0 where the background shows through. The
// real-display test lays the mask over the expected background, so text is
// checked pixel for pixel with whatever font the data folder holds.
//
// Usage: randeaza_text FONT.ttf POINTS TEXT OUT.pgm
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5 || std::atoi(argv[2]) <= 0 || argv[3][0] == '\0') {
        std::fprintf(stderr, "usage: randeaza_text FONT.ttf POINTS TEXT OUT.pgm\n");
        return 2;
    }
    if (TTF_Init() < 0) {
        std::fprintf(stderr, "randeaza_text: %s\n", TTF_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(argv[1], std::atoi(argv[2]));
    if (font == nullptr) {
        std::fprintf(stderr, "randeaza_text: %s: %s\n", argv[1], TTF_GetError());
        return 1;
    }
    SDL_Color alb = {255, 255, 255, 0};
    SDL_Surface* s = TTF_RenderUTF8_Solid(font, argv[3], alb);
    if (s == nullptr || s->format->BytesPerPixel != 1 || !(s->flags & SDL_SRCCOLORKEY)) {
        std::fprintf(stderr, "randeaza_text: no paletted, colour-keyed rendering: %s\n", TTF_GetError());
        return 1;
    }

    std::FILE* f = std::fopen(argv[4], "wb");
    if (f == nullptr) {
        std::perror(argv[4]);
        return 1;
    }
    std::fprintf(f, "P5\n%d %d\n255\n", s->w, s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; y++) {
        const Uint8* rand_ = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; x++) std::fputc(rand_[x] == s->format->colorkey ? 0 : 255, f);
    }
    SDL_UnlockSurface(s);
    if (std::fclose(f) != 0) {
        std::perror(argv[4]);
        return 1;
    }
    SDL_FreeSurface(s);
    TTF_CloseFont(font);
    TTF_Quit();
    return 0;
}

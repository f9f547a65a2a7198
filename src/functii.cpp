// The drawing and frame services every screen repeats.
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "clase.h"
#include "platforma.h"

SDL_Surface* message;

// Ends the program over a file or device it cannot do without: one line on
// standard error and status 1.
void eroare(const char* ce, const char* motiv)
{
    std::fprintf(stderr, "prinde-cubul: %s: %s\n", ce, motiv);
    SDL_Quit();
    plat_iesire(1);
}

// A data file must be a regular file that may be read: anything else ends
// the program as a missing file does. It is opened without waiting, so a
// FIFO or a device in its place never blocks the start.
void fisier_de_date(const char* cale)
{
    int fd = open(cale, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) eroare(cale, strerror(errno));
    struct stat st;
    bool regulat = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    close(fd);
    if (!regulat) eroare(cale, "not a regular file");
}

// Whether a PNG file is whole: its chunks, by their stated lengths, reach
// the closing IEND chunk inside the file. libpng would otherwise report a
// cut file on standard error by itself before SDL_image gives up on it.
// Returns NULL when whole or when the file is no PNG at all (SDL_image then
// says what it is not), else what is wrong.
static const char* png_intreg(const char* cale)
{
    static const unsigned char semnatura[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    FILE* f = std::fopen(cale, "rb");
    if (f == NULL) return NULL;
    unsigned char antet[8];
    const char* defect = NULL;
    if (std::fread(antet, 1, 8, f) == 8 && std::memcmp(antet, semnatura, 8) == 0) {
        std::fseek(f, 0, SEEK_END);
        long marime = std::ftell(f);
        long pozitie = 8;
        defect = "cut short";
        // Each chunk: its length, its type, its data and a CRC.
        while (pozitie + 8 <= marime && std::fseek(f, pozitie, SEEK_SET) == 0 && std::fread(antet, 1, 8, f) == 8) {
            if (std::memcmp(antet + 4, "IEND", 4) == 0) {
                defect = NULL;
                break;
            }
            long lungime = (long)antet[0] << 24 | antet[1] << 16 | antet[2] << 8 | antet[3];
            pozitie += 12 + lungime;
        }
    }
    std::fclose(f);
    return defect;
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

void blit_surface(SDL_Surface* src, SDL_Surface* dest, int x, int y, SDL_Rect* clip)
{
    SDL_Rect pos;
    pos.x = (Sint16)x;
    pos.y = (Sint16)y;
    SDL_BlitSurface(src, clip, dest, &pos);
}

void close_sdl()
{
    SDL_FreeSurface(screen);
    SDL_Quit();
}

// At most one rendered text lives at a time: the previous one is released
// before the next is rendered. An empty text renders to nothing.
void draw_text(const char* text, int x, int y)
{
    if (message != NULL) {
        SDL_FreeSurface(message);
        message = NULL;
    }
    if (text[0] == '\0') return;
    message = TTF_RenderText_Solid(font, text, textColor);
    if (message != NULL) blit_surface(message, screen, x, y, NULL);
}

// Takes every pending event; closing the window ends the program at once.
// The keyboard and mouse are read as state, which changes only here.
void goleste_evenimente()
{
    while (plat_eveniment(&x_out)) {
        if (x_out.type == SDL_QUIT) {
            close_sdl();
            plat_iesire(0);
        }
    }
}

// Left Alt with F4, as of the last event drain. Right Alt does not count.
int alt_f4()
{
    Uint8* taste = plat_taste();
    return taste[SDLK_LALT] && taste[SDLK_F4];
}

void prezinta() { plat_prezinta(screen); }

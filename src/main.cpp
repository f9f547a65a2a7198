// Start-up, the main menu, the record's reading and the high-scores screen.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "clase.h"
#include "platforma.h"

char high[13];

// Reads a record file into text (13 cells): white space skipped, then the
// first word, at most 12 bytes; the other cells zero. The file is opened
// without waiting, so a FIFO or a device never blocks. Returns 1 when a
// regular file was read, 0 when there is none that may be read (text
// empty), -1 when the path names something other than a regular file.
int citeste_record_din(const char* cale, char* text)
{
    std::memset(text, 0, 13);
    int fd = open(cale, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    auto alb = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    int k = 0;
    bool gata = false;
    char buf[512];
    while (!gata) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t i = 0; i < n && !gata; i++) {
            if (!alb(buf[i]))
                text[k++] = buf[i];
            else if (k > 0)
                gata = true;  // the word has ended
            gata = gata || k == 12;
        }
    }
    close(fd);
    return 1;
}

// The record: the first white-space-delimited word of the file, at most 12
// characters. A missing, empty, blank or unreadable file leaves it empty;
// so does a folder, a FIFO or a device in its place, with a warning.
void citeste_record()
{
    if (citeste_record_din(cale_record, high) < 0)
        std::fprintf(stderr, "prinde-cubul: warning: %s is not a regular file: no record read\n", cale_record);
}

static Uint32 sus(const unsigned char* p) { return (Uint32)p[0] << 24 | (Uint32)p[1] << 16 | (Uint32)p[2] << 8 | p[3]; }

// A font cut short still opens, its later tables missing and its glyphs
// drawn wrong: every table the font's directory lists must lie inside the
// file. NULL when they do, or when the file is no TrueType or OpenType font
// at all, which the font library itself refuses.
static const char* font_intreg(const char* cale)
{
    std::ifstream f(cale, std::ios::binary | std::ios::ate);
    std::streamoff n = f.tellg();
    f.seekg(0);
    unsigned char antet[12];
    if (!f.read((char*)antet, sizeof antet)) return NULL;
    Uint32 tip = sus(antet);
    if (tip != 0x00010000 && tip != 0x74727565 && tip != 0x4f54544f) return NULL;  // 1.0, "true", "OTTO"
    int tabele = antet[4] << 8 | antet[5];
    for (int i = 0; i < tabele; i++) {
        unsigned char t[16];
        if (!f.read((char*)t, sizeof t)) return "cut short";
        if ((std::streamoff)sus(t + 8) + sus(t + 12) > n) return "cut short";
    }
    return NULL;
}

// Ends the program when there is no display to show the game on.
[[noreturn]] static void fara_ecran(const char* motiv)
{
    std::string tot = std::string(motiv) + "; the game needs DISPLAY or WAYLAND_DISPLAY naming a running display";
    const char* cerut = std::getenv("SDL_VIDEODRIVER");
    if (cerut != NULL && cerut[0] != '\0') tot += std::string(" (SDL_VIDEODRIVER=") + cerut + ")";
    eroare("no display", tot.c_str());
}

// Whether SDL_VIDEODRIVER names the given driver (it may list several).
static bool cerut(const char* driver)
{
    const char* v = std::getenv("SDL_VIDEODRIVER");
    if (v == NULL) return false;
    std::string lista = std::string(",") + v + ",";
    for (char& c : lista) c = (char)std::tolower((unsigned char)c);
    return lista.find(std::string(",") + driver + ",") != std::string::npos;
}

static std::string variabila(const char* nume)
{
    const char* v = std::getenv(nume);
    return std::string(nume) + (v != NULL ? std::string("=") + v : std::string(" unset"));
}

// Brings the libraries up, opens the display, loads everything and starts
// the music.
void pornire()
{
    // Each present waits for the display's refresh, so sprites move at the
    // intended speed. sdl12-compat's own switch; the environment may override.
    setenv("SDL12COMPAT_SYNC_TO_VBLANK", "1", 0);

    if (SDL_Init(SDL_INIT_VIDEO) < 0) fara_ecran(SDL_GetError());
    char driver[32];
    if (SDL_VideoDriverName(driver, sizeof driver) == NULL) fara_ecran(SDL_GetError());
    // With no display to open, SDL falls back on a driver that shows
    // nothing; it counts only when the environment asks for it (the
    // tests' headless runs do).
    if ((std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) && !cerut(driver)) {
        std::string motiv = std::string("SDL found none and chose its \"") + driver + "\" driver, which shows nothing (" +
                            variabila("DISPLAY") + ", " + variabila("WAYLAND_DISPLAY") + ")";
        fara_ecran(motiv.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_EVERYTHING & ~SDL_INIT_VIDEO & ~SDL_INIT_AUDIO) < 0)
        eroare("cannot start SDL", SDL_GetError());

    // Without an audio device the game plays silent.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        std::fprintf(stderr, "prinde-cubul: no sound: %s\n", SDL_GetError());
    else if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 4096) < 0)
        std::fprintf(stderr, "prinde-cubul: no sound: %s\n", Mix_GetError());
    if (TTF_Init() < 0) eroare("cannot start SDL_ttf", TTF_GetError());

    fisier_de_date("calibrib.ttf");
    font = TTF_OpenFont("calibrib.ttf", 40);
    if (font == NULL) eroare("calibrib.ttf", TTF_GetError());
    const char* defect = font_intreg("calibrib.ttf");
    if (defect != NULL) eroare("calibrib.ttf", defect);

    screen = SDL_SetVideoMode(1000, 750, 32, SDL_FULLSCREEN);
    if (screen == NULL) eroare("cannot set the 1000x750x32 full-screen video mode", SDL_GetError());

    init();
    citeste_record();
    if (muzica != NULL) Mix_PlayMusic(muzica, -1);
}

// The high-scores screen: the menu's background, the record and Back.
void scoruri()
{
    for (;;) {
        wallpaper.deseneaza();
        inapoi.deseneaza();
        inapoi.miscare();  // so the hover image follows the pointer a frame late
        if (inapoi.click()) return;
        goleste_evenimente();
        if (alt_f4()) {
            close_sdl();
            plat_iesire(0);
        }
        draw_text(high, 350, 260);
        prezinta();
    }
}

// One frame of the main menu. The screens it calls return here, and the
// frame goes on with the input of their last event drain.
void cadru_meniu()
{
    // The name entry moves Start; the menu puts it back every frame.
    start.coordonate(312, 250);

    start.miscare();
    instructiuni.miscare();
    highscores.miscare();
    iesire.miscare();

    wallpaper.deseneaza();
    start.deseneaza();
    instructiuni.deseneaza();
    highscores.deseneaza();
    iesire.deseneaza();

    goleste_evenimente();
    Uint8* taste = plat_taste();

    if (iesire.click()) {
        close_sdl();
        plat_iesire(0);
    }
    if (taste[SDLK_LALT] && taste[SDLK_F4]) {
        close_sdl();
        plat_iesire(0);
    }
    if (instructiuni.click()) instr();
    if (highscores.click()) scoruri();
    if (start.click()) incepe();

    prezinta();
}

int SDL_main(int argc, char** args)
{
    (void)argc;
    (void)args;
    pornire();
    for (;;) cadru_meniu();
}

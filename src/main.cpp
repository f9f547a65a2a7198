// Start-up, the main menu, the record's reading and the high-scores screen.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <string>

#include "clase.h"
#include "platforma.h"

char high[13];

// The record: the first white-space-delimited word of the file, at most 12
// characters. A missing, empty or blank file leaves it empty.
void citeste_record()
{
    std::ifstream f("resources/highscore.mal");
    f >> std::setw(sizeof high) >> high;
}

// Brings the libraries up, opens the display, loads everything and starts
// the music.
void pornire()
{
    // Each present waits for the display's refresh, so sprites move at the
    // intended speed. sdl12-compat's own switch; the environment may override.
    setenv("SDL12COMPAT_SYNC_TO_VBLANK", "1", 0);

    // Without an audio device the game plays silent.
    if (SDL_Init(SDL_INIT_EVERYTHING) < 0) {
        std::string motiv = SDL_GetError();
        if (SDL_Init(SDL_INIT_EVERYTHING & ~SDL_INIT_AUDIO) < 0) eroare("cannot start SDL", SDL_GetError());
        std::fprintf(stderr, "prinde-cubul: no sound: %s\n", motiv.c_str());
    } else if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 4096) < 0) {
        std::fprintf(stderr, "prinde-cubul: no sound: %s\n", Mix_GetError());
    }
    if (TTF_Init() < 0) eroare("cannot start SDL_ttf", TTF_GetError());

    font = TTF_OpenFont("calibrib.ttf", 40);
    if (font == NULL) eroare("calibrib.ttf", TTF_GetError());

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

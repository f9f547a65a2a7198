// Start-up, the main menu and the high-scores screen.
#include <cstdio>

#include "main.h"

#include "clase.h"
#include "ecrane.h"
#include "fereastra.h"
#include "fisiere.h"
#include "focus.h"
#include "functii.h"
#include "initializare.h"
#include "instructiuni.h"
#include "limba.h"
#include "platforma.h"
#include "record.h"
#include "setari.h"
#include "start.h"

// Brings the libraries up, opens the display, loads everything and starts
// the music.
void pornire()
{
    // What changes the environment comes before SDL starts its threads,
    // which read it: a variable added while another thread reads the
    // environment can pull it away from under that reader.
    // A cut WAV file would load as a shorter, clipped sound: refuse it. The
    // environment may override this SDL switch.
    setenv("SDL_WAVE_TRUNCATION", "strict", 0);
    // The words drawn at run time, from the catalogues in the language the
    // player chose last time, or else the system's (plat_limba may set the
    // environment).
    bindtextdomain("prinde-cubul", dosar_traduceri);
    bind_textdomain_codeset("prinde-cubul", "UTF-8");
    textdomain("prinde-cubul");
    citeste_setari();
    schimba_limba(setari.limba.empty() ? limba_sistemului() : setari.limba.c_str());

    if (SDL_Init(SDL_INIT_VIDEO) < 0) eroare("cannot start SDL", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_EVERYTHING & ~SDL_INIT_VIDEO & ~SDL_INIT_AUDIO) < 0)
        eroare("cannot start SDL", SDL_GetError());

    // Without an audio device the game plays silent.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        std::fprintf(stderr, "prinde-cubul: no sound: %s\n", SDL_GetError());
    else if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 4096) < 0)
        std::fprintf(stderr, "prinde-cubul: no sound: %s\n", Mix_GetError());
    if (TTF_Init() < 0) eroare("cannot start SDL_ttf", TTF_GetError());

    fisier_de_date("calibrib.ttf");
    font = TTF_OpenFont("calibrib.ttf", marime_litera);
    if (font == NULL) eroare("calibrib.ttf", TTF_GetError());
    font_mic = TTF_OpenFont("calibrib.ttf", marime_litera_mica);
    if (font_mic == NULL) eroare("calibrib.ttf", TTF_GetError());
    const char* defect = font_intreg("calibrib.ttf");
    if (defect != NULL) eroare("calibrib.ttf", defect);

    // Full screen, or the window the player chose last time.
    screen = SDL_SetVideoMode(ecran_latime, ecran_inaltime, 32, setari.ecran_complet ? SDL_FULLSCREEN : 0);
    if (screen == NULL)
        eroare(setari.ecran_complet ? "cannot set the 1000x750x32 full-screen video mode"
                                    : "cannot set the 1000x750x32 video mode",
               SDL_GetError());

    init();
    citeste_record();
    potriveste_muzica();
}

// The high-scores screen: the menu's background with the record's heading,
// the record under it (or, while there is none, the words that say it comes
// after the first game) and Back.
void scoruri()
{
    for (;;) {
        pe_ecran(ec_scoruri);
        ecranul(ec_scoruri).fundal->deseneaza();
        inapoi.deseneaza();
        inapoi.miscare();  // so the hover image follows the pointer a frame late
        if (inapoi.click()) return;
        goleste_evenimente();
        if (alt_f4()) inchide();
        if (high[0] != '\0')
            draw_text(scor_de_citit(high).c_str(), scor_x, scor_y);
        else
            scor_gol.deseneaza();
        prezinta();
    }
}

// One frame of the main menu: one press, one action. The screens it calls
// return here, and the frame presents and ends.
void cadru_meniu()
{
    pe_ecran(ec_meniu);
    // The name entry moves Start; the menu puts it back every frame.
    aseaza_start(ec_meniu);

    start.miscare();
    instructiuni.miscare();
    highscores.miscare();
    iesire.miscare();
    limba_buton.miscare();

    ecranul(ec_meniu).fundal->deseneaza();
    start.deseneaza();
    instructiuni.deseneaza();
    highscores.deseneaza();
    iesire.deseneaza();
    limba_buton.deseneaza();

    goleste_evenimente();

    if (iesire.click()) inchide();
    if (alt_f4()) inchide();
    if (instructiuni.click()) {
        instr();
    } else if (highscores.click()) {
        scoruri();
    } else if (start.click()) {
        incepe();
    } else if (limba_buton.click()) {
        // The next language at once, on every screen, and kept above the
        // system's from now on.
        schimba_limba(limba_urmatoare());
        salveaza_limba(limba_curenta());
    }

    prezinta();
}

int SDL_main(int argc, char** args)
{
    (void)argc;
    (void)args;
    pornire();
    for (;;) cadru_meniu();
}

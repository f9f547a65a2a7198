// Loads and places every screen object, the music and the sounds.
#include <cstdio>
#include <cstdlib>

#include "initializare.h"

#include "clase.h"
#include "fisiere.h"
#include "functii.h"

static void buton(_buton& b, const char* imagine, const char* imagine_hover, int x, int y)
{
    b.deschide(imagine);
    b.deschide2(imagine_hover);
    b.coordonate(x, y);
}

static void fundal(_fundal& f, const char* imagine)
{
    f.deschide(imagine);
    f.coordonate(0, 0);
}

// A short sound, whole, or the program ends naming it.
static Mix_Chunk* incarca_wav(const char* cale)
{
    fisier_de_date(cale);
    SDL_RWops* flux = SDL_RWFromFile(cale, "rb");
    if (flux == NULL) eroare(cale, SDL_GetError());
    Mix_Chunk* sunet = Mix_LoadWAV_RW(flux, 1);
    if (sunet == NULL) eroare(cale, Mix_GetError());
    return sunet;
}

// Without an audio device the game plays silent: no music, no sounds.
static void incarca_sunetele()
{
    muzica = NULL;
    clic = NULL;
    sunet_prins = sunet_stea = sunet_cristal = sunet_atins = NULL;
    int frecventa_mixer, canale_mixer;
    Uint16 format;
    if (Mix_QuerySpec(&frecventa_mixer, &format, &canale_mixer) == 0) return;

    // The mixer's MP3 decoder corrupts memory on a file whose rate or
    // channel count differs from the mixer's: such music is not played.
    const char* cale = "resources/sounds/music.mp3";
    fisier_de_date(cale);
    int frecventa = 0, canale = 0;
    const char* defect = antet_mp3(cale, &frecventa, &canale);
    if (defect != NULL) eroare(cale, defect);
    if (frecventa == frecventa_mixer && canale == canale_mixer) {
        muzica = Mix_LoadMUS(cale);
        if (muzica == NULL) eroare(cale, Mix_GetError());
    } else if (frecventa == 0) {
        std::fprintf(stderr, "prinde-cubul: warning: %s changes its rate or channels partway, the mixer plays %d Hz with %d: no music\n",
                     cale, frecventa_mixer, canale_mixer);
    } else {
        std::fprintf(stderr, "prinde-cubul: warning: %s is %d Hz with %d channel(s), the mixer plays %d Hz with %d: no music\n",
                     cale, frecventa, canale, frecventa_mixer, canale_mixer);
    }

    // A cut WAV file would load as a shorter, clipped sound: refuse it. The
    // environment may override this SDL switch.
    setenv("SDL_WAVE_TRUNCATION", "strict", 0);
    clic = incarca_wav("resources/sounds/button.wav");
    sunet_prins = incarca_wav("resources/sounds/prins.wav");
    sunet_stea = incarca_wav("resources/sounds/stea.wav");
    sunet_cristal = incarca_wav("resources/sounds/cristal.wav");
    sunet_atins = incarca_wav("resources/sounds/atins.wav");
}

void init()
{
    buton(meniu, "resources/poze/b_meniu.png", "resources/poze/Tb_meniu.png", 312, 437);
    fundal(wallpaper, "resources/poze/wallpaper.png");
    fundal(text_instructiuni, "resources/poze/text_instructiuni.png");
    buton(start, "resources/poze/start.png", "resources/poze/Tstart.png", 312, 250);
    buton(instructiuni, "resources/poze/instructiuni.png", "resources/poze/Tinstructiuni.png", 312, 343);
    buton(iesire, "resources/poze/iesire.png", "resources/poze/Tiesire.png", 312, 531);
    buton(pauza, "resources/poze/pauza.png", "resources/poze/Tpauza.png", 0, 0);
    buton(highscores, "resources/poze/highscores.png", "resources/poze/Thighscores.png", 312, 437);
    buton(inapoi, "resources/poze/inapoi.png", "resources/poze/Tinapoi.png", 625, 687);
    fundal(gameover, "resources/poze/gameover.png");
    buton(restart, "resources/poze/restart.png", "resources/poze/Trestart.png", 312, 531);
    fundal(joc, "resources/poze/joc.png");

    player.deschide("resources/poze/player.png");
    player.coordonate(200, 500);
    catch_me.deschide("resources/poze/tinta.png");

    // Each picture is decoded once and the elements of one kind share it:
    // nothing draws on them, and they live until the program ends.
    fantoma[0].deschide("resources/poze/fantoma.png");
    for (int i = 1; i < 200; i++) fantoma[i].sup = fantoma[0].sup;
    power_up[0].deschide("resources/poze/power_up.png");
    for (int i = 1; i < 20; i++) power_up[i].sup = power_up[0].sup;
    cooldown[0].deschide("resources/poze/cooldown.png");
    for (int i = 1; i < 20; i++) cooldown[i].sup = cooldown[0].sup;

    semn_sunet[0] = load_image("resources/poze/sunet_oprit.png");
    semn_sunet[1] = load_image("resources/poze/sunet_pornit.png");

    incarca_sunetele();

    textColor.unused = 0;
    textColor.r = 255;
    textColor.g = 255;
    textColor.b = 255;
}

// Loads and places every screen object, the music and the click sound.
#include "clase.h"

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

// Without an audio device the game plays silent: no music, no click.
static void incarca_sunetele()
{
    if (Mix_QuerySpec(NULL, NULL, NULL) == 0) return;

    muzica = Mix_LoadMUS("resources/sounds/music.mp3");
    if (muzica == NULL) eroare("resources/sounds/music.mp3", Mix_GetError());

    SDL_RWops* flux = SDL_RWFromFile("resources/sounds/button.wav", "rb");
    if (flux == NULL) eroare("resources/sounds/button.wav", SDL_GetError());
    clic = Mix_LoadWAV_RW(flux, 1);
    if (clic == NULL) eroare("resources/sounds/button.wav", Mix_GetError());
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

    // Each element keeps an image of its own.
    for (int i = 0; i < 200; i++) fantoma[i].deschide("resources/poze/fantoma.png");
    for (int i = 0; i < 20; i++) power_up[i].deschide("resources/poze/power_up.png");
    for (int i = 0; i < 20; i++) cooldown[i].deschide("resources/poze/cooldown.png");

    incarca_sunetele();

    textColor.r = textColor.g = textColor.b = textColor.unused = 0;
    textColor.r = 255;
    textColor.g = 255;
    textColor.b = 255;
}

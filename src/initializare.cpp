// Loads and places every screen object, the music and the sounds.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "initializare.h"

#include "clase.h"
#include "ecrane.h"
#include "fisiere.h"
#include "functii.h"
#include "limba.h"

static void fundal(_fundal& f) { f.coordonate(0, 0); }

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

    // A cut WAV file loads as no sound at all: pornire has set
    // SDL_WAVE_TRUNCATION to strict.
    clic = incarca_wav("resources/sounds/button.wav");
    sunet_prins = incarca_wav("resources/sounds/prins.wav");
    sunet_stea = incarca_wav("resources/sounds/stea.wav");
    sunet_cristal = incarca_wav("resources/sounds/cristal.wav");
    sunet_atins = incarca_wav("resources/sounds/atins.wav");
}

// The pictures with words, in every language: each button's two looks and
// the backgrounds with text. Each language's are decoded once, when it is
// first shown, and kept, as every picture is, until the program ends.
namespace {

struct _vorbe {
    _buton* b;
    const char* poza;   // its normal look; T-poza under the pointer
};
const _vorbe butoane_cu_vorbe[] = {
    {&meniu, "b_meniu.png"},        {&start, "start.png"},         {&instructiuni, "instructiuni.png"},
    {&iesire, "iesire.png"},        {&pauza, "pauza.png"},         {&highscores, "highscores.png"},
    {&inapoi, "inapoi.png"},        {&restart, "restart.png"},     {&limba_buton, "limba.png"},
    {&reia, "continua.png"},
};
const int numar_butoane = (int)(sizeof butoane_cu_vorbe / sizeof butoane_cu_vorbe[0]);

// The backgrounds and the other pictures with words drawn at a place of
// their own; the instructions' are the device's (poza_instructiuni).
struct _fundal_cu_vorbe {
    _fundal* f;
    const char* const* poza;
};
const char* const poza_wallpaper = "wallpaper.png";
const char* const poza_gameover = "gameover.png";
const char* const poza_strat_pauza = "strat_pauza.png";
const char* const poza_scor_gol = "scor_gol.png";
const char* const poza_eticheta_nume = "eticheta_nume.png";
const _fundal_cu_vorbe fundaluri_cu_vorbe[] = {
    {&wallpaper, &poza_wallpaper},
    {&gameover, &poza_gameover},
    {&text_instructiuni, &poza_instructiuni},
    {&strat_pauza, &poza_strat_pauza},
    {&scor_gol, &poza_scor_gol},
    {&eticheta_nume, &poza_eticheta_nume},
};
const int numar_fundaluri = (int)(sizeof fundaluri_cu_vorbe / sizeof fundaluri_cu_vorbe[0]);

// One language's pictures: the buttons' normal and hover looks, then the
// backgrounds.
struct _set {
    bool incarcat = false;
    SDL_Surface* normal[numar_butoane] = {};
    SDL_Surface* sub_mouse[numar_butoane] = {};
    SDL_Surface* fundal[numar_fundaluri] = {};
};
std::vector<_set> seturi;

}  // namespace

void incarca_vorbele()
{
    if ((int)seturi.size() != numar_limbi) seturi.assign(numar_limbi, _set());
    _set& s = seturi[limba];
    if (!s.incarcat) {
        for (int i = 0; i < numar_butoane; i++) {
            s.normal[i] = load_image(poza_cu_vorbe(butoane_cu_vorbe[i].poza).c_str());
            s.sub_mouse[i] = load_image(poza_cu_vorbe((std::string("T") + butoane_cu_vorbe[i].poza).c_str()).c_str());
        }
        for (int i = 0; i < numar_fundaluri; i++)
            s.fundal[i] = load_image(poza_cu_vorbe(*fundaluri_cu_vorbe[i].poza).c_str());
        s.incarcat = true;
    }
    for (int i = 0; i < numar_butoane; i++) {
        butoane_cu_vorbe[i].b->sup = s.normal[i];
        butoane_cu_vorbe[i].b->supt = s.sub_mouse[i];
    }
    for (int i = 0; i < numar_fundaluri; i++) fundaluri_cu_vorbe[i].f->sup = s.fundal[i];
}

void elibereaza_pozele()
{
    for (_set& s : seturi) {
        for (int i = 0; i < numar_butoane; i++) {
            SDL_FreeSurface(s.normal[i]);
            SDL_FreeSurface(s.sub_mouse[i]);
        }
        for (int i = 0; i < numar_fundaluri; i++) SDL_FreeSurface(s.fundal[i]);
    }
    seturi.clear();
    for (const _vorbe& v : butoane_cu_vorbe) v.b->sup = v.b->supt = NULL;
    for (const _fundal_cu_vorbe& f : fundaluri_cu_vorbe) f.f->sup = NULL;

    // The pictures of one kind's elements are one, shared.
    SDL_Surface** singure[] = {&joc.sup, &player.sup, &catch_me.sup, &fantoma[0].sup,
                               &power_up[0].sup, &cooldown[0].sup, &semn_sunet[0], &semn_sunet[1]};
    for (SDL_Surface** p : singure) {
        SDL_FreeSurface(*p);
        *p = NULL;
    }
    for (int i = 1; i < fantome_cel_mult; i++) fantoma[i].sup = NULL;
    for (int i = 1; i < stele_cel_mult; i++) power_up[i].sup = NULL;
    for (int i = 1; i < 20; i++) cooldown[i].sup = NULL;
}

void init()
{
    // A new display: no picture of an earlier one is kept.
    seturi.clear();
    incarca_vorbele();
    meniu.coordonate(meniu_x, meniu_y);
    fundal(wallpaper);
    fundal(text_instructiuni);
    aseaza_start(ec_meniu);
    instructiuni.coordonate(instructiuni_x, instructiuni_y);
    iesire.coordonate(iesire_x, iesire_y);
    pauza.coordonate(0, 0);
    highscores.coordonate(highscores_x, highscores_y);
    inapoi.coordonate(inapoi_x, inapoi_y);
    reia.coordonate(inapoi_x, inapoi_y);
    fundal(strat_pauza);
    scor_gol.coordonate(scor_x, scor_y);
    eticheta_nume.coordonate(eticheta_nume_x, eticheta_nume_y);
    fundal(gameover);
    restart.coordonate(restart_x, restart_y);
    fundal(joc);
    joc.deschide("resources/poze/joc.png");
    limba_buton.coordonate(limba_x, limba_y);
    limba_buton.dimensiuni(limba_latime, limba_inaltime);
    player.deschide("resources/poze/player.png");
    player.coordonate(200, 500);
    catch_me.deschide("resources/poze/tinta.png");

    // Each picture is decoded once and the elements of one kind share it:
    // nothing draws on them, and they live until the program ends.
    fantoma[0].deschide("resources/poze/fantoma.png");
    for (int i = 1; i < fantome_cel_mult; i++) fantoma[i].sup = fantoma[0].sup;
    power_up[0].deschide("resources/poze/power_up.png");
    for (int i = 1; i < stele_cel_mult; i++) power_up[i].sup = power_up[0].sup;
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

// Every global of the game (each declared in clase.h), defined here with its
// first value given once, in reseteaza_globale, which runs before main and
// whenever a test wants a fresh game. A new global goes into clase.h, here,
// and into reseteaza_globale.
#include "globale.h"

#include "joc.h"

#include <cstring>
#include <initializer_list>

#include "clase.h"
#include "focus.h"
#include "start.h"

int MISCARE;

SDL_Surface* screen;
SDL_Surface* semn_sunet[2];
TTF_Font *font, *font_mic;
SDL_Color textColor;
Mix_Music* muzica;
Mix_Chunk* clic;
Mix_Chunk *sunet_prins, *sunet_stea, *sunet_cristal, *sunet_atins;
SDL_Surface* message;

_fundal wallpaper, text_instructiuni, joc, gameover, strat_pauza, scor_gol, eticheta_nume;
_buton start, instructiuni, highscores, iesire, inapoi, pauza, meniu, restart, reia;
_buton limba_buton;
int limba;
const char* dosar_traduceri;
const char* poza_instructiuni;
_player player;
_catch_me catch_me;
_fantoma fantoma[fantome_cel_mult];
_fantoma power_up[stele_cel_mult];
_fantoma cooldown[20];

char nimerit[22];
char nume[nume_octeti];
int dimnume;
int spre_meniu;
Uint32 spre_meniu_la;

char high[13];
const char* cale_record;

_setari setari;
const char* cale_setari;
int setari_nesalvate;
_fereastra fereastra;
_stare_sunet stare_sunet;

void reseteaza_numele()
{
    // The placeholder name that typing overwrites.
    std::memset(nume, 0, sizeof nume);
    std::strcpy(nume, " NUME");
    dimnume = 0;
}

// The name entry writes its cursor after the name while it is open
// (cadru_nume), and ends the name there when it closes.
int nume_in_tastare() { return nume[dimnume] == '_'; }

void reseteaza_globale()
{
    MISCARE = 2;

    screen = NULL;
    semn_sunet[0] = semn_sunet[1] = NULL;
    font = font_mic = NULL;
    textColor = SDL_Color();
    muzica = NULL;
    clic = NULL;
    sunet_prins = sunet_stea = sunet_cristal = sunet_atins = NULL;
    message = NULL;

    for (_fundal* f : {&wallpaper, &text_instructiuni, &joc, &gameover, &strat_pauza, &scor_gol, &eticheta_nume}) *f = _fundal();
    for (_buton* b : {&start, &instructiuni, &highscores, &iesire, &inapoi, &pauza, &meniu, &restart, &reia,
                      &limba_buton})
        *b = _buton();
    player = _player();
    catch_me = _catch_me();
    for (_fantoma& f : fantoma) f = _fantoma();
    for (_fantoma& f : power_up) f = _fantoma();
    for (_fantoma& f : cooldown) f = _fantoma();

    // The score line; the name as a fresh process holds it.
    std::memset(nimerit, 0, sizeof nimerit);
    std::strcpy(nimerit, " Ai prins    cuburi,");
    reseteaza_numele();
    reseteaza_litera_pad();
    spre_meniu = 0;
    spre_meniu_la = 0;
    // Romanian until the start-up chooses; its catalogues beside the data.
    limba = 0;
    dosar_traduceri = "locale";
    // The desktop's instructions, unless the platform names others.
    poza_instructiuni = "text_instructiuni.png";

    // No record until the file is read.
    std::memset(high, 0, sizeof high);
    cale_record = "resources/highscore.mal";

    // The settings as on a first run, until their file is read; the window
    // as the game first finds it.
    setari = _setari();
    cale_setari = "resources/setari.cfg";
    setari_nesalvate = 0;
    fereastra = _fereastra();
    stare_sunet = _stare_sunet();

    aleator_de_la_inceput();
    reseteaza_focus();
}

void joc_fisiere(const char* fisier_record, const char* fisier_setari)
{
    cale_record = fisier_record;
    cale_setari = fisier_setari;
}

void joc_traduceri(const char* dosar) { dosar_traduceri = dosar; }

void joc_instructiuni(const char* poza) { poza_instructiuni = poza; }

// The first values, before main.
static const bool gata_la_pornire = (reseteaza_globale(), true);

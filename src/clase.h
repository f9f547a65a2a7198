// The screen-object classes with the play field's rules, the game's random
// numbers, and every global of the game: each declared here once, with who
// writes it (all defined, with their first values, in globale.cpp, whose
// reseteaza_globale puts each back).
#ifndef CLASE_H
#define CLASE_H

#include "ecran.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "fereastra.h"
#include "joc.h"
#include "setari.h"
#include "sunet.h"

// The play field: the rectangle in which sprites' top-left corners live,
// edges included. Random placement draws inside it, the player is clamped to
// it, and roaming sprites turn back at its edges.
const int camp_stanga = 54;
const int camp_dreapta = 910;
const int camp_sus = 36;
const int camp_jos = 677;

// Sprites touch when their top-left corners are this close in both axes.
const int distanta_atingere = 40;

// Whether (px, py) lies in the w x h rectangle at (x, y). Both edges count
// as inside, so the area is (w + 1) x (h + 1) pixels: a button's hover and
// click, and the pointer over a button for the focus.
int in_dreptunghi(int px, int py, int x, int y, int w, int h);

class _player {
public:
    int x, y;
    SDL_Surface* sup;

    void deschide(const char* sir);
    void deseneaza();
    void miscare();
    void coordonate(int a, int b);
};

class _catch_me {
public:
    int x, y;
    SDL_Surface* sup;

    void deschide(const char* sir);
    void deseneaza();
    void coordonate(int a, int b);
    void seteaza();
    int got_me();
};

// A roaming sprite: ghosts, power-ups and cooldown pickups alike.
// directie: 0 down, 1 up, 2 right, 3 left.
class _fantoma {
public:
    int x, y, directie;
    SDL_Surface* sup;

    void deschide(const char* sir);
    void deseneaza();
    void miscare();
    void coordonate(int a, int b);
    void seteaza();
    int mori();
};

class _buton {
public:
    int hover, x, y, w, h;
    SDL_Surface* sup;   // normal image
    SDL_Surface* supt;  // image under the pointer

    void coordonate(int a, int b);
    void dimensiuni(int latime, int inaltime);
    void deseneaza();
    int click();
    void deschide(const char* sir);
    void deschide2(const char* sir);
    void miscare();
};

// A background: a picture the size of the screen.
class _fundal {
public:
    int x, y;
    SDL_Surface* sup;

    void coordonate(int a, int b);
    void deseneaza();
    void deschide(const char* sir);
};

// The game's own random numbers, 0 .. 2^31 - 1: the same sequence on every
// platform; aleator_de_la_inceput and aleator_samanta (joc.h) start it over.
int aleator();

// ---- the game's globals ----
//
// Each says who writes it; globale.cpp's reseteaza_globale also gives each
// its first value, and joc_fisiere and joc_traduceri there take the paths a
// platform hands over.

// Pixels per frame that every roaming sprite moves: 2, or 1 while slowed.
// Written by start.cpp (a game's set-up, a cooldown pickup and its end).
extern int MISCARE;

// The display: opened by the start-up (main.cpp).
extern SDL_Surface* screen;
// The sound's sign, shown a moment when the sound is switched: [0] off,
// [1] on. Loaded by init (initializare.cpp).
extern SDL_Surface* semn_sunet[2];
// The font, in the game's type and in its small one (ecran.h's sizes):
// opened by the start-up (main.cpp).
extern TTF_Font *font, *font_mic;
// The text's colour: set by init (initializare.cpp).
extern SDL_Color textColor;
// The music and the click: loaded by init (initializare.cpp).
extern Mix_Music* muzica;
extern Mix_Chunk* clic;
// What happens in play: a cube caught, a star or an ice crystal taken, the
// ghost's touch that ends the game. Loaded by init (initializare.cpp).
extern Mix_Chunk *sunet_prins, *sunet_stea, *sunet_cristal, *sunet_atins;
// The last rendered text: draw_text's alone (functii.cpp).
extern SDL_Surface* message;

// Screen objects: loaded and placed by init (initializare.cpp); a button's
// hover by the screen whose frame draws it, Start placed anew by each
// screen that shows it; the sprites moved and placed by a game (start.cpp,
// and their own movement in clase.cpp).
extern _fundal wallpaper, text_instructiuni, joc, gameover;
// The pause menu's layer over the field (the field dimmed, its heading), and
// the words in the record's place on the high-scores screen while there is
// no record yet; the name entry's label over the name.
extern _fundal strat_pauza, scor_gol, eticheta_nume;
// reia: the pause menu's way back to play, where the other screens'
// Back (inapoi) stands.
extern _buton start, instructiuni, highscores, iesire, inapoi, pauza, meniu, restart, reia;
// The main menu's language button, in its bottom-right corner: it turns
// every screen to the next language (limba.h).
extern _buton limba_buton;
// The record on the high-scores screen, from its left edge: under its
// heading, which the wallpaper holds where the menu's Instructions button
// and the name entry's Start hide it (312,343 .. 687,406); scor_gol in its
// place while there is no record.
const int scor_x = 350, scor_y = 380;

// The language in force: its index in limba.h's limbi (0, Romanian, until
// the start-up chooses). Written by schimba_limba alone (limba.cpp).
extern int limba;
// The folder of the translations' catalogues (CODE/LC_MESSAGES/*.mo):
// "locale" in the working directory unless the platform hands another over
// (joc_traduceri, globale.cpp).
extern const char* dosar_traduceri;
// The instructions' picture for the kind of device the game runs on (its
// name in resources/poze/, each language's): "text_instructiuni.png", the
// desktop's, unless the platform hands another over (joc_instructiuni,
// globale.cpp).
extern const char* poza_instructiuni;
extern _player player;
extern _catch_me catch_me;
extern _fantoma fantoma[fantome_cel_mult];
extern _fantoma power_up[stele_cel_mult];
extern _fantoma cooldown[20];

// The score line; cells 10 and 11 hold the tens and units of the score.
// Outlives games. Written by a game (start.cpp).
extern char nimerit[22];
// The name being typed, in UTF-8 (as draw_text draws it), and how many of
// its bytes are typed: at most litere_cel_mult characters, each one or two
// bytes (A to Z, space, hyphen; Ă Â Î Ș Ț), then the cursor's cell. Written
// by the name entry (start.cpp); the placeholder, while no letter is typed,
// also by a change of language (limba.cpp).
const int nume_octeti = 2 * litere_cel_mult + 2;
extern char nume[nume_octeti];
extern int dimnume;
// Back to the menu asked for on the pause menu or the game-over screen: the
// screen stays on show, taking no press, until the clock reads
// spre_meniu_la. Written by a game (start.cpp).
extern int spre_meniu;
extern Uint32 spre_meniu_la;

// The record: the first word of the record file, at most 12 characters; the
// other cells zero. Written by record.cpp alone (its reading, its raise, and
// a write that learns a better record from the file).
extern char high[13];
// Where the record file lives: "resources/highscore.mal" unless the platform
// hands another over (joc_fisiere, globale.cpp).
extern const char* cale_record;

// The settings in force. Written by setari.cpp: their file's reading, and
// each change the player makes (salveaza_sunetul, salveaza_ecranul,
// salveaza_limba), saved at once.
extern _setari setari;
// Where the settings file lives: "resources/setari.cfg" unless the platform
// hands another over (joc_fisiere, globale.cpp).
extern const char* cale_setari;
// 1 once a write of the settings has failed and been warned of (setari.cpp).
extern int setari_nesalvate;

// The window as the event drain hears it: fereastra.cpp's alone.
extern _fereastra fereastra;
// The music's state and the sound's sign: sunet.cpp's alone.
extern _stare_sunet stare_sunet;

#endif

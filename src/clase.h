// The screen-object classes with the play field's rules, the game's random
// numbers, and the globals every screen shares (defined, with their first
// values, in globale.cpp).
#ifndef CLASE_H
#define CLASE_H

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "joc.h"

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

// Pixels per frame that every roaming sprite moves: 2, or 1 while slowed.
extern int MISCARE;

// Display, text and sound. message is the last rendered text.
extern SDL_Surface* screen;
// The sound's sign, shown a moment when the sound is switched: [0] off,
// [1] on.
extern SDL_Surface* semn_sunet[2];
extern TTF_Font* font;
extern SDL_Color textColor;
extern Mix_Music* muzica;
extern Mix_Chunk* clic;
// What happens in play: a cube caught, a star or an ice crystal taken, the
// ghost's touch that ends the game.
extern Mix_Chunk *sunet_prins, *sunet_stea, *sunet_cristal, *sunet_atins;
extern SDL_Surface* message;

// Screen objects.
extern _fundal wallpaper, text_instructiuni, joc, gameover;
extern _buton start, instructiuni, highscores, iesire, inapoi, pauza, meniu, restart;
// The main menu's language button, in its bottom-right corner: it turns
// every screen to the next language (limba.h).
extern _buton limba_buton;
// Above the corner that the instructions' and high scores' Back covers: a
// click on Back, whose input the menu's frame goes on with, never presses it.
const int limba_x = 784, limba_y = 620, limba_latime = 200, limba_inaltime = 56;
// The language button was pressed at the menu's last frame (a held press
// turns the language once).
extern int limba_apasat;

// The language in force: its index in limba.h's limbi (0, Romanian, until
// the start-up chooses). Written by schimba_limba alone.
extern int limba;
// The folder of the translations' catalogues (CODE/LC_MESSAGES/*.mo):
// "locale" in the working directory unless the platform hands another over
// (joc_traduceri).
extern const char* dosar_traduceri;
extern _player player;
extern _catch_me catch_me;
extern _fantoma fantoma[200];
extern _fantoma power_up[20];
extern _fantoma cooldown[20];

#endif

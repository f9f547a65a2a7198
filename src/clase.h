// The screen-object classes, the globals every screen shares, and the
// frame services, start-up and screens the source files call across one
// another. A game's flow is in start.h, the record's file in record.h.
#ifndef CLASE_H
#define CLASE_H

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

// The play field: the rectangle in which sprites' top-left corners live,
// edges included. Random placement draws inside it, the player is clamped to
// it, and roaming sprites turn back at its edges.
const int camp_stanga = 54;
const int camp_dreapta = 910;
const int camp_sus = 36;
const int camp_jos = 677;

// Sprites touch when their top-left corners are this close in both axes.
const int distanta_atingere = 40;

class _player {
public:
    int x, y, invincibil;
    SDL_Surface* sup;
    SDL_Surface* sup2;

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
    int x, y, directie, stanga;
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

class _fundal {
public:
    int x, y, w, h;
    SDL_Surface* sup;

    void coordonate(int a, int b);
    void dimensiuni(int latime, int inaltime);
    void deseneaza();
    void deschide(const char* sir);
};

// The game's own random numbers, 0 .. 2^31 - 1: the same sequence on every
// platform. aleator_de_la_inceput starts it over from its first number;
// aleator_samanta starts the sequence of another seed (for the tests).
int aleator();
void aleator_de_la_inceput();
void aleator_samanta(unsigned samanta);

// Pixels per frame that every roaming sprite moves: 2, or 1 while slowed.
extern int MISCARE;

// Display, text, sound and the one event record.
extern SDL_Surface* screen;
extern TTF_Font* font;
extern SDL_Color textColor;
extern Mix_Music* muzica;
extern Mix_Chunk* clic;
extern SDL_Event x_out;
extern SDL_Surface* message;

// Screen objects.
extern _fundal wallpaper, text_instructiuni, joc, gameover;
extern _buton start, instructiuni, highscores, iesire, inapoi, pauza, meniu, restart;
extern _player player;
extern _catch_me catch_me;
extern _fantoma fantoma[200];
extern _fantoma power_up[20];
extern _fantoma cooldown[20];

// functii.cpp: drawing and frame services.
SDL_Surface* load_image(const char* filename);
void blit_surface(SDL_Surface* src, SDL_Surface* dest, int x, int y, SDL_Rect* clip);
void close_sdl();
void draw_text(const char* text, int x, int y);
void goleste_evenimente();
int alt_f4();
void prezinta();
[[noreturn]] void eroare(const char* ce, const char* motiv);
[[noreturn]] void inchide();

// initializare.cpp
void init();

// main.cpp: start-up, the main menu, high scores.
int SDL_main(int argc, char** args);
void pornire();
void cadru_meniu();
void scoruri();

// instructiuni.cpp
void instr();

#endif

// Everything the game asks of the world outside it: input devices, sleeps,
// the display's present, sound playback and the program's end.
//
// The game reaches SDL's event queue, keyboard and mouse state, SDL_Delay,
// SDL_Flip, the mixer's channel playback and exit() only through these
// functions. platforma_sdl.cpp implements them with the real libraries; the
// tests link a scripted implementation that replays input frame by frame,
// records sleeps instead of sleeping and takes control back at the end.
#ifndef PLATFORMA_H
#define PLATFORMA_H

#include <SDL.h>
#include <SDL_mixer.h>

// Takes the next pending event into *e; returns 0 when none is left.
int plat_eveniment(SDL_Event* e);

// The keyboard state as of the last event drain, indexed by SDLKey.
Uint8* plat_taste();

// The mouse button mask and pointer position as of the last event drain.
Uint8 plat_mouse(int* x, int* y);

// Sleeps the whole program for ms milliseconds.
void plat_asteapta(Uint32 ms);

// Shows the finished frame.
void plat_prezinta(SDL_Surface* ecran);

// The one mixer channel every sound plays on. A button held down clicks
// every frame, and clicks started on free channels within one mixer buffer
// would all begin together and add up to a clipped burst: on one channel
// each click takes over from the one before.
const int canal_sunet = 0;

// Plays a sound once, on canal_sunet.
void plat_sunet(Mix_Chunk* sunet);

// The record file at cale has just been written whole. A platform that keeps
// its files elsewhere (a browser's storage) saves it there too.
void plat_record_salvat(const char* cale);

// Bracket the record's re-read and write. Between the two, writers in other
// copies of the game wait their turn; a platform that keeps its files
// elsewhere (a browser's storage) first brings in the copy stored there, which
// another copy may have raised since this one read it.
void plat_record_inainte(const char* cale);
void plat_record_dupa(const char* cale);

// Ends the program with the given status. Never returns.
[[noreturn]] void plat_iesire(int cod);

#endif

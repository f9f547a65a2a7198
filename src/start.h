// One game, from name entry to game over (start.cpp).
#ifndef START_H
#define START_H

#include "clase.h"

// The score line (nimerit) and the name typed (nume, dimnume) outlive
// games: clase.h declares them.

// The counters of one game; every game, also one started by Restart, gets a
// fresh set.
struct _stare {
    int nrf;          // active ghosts: fantoma[0 .. nrf-1]
    int prins;        // cubes caught: the score
    int pause;        // 1 while the pause menu is open
    int nr_power;     // active power-ups
    int nr_cooldown;  // active cooldown pickups
    int copie_prins;  // the score when the last cooldown pickup was caught
    int m5[stele_cel_mult];       // catch counts that place a power-up; 0 once used
    int m10[cristale_cel_mult];      // catch counts that place a cooldown pickup; 0 once used
    _fantoma aux;     // for swapping two pickups
};

// How a frame of a game ends.
enum rezultat { continua, pierdut, la_meniu, din_nou };

void incepe();
void pregateste(_stare& s);
// The name entry's pad letter offered and its shake, none: as a fresh
// process holds them (reseteaza_globale), and each game's name entry.
void reseteaza_litera_pad();
int cadru_nume();
rezultat cadru_joc(_stare& s);
void pickups(_stare& s);
rezultat meniu_pauza(_stare& s);
rezultat cadru_gameover();

#endif

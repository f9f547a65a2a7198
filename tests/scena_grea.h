// The heaviest play frame: 200 ghosts, 20 power-ups and 10 cooldown pickups
// on the field with the player, the cube, the Pause button, the score line
// and the name. Shared by the benchmark and the pixel-identity test.
#ifndef SCENA_GREA_H
#define SCENA_GREA_H

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "clase.h"
#include "start.h"

// Every roaming sprite stands still (direction 4 has no move) on a grid, far
// enough from the player and the cube that nothing is touched or caught, so
// every frame draws the same picture.
inline void pune_scena_grea(_stare& s)
{
    pregateste(s);
    s.nrf = 200;
    s.nr_power = 20;
    s.nr_cooldown = 10;
    player.coordonate(200, 500);
    catch_me.coordonate(860, 60);
    std::snprintf(nume, sizeof nume, "%s", "JUCATOR");

    _fantoma* toate[230];
    int n = 0;
    for (int i = 0; i < 200; i++) toate[n++] = &fantoma[i];
    for (int i = 0; i < 20; i++) toate[n++] = &power_up[i];
    for (int i = 0; i < 10; i++) toate[n++] = &cooldown[i];

    // 19 columns by 15 rows, 3 pixels apart at most, skipping the squares
    // that would touch the player or the cube.
    int pus = 0;
    for (int r = 0; r < 15 && pus < n; r++) {
        for (int c = 0; c < 19 && pus < n; c++) {
            int x = camp_stanga + c * 45, y = camp_sus + r * 43;
            if (std::abs(x - player.x) <= 2 * distanta_atingere && std::abs(y - player.y) <= 2 * distanta_atingere)
                continue;
            if (std::abs(x - catch_me.x) <= distanta_atingere && std::abs(y - catch_me.y) <= distanta_atingere)
                continue;
            toate[pus]->coordonate(x, y);
            toate[pus]->directie = 4;
            pus++;
        }
    }
    if (pus < n) {
        std::fprintf(stderr, "the grid holds only %d sprites\n", pus);
        std::abort();
    }
}

// The image as the game first loaded it: decoded, then converted to the
// display's format with per-pixel alpha, whatever the picture holds.
inline SDL_Surface* incarca_simplu(const char* fisier)
{
    SDL_Surface* brut = IMG_Load(fisier);
    if (brut == NULL) {
        std::fprintf(stderr, "%s: %s\n", fisier, IMG_GetError());
        std::abort();
    }
    SDL_Surface* s = SDL_DisplayFormatAlpha(brut);
    SDL_FreeSurface(brut);
    return s;
}

// Every surface a play frame draws, each element its own, loaded the plain
// way. Returns them in a table so they can be put back with schimba_imaginile.
struct imagini_joc {
    SDL_Surface* joc;
    SDL_Surface* player;
    SDL_Surface* catch_me;
    SDL_Surface* pauza;
    SDL_Surface* pauza_hover;
    SDL_Surface* fantoma[200];
    SDL_Surface* power_up[20];
    SDL_Surface* cooldown[20];
};

inline imagini_joc incarca_imaginile_simplu()
{
    imagini_joc m;
    m.joc = incarca_simplu("resources/poze/joc.png");
    m.player = incarca_simplu("resources/poze/player.png");
    m.catch_me = incarca_simplu("resources/poze/tinta.png");
    m.pauza = incarca_simplu("resources/poze/pauza.png");
    m.pauza_hover = incarca_simplu("resources/poze/Tpauza.png");
    for (auto& s : m.fantoma) s = incarca_simplu("resources/poze/fantoma.png");
    for (auto& s : m.power_up) s = incarca_simplu("resources/poze/power_up.png");
    for (auto& s : m.cooldown) s = incarca_simplu("resources/poze/cooldown.png");
    return m;
}

// Puts the surfaces of m in the game's objects and those that were there in m.
inline void schimba_imaginile(imagini_joc& m)
{
    std::swap(m.joc, joc.sup);
    std::swap(m.player, player.sup);
    std::swap(m.catch_me, catch_me.sup);
    std::swap(m.pauza, pauza.sup);
    std::swap(m.pauza_hover, pauza.supt);
    for (int i = 0; i < 200; i++) std::swap(m.fantoma[i], fantoma[i].sup);
    for (int i = 0; i < 20; i++) std::swap(m.power_up[i], power_up[i].sup);
    for (int i = 0; i < 20; i++) std::swap(m.cooldown[i], cooldown[i].sup);
}

#endif

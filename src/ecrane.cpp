// Every screen of the game, each defined once: its background, its buttons
// in focus order, its main button, its way back, and where Start stands.
#include "ecrane.h"

namespace {

const _ecran definitii[ecrane] = {
    // ec_meniu
    {&wallpaper, {&start, &instructiuni, &highscores, &iesire, &limba_buton}, 5, &start, nullptr, start_meniu_x, start_meniu_y},
    // ec_instructiuni
    {&text_instructiuni, {&inapoi}, 1, &inapoi, &inapoi, -1, -1},
    // ec_scoruri
    {&wallpaper, {&inapoi}, 1, &inapoi, &inapoi, -1, -1},
    // ec_nume: Start confirms the name, lower down; Back (and Escape) go
    // back to the menu with nothing kept.
    {&wallpaper, {&start, &inapoi}, 2, &start, &inapoi, start_nume_x, start_nume_y},
    // ec_joc: the Pause button is no stop for the focus: Escape presses it.
    {&joc, {}, 0, nullptr, &pauza, -1, -1},
    // ec_pauza: Resume stands where the other screens' Back does.
    {&joc, {&meniu, &iesire, &reia}, 3, &reia, &reia, -1, -1},
    // ec_gameover
    {&gameover, {&meniu, &restart}, 2, &restart, &meniu, -1, -1},
};

}  // namespace

const _ecran& ecranul(ecran e) { return definitii[e]; }

void aseaza_start(ecran e)
{
    const _ecran& d = ecranul(e);
    if (d.start_x >= 0) start.coordonate(d.start_x, d.start_y);
}

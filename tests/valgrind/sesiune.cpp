// A whole session on the scripted platform, for valgrind's memcheck: the
// menu with its side screens, three games with catches, both pickups and
// the pause menu, the game-over screen, and Alt+F4. Exits 0 when the session
// went as scripted; valgrind adds its own status when memory is misused.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "clase.h"
#include "main.h"
#include "pilot.h"
#include "record.h"
#include "scenariu.h"
#include "start.h"

namespace fs = std::filesystem;

namespace {

int greseli = 0;

void verifica(bool bine, const char* ce)
{
    if (!bine) {
        std::fprintf(stderr, "sesiune: %s\n", ce);
        greseli++;
    }
}

// Runs f until the script runs out (true) or the program ends (false).
bool ruleaza(const std::function<void()>& f, int* cod = nullptr)
{
    try {
        f();
    } catch (const ScenariuTerminat&) {
        return true;
    } catch (const ProgramTerminat& p) {
        if (cod) *cod = p.cod;
        return false;
    }
    return true;
}

void liber(int n) { scenariu::script().elibereaza_tot().pointer(990, 300).ridica().cadre(n); }
void clic_pe(const _buton& b) { scenariu::script().clic(b.x + b.w / 2, b.y + b.h / 2); }

std::string fisier_record()
{
    std::ifstream f("resources/highscore.mal");
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// One play frame on one idle step; ghosts and pickups roam.
rezultat cadru(_stare& s)
{
    liber(1);
    return cadru_joc(s);
}

// A game: the name, catches up to the given score with the pickups they
// place caught, the pause menu opened and left by Back (or by Menu
// when Menu is asked for), and the loss. Returns how the play ended.
rezultat joc_cu(int scor, bool iesire_prin_pauza)
{
    _stare s;
    pregateste(s);
    scenariu::script().elibereaza_tot().tine(SDLK_v).cadre(1).elibereaza(SDLK_v).tine(SDLK_g).cadre(1);
    liber(1);
    clic_pe(start);
    int gata = 0;
    ruleaza([&] {
        while (!(gata = cadru_nume())) {
        }
    });
    verifica(gata == 1, "the name was not confirmed");
    // Out of the field, where no ghost placed by a catch can land on it.
    player.coordonate(-500, -500);

    rezultat r = continua;
    for (int k = 0; k < scor && r == continua; k++) {
        pune_cubul_pe_jucator();
        r = cadru(s);
        // Each pickup placed is caught at once, the next frame.
        if (r == continua && s.nr_power > 0) {
            parcheaza(power_up[0], player.x + 10, player.y);
            r = cadru(s);
        }
        if (r == continua && s.nr_cooldown > 0) {
            parcheaza(cooldown[0], player.x, player.y + 10);
            r = cadru(s);
        }
        for (int i = 0; i < 8 && r == continua; i++) r = cadru(s);
    }
    verifica(s.prins == scor, "not every catch counted");

    // Pause, a few frozen frames, then Back or Menu.
    clic_pe(pauza);
    r = cadru_joc(s);
    for (int i = 0; i < 3 && r == continua; i++) r = cadru(s);
    verifica(s.pause == 1, "the pause menu did not open");
    clic_pe(iesire_prin_pauza ? meniu : reia);
    r = cadru_joc(s);
    // Menu: the pause menu stays on show 200 ms, then the menu.
    for (int i = 0; iesire_prin_pauza && i < 20 && r == continua; i++) r = cadru(s);
    if (iesire_prin_pauza) return r;
    for (int i = 0; i < 5 && r == continua; i++) r = cadru(s);
    verifica(s.pause == 0, "the pause menu did not close");

    pune_fantoma_pe_jucator(0);
    liber(1);
    return cadru_joc(s);
}

}  // namespace

int main()
{
    const std::string dosar = intra_in_dosar_de_joc(DOSAR_PROIECT, "prinde-cubul-valgrind");
    if (dosar.empty()) return 2;

    verifica(ruleaza([] {
                 pornire();
                 throw ScenariuTerminat();
             }),
             "start-up failed");

    // The menu, the instructions and the high scores, each left by Back.
    liber(2);
    clic_pe(instructiuni);
    liber(3);
    clic_pe(inapoi);
    liber(2);
    clic_pe(highscores);
    liber(3);
    clic_pe(inapoi);
    liber(2);
    int inainte = scenariu::prezentari;
    ruleaza([] {
        for (;;) cadru_meniu();
    });
    // The menu's, the instructions' and the high scores' frames as scripted.
    verifica(scenariu::prezentari - inainte == 15, "the side screens did not show as scripted");

    // Game 1: eleven catches, a power-up and a cooldown, lost; Restart.
    verifica(joc_cu(11, false) == pierdut, "game 1 was not lost");
    ridica_record(nimerit + 10);
    scrie_record();
    liber(2);
    clic_pe(restart);
    rezultat r = continua;
    ruleaza([&] {
        while ((r = cadru_gameover()) == continua) {
        }
    });
    verifica(r == din_nou, "Restart did not restart");
    verifica(fisier_record() == "11\n", "game 1's record was not written");

    // Game 2: left through the pause menu's Menu.
    verifica(joc_cu(6, true) == la_meniu, "game 2 did not go back to the menu");

    // Game 3: lost, then Back to menu from the game-over screen.
    verifica(joc_cu(12, false) == pierdut, "game 3 was not lost");
    ridica_record(nimerit + 10);
    scrie_record();
    liber(1);
    clic_pe(meniu);
    liber(20);  // the game-over screen on show 200 ms after Menu
    ruleaza([&] {
        while ((r = cadru_gameover()) == continua) {
        }
    });
    verifica(r == la_meniu, "Back to menu did not go back");
    verifica(fisier_record() == "12\n", "game 3's record was not written");

    // Alt+F4 on the menu.
    liber(1);
    scenariu::script().tine(SDLK_LALT).tine(SDLK_F4).cadre(1);
    int cod = -1;
    verifica(!ruleaza(
                 [] {
                     for (;;) cadru_meniu();
                 },
                 &cod) &&
                 cod == 0,
             "Alt+F4 did not end the program");

    fs::current_path("/");
    fs::remove_all(dosar);
    std::printf("sesiune: %d frames presented, %d clicks, %d errors\n", scenariu::prezentari, scenariu::sunete,
                greseli);
    return greseli == 0 ? 0 : 1;
}

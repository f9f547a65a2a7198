// Draws every screen of the game with its own frame functions and saves
// each as a BMP: the README's screenshots. Run by tools/screenshots.
//
//   capturi DATA_FOLDER OUT_FOLDER [LANGUAGE]   (ro, the default, or en)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "clase.h"
#include "initializare.h"
#include "instructiuni.h"
#include "limba.h"
#include "main.h"
#include "record.h"
#include "scenariu.h"
#include "start.h"

namespace fs = std::filesystem;

namespace {

std::string iesire_dosar;

void salveaza(const char* nume_ecran)
{
    std::string cale = iesire_dosar + "/" + nume_ecran + ".bmp";
    if (SDL_SaveBMP(screen, cale.c_str()) != 0) {
        std::fprintf(stderr, "capturi: cannot save %s: %s\n", cale.c_str(), SDL_GetError());
        std::exit(1);
    }
}

// Runs f until the script runs out; the program's end is a failure here.
void ruleaza(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ScenariuTerminat&) {
    } catch (const ProgramTerminat& p) {
        std::fprintf(stderr, "capturi: the game ended with status %d\n", p.cod);
        std::exit(1);
    }
}

// Saves the screen at the n-th present from now.
void la_prezentarea(int n, const char* nume_ecran)
{
    int tinta = scenariu::prezentari + n - 1;
    scenariu::la_prezentare = [tinta, nume_ecran] {
        if (scenariu::prezentari == tinta) salveaza(nume_ecran);
    };
}

int departe_de_jucator(const _fantoma& f)
{
    return std::abs(f.x - player.x) > 120 || std::abs(f.y - player.y) > 120;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: capturi DATA_FOLDER OUT_FOLDER [LANGUAGE]\n");
        return 2;
    }
    const char* cod = argc == 4 ? argv[3] : "ro";
    if (indice_limba(cod) < 0) {
        std::fprintf(stderr, "capturi: the game has no language %s\n", cod);
        return 2;
    }
    iesire_dosar = fs::absolute(argv[2]).string();
    inchide_sdl_la_sfarsit();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The frames need no sound: with no audio device the game plays silent.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);

    // A working folder of its own, so no real record is touched.
    std::string lucru = dosar_de_joc(fs::absolute(argv[1]).string(), "prinde-cubul-capturi");
    if (lucru.empty()) return 1;
    std::ofstream(lucru + "/resources/highscore.mal") << "27\n";
    fs::current_path(lucru);

    ruleaza([] {
        pornire();
        throw ScenariuTerminat();
    });
    schimba_limba(cod);

    // The menu, the pointer on Start.
    scenariu::script().pointer(500, 280).cadre(2);
    la_prezentarea(2, "meniu");
    ruleaza([] {
        for (;;) cadru_meniu();
    });

    // Instructions and high scores.
    scenariu::script().pointer(500, 700).cadre(2);
    la_prezentarea(2, "instructiuni");
    ruleaza(instr);
    scenariu::script().pointer(800, 715).cadre(2);
    la_prezentarea(2, "scoruri");
    ruleaza(scoruri);

    // Name entry: A, N, A typed.
    _stare s;
    pregateste(s);
    scenariu::script().pointer(500, 370).tine(SDLK_a).cadre(1).elibereaza(SDLK_a).tine(SDLK_n).cadre(1)
        .elibereaza(SDLK_n).tine(SDLK_a).cadre(1).elibereaza(SDLK_a).cadre(1);
    la_prezentarea(4, "nume");
    ruleaza([] {
        for (;;) cadru_nume();
    });
    nume[dimnume] = 0;

    // Play: twelve catches, their ghosts, two power-ups and a cooldown.
    player.coordonate(420, 380);
    s.prins = 12;
    s.m5[0] = s.m5[1] = 0;
    s.m10[0] = 0;
    for (s.nrf = 0; s.nrf < 12; s.nrf++) {
        do fantoma[s.nrf].seteaza();
        while (!departe_de_jucator(fantoma[s.nrf]));
    }
    for (s.nr_power = 0; s.nr_power < 2; s.nr_power++) {
        do power_up[s.nr_power].seteaza();
        while (!departe_de_jucator(power_up[s.nr_power]));
    }
    do cooldown[0].seteaza();
    while (!departe_de_jucator(cooldown[0]));
    s.nr_cooldown = 1;
    do catch_me.seteaza();
    while (!departe_de_jucator(fantoma[0]) || std::abs(catch_me.x - player.x) < 120);

    scenariu::script().pointer(990, 300).tine(SDLK_RIGHT).cadre(6);
    la_prezentarea(6, "joc");
    ruleaza([&] {
        for (;;)
            if (cadru_joc(s) != continua) std::exit(1);
    });

    // Paused, the pointer on Resume.
    s.pause = 1;
    scenariu::script().elibereaza_tot().pointer(800, 715).cadre(3);
    la_prezentarea(3, "pauza");
    ruleaza([&] {
        for (;;)
            if (cadru_joc(s) != continua) std::exit(1);
    });

    // A ghost's touch, and the game-over screen.
    s.pause = 0;
    fantoma[0].x = player.x;
    fantoma[0].y = player.y;
    fantoma[0].directie = 4;
    scenariu::script().cadre(1);
    ruleaza([&] {
        if (cadru_joc(s) != pierdut) std::exit(1);
        ridica_record(nimerit + 10);
        scrie_record();
        throw ScenariuTerminat();
    });
    scenariu::script().pointer(500, 560).cadre(2);
    la_prezentarea(2, "gameover");
    ruleaza([] {
        for (;;) cadru_gameover();
    });

    // The high scores before the first game: no record yet.
    std::memset(high, 0, sizeof high);
    scenariu::script().pointer(800, 715).cadre(2);
    la_prezentarea(2, "scoruri_gol");
    ruleaza(scoruri);

    // The browser's instructions, as its platform names them: with keys,
    // and on a touch screen.
    const struct {
        const char* poza;
        const char* ecran;
    } instructiuni_web[] = {{"text_instructiuni_web.png", "instructiuni_web"},
                            {"text_instructiuni_atingere.png", "instructiuni_atingere"}};
    for (const auto& i : instructiuni_web) {
        joc_instructiuni(i.poza);
        init();
        scenariu::script().pointer(500, 700).cadre(2);
        la_prezentarea(2, i.ecran);
        ruleaza(instr);
    }

    fs::current_path("/");
    fs::remove_all(lucru);
    return 0;
}

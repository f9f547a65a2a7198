// The player looking away (focus lost, minimised) pauses a game in play; M
// turns the sound off and on; F11 and Alt+Enter switch full screen; the
// settings they change are read at start-up.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fereastra.h"
#include "fixtura.h"
#include "focus.h"
#include "instructiuni.h"
#include "pilot.h"
#include "setari.h"

namespace {

// (gain, SDL_APP* bits) of an SDL_ACTIVEEVENT.
using Activ = std::pair<int, Uint8>;

// One step with nothing held, the pointer out of the way, these window
// events queued.
void pas(const std::vector<Activ>& evenimente = {})
{
    Scenariu s = scenariu::script();
    s.elibereaza_tot().pointer(liber_x, liber_y).ridica();
    for (const Activ& a : evenimente) s.activ(a.first, a.second);
    s.cadre(1);
}

std::string fisier(const std::string& cale)
{
    std::ifstream f(cale, std::ios::binary);
    if (!f) return "<none>";
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

class PlecareTest : public JocInCursTest {
protected:
    // Where every roaming sprite stands.
    std::vector<int> pozitii()
    {
        std::vector<int> v = {player.x, player.y};
        for (int i = 0; i < s.nrf; i++) v.insert(v.end(), {fantoma[i].x, fantoma[i].y});
        for (int i = 0; i < s.nr_power; i++) v.insert(v.end(), {power_up[i].x, power_up[i].y});
        return v;
    }
};

TEST_F(PlecareTest, LookingAwayInPlayOpensThePauseMenuInThatFrame)
{
    struct Caz {
        const char* nume;
        std::vector<Activ> evenimente;
        bool pauza;
    };
    const Caz cazuri[] = {
        {"focus lost", {{0, SDL_APPINPUTFOCUS}}, true},
        {"minimised", {{0, SDL_APPACTIVE}}, true},
        {"both in one event", {{0, SDL_APPINPUTFOCUS | SDL_APPACTIVE}}, true},
        {"lost and back within one drain", {{0, SDL_APPINPUTFOCUS}, {1, SDL_APPINPUTFOCUS}}, true},
        {"the pointer left the window", {{0, SDL_APPMOUSEFOCUS}}, false},
        {"focus and window back", {{1, SDL_APPINPUTFOCUS | SDL_APPACTIVE}}, false},
    };
    for (const Caz& c : cazuri) {
        pregateste(s);
        player.coordonate(200, 500);
        catch_me.coordonate(800, 100);
        fereastra = _fereastra();
        scenariu::reseteaza();
        pas(c.evenimente);
        bool meniu_pauza_desenat = false;
        scenariu::la_prezentare = [&] {
            meniu_pauza_desenat = desenat(meniu.sup, 312, 437) && desenat(iesire.sup, 312, 531) &&
                                  desenat(reia.sup, 625, 687);
        };
        EXPECT_EQ(cadru(), continua) << c.nume;
        EXPECT_EQ(s.pause, c.pauza ? 1 : 0) << c.nume;
        EXPECT_EQ(meniu_pauza_desenat, c.pauza) << c.nume;
    }
}

TEST_F(PlecareTest, WhileAwayNothingMovesAndOnlyThePlayerResumes)
{
    s.nrf = 1;
    aseaza(fantoma[0], 500, 300, 2);
    s.nr_power = 1;
    s.m5[0] = 0;
    aseaza(power_up[0], 600, 200, 0);
    ASSERT_FALSE(Mix_PausedMusic());

    // 0 play; 1 the focus goes; 2-3 away; 4 back; 5-6 back, untouched;
    // 7 Back clicked; 8 play.
    pas();
    pas({{0, SDL_APPINPUTFOCUS}});
    pas();
    pas();
    pas({{1, SDL_APPINPUTFOCUS}});
    pas();
    pas();
    scenariu::script().clic(mijloc_x(reia), mijloc_y(reia));
    pas();

    std::vector<std::vector<int>> vazut;
    std::vector<int> pauze, muzica_oprita;
    for (int i = 0; i < 9; i++) {
        ASSERT_EQ(cadru(), continua) << "frame " << i;
        vazut.push_back(pozitii());
        pauze.push_back(s.pause);
        muzica_oprita.push_back(Mix_PausedMusic());
    }
    EXPECT_EQ(pauze, (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 0, 0}));
    // The frame that saw the focus go had moved its sprites before its
    // event drain; nothing moves after, until the frame after Back.
    EXPECT_NE(vazut[1], vazut[0]);
    for (int i = 2; i <= 7; i++) EXPECT_EQ(vazut[i], vazut[1]) << "frame " << i;
    EXPECT_NE(vazut[8], vazut[7]);
    // The music waits while the focus is away, and plays again once it is
    // back, under the pause menu.
    EXPECT_EQ(muzica_oprita, (std::vector<int>{0, 1, 1, 1, 0, 0, 0, 0, 0}));
}

TEST_F(PlecareTest, AKeyHeldWhenThePlayerLookedAwayIsNotHeldAfter)
{
    // Right stays down in the platform's state throughout, as when its
    // release went to the other window; the player lets it go at 6 and
    // presses it again at 7.
    Scenariu sc = scenariu::script();
    sc.pointer(liber_x, liber_y).tine(SDLK_RIGHT).cadre(1);
    sc.activ(0, SDL_APPINPUTFOCUS).cadre(1);
    sc.activ(1, SDL_APPINPUTFOCUS).cadre(1);
    sc.clic(mijloc_x(reia), mijloc_y(reia));
    sc.pointer(liber_x, liber_y).cadre(2);
    sc.elibereaza(SDLK_RIGHT).cadre(1);
    sc.tine(SDLK_RIGHT).cadre(2);
    std::vector<int> x;
    for (int i = 0; i < 9; i++) {
        cadru();
        x.push_back(player.x);
    }
    // A frame moves the player on the keys of the drain before it.
    EXPECT_EQ(x, (std::vector<int>{200, 202, 202, 202, 202, 202, 202, 202, 204}));

    // On the name entry a letter held as the focus went is not typed again.
    std::strcpy(nume, " NUME");
    dimnume = 0;
    scenariu::reseteaza();
    sc.elibereaza_tot().pointer(liber_x, liber_y).tine(SDLK_a).cadre(1);
    sc.activ(0, SDL_APPACTIVE).cadre(1);
    sc.activ(1, SDL_APPACTIVE).cadre(2);
    ruleaza([] {
        for (;;) cadru_nume();
    });
    EXPECT_EQ(dimnume, 1);
}

class SunetTest : public JocTest {};

TEST_F(SunetTest, MTurnsTheSoundOffAndOnOnEveryScreenButTheNameEntry)
{
    struct Caz {
        const char* ecran;
        std::function<void()> cadru;  // one frame of the screen, or its loop
        bool comuta;
    };
    _stare joc_nou, in_pauza;
    const Caz cazuri[] = {
        {"main menu", [] { cadru_meniu(); }, true},
        {"instructions", [] { instr(); }, true},
        {"high scores", [] { scoruri(); }, true},
        {"name entry", [] { cadru_nume(); }, false},
        {"play", [&] { cadru_joc(joc_nou); }, true},
        {"pause menu", [&] { cadru_joc(in_pauza); }, true},
        {"game over", [] { cadru_gameover(); }, true},
    };
    porneste();
    pune_fisier_record("15\n");
    for (const Caz& c : cazuri) {
        pregateste(joc_nou);
        pregateste(in_pauza);
        in_pauza.pause = 1;
        player.coordonate(200, 500);
        catch_me.coordonate(800, 100);
        std::strcpy(nume, "AB");
        dimnume = 2;
        std::remove(cale_setari);
        for (int apasari = 1; apasari <= 2; apasari++) {
            scenariu::reseteaza();
            scenariu::script().pointer(liber_x, liber_y).tine(SDLK_m).cadre(1);
            ruleaza([&] {
                for (;;) c.cadru();
            });
            int pornit = c.comuta ? apasari % 2 == 0 : 1;
            EXPECT_EQ(setari.sunet, pornit) << c.ecran << ", press " << apasari;
            EXPECT_EQ(Mix_PausedMusic(), !pornit) << c.ecran << ", press " << apasari;
            EXPECT_EQ(fisier(cale_setari), !c.comuta ? "<none>" : pornit ? "sunet=1\necran_complet=1\n"
                                                                          : "sunet=0\necran_complet=1\n")
                << c.ecran;
        }
        if (!c.comuta) {
            EXPECT_EQ(std::string(nume, 4), "ABMM") << "M is a letter on the name entry";
        }
    }
    EXPECT_EQ(fisier_record(), "15\n");

    // Ctrl+M is no M; and with the sound off a button clicks silently.
    scenariu::reseteaza();
    scenariu::script().pointer(liber_x, liber_y).tasta(SDLK_m, KMOD_LCTRL).cadre(1);
    ruleaza([] { instr(); });
    EXPECT_EQ(setari.sunet, 1);
    for (int sunet : {0, 1}) {
        setari.sunet = sunet;
        scenariu::reseteaza();
        scenariu::script().clic(mijloc_x(inapoi), mijloc_y(inapoi));
        ruleaza([] {
            instr();
            throw ScenariuTerminat();
        });
        EXPECT_EQ(scenariu::sunete, sunet);
    }
}

// The music waits while the window is minimised, on every screen, and while
// the keyboard's focus is away from a game in play or paused; it goes on
// once the window or the focus is back. The pointer leaving the window
// changes nothing.
TEST_F(SunetTest, TheMusicWaitsWhileMinimisedAndWhileTheFocusIsAwayFromAGame)
{
    struct Caz {
        const char* ecran;
        std::function<void()> cadru;  // one frame of the screen, or its loop
        bool joc;                     // a game in play or paused
    };
    _stare joc_nou, in_pauza;
    const Caz cazuri[] = {
        {"main menu", [] { cadru_meniu(); }, false},
        {"instructions", [] { instr(); }, false},
        {"high scores", [] { scoruri(); }, false},
        {"name entry", [] { cadru_nume(); }, false},
        {"play", [&] { cadru_joc(joc_nou); }, true},
        {"pause menu", [&] { cadru_joc(in_pauza); }, true},
        {"game over", [] { cadru_gameover(); }, false},
    };
    const struct {
        const char* cum;
        Uint8 stare;
    } plecari[] = {
        {"the focus lost", SDL_APPINPUTFOCUS},
        {"minimised", SDL_APPACTIVE},
        {"both at once", SDL_APPINPUTFOCUS | SDL_APPACTIVE},
        {"the pointer gone", SDL_APPMOUSEFOCUS},
    };
    porneste();
    ASSERT_TRUE(Mix_PlayingMusic());
    for (const Caz& c : cazuri) {
        for (const auto& p : plecari) {
            pregateste(joc_nou);
            pregateste(in_pauza);
            in_pauza.pause = 1;
            player.coordonate(200, 500);
            catch_me.coordonate(800, 100);
            const bool oprita = (p.stare & SDL_APPACTIVE) || ((p.stare & SDL_APPINPUTFOCUS) && c.joc);
            for (int gain : {0, 1}) {
                scenariu::reseteaza();
                scenariu::script().pointer(liber_x, liber_y).activ(gain, p.stare).cadre(1);
                ruleaza([&] {
                    for (;;) c.cadru();
                });
                EXPECT_EQ(Mix_PausedMusic(), gain == 0 && oprita) << c.ecran << ", " << p.cum << (gain ? ", back" : "");
                EXPECT_TRUE(Mix_PlayingMusic()) << c.ecran << ", " << p.cum;
            }
        }
    }
}

TEST_F(SunetTest, F11AndAltEnterSwitchTheDisplayWhereThePlatformMay)
{
    struct Caz {
        const char* nume;
        SDLKey tasta;
        int mod;
        bool schimbabil;
        bool comuta;
    };
    const Caz cazuri[] = {
        {"F11", SDLK_F11, KMOD_NONE, true, true},
        {"left Alt+Enter", SDLK_RETURN, KMOD_LALT, true, true},
        {"right Alt+Enter", SDLK_RETURN, KMOD_RALT, true, true},
        {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_LALT, true, true},
        {"another key", SDLK_F10, KMOD_NONE, true, false},
        {"F11 where the display is not the game's", SDLK_F11, KMOD_NONE, false, false},
    };
    porneste();
    pune_fisier_record("15\n");
    for (const Caz& c : cazuri) {
        setari = _setari();
        std::remove(cale_setari);
        scenariu::reseteaza();
        scenariu::ecran_schimbabil = c.schimbabil;
        // Twice: to a window and back, the keys held as a player holds them.
        Scenariu sc = scenariu::script();
        sc.elibereaza_tot().pointer(liber_x, liber_y);
        if (c.mod & KMOD_LALT) sc.tine(SDLK_LALT);
        if (c.mod & KMOD_RALT) sc.tine(SDLK_RALT);
        sc.tine(c.tasta).cadre(1).elibereaza(c.tasta).cadre(1);
        sc.tine(c.tasta).cadre(1);
        std::vector<std::string> scrise;
        scenariu::la_prezentare = [&] { scrise.push_back(fisier(cale_setari)); };
        ruleaza([] {
            for (;;) cadru_meniu();
        });
        // Alt+Enter presses no button: the menu never left.
        EXPECT_EQ(ecran_curent(), ec_meniu) << c.nume;
        if (c.comuta) {
            EXPECT_EQ(scenariu::ecrane, (std::vector<int>{0, 1})) << c.nume;
            EXPECT_EQ(scrise, (std::vector<std::string>{"sunet=1\necran_complet=0\n", "sunet=1\necran_complet=0\n",
                                                        "sunet=1\necran_complet=1\n"}))
                << c.nume;
        } else {
            EXPECT_TRUE(scenariu::ecrane.empty()) << c.nume;
            EXPECT_EQ(scrise, (std::vector<std::string>{"<none>", "<none>", "<none>"})) << c.nume;
        }
        EXPECT_EQ(setari.ecran_complet, 1) << c.nume;
    }
    EXPECT_EQ(fisier_record(), "15\n");
}

TEST_F(SunetTest, StartUpTakesTheSavedSettings)
{
    std::ofstream(cale_setari) << "sunet=0\necran_complet=0\n";
    porneste();
    EXPECT_EQ(setari.sunet, 0);
    EXPECT_EQ(setari.ecran_complet, 0);
    EXPECT_EQ(screen->flags & SDL_FULLSCREEN, 0u);
    // Not a moment of the music plays until the player turns the sound on.
    EXPECT_FALSE(Mix_PlayingMusic());
    scenariu::script().pointer(liber_x, liber_y).tasta(SDLK_m).cadre(1);
    ruleaza([] {
        for (;;) cadru_meniu();
    });
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_FALSE(Mix_PausedMusic());
}

}  // namespace

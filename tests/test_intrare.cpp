// No press lost between two frames, and none taken twice: a click whose
// press and release both come before the next event drain (a touchpad's
// tap), a button held on, and letters typed faster than the name entry's
// frames.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtura.h"
#include "focus.h"
#include "main.h"
#include "setari.h"

namespace {

class IntrareTest : public JocTest {};

// A step with nothing held, the pointer out of the way.
Scenariu pas() { return scenariu::script().elibereaza_tot().pointer(liber_x, liber_y); }

// What the menu's loop and the screens it calls showed, until the script
// ran out: the screen of each presented frame.
std::vector<ecran> ecrane_aratate()
{
    std::vector<ecran> vazut;
    scenariu::la_prezentare = [&] {
        if (vazut.empty() || vazut.back() != ecran_curent()) vazut.push_back(ecran_curent());
    };
    try {
        for (;;) cadru_meniu();
    } catch (const ScenariuTerminat&) {
    }
    scenariu::la_prezentare = nullptr;
    return vazut;
}

TEST_F(IntrareTest, AButtonSeesEachPressOnceAndNeitherAHeldButtonNorTheRightOne)
{
    porneste();
    // Both edges count as inside, for a tap as for a held button.
    const int x = loc(iesire).x + loc(iesire).w, y = loc(iesire).y + loc(iesire).h;
    scenariu::script().elibereaza_tot().clic_scurt(x, y).cadre(1);  // a tap
    pas().cadre(1);                                                  // nothing
    scenariu::script().clic_scurt(x, y).clic_scurt(x, y).cadre(1);   // two taps, one drain
    scenariu::script().pointer(x, y).apasa().cadre(2);               // pressed, held on
    scenariu::script().ridica().clic_scurt(x, y, SDL_BUTTON_WHEELUP).cadre(1);
    scenariu::script().clic_scurt(x, y, SDL_BUTTON_WHEELDOWN).cadre(1);
    scenariu::script().clic_scurt(x + 1, y).cadre(1);                // beside it
    scenariu::script().clic_scurt(x, y, SDL_BUTTON_RIGHT).cadre(1);  // the right one
    // A tap counts where it was made, wherever the pointer is by the drain.
    scenariu::script().clic_scurt(x, y).pointer(liber_x, liber_y).cadre(1);
    scenariu::script().clic_scurt(liber_x, liber_y).pointer(x, y).cadre(1);
    std::vector<int> clicuri;
    while (scenariu::ramase() > 0) {
        goleste_evenimente();
        clicuri.push_back(iesire.click());
    }
    EXPECT_EQ(clicuri, (std::vector<int>{1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(scenariu::sunete, 4);
}

TEST_F(IntrareTest, TapsPressTheMenusButtonsLikeHeldClicks)
{
    const struct {
        const char* cum;
        std::function<void()> script;
        std::vector<ecran> aratate;  // the screens shown, in turn
        int sunete;
    } cazuri[] = {
        {"a tap on Start opens the name entry",
         [] { pas().clic_scurt(mijloc_x(start), mijloc_y(start)).cadre(1); }, {ec_meniu, ec_nume}, 1},
        {"a tap on Instructions, then on Back, returns to the menu",
         [] {
             pas().clic_scurt(mijloc_x(instructiuni), mijloc_y(instructiuni)).cadre(1);
             pas().cadre(1);
             pas().clic_scurt(mijloc_x(inapoi), mijloc_y(inapoi)).cadre(1);
         },
         {ec_meniu, ec_instructiuni, ec_meniu}, 2},
        {"a tap on High scores opens them",
         [] { pas().clic_scurt(mijloc_x(highscores), mijloc_y(highscores)).cadre(1); }, {ec_meniu, ec_scoruri}, 1},
        {"the wheel turned over Start presses nothing",
         [] { pas().clic_scurt(mijloc_x(start), mijloc_y(start), SDL_BUTTON_WHEELDOWN).cadre(1); }, {ec_meniu}, 0},
        {"a tap right after a letter confirms the name",
         [] {
             pas().clic_scurt(mijloc_x(start), mijloc_y(start)).cadre(1);
             pas().tasta(SDLK_a).cadre(1);
             pas().clic_scurt(400, 370).cadre(1);
         },
         {ec_meniu, ec_nume, ec_joc}, 2},
    };
    porneste();
    for (const auto& c : cazuri) {
        scenariu::reseteaza();
        pas().cadre(1);
        c.script();
        pas().cadre(2);
        EXPECT_EQ(ecrane_aratate(), c.aratate) << c.cum;
        EXPECT_EQ(scenariu::sunete, c.sunete) << c.cum;
        start.coordonate(312, 250);
    }
}

// One frame of the name entry's input: keys held at its drain (pressed
// first, if not held at the one before), and keys pressed and let go before
// it (in this order).
struct PasNume {
    std::vector<SDLKey> tastate;
    std::vector<SDLKey> tinute;
};

TEST_F(IntrareTest, EveryLetterTypedBetweenFramesIsTakenInOrder)
{
    const std::vector<SDLKey> q21(21, SDLK_q);
    const struct {
        const char* cum;
        std::vector<PasNume> pasi;
        std::vector<std::string> desenat;  // the buffer at each frame
    } cazuri[] = {
        {"five letters typed within one frame", {{{SDLK_m, SDLK_a, SDLK_r, SDLK_i, SDLK_a}, {}}}, {"MARIA_"}},
        {"a letter a frame, each let go before the drain",
         {{{SDLK_a}, {}}, {{SDLK_b}, {}}, {{SDLK_c}, {}}}, {"A_UME", "AB_ME", "ABC_E"}},
        {"a letter typed twice within one frame", {{{SDLK_n, SDLK_n}, {}}}, {"NN_ME"}},
        {"pressed and held on: once, the held key no letter more",
         {{{}, {SDLK_a}}, {{}, {SDLK_a}}, {{}, {SDLK_a}}}, {"A_UME", "A_UME", "A_UME"}},
        {"typed in another order than the alphabet's", {{{SDLK_z, SDLK_a, SDLK_c}, {}}}, {"ZAC_E"}},
        {"a letter typed while another is held", {{{SDLK_b}, {SDLK_a}}}, {"AB_ME"}},
        {"Backspace typed between letters acts in its turn",
         {{{SDLK_a, SDLK_b, SDLK_BACKSPACE, SDLK_c}, {}}}, {"AC_ME"}},
        {"Backspace typed twice", {{{SDLK_a, SDLK_b}, {}}, {{SDLK_BACKSPACE, SDLK_BACKSPACE}, {}}}, {"AB_ME", "_"}},
        {"Space types a space inside the name and confirms nothing",
         {{{SDLK_a, SDLK_n, SDLK_a, SDLK_SPACE, SDLK_m}, {}}, {{SDLK_SPACE}, {}}, {{}, {SDLK_SPACE}}},
         {"ANA M_", "ANA M _", "ANA M _"}},
        {"M is a letter here, not the sound", {{{SDLK_m}, {}}}, {"M_UME"}},
        {"a twenty-first letter typed is not taken", {{q21, {}}}, {std::string(20, 'Q') + "_"}},
    };
    porneste();
    for (const auto& c : cazuri) {
        reseteaza_numele();
        scenariu::reseteaza();
        for (const PasNume& p : c.pasi) {
            Scenariu s = pas();
            for (SDLKey k : p.tinute) s.tine(k);
            for (SDLKey k : p.tastate) s.tasta(k);
            s.cadre(1);
        }
        std::vector<std::string> vazut;
        scenariu::la_prezentare = [&] { vazut.push_back(nume); };
        int confirmat = 0;
        ruleaza([&] {
            while ((confirmat = cadru_nume()) == 0) {
            }
        });
        scenariu::la_prezentare = nullptr;
        EXPECT_EQ(confirmat, 0) << c.cum;
        EXPECT_EQ(vazut, c.desenat) << c.cum;
        EXPECT_TRUE(scenariu::somnuri.empty()) << c.cum;
        EXPECT_EQ(setari.sunet, 1) << c.cum;
    }
}

TEST_F(IntrareTest, EnterConfirmsTheNameTypedInTheSameFrame)
{
    porneste();
    _stare s;
    pregateste(s);
    pas().tasta(SDLK_i).tasta(SDLK_o).tasta(SDLK_n).tasta(SDLK_RETURN).cadre(1);
    EXPECT_EQ(cadru_nume(), 1);
    EXPECT_STREQ(nume, "ION");
    EXPECT_EQ(scenariu::prezentari, 0);
}

}  // namespace

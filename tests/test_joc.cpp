// Whole games through the real screens, and the play frame's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fixtura.h"
#include "limba.h"
#include "pilot.h"

namespace {

namespace fs = std::filesystem;

std::string celule() { return std::string(nimerit + 10, 2); }

class GameTest : public JocTest {};

// ---- whole games ----

TEST_F(GameTest, TheFirstCubeStandsAtTheSamePlaceOnEveryRun)
{
    clic_pe(start);  // Start on the menu
    pe_ecranul(ec_nume);
    ruleaza_programul();
    EXPECT_EQ(ecran_curent(), ec_nume);
    EXPECT_EQ(catch_me.x, 653);
    EXPECT_EQ(catch_me.y, 57);
}

TEST_F(GameTest, AFirstGameOnAFreshInstallSetsTheRecordAndGoesBackToTheMenu)
{
    // Menu: Start. Name entry: one frame, then A and B, then confirm.
    clic_pe(start);
    liber(1);
    scenariu::script().tine(SDLK_a).cadre(1).elibereaza(SDLK_a).tine(SDLK_b).cadre(1);
    liber(1);
    clic_pe(start, ec_nume);
    liber(8);  // play: seven catches, then the touch
    liber(1);  // game over
    // Back to menu, held 450 ms as a person holds it: the menu's High scores
    // shares that rectangle, and the press is not its own.
    scenariu::script().pointer(mijloc_x(meniu), mijloc_y(meniu)).apasa().cadre(27).ridica();
    liber(3);

    std::string pe_ecran_la_gameover, fisier_la_gameover;
    bool scor_desenat = false;
    std::vector<ecran> ecrane;
    Pilot p;
    p.mereu([&] { ecrane.push_back(ecran_curent()); });
    // Presents 0..3: name entry. 4..10: the cube onto the player, seven
    // catches. 11: the first ghost onto the player.
    for (int i = 4; i <= 10; i++) p.la(i, pune_cubul_pe_jucator);
    p.la(11, [] { pune_fantoma_pe_jucator(0); });
    p.la(12, [&] {
        fisier_la_gameover = fisier_record();
        scor_desenat = centrat_desenat(" Ai prins 7 cuburi, AB", 260);
    });

    Sfarsit s = ruleaza_programul();
    EXPECT_FALSE(s.terminat);
    EXPECT_EQ(celule(), "07");
    EXPECT_STREQ(nume, "AB");
    EXPECT_EQ(fisier_la_gameover, "07\n");
    EXPECT_TRUE(scor_desenat);
    EXPECT_STREQ(high, "07");
    EXPECT_EQ(fisier_record(), "07\n");
    // Nothing slept: the game-over screen stays on show 200 ms after the
    // press, 12 frames at 60 a second, and then the menu, whose frames go on
    // while the button is held and after; High scores never opens.
    EXPECT_TRUE(scenariu::somnuri.empty());
    // (the 12th frame's clock falls either side of 200 ms).
    long la_gameover = std::count(ecrane.begin(), ecrane.end(), ec_gameover);
    EXPECT_GE(la_gameover, 1 + 12);
    EXPECT_LE(la_gameover, 1 + 13);
    EXPECT_EQ(std::count(ecrane.begin(), ecrane.end(), ec_scoruri), 0);
    ASSERT_FALSE(ecrane.empty());
    EXPECT_EQ(ecrane.back(), ec_meniu);
    EXPECT_GE(std::count(ecrane.begin(), ecrane.end(), ec_meniu), 27 - 13 + 3);
    // Back on the menu, Start is where the menu keeps it.
    EXPECT_EQ(start.y, 250);
}

struct CazNume {
    std::vector<std::vector<SDLKey>> cadre;  // keys typed, frame by frame
    std::vector<std::string> desenat;        // the text drawn at each frame
};

TEST_F(GameTest, NameEntryEditsTheBufferAndDrawsTheCursorInIt)
{
    const std::vector<CazNume> cazuri = {
        {{{}}, {"_NUME"}},
        {{{SDLK_a}}, {"A_UME"}},
        {{{SDLK_a}, {SDLK_b}}, {"A_UME", "AB_ME"}},
        {{{SDLK_a}, {SDLK_b}, {SDLK_BACKSPACE}}, {"A_UME", "AB_ME", "A_"}},
        {{{SDLK_a}, {SDLK_b}, {SDLK_c}, {SDLK_d}}, {"A_UME", "AB_ME", "ABC_E", "ABCD_"}},
        // Keys typed between two frames add their letters in the order typed.
        {{{SDLK_z, SDLK_a, SDLK_c}}, {"ZAC_E"}},
        {{{SDLK_a}, {SDLK_a}, {SDLK_a}}, {"A_UME", "AA_ME", "AAA_E"}},
        {{{SDLK_BACKSPACE}}, {"_NUME"}},
        {{{SDLK_a, SDLK_BACKSPACE}}, {"_"}},
        {{{SDLK_BACKSPACE, SDLK_a}}, {"A_UME"}},
        {{{SDLK_LSHIFT, SDLK_1, SDLK_MINUS}}, {"_NUME"}},
    };
    porneste();
    for (const CazNume& c : cazuri) {
        reseteaza_numele();
        scenariu::reseteaza();
        for (const auto& taste : c.cadre) {
            Scenariu s = scenariu::script();
            s.pointer(liber_x, liber_y);
            for (SDLKey t : taste) s.tasta(t);
            s.cadre(1);
        }
        std::vector<std::string> vazut;
        scenariu::la_prezentare = [&] { vazut.push_back(nume); };
        ruleaza([] {
            while (!cadru_nume()) {
            }
        });
        EXPECT_EQ(vazut, c.desenat);
        // Typing never stops the frames.
        EXPECT_TRUE(scenariu::somnuri.empty());
    }
}

// What the browser page's phone field follows (joc.h's nume_in_tastare):
// open on every frame of the name entry, closed once it is left either way,
// and closed for a fresh name that no entry has shown yet.
TEST_F(GameTest, TheNameEntryIsOpenOnEachOfItsFramesAndClosedOnceLeft)
{
    struct CazIesire {
        const char* ce;
        std::function<void()> iesire;  // the steps that leave the entry
        int intors;                    // what cadru_nume returns then
    };
    const std::vector<CazIesire> cazuri = {
        {"Start clicked", [] { clic_pe(start, ec_nume); }, 1},
        {"Escape", [] { scenariu::script().tasta(SDLK_ESCAPE).cadre(1); }, -1},
    };
    porneste();
    for (const CazIesire& c : cazuri) {
        SCOPED_TRACE(c.ce);
        reseteaza_numele();
        EXPECT_FALSE(nume_in_tastare());
        scenariu::reseteaza();
        _stare s;
        pregateste(s);
        scenariu::script().elibereaza_tot().pointer(liber_x, liber_y).tasta(SDLK_b).cadre(3);
        c.iesire();
        std::vector<int> deschisa;
        scenariu::la_prezentare = [&] { deschisa.push_back(nume_in_tastare()); };
        int intors;
        while ((intors = cadru_nume()) == 0) {
        }
        scenariu::la_prezentare = nullptr;
        EXPECT_EQ(intors, c.intors);
        ASSERT_GE(deschisa.size(), 3u);
        for (int d : deschisa) EXPECT_EQ(d, 1);
        EXPECT_FALSE(nume_in_tastare());
        EXPECT_STREQ(nume, "B");
    }
}

TEST_F(GameTest, TheNameHoldsTwentyLettersAtMost)
{
    porneste();
    _stare joc_nou;
    pregateste(joc_nou);
    Scenariu s = scenariu::script();
    for (int i = 0; i < 22; i++) s.tasta(SDLK_q).cadre(1);
    s.tasta(SDLK_BACKSPACE).cadre(1);
    std::vector<std::string> vazut;
    scenariu::la_prezentare = [&] { vazut.push_back(nume); };
    ruleaza([] {
        while (!cadru_nume()) {
        }
    });
    ASSERT_EQ(vazut.size(), 23u);
    EXPECT_EQ(vazut[19], std::string(20, 'Q') + "_");
    EXPECT_EQ(vazut[21], std::string(20, 'Q') + "_");
    EXPECT_EQ(vazut[22], std::string(19, 'Q') + "_");
}

// The name entry's layout: its label over the name, and the name's line
// centred over Start (312 .. 687, its middle at 499.5) by its measured
// width, within the screen for twenty of the widest letters; the letters
// after the cursor (the placeholder, or a name's left-overs) dimmed.
const int nume_pe_ecran_y = 260;

int latime(const std::string& text)
{
    int w = 0;
    if (!text.empty()) TTF_SizeText(font, text.c_str(), &w, nullptr);
    return w;
}

// The left edge the line shows at, centred to within a pixel: -1 when it
// shows at neither.
int margine_centrata(const std::string& scris, const std::string& linia)
{
    const double stanga = 499.5 - latime(linia) / 2.0;
    for (int x = (int)stanga - 1; x <= (int)stanga + 2; x++)
        if (std::abs(x + latime(linia) / 2.0 - 499.5) <= 1.0 && text_desenat(scris.c_str(), x, nume_pe_ecran_y)) return x;
    return -1;
}

// The colour text shows in at (x, y), each pixel of its ink alike: 0 when
// it does not show so.
Uint32 culoarea_textului(const char* text, int x, int y)
{
    SDL_Surface* t = TTF_RenderText_Solid(font, text, textColor);
    if (t == nullptr) return 0;
    SDL_Surface* a = SDL_DisplayFormatAlpha(t);
    SDL_FreeSurface(t);
    Uint32 c = 0;
    bool alike = true;
    for (int j = 0; j < a->h; j++)
        for (int i = 0; i < a->w; i++) {
            if (pixel(a, i, j).a == 0) continue;
            Uint32 aici = culoare(screen, x + i, y + j);
            if (c == 0) c = aici;
            alike = alike && aici == c;
        }
    SDL_FreeSurface(a);
    return alike ? c : 0;
}

int luminozitate(Uint32 c) { return (int)((c >> 16) & 0xff) + (int)((c >> 8) & 0xff) + (int)(c & 0xff); }

TEST_F(GameTest, TheNameEntryShowsItsLabelAndCentresTheNameOverStart)
{
    porneste();
    // The widest of the letters a name takes, as the font measures them.
    SDLKey lata = SDLK_a;
    for (int k = SDLK_a; k <= SDLK_z; k++)
        if (latime(std::string(1, (char)('A' + k - SDLK_a))) > latime(std::string(1, (char)('A' + lata - SDLK_a))))
            lata = (SDLKey)k;
    const std::string lat(1, (char)('A' + lata - SDLK_a));
    const struct {
        const char* ce;
        std::vector<SDLKey> taste;
        std::string scris, rest;  // drawn in white, and dimmed after it
    } cazuri[] = {
        {"a fresh name: the cursor, the placeholder dimmed", {}, "_", "NUME"},
        {"one letter", {SDLK_a}, "A_", "UME"},
        {"four letters, no placeholder left", {SDLK_w, SDLK_i, SDLK_l, SDLK_m}, "WILM_", ""},
        {"twenty of the widest letters", std::vector<SDLKey>(20, lata), std::string(20, lat[0]) + "_", ""},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.ce);
        reseteaza_numele();
        scenariu::reseteaza();
        _stare s;
        pregateste(s);
        Scenariu sc = scenariu::script();
        sc.pointer(liber_x, liber_y).cadre(1);
        for (SDLKey t : c.taste) sc.tasta(t).cadre(1);
        bool eticheta = false;
        int x = -1;
        Uint32 alb = 0, stins = 0;
        scenariu::la_prezentare = [&] {
            eticheta = desenat(eticheta_nume.sup, 312, 204);
            x = margine_centrata(c.scris, c.scris + c.rest);
            if (x < 0) return;
            alb = culoarea_textului(c.scris.c_str(), x, nume_pe_ecran_y);
            if (!c.rest.empty()) stins = culoarea_textului(c.rest.c_str(), x + latime(c.scris), nume_pe_ecran_y);
        };
        ruleaza([] {
            while (cadru_nume() == 0) {
            }
        });
        scenariu::la_prezentare = nullptr;
        EXPECT_TRUE(eticheta);
        ASSERT_GE(x, 0) << "the line is not centred over Start";
        EXPECT_LE(x + latime(c.scris + c.rest), 1000);
        EXPECT_EQ(alb, 0xffffffu);
        if (!c.rest.empty()) {
            // Dimmed, never taken for typed letters, yet readable.
            EXPECT_NE(stins, 0u) << "the placeholder does not show in one colour";
            EXPECT_LE(luminozitate(stins), 3 * 255 * 3 / 4);
            EXPECT_GE(luminozitate(stins), 3 * 255 / 3);
        }
    }
}

// Back on the name entry: to the menu by the pointer (a click, a touch held
// as a finger holds it), by keys and by the pad, the game never started
// and nothing written; the name typed so far stays for the next game.
TEST_F(GameTest, BackOnTheNameEntryGoesToTheMenuWritingNothing)
{
    const struct {
        const char* cum;
        std::function<void()> inapoi;
    } cazuri[] = {
        {"Back clicked", [] { clic_pe(inapoi); }},
        {"Back touched, held 300 ms",
         [] { scenariu::script().pointer(mijloc_x(inapoi), mijloc_y(inapoi)).apasa().cadre(18).ridica().cadre(1); }},
        {"Down, Down, Enter", [] { for (SDLKey k : {SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}) scenariu::script().tasta(k).cadre(1); }},
        {"Up, Enter", [] { for (SDLKey k : {SDLK_UP, SDLK_RETURN}) scenariu::script().tasta(k).cadre(1); }},
        {"the pad: Down, Down, A",
         [] {
             for (buton_pad b : {pad_jos, pad_jos, pad_a}) scenariu::script().pad().pad_apasa(b).cadre(4);
         }},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.cum);
        scenariu::reseteaza();
        reseteaza_globale();
        std::remove("resources/highscore.mal");
        clic_pe(start);
        liber(1);
        scenariu::script().tasta(SDLK_b).cadre(1);
        c.inapoi();
        liber(3);
        std::vector<ecran> ecrane;
        scenariu::la_prezentare = [&] { ecrane.push_back(ecran_curent()); };
        Sfarsit f = ruleaza_programul();
        scenariu::la_prezentare = nullptr;
        opreste();
        EXPECT_FALSE(f.terminat);
        ASSERT_FALSE(ecrane.empty());
        EXPECT_EQ(ecrane.back(), ec_meniu);
        EXPECT_NE(std::find(ecrane.begin(), ecrane.end(), ec_nume), ecrane.end());
        EXPECT_EQ(std::find(ecrane.begin(), ecrane.end(), ec_joc), ecrane.end());
        EXPECT_EQ(fisier_record(), "<none>");
        EXPECT_STREQ(nume, "B");
        EXPECT_EQ(start.y, 250);  // Start back in the menu's place
    }
}

TEST_F(GameTest, ConfirmingEndsTheNameAndIsNotPresented)
{
    porneste();
    _stare joc_nou;
    pregateste(joc_nou);
    scenariu::script().pointer(liber_x, liber_y).tine(SDLK_a).cadre(1).elibereaza(SDLK_a);
    clic_pe(start, ec_nume);
    int rezultat = -1;
    ruleaza([&] {
        while (!cadru_nume()) {
        }
        rezultat = 1;
        throw ScenariuTerminat();
    });
    EXPECT_EQ(rezultat, 1);
    EXPECT_EQ(scenariu::prezentari, 1);
    EXPECT_STREQ(nume, "A");
    EXPECT_EQ(std::string(nume, 5), std::string("A\0UME", 5));
}

TEST_F(GameTest, TheNameIsOfferedAgainAtTheNextGame)
{
    // Game 1: Start, A, B, confirm, one catch, the touch, Restart.
    // Game 2: the name entry shows AB_ME.
    clic_pe(start);
    scenariu::script().pointer(liber_x, liber_y).tine(SDLK_a).cadre(1).elibereaza(SDLK_a).tine(SDLK_b).cadre(1);
    scenariu::script().elibereaza_tot();
    clic_pe(start, ec_nume);
    liber(2);
    clic_pe(restart);  // Restart
    liber(1);
    std::vector<std::string> vazut;
    Pilot p;
    p.la(2, pune_cubul_pe_jucator).la(3, [] { pune_fantoma_pe_jucator(0); });
    p.mereu([&] { vazut.push_back(nume); });
    ruleaza_programul();
    ASSERT_EQ(vazut.size(), 5u);
    EXPECT_EQ(vazut[4], "AB_ME");
    EXPECT_EQ(fisier_record(), "01\n");
}

// Whether the screen shows only the background in the band where the name
// goes: from (x, y) or from the end of the score line drawn at (x_scor, y),
// whichever lies further right, to the screen's edge.
bool doar_fundal(SDL_Surface* fundal, int x, int y, int x_scor)
{
    int w = 0, h = 0;
    if (TTF_SizeText(font, nimerit, &w, &h) != 0) return false;
    int x0 = std::max(x, x_scor + w);
    SDL_Rect banda = {(Sint16)x0, (Sint16)y, (Uint16)(1000 - x0), (Uint16)h};
    return desenat(fundal, 0, 0, &banda);
}

TEST_F(GameTest, AnEmptyNameIsDrawnNeitherInPlayNorAtGameOver)
{
    porneste();
    clic_pe(start, ec_nume);  // the name confirmed empty
    liber(2);
    liber(1);
    bool in_joc = false, la_gameover = false, cu_nume = true;
    Pilot p;
    p.la(0, [&] {
        in_joc = doar_fundal(joc.sup, 710, 10, 400);
        pune_cubul_pe_jucator();
    });
    p.la(1, [] { pune_fantoma_pe_jucator(0); });
    p.la(2, [&] {
        la_gameover = doar_fundal(gameover.sup, 660, 260, 350);
        // The same band with a name in it, to show the check sees one.
        draw_text("AB", 660, 260);
        cu_nume = doar_fundal(gameover.sup, 660, 260, 350);
    });
    ruleaza([] { incepe(); });
    EXPECT_STREQ(nume, "");
    EXPECT_EQ(scenariu::prezentari, 3);
    EXPECT_TRUE(in_joc);
    EXPECT_TRUE(la_gameover);
    EXPECT_FALSE(cu_nume);
}

TEST_F(GameTest, RestartReplacesTheGameWithoutDeepeningTheStack)
{
    porneste();
    // Each game: confirm the name, a catch, the touch, Restart.
    const int jocuri = 1000;
    for (int i = 0; i < jocuri; i++) {
        clic_pe(start, ec_nume);
        liber(2);
        scenariu::script().pointer(mijloc_x(restart), mijloc_y(restart)).apasa().cadre(1).ridica();
    }
    // The last game goes back to the menu from its game-over screen, which
    // stays on show 200 ms.
    clic_pe(start, ec_nume);
    liber(2);
    liber(1);
    clic_pe(meniu);
    liber(13);

    std::vector<const void*> adrese;
    Pilot p;
    p.mereu([&] {
        if (scenariu::prezentari % 2 == 0) {
            pune_cubul_pe_jucator();
            adrese.push_back(__builtin_frame_address(0));
        } else {
            pune_fantoma_pe_jucator(0);
        }
    });
    bool intors = false;
    Sfarsit s = ruleaza([&] {
        incepe();
        intors = true;
        throw ScenariuTerminat();
    });
    EXPECT_FALSE(s.terminat);
    EXPECT_TRUE(intors) << "the last game went back to its caller";
    // The 200 ms of game over end at the 12th frame's clock or the 13th's.
    EXPECT_LE(scenariu::ramase(), 1u);
    // The first play frame of each game, and the game-over frames.
    ASSERT_GT(adrese.size(), (size_t)jocuri + 2);
    EXPECT_EQ(adrese[0], adrese[jocuri]);
    EXPECT_TRUE(scenariu::somnuri.empty());
}

TEST_F(GameTest, LeftAltF4EndsTheProgramWritingTheRecordOnlyDuringPlay)
{
    const struct {
        const char* cum;
        const char* high;                   // the record in memory
        std::function<void()> pana_atunci;  // the frames before left Alt+F4
        std::function<void(Pilot&)> pilot;
        int prezentari;
        const char* fisier;                 // the record file after
        int salvari;                        // record writes made
    } cazuri[] = {
        {"during name entry", "15", [] {}, [](Pilot&) {}, 0, "<none>", 0},
        {"during play", "15",
         [] {
             clic_pe(start, ec_nume);
             liber(2);
         },
         [](Pilot&) {}, 2, "15\n", 1},
        // The loss wrote "01"; the file is taken away on the game-over
        // screen, and Alt+F4 there writes nothing more.
        {"on the game-over screen", "",
         [] {
             clic_pe(start, ec_nume);
             liber(3);
         },
         [](Pilot& p) {
             p.la(0, pune_cubul_pe_jucator).la(1, [] { pune_fantoma_pe_jucator(0); });
             p.la(2, [] {
                 EXPECT_EQ(fisier_record(), "01\n");
                 fs::remove("resources/highscore.mal");
             });
         },
         3, "<none>", 1},
    };
    for (const auto& c : cazuri) {
        // Each case ends the program: a fresh start for the next.
        opreste();
        scenariu::reseteaza();
        porneste();
        fs::remove("resources/highscore.mal");
        std::memset(high, 0, sizeof high);
        std::strcpy(high, c.high);
        c.pana_atunci();
        scenariu::script().tine(SDLK_LALT).tine(SDLK_F4).cadre(1);
        Pilot p;
        c.pilot(p);
        Sfarsit s = ruleaza([] { incepe(); });
        EXPECT_TRUE(s.terminat) << c.cum;
        EXPECT_EQ(s.cod, 0) << c.cum;
        EXPECT_EQ(fisier_record(), c.fisier) << c.cum;
        EXPECT_EQ(scenariu::prezentari, c.prezentari) << c.cum;
        EXPECT_EQ(scenariu::salvari, c.salvari) << c.cum;
    }
}

TEST_F(GameTest, RestartIsTestedBeforeTheQuitCheckAndBackToMenuLast)
{
    porneste();
    clic_pe(start, ec_nume);
    liber(2);
    // Restart held together with left Alt+F4: a new game starts.
    scenariu::script().pointer(mijloc_x(restart), mijloc_y(restart)).apasa().tine(SDLK_LALT).tine(SDLK_F4).cadre(1);
    Pilot p;
    p.la(0, pune_cubul_pe_jucator).la(1, [] { pune_fantoma_pe_jucator(0); });
    Sfarsit s = ruleaza([] { incepe(); });
    EXPECT_FALSE(s.terminat);
    // The new game's set-up ran: Start moved back under the name.
    EXPECT_EQ(start.y, 343);
    EXPECT_EQ(scenariu::prezentari, 2);
}

// A game slowed by a cooldown and lost; Restart's game moves at full speed
// again: ghosts two pixels a frame.
TEST_F(GameTest, RestartStartsTheNextGameAtFullSpeed)
{
    porneste();
    clic_pe(start, ec_nume);  // game 1: the name confirmed
    liber(12);       // ten catches, the cooldown caught, the touch
    clic_pe(restart);  // Restart
    clic_pe(start, ec_nume);  // game 2: the name confirmed
    liber(4);
    int viteza_la_pierdere = 0;
    bool al_doilea = false;
    std::vector<int> y;
    Pilot p;
    for (int i = 0; i <= 9; i++) p.la(i, pune_cubul_pe_jucator);
    p.la(10, [] { parcheaza(cooldown[0], player.x, player.y); });
    p.la(11, [&] {
        viteza_la_pierdere = MISCARE;
        pune_fantoma_pe_jucator(0);
        al_doilea = true;
    });
    p.la(12, pune_cubul_pe_jucator);
    p.mereu([&] {
        if (!al_doilea) {
            for (_fantoma& f : fantoma) parcheaza(f, 850, 600);
            for (_fantoma& f : power_up) parcheaza(f, 850, 600);
        } else if (scenariu::prezentari >= 13) {
            y.push_back(fantoma[0].y);
        }
    });
    Sfarsit s = ruleaza([] { incepe(); });
    EXPECT_FALSE(s.terminat);
    EXPECT_EQ(viteza_la_pierdere, 1) << "the first game was slowed";
    // Game 2's first ghost heads up from (695, 421): a step of two each frame.
    EXPECT_EQ(y, (std::vector<int>{419, 417, 415}));
    EXPECT_EQ(MISCARE, 2);
}

// ---- the play frame ----

class PlayTest : public JocInCursTest {
protected:
    // Input that the next frame's steps before its drain see: what the
    // previous frame's drain, on the same screen, took.
    void inainte(Scenariu script)
    {
        pe_ecran(s.pause ? ec_pauza : ec_joc);
        script.cadre(1);
        goleste_evenimente();
    }
};

TEST_F(PlayTest, ACatchScoresPlacesTheCubeAnewAndAddsAGhostThatMovesAtOnce)
{
    pune_cubul_pe_jucator();
    // The generator's seed 11 draws 1989311423, 1130649494, 665249397,
    // 1078488845, 1618703403: the cube at (861, 527), the ghost at
    // (491, 612) heading left (3), worked out by hand.
    srand(11);
    liber(1);
    EXPECT_EQ(cadru(), continua);
    EXPECT_EQ(s.prins, 1);
    EXPECT_EQ(s.nrf, 1);
    EXPECT_EQ(catch_me.x, 861);
    EXPECT_EQ(catch_me.y, 527);
    // The ghost has already taken its first step, two pixels to the left.
    EXPECT_EQ(fantoma[0].x, 489);
    EXPECT_EQ(fantoma[0].y, 612);
    EXPECT_EQ(fantoma[0].directie, 3);
    EXPECT_EQ(celule(), "01");
    EXPECT_TRUE(text_desenat(" Ai prins 1 cub", 400, 10));
    EXPECT_EQ(scenariu::prezentari, 1);
}

// Whether text is drawn at (x, y) and ends there: nothing of the text's
// colour in the 40 px after it, in its height (a longer form, a comma
// left hanging).
bool linie_desenata(const std::string& text, int x, int y)
{
    int w = 0, h = 0;
    if (!text_desenat(text.c_str(), x, y) || TTF_SizeText(font, text.c_str(), &w, &h) != 0) return false;
    const Uint32 alb = ((Uint32)textColor.r << 16) | ((Uint32)textColor.g << 8) | textColor.b;
    for (int py = y; py < y + h; py++)
        for (int px = x + w + 1; px < x + w + 40; px++)
            if (culoare(screen, px, py) == alb) return false;
    return true;
}

// The same, centred across the screen at y, without the space it starts
// with (the game-over screen's line).
bool linie_centrata(std::string text, int y)
{
    text.erase(0, text.find_first_not_of(' '));
    const int x = centrat_la(text.c_str(), y);
    return x >= 0 && linie_desenata(text, x, y);
}

// The play bar and the game-over screen draw the score line as one text at
// the line's place: the count in the language's plural form (Romanian's
// three), then, when a name is typed, a comma, a space and the name.
TEST_F(PlayTest, TheScoreLineIsDrawnInTheLanguagesPluralFormTheNameAfterIt)
{
    const struct {
        int prins;
        const char *ro, *en;
    } cazuri[] = {
        {0, " Ai prins 0 cuburi", " Caught 0 cubes"},
        {1, " Ai prins 1 cub", " Caught 1 cube"},
        {2, " Ai prins 2 cuburi", " Caught 2 cubes"},
        {19, " Ai prins 19 cuburi", " Caught 19 cubes"},
        {20, " Ai prins 20 de cuburi", " Caught 20 cubes"},
        {21, " Ai prins 21 de cuburi", " Caught 21 cubes"},
        {99, " Ai prins 99 de cuburi", " Caught 99 cubes"},
        {100, " Ai prins 100 de cuburi", " Caught 100 cubes"},
        {101, " Ai prins 101 cuburi", " Caught 101 cubes"},
        {119, " Ai prins 119 cuburi", " Caught 119 cubes"},
        {120, " Ai prins 120 de cuburi", " Caught 120 cubes"},
        {789, " Ai prins 789 de cuburi", " Caught 789 cubes"},
    };
    // The count changes alone from one frame to the next, as in play.
    for (const char* cod : {"ro", "en"}) {
        schimba_limba(cod);
        for (const char* n : {"", "ANA"})
            for (const auto& c : cazuri) {
                const std::string linie = std::string(std::strcmp(cod, "ro") == 0 ? c.ro : c.en) +
                                          (n[0] != '\0' ? std::string(", ") + n : "");
                std::memset(nume, 0, sizeof nume);
                std::strcpy(nume, n);
                const std::string caz = std::to_string(c.prins) + " in " + cod + ", name \"" + n + "\"";
                s.prins = c.prins;
                liber(1);
                EXPECT_EQ(cadru(), continua) << caz;
                EXPECT_TRUE(linie_desenata(linie, 400, 10)) << caz << ": play";
                // The game over's last frame as it is presented.
                bool la_gameover = false;
                scenariu::la_prezentare = [&] { la_gameover = linie_centrata(linie, 260); };
                liber(1);
                ruleaza_ecranul(ec_gameover);
                scenariu::la_prezentare = nullptr;
                EXPECT_TRUE(la_gameover) << caz << ": game over";
            }
    }
}

// ---- a long name's places ----

// The box around the text's ink in the rows y0 .. y1 - 1: every pixel of
// the text's colour where the background picture shows another, outside
// the rectangle afara (a button, whose own words are white too). Empty
// (w 0) when there is none.
// Pixels of 32 bits, read raw: the text's colour as each surface holds it.
Uint32 brut(SDL_Surface* sup, int x, int y)
{
    Uint32 v;
    std::memcpy(&v, (Uint8*)sup->pixels + y * sup->pitch + x * 4, 4);
    return v & (sup->format->Rmask | sup->format->Gmask | sup->format->Bmask);
}

SDL_Rect cerneala(SDL_Surface* fundal, int y0, int y1, const SDL_Rect& afara)
{
    const Uint32 alb = SDL_MapRGB(screen->format, textColor.r, textColor.g, textColor.b),
                 alb_fundal = SDL_MapRGB(fundal->format, textColor.r, textColor.g, textColor.b) &
                              (fundal->format->Rmask | fundal->format->Gmask | fundal->format->Bmask);
    int x0 = 1000, x1 = -1, sus = y1, jos = -1;
    for (int y = y0; y < y1; y++)
        for (int x = 0; x < 1000; x++) {
            if (x >= afara.x && x < afara.x + afara.w && y >= afara.y && y < afara.y + afara.h) continue;
            if (brut(screen, x, y) != (alb & (screen->format->Rmask | screen->format->Gmask | screen->format->Bmask)) ||
                brut(fundal, x, y) == alb_fundal)
                continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), sus = std::min(sus, y), jos = std::max(jos, y);
        }
    if (x1 < 0) return {0, 0, 0, 0};
    return {(Sint16)x0, (Sint16)sus, (Uint16)(x1 - x0 + 1), (Uint16)(jos - sus + 1)};
}

// Where text shows whole in the box, in the font f: each pixel of its ink
// in the text's colour, the whole of it inside the box. The rectangle its
// rendering covers there, or an empty one (w 0).
SDL_Rect gasit(TTF_Font* f, const std::string& text, const SDL_Rect& cutie)
{
    SDL_Surface* t = TTF_RenderUTF8_Solid(f, text.c_str(), textColor);
    if (t == nullptr) return {0, 0, 0, 0};
    const Uint16 w = (Uint16)t->w, h = (Uint16)t->h;
    std::vector<std::pair<int, int>> pete;
    for (int j = 0; j < t->h; j++)
        for (int i = 0; i < t->w; i++)
            if (((Uint8*)t->pixels)[j * t->pitch + i] != 0) pete.push_back({i, j});
    SDL_FreeSurface(t);
    if (pete.empty()) return {0, 0, 0, 0};
    const Uint32 masca = screen->format->Rmask | screen->format->Gmask | screen->format->Bmask;
    const Uint32 alb = SDL_MapRGB(screen->format, textColor.r, textColor.g, textColor.b) & masca;
    // Each pixel of the text's colour in the box could be its first one.
    for (int y = cutie.y; y < cutie.y + cutie.h; y++)
        for (int x = cutie.x; x < cutie.x + cutie.w; x++) {
            if (brut(screen, x, y) != alb) continue;
            const int ox = x - pete[0].first, oy = y - pete[0].second;
            bool tot = true;
            for (const auto& p : pete) {
                const int px = ox + p.first, py = oy + p.second;
                if (px < cutie.x || px >= cutie.x + cutie.w || py < cutie.y || py >= cutie.y + cutie.h ||
                    brut(screen, px, py) != alb) {
                    tot = false;
                    break;
                }
            }
            if (tot) return {(Sint16)ox, (Sint16)oy, w, h};
        }
    return {0, 0, 0, 0};
}

// Where text shows whole in the box in the game's type or its small one.
SDL_Rect gasit(const std::string& text, const SDL_Rect& cutie)
{
    const SDL_Rect r = gasit(font, text, cutie);
    return r.w > 0 ? r : gasit(font_mic, text, cutie);
}

// Whether the words and the name stand whole in the box, apart: the name
// after the words on their line, or on a line of its own.
::testing::AssertionResult vorbe_si_nume(const std::string& vorbe, const std::string& n, const SDL_Rect& cutie)
{
    const SDL_Rect v = gasit(vorbe, cutie);
    if (v.w == 0) return ::testing::AssertionFailure() << "the words are not whole";
    if (n.empty()) return ::testing::AssertionSuccess();
    const SDL_Rect r = gasit(n, cutie);
    if (r.w == 0) return ::testing::AssertionFailure() << "the name is not whole";
    const bool dupa = r.x >= v.x + v.w - 2 && r.y < v.y + v.h && v.y < r.y + r.h;
    const bool sub = r.y >= v.y + v.h - 2;
    if (!dupa && !sub)
        return ::testing::AssertionFailure() << "the name at " << r.x << "," << r.y << " overlaps the words at " << v.x
                                             << "," << v.y << " (" << v.w << " x " << v.h << ")";
    return ::testing::AssertionSuccess();
}

// A name of twenty letters stands whole on the play bar and on the game-over
// screen, at every count, in both languages. The bar's free room is the
// shade right of Pause (x 384 to the screen's edge, down to y 70), Pause
// itself left whole; the game-over line is centred, its ink's margins
// equal to within a few pixels, under its heading (y 150) and above Menu.
// The words and the name are each found whole and apart (in one line or
// two, in the game's type or the small one), and no ink touches the
// screen's edge (text cut there would).
TEST_F(PlayTest, ALongNameStandsWholeOnThePlayBarAndCentredAtGameOver)
{
    // The widest of a name's letters and of the Romanian ones, as the font
    // measures them.
    const char* const litere[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
                                  "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Ă", "Â", "Î", "Ș", "Ț"};
    auto latime_utf8 = [](const std::string& t) {
        int w = 0;
        TTF_SizeUTF8(font, t.c_str(), &w, nullptr);
        return w;
    };
    std::string lata = "A", lata_ro = "Ă";
    for (const char* l : litere) {
        if (latime_utf8(l) > latime_utf8(lata)) lata = l;
        if ((unsigned char)l[0] >= 0x80 && latime_utf8(l) > latime_utf8(lata_ro)) lata_ro = l;
    }
    auto de = [](int n, const std::string& l) {
        std::string sir;
        for (int i = 0; i < n; i++) sir += l;
        return sir;
    };
    const std::string nume_cazuri[] = {
        de(20, lata),
        de(20, lata_ro),
        de(10, lata) + "-" + de(9, lata),
        de(9, lata) + " " + de(10, lata),
        "ANA-MARIA",
        "ȘTEFAN ȚĂRAN",
        "ANA",
        "",
    };
    const struct {
        int prins;
        const char *ro, *en;
    } scoruri[] = {
        {1, " Ai prins 1 cub", " Caught 1 cube"},
        {19, " Ai prins 19 cuburi", " Caught 19 cubes"},
        {20, " Ai prins 20 de cuburi", " Caught 20 cubes"},
        {118, " Ai prins 118 cuburi", " Caught 118 cubes"},
        {119, " Ai prins 119 cuburi", " Caught 119 cubes"},
        {120, " Ai prins 120 de cuburi", " Caught 120 cubes"},
    };
    const SDL_Rect pauza_loc = {0, 0, 375, 63}, meniu_loc = {312, 437, 375, 63};
    for (const char* cod : {"ro", "en"}) {
        schimba_limba(cod);
        for (const std::string& n : nume_cazuri) {
            for (const auto& c : scoruri) {
                const std::string vorbe = std::strcmp(cod, "ro") == 0 ? c.ro : c.en;
                const std::string caz = std::to_string(c.prins) + " in " + cod + ", name \"" + n + "\"";
                SCOPED_TRACE(caz);
                std::memset(nume, 0, sizeof nume);
                std::strcpy(nume, n.c_str());
                s.prins = c.prins;
                liber(1);
                ASSERT_EQ(cadru(), continua);
                const SDL_Rect bara = cerneala(joc.sup, 0, 100, pauza_loc);
                // Pause whole, in either look (the focus may rest on it).
                EXPECT_TRUE(desenat(pauza.sup, 0, 0) || desenat(pauza.supt, 0, 0)) << "Pause covered";
                EXPECT_GE(bara.x, 384) << "left of the bar's shade";
                EXPECT_LE(bara.x + bara.w, 999) << "at the screen's edge";
                EXPECT_LE(bara.y + bara.h, 70) << "below the bar";
                EXPECT_TRUE(vorbe_si_nume(vorbe, n, bara)) << "on the play bar";

                SDL_Rect final = {0, 0, 0, 0};
                scenariu::la_prezentare = [&] {
                    final = cerneala(gameover.sup, 150, meniu_loc.y, meniu_loc);
                    EXPECT_TRUE(vorbe_si_nume(vorbe, n, final)) << "at game over";
                };
                liber(1);
                ruleaza_ecranul(ec_gameover);
                scenariu::la_prezentare = nullptr;
                ASSERT_GT(final.w, 0) << "no line at game over";
                const int stanga = final.x, dreapta = 1000 - (final.x + final.w);
                EXPECT_GE(stanga, 1);
                EXPECT_GE(dreapta, 1);
                EXPECT_LE(std::abs(stanga - dreapta), 4) << "margins " << stanga << " and " << dreapta;
            }
        }
    }
}

// From 100 catches on the tens cell lies past '9' (the record file keeps
// those two characters): every screen that shows the score or the record
// reads it as its number.
TEST_F(PlayTest, AScoreFrom100OnReadsAsItsNumberOnEveryScreen)
{
    s.prins = 102;
    pune_cubul_pe_jucator();
    liber(1);
    EXPECT_EQ(cadru(), continua);
    EXPECT_EQ(celule(), ":3");
    EXPECT_TRUE(text_desenat(" Ai prins 103 cuburi", 400, 10));

    // Each screen's frame, as it is presented.
    std::string desenat;
    auto la_prezentare = [&](const char* text, int x, int y) {
        scenariu::la_prezentare = [&desenat, text, x, y] {
            if (text_desenat(text, x, y)) desenat = text;
        };
    };
    scenariu::la_prezentare = [&desenat] {
        if (centrat_desenat(" Ai prins 103 cuburi", 260)) desenat = " Ai prins 103 cuburi";
    };
    liber(1);
    ruleaza_ecranul(ec_gameover);
    EXPECT_EQ(desenat, " Ai prins 103 cuburi");

    const struct {
        const char* high;
        const char* desenat;
    } recorduri[] = {{"99", "99"}, {":3", "103"}, {";9", "119"}, {"~9", "789"}, {"07", "07"}, {"9", "9"},
                     {"123456789012", "123456789012"}};
    for (const auto& r : recorduri) {
        std::memset(high, 0, sizeof high);
        std::strcpy(high, r.high);
        desenat = "";
        la_prezentare(r.desenat, 350, 380);
        liber(1);
        ruleaza_ecranul(ec_scoruri);
        EXPECT_EQ(desenat, r.desenat) << r.high;
    }
}

TEST_F(PlayTest, AGhostPlacedOntoThePlayerEndsTheGameInThatFrame)
{
    // With the seed 5 the catch's ghost lands at (312, 470), heading down
    // (worked out by hand from the generator's draws): the player stands
    // there.
    srand(5);
    player.coordonate(312, 470);
    pune_cubul_pe_jucator();
    nimerit[10] = '0';
    nimerit[11] = '4';
    s.prins = 4;
    liber(1);
    EXPECT_EQ(cadru(), pierdut);
    EXPECT_EQ(s.prins, 5);
    EXPECT_EQ(celule(), "04");  // the game over shows the count before this catch
    EXPECT_EQ(scenariu::prezentari, 0);
    EXPECT_EQ(scenariu::goliri, 0);
}

TEST_F(PlayTest, ScoreCellsHoldTensAndUnitsAsCharacters)
{
    const struct {
        int prins;
        const char* celule;
    } cazuri[] = {{0, "00"}, {7, "07"}, {10, "10"}, {99, "99"}, {100, ":0"}, {103, ":3"}, {119, ";9"}};
    for (const auto& c : cazuri) {
        s.prins = c.prins;
        liber(1);
        cadru();
        EXPECT_EQ(celule(), c.celule);
    }
}

// A fresh game's placements, paused so that nothing moves: for each catch
// the cube anew, then a ghost; at 5 and 10 catches a power-up, and at 10 a
// cooldown after it. Worked out once by hand from the generator's first 61
// draws (the fixture's set-up took the first two, for the first cube).
TEST_F(PlayTest, AFreshGamesPlacementsAreTheKnownOnes)
{
    s.pause = 1;
    // Off the field: nothing placed there touches the player.
    player.coordonate(-500, -500);
    const int cuburi[12][2] = {{367, 411}, {306, 162}, {344, 95}, {352, 90},  {653, 546}, {343, 638},
                               {565, 624}, {531, 598}, {279, 389}, {851, 57}, {203, 135}, {668, 534}};
    const int fantome[12][3] = {{519, 213, 2}, {67, 459, 3},  {273, 358, 0}, {622, 237, 0},
                                {484, 239, 2}, {596, 447, 1}, {158, 175, 2}, {555, 386, 0},
                                {778, 497, 2}, {105, 348, 0}, {653, 587, 1}, {303, 560, 0}};
    for (int i = 0; i < 12; i++) {
        pune_cubul_pe_jucator();
        liber(1);
        ASSERT_EQ(cadru(), continua) << "catch " << i + 1;
        ASSERT_EQ(s.prins, i + 1);
        EXPECT_EQ(catch_me.x, cuburi[i][0]) << "catch " << i + 1;
        EXPECT_EQ(catch_me.y, cuburi[i][1]) << "catch " << i + 1;
        EXPECT_EQ(fantoma[i].x, fantome[i][0]) << "ghost " << i;
        EXPECT_EQ(fantoma[i].y, fantome[i][1]) << "ghost " << i;
        EXPECT_EQ(fantoma[i].directie, fantome[i][2]) << "ghost " << i;
    }
    ASSERT_EQ(s.nr_power, 2);
    ASSERT_EQ(s.nr_cooldown, 1);
    const int asteptat[3][3] = {{289, 298, 3}, {535, 231, 2}, {770, 173, 1}};
    const _fantoma* puse[3] = {&power_up[0], &power_up[1], &cooldown[0]};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(puse[i]->x, asteptat[i][0]) << i;
        EXPECT_EQ(puse[i]->y, asteptat[i][1]) << i;
        EXPECT_EQ(puse[i]->directie, asteptat[i][2]) << i;
    }
}

TEST_F(PlayTest, NoMoreThanTwoHundredGhosts)
{
    for (int i = 0; i < 200; i++) parcheaza(fantoma[i], 900, 40);
    s.nrf = 199;
    // Off the field: the ghosts placed touch nothing.
    player.coordonate(-500, -500);
    for (int prins = 1; prins <= 2; prins++) {
        pune_cubul_pe_jucator();
        liber(1);
        EXPECT_EQ(cadru(), continua);
        EXPECT_EQ(s.prins, prins);
        EXPECT_EQ(s.nrf, 200) << "after catch " << prins;
    }
}

TEST_F(PlayTest, GhostsAreDrawnOverThePlayerAndTheCube)
{
    // Ghost 0 over the cube; ghost 1 half over the player: its touch ends
    // the game once it is drawn, and the frame stays on the screen.
    parcheaza(fantoma[0], 300, 300);
    catch_me.coordonate(300, 300);
    parcheaza(fantoma[1], player.x + 20, player.y + 20);
    s.nrf = 2;
    liber(1);
    EXPECT_EQ(cadru(), pierdut);
    EXPECT_TRUE(desenat(fantoma[0].sup, 300, 300));
    EXPECT_TRUE(desenat(fantoma[1].sup, player.x + 20, player.y + 20));
    // The player shows where no ghost covers it, and it is covered.
    SDL_Rect stanga = {(Sint16)player.x, (Sint16)player.y, 20, 40};
    EXPECT_TRUE(desenat(player.sup, player.x, player.y, &stanga));
    EXPECT_FALSE(desenat(player.sup, player.x, player.y));
    EXPECT_TRUE(desenat(pauza.sup, 0, 0));
}

TEST_F(PlayTest, PauseFreezesEverythingButStillCatchesAndTouches)
{
    aseaza(fantoma[0], 300, 300, 2);
    s.nrf = 1;
    // The Pause frame: the player has already moved; the ghost has not.
    inainte(scenariu::script().pointer(mijloc_x(pauza), mijloc_y(pauza)).apasa().tine(SDLK_RIGHT));
    scenariu::script().cadre(1);
    cadru();
    EXPECT_EQ(s.pause, 1);
    EXPECT_EQ(player.x, 202);
    EXPECT_EQ(fantoma[0].x, 300);
    EXPECT_EQ(scenariu::sunete, 1);

    // Held on Pause while paused: no click more, nothing changes.
    scenariu::script().cadre(3);
    for (int i = 0; i < 3; i++) cadru();
    EXPECT_EQ(s.pause, 1);
    EXPECT_EQ(player.x, 202);
    EXPECT_EQ(fantoma[0].x, 300);
    EXPECT_EQ(scenariu::sunete, 1);
    // The Pause button is not drawn while paused; the sprites are, under
    // the pause menu's dimming.
    EXPECT_FALSE(desenat(pauza.sup, 0, 0));
    EXPECT_TRUE(desenat_in_pauza(fantoma[0].sup, 300, 300));

    // A cube on the resting player is caught.
    pune_cubul_pe_jucator();
    liber(1);
    cadru();
    EXPECT_EQ(s.prins, 1);
    for (int i = 0; i < s.nrf; i++) parcheaza(fantoma[i], 300 + i, 300);

    // And a ghost's touch still ends the game.
    pune_fantoma_pe_jucator(0);
    liber(1);
    EXPECT_EQ(cadru(), pierdut);
    EXPECT_EQ(fantoma[0].y, 500);  // not moved: the touch is of where it stands
}

}  // namespace

// Input at a person's pace: clicks held as long as people hold them, the
// next button pressed as the screen shows, the other mouse buttons, letters
// held a little while they type, a letter held on, typing at 60 ms a key.
// One frame is 1000/60 ms on the scripted clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtura.h"
#include "focus.h"
#include "main.h"
#include "pilot.h"

namespace {

class RitmUmanTest : public JocTest {};

// Frames a press held ms milliseconds spans at 60 a second (at least one).
int cadre_tinut(int ms) { return ms * 60 / 1000 + 1; }

// A press of the given mouse button held ms at (x, y); 0 ms is a tap, its
// press and release within one frame. Held longer, the hand drifts on to
// (x2, y2) halfway, and lets go there.
void tine_apasat(int x, int y, int ms, int x2, int y2, Uint8 buton = SDL_BUTTON_LEFT)
{
    if (ms == 0) {
        scenariu::script().clic_scurt(x, y, buton).cadre(1);
        return;
    }
    int aici = (cadre_tinut(ms) + 1) / 2;
    scenariu::script()
        .pointer(x, y)
        .apasa(SDL_BUTTON(buton))
        .cadre(aici)
        .pointer(x2, y2)
        .cadre(cadre_tinut(ms) - aici)
        .ridica();
}

// A button that leads to another screen, the way to its screen from the
// menu, the screen it leads to, and a button there that the hand holding
// the press drifts onto (one standing where the first stood, if any).
struct Drum {
    const char* nume;
    std::vector<ecran> pana_la;  // the screens shown on the way, the last one the button's
    const _buton* b;
    ecran spre;
    const _buton* acolo;
};

// Plays the way to the button's screen, holds the button ms there (drifting
// onto the next screen's button), and goes on half a second with the
// pointer where it was let go. Returns the
// screens shown, each once in turn, and the clicks heard, as "0 1 3 | 2".
std::string joaca(const Drum& d, const std::function<void()>& apasa);

std::string joaca(const Drum& d, int ms, Uint8 buton = SDL_BUTTON_LEFT)
{
    return joaca(d, [&d, ms, buton] {
        ecran e = d.pana_la.back();
        tine_apasat(mijloc_x(*d.b, e), mijloc_y(*d.b, e), ms, mijloc_x(*d.acolo, d.spre), mijloc_y(*d.acolo, d.spre),
                    buton);
    });
}

// The same, the button's screen given what apasa scripts there.
std::string joaca(const Drum& d, const std::function<void()>& apasa)
{
    std::vector<ecran> vazute;
    int clicuri = 0;
    scenariu::la_prezentare = [&] {
        if (vazute.empty() || vazute.back() != ecran_curent()) vazute.push_back(ecran_curent());
    };
    // The screens on the way, each left by its own button's tap.
    for (size_t i = 0; i + 1 < d.pana_la.size(); i++) {
        ecran e = d.pana_la[i], urmator = d.pana_la[i + 1];
        pe_ecranul(e, [e, urmator] {
            const _buton* b = nullptr;
            if (e == ec_meniu) b = urmator == ec_nume ? &start : urmator == ec_instructiuni ? &instructiuni : &highscores;
            if (b) scenariu::script().clic_scurt(mijloc_x(*b), mijloc_y(*b)).cadre(1);
            if (e == ec_nume) scenariu::script().clic_scurt(mijloc_x(start, ec_nume), mijloc_y(start, ec_nume)).cadre(1);
            if (e == ec_joc && urmator == ec_pauza) scenariu::script().clic_scurt(mijloc_x(pauza), mijloc_y(pauza)).cadre(2);
            if (e == ec_joc && urmator == ec_gameover) {
                // A catch adds ghost 0; on the next frame it touches.
                pune_cubul_pe_jucator();
                liber(1);
            }
        });
        if (e == ec_joc && urmator == ec_gameover) pe_ecranul(ec_joc, [] {
            pune_fantoma_pe_jucator(0);
            liber(1);
        });
    }
    pe_ecranul(d.pana_la.back(), [&apasa] {
        apasa();
        scenariu::script().cadre(30);
    });
    Sfarsit s = {};
    try {
        for (;;) cadru_meniu();
    } catch (const ScenariuTerminat&) {
    } catch (const ProgramTerminat& p) {
        s = {true, p.cod};
    }
    for (const Mix_Chunk* c : scenariu::cantate) clicuri += c == clic;
    std::string r;
    for (ecran e : vazute) r += std::to_string(e) + " ";
    return r + "| " + std::to_string(clicuri) + (s.terminat ? " ended" : "");
}

std::string asteptat(std::vector<ecran> ecrane, int clicuri)
{
    std::string r;
    for (ecran e : ecrane) r += std::to_string(e) + " ";
    return r + "| " + std::to_string(clicuri);
}

const std::vector<Drum> drumuri = {
    {"menu: Start", {ec_meniu}, &start, ec_nume, &start},
    {"menu: Instructions", {ec_meniu}, &instructiuni, ec_instructiuni, &inapoi},
    {"menu: High scores", {ec_meniu}, &highscores, ec_scoruri, &inapoi},
    {"instructions: Back", {ec_meniu, ec_instructiuni}, &inapoi, ec_meniu, &instructiuni},
    {"high scores: Back", {ec_meniu, ec_scoruri}, &inapoi, ec_meniu, &highscores},
    {"name entry: Start", {ec_meniu, ec_nume}, &start, ec_joc, &pauza},
    {"play: Pause", {ec_meniu, ec_nume, ec_joc}, &pauza, ec_pauza, &inapoi},
    {"pause menu: Back", {ec_meniu, ec_nume, ec_joc, ec_pauza}, &inapoi, ec_joc, &pauza},
    // The menu's High scores stands where Menu stood.
    {"pause menu: Menu", {ec_meniu, ec_nume, ec_joc, ec_pauza}, &meniu, ec_meniu, &highscores},
    {"game over: Restart", {ec_meniu, ec_nume, ec_joc, ec_gameover}, &restart, ec_nume, &start},
    {"game over: Menu", {ec_meniu, ec_nume, ec_joc, ec_gameover}, &meniu, ec_meniu, &highscores},
};

// The clicks on the way: one a screen left, but play's, left by a loss.
int clicuri_pe_drum(const Drum& d)
{
    int n = 0;
    for (size_t i = 0; i + 1 < d.pana_la.size(); i++) n += !(d.pana_la[i] == ec_joc && d.pana_la[i + 1] == ec_gameover);
    return n;
}

// Each button that leads to another screen, held as long as people hold a
// click: the screen it leads to shows, once, and takes nothing from the
// press, held on over its own button or let go there; one click is heard.
TEST_F(RitmUmanTest, AClickHeldAnyWhileActsOnceAndTheNextScreenWaitsForItsOwnPress)
{
    porneste();
    std::vector<std::pair<std::string, CopilPornit>> copii;
    for (const Drum& d : drumuri) {
        for (int ms : {0, 50, 150, 300, 450, 600}) {
            scenariu::reseteaza();
            copii.push_back({std::string(d.nume) + ", held " + std::to_string(ms) + " ms",
                             porneste_copil([&d, ms] { return joaca(d, ms); })});
        }
    }
    size_t i = 0;
    for (const Drum& d : drumuri) {
        std::vector<ecran> ecrane = d.pana_la;
        ecrane.push_back(d.spre);
        int clicuri = clicuri_pe_drum(d) + 1;
        for (int ms : {0, 50, 150, 300, 450, 600}) {
            (void)ms;
            Copil r = asteapta_copil(copii[i].second);
            EXPECT_TRUE(a_iesit_cu(r, 0)) << copii[i].first << ": " << cum_s_a_terminat(r.stare) << r.err;
            EXPECT_EQ(r.date, asteptat(ecrane, clicuri)) << copii[i].first;
            i++;
        }
    }
}

// The right and the middle buttons press nothing, held a moment or long,
// on the menu (Exit among its buttons) and on the pause menu.
TEST_F(RitmUmanTest, TheRightAndTheMiddleButtonsPressNothing)
{
    porneste();
    const std::vector<Drum> cazuri = {
        {"menu: Start", {ec_meniu}, &start, ec_meniu, &start},
        {"menu: High scores", {ec_meniu}, &highscores, ec_meniu, &highscores},
        {"menu: Exit", {ec_meniu}, &iesire, ec_meniu, &iesire},
        {"menu: the language", {ec_meniu}, &limba_buton, ec_meniu, &limba_buton},
        {"pause menu: Menu", {ec_meniu, ec_nume, ec_joc, ec_pauza}, &meniu, ec_pauza, &meniu},
    };
    for (const Drum& d : cazuri) {
        for (Uint8 buton : {SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) {
            for (int ms : {0, 150, 450}) {
                scenariu::reseteaza();
                Copil r = in_copil([&] { return joaca(d, ms, buton); });
                std::string cum = std::string(d.nume) + ", button " + std::to_string(buton) + " held " + std::to_string(ms);
                EXPECT_TRUE(a_iesit_cu(r, 0)) << cum << ": " << cum_s_a_terminat(r.stare) << r.err;
                EXPECT_EQ(r.date, asteptat(d.pana_la, clicuri_pe_drum(d))) << cum;
            }
        }
    }
}

// A slow frame's drain gathers two taps: on a button that leads to another
// screen, then where the next screen has a button. The next screen takes
// nothing from the tap its screen before gathered.
TEST_F(RitmUmanTest, TwoTapsInOneDrainBelongToTheScreenThatDrainedThem)
{
    porneste();
    const std::vector<Drum> cazuri = {
        {"menu: High scores, then Back's place", {ec_meniu}, &highscores, ec_scoruri, &inapoi},
        {"instructions: Back, then High scores' place", {ec_meniu, ec_instructiuni}, &inapoi, ec_meniu, &highscores},
        {"pause menu: Back, then Pause's place", {ec_meniu, ec_nume, ec_joc, ec_pauza}, &inapoi, ec_joc, &pauza},
    };
    for (const Drum& d : cazuri) {
        scenariu::reseteaza();
        Copil r = in_copil([&d] {
            return joaca(d, [&d] {
                ecran e = d.pana_la.back();
                scenariu::script()
                    .clic_scurt(mijloc_x(*d.b, e), mijloc_y(*d.b, e))
                    .clic_scurt(mijloc_x(*d.acolo, d.spre), mijloc_y(*d.acolo, d.spre))
                    .cadre(1);
            });
        });
        std::vector<ecran> ecrane = d.pana_la;
        ecrane.push_back(d.spre);
        EXPECT_TRUE(a_iesit_cu(r, 0)) << d.nume << ": " << cum_s_a_terminat(r.stare) << r.err;
        EXPECT_EQ(r.date, asteptat(ecrane, clicuri_pe_drum(d) + 1)) << d.nume;
    }
}

// Menu pressed on the pause menu or the game-over screen, which stays on
// show a moment: a button tapped there 100 ms later (Restart, Back) takes
// nothing, and the menu shows.
TEST_F(RitmUmanTest, TheScreenOnItsWayToTheMenuTakesNoMorePresses)
{
    porneste();
    const std::vector<Drum> cazuri = {
        {"pause menu: Menu, then Back", {ec_meniu, ec_nume, ec_joc, ec_pauza}, &meniu, ec_meniu, &inapoi},
        {"game over: Menu, then Restart", {ec_meniu, ec_nume, ec_joc, ec_gameover}, &meniu, ec_meniu, &restart},
    };
    for (const Drum& d : cazuri) {
        scenariu::reseteaza();
        Copil r = in_copil([&d] {
            return joaca(d, [&d] {
                ecran e = d.pana_la.back();
                scenariu::script()
                    .clic_scurt(mijloc_x(*d.b, e), mijloc_y(*d.b, e))
                    .cadre(6)
                    .clic_scurt(mijloc_x(*d.acolo, e), mijloc_y(*d.acolo, e))
                    .cadre(1)
                    .pointer(liber_x, liber_y);
            });
        });
        std::vector<ecran> ecrane = d.pana_la;
        ecrane.push_back(d.spre);
        EXPECT_TRUE(a_iesit_cu(r, 0)) << d.nume << ": " << cum_s_a_terminat(r.stare) << r.err;
        EXPECT_EQ(r.date, asteptat(ecrane, clicuri_pe_drum(d) + 1)) << d.nume;
    }
}

// The name entry's frames, one per drain: the name drawn at each.
std::vector<std::string> nume_desenate()
{
    std::vector<std::string> vazut;
    scenariu::la_prezentare = [&] { vazut.push_back(nume); };
    try {
        for (;;) cadru_nume();
    } catch (const ScenariuTerminat&) {
    }
    scenariu::la_prezentare = nullptr;
    return vazut;
}

// Letters held as people hold them while they type, each let go a frame
// before the next goes down: each is typed once, in the frame it goes down.
TEST_F(RitmUmanTest, ALetterHeldAMomentIsTypedOnceInTheFrameItGoesDown)
{
    porneste();
    for (int ms : {50, 100, 185, 250, 300}) {
        reseteaza_numele();
        scenariu::reseteaza();
        reseteaza_focus();
        std::vector<size_t> jos;  // the frame each letter goes down in
        size_t cadru = 0;
        Scenariu s = scenariu::script();
        s.pointer(liber_x, liber_y).cadre(1);
        cadru++;
        for (SDLKey k : {SDLK_a, SDLK_n, SDLK_a}) {
            jos.push_back(cadru);
            s.tine(k).cadre(cadre_tinut(ms)).elibereaza(k).cadre(1);
            cadru += cadre_tinut(ms) + 1;
        }
        std::vector<std::string> vazut = nume_desenate();
        ASSERT_EQ(vazut.size(), cadru) << ms << " ms: the name entry presents every frame";
        EXPECT_EQ(vazut.back(), "ANA_E") << ms << " ms";
        EXPECT_EQ(vazut[jos[0]], "A_UME") << ms << " ms";
        EXPECT_EQ(vazut[jos[1]], "AN_ME") << ms << " ms";
        EXPECT_EQ(vazut[jos[2]], "ANA_E") << ms << " ms";
        EXPECT_TRUE(scenariu::somnuri.empty()) << ms << " ms";
    }
}

// A letter held 1.2 s: once as it goes down, then after half a second
// again every 175 ms while held (at 500, 675, 850 and 1025 ms: the last
// frame held is at 1183 ms), and no more once let go; Backspace likewise.
TEST_F(RitmUmanTest, ALetterHeldOnRepeatsAfterHalfASecond)
{
    porneste();
    reseteaza_numele();
    const int cadre = 1200 * 60 / 1000;
    scenariu::script().pointer(liber_x, liber_y).tine(SDLK_a).cadre(cadre).elibereaza(SDLK_a).cadre(20);
    std::vector<std::string> vazut = nume_desenate();
    ASSERT_EQ(vazut.size(), (size_t)cadre + 20);
    EXPECT_EQ(vazut[0], "A_UME");
    EXPECT_EQ(vazut[29], "A_UME") << "no repeat before half a second";
    // Each repeat in the first frame at or after its time, on the key's own
    // beat however the frames fall.
    for (int k = 0; k < 4; k++) {
        int la = 500 + 175 * k, cadru = (la * 60 + 999) / 1000;
        EXPECT_EQ(std::string(vazut[cadru - 1]).find('_'), (size_t)k + 1) << "before the repeat at " << la << " ms";
        EXPECT_EQ(std::string(vazut[cadru]).find('_'), (size_t)k + 2) << "the repeat at " << la << " ms";
    }
    EXPECT_EQ(vazut.back(), "AAAAA_");

    scenariu::reseteaza();
    scenariu::script().pointer(liber_x, liber_y).tine(SDLK_BACKSPACE).cadre(cadre).elibereaza(SDLK_BACKSPACE).cadre(5);
    vazut = nume_desenate();
    EXPECT_EQ(vazut.back(), "_") << "five letters taken away";
}

// A letter held while the name entry opens (the M of the music, held on the
// menu as Start is clicked) types nothing there until it goes down anew.
TEST_F(RitmUmanTest, ALetterHeldIntoTheNameEntryTypesNothingThere)
{
    porneste();
    std::vector<std::string> vazut;
    scenariu::la_prezentare = [&] {
        if (ecran_curent() == ec_nume) vazut.push_back(nume);
    };
    scenariu::script()
        .pointer(liber_x, liber_y)
        .tine(SDLK_m)
        .cadre(40)
        .clic_scurt(mijloc_x(start), mijloc_y(start))
        .cadre(60)
        .elibereaza(SDLK_m)
        .cadre(2)
        .tasta(SDLK_m)
        .cadre(2);
    try {
        for (;;) cadru_meniu();
    } catch (const ScenariuTerminat&) {
    }
    scenariu::la_prezentare = nullptr;
    ASSERT_GE(vazut.size(), (size_t)62);
    EXPECT_EQ(vazut[vazut.size() - 3], "_NUME") << "held on a second into the name entry";
    EXPECT_EQ(vazut.back(), "M_UME") << "pressed anew";
}

// "mariana" typed at 60 ms a key, each held 40 ms (so the next goes down
// before the last is up, at times): each letter on show in the frame its key
// goes down in, and a frame presented for every drain, none slept.
TEST_F(RitmUmanTest, TypingAt60msAKeyShowsEachLetterInTheNextFrame)
{
    porneste();
    reseteaza_numele();
    const std::string cuvant = "mariana";
    const double cadru_ms = 1000.0 / 60;
    // Each drain's keys: which go down, which come up.
    const int cadre = (int)(cuvant.size() * 60 / cadru_ms) + 10;
    std::vector<std::vector<SDL_Event>> ev(cadre);
    std::vector<int> jos;
    for (size_t i = 0; i < cuvant.size(); i++) {
        SDL_Event e{};
        e.key.keysym.sym = (SDLKey)cuvant[i];
        int la = (int)(i * 60 / cadru_ms) + 1, sus = (int)((i * 60 + 40) / cadru_ms) + 1;
        e.type = e.key.type = SDL_KEYDOWN;
        ev[la].push_back(e);
        e.type = e.key.type = SDL_KEYUP;
        ev[sus].push_back(e);
        jos.push_back(la);
    }
    Scenariu s = scenariu::script();
    s.pointer(liber_x, liber_y);
    for (const auto& pas : ev) {
        for (const SDL_Event& e : pas) s.eveniment(e);
        s.cadre(1);
    }
    std::vector<std::string> vazut = nume_desenate();
    ASSERT_EQ(vazut.size(), (size_t)cadre) << "a frame presented for every drain";
    EXPECT_EQ(scenariu::goliri, cadre);
    EXPECT_TRUE(scenariu::somnuri.empty());
    std::string tastat = "";
    for (size_t i = 0; i < cuvant.size(); i++) {
        tastat += (char)(cuvant[i] - 'a' + 'A');
        EXPECT_EQ(vazut[jos[i]].substr(0, tastat.size()), tastat) << "letter " << i;
    }
    EXPECT_EQ(vazut.back(), "MARIANA_");
}

}  // namespace

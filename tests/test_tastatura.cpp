// Every screen by keyboard alone or by a gamepad: one focus per screen,
// Enter, Space and Escape, the pad's buttons, dead zone and repeat, and the
// name spelled by pad.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "fixtura.h"
#include "focus.h"
#include "instructiuni.h"
#include "pilot.h"

namespace {

// Drives the screens with scripted keys, pad buttons and stick positions, and checks where the
// focus, the program, the name or the player ends up. A case queues its steps on scenariu first
// and then runs the screen, whose loop ends when the script runs out and ScenariuTerminat is
// thrown. What a case has to observe on the way is picked up by la_prezentare as frames are
// presented. The script, the focus, the name buffer and the record are shared state, so cases
// reset what they use before queueing steps. The whole-program cases run in a child process, and
// the steering cases advance the play frame by frame.
class TastaturaTest : public JocTest {};

// A step with no key held; the pointer stays where it was.
Scenariu pas() { return scenariu::script().elibereaza_tot(); }
// Each call starts from pas(), which lets go of everything, so repeated calls are separate presses
// and not one long hold.
void tasta(SDLKey k) { pas().tasta(k).cadre(1); }
void pad_apasa(buton_pad b) { pas().pad().pad_apasa(b).cadre(1); }

TEST_F(TastaturaTest, KeysAndThePadMoveOneFocusThroughEachScreenWrapping)
{
    const struct {
        const char* cum;
        ecran e;
        std::function<void()> script;
        const _buton* focus;  // the one button drawn hovered; null: none
    } cazuri[] = {
        {"menu, untouched", ec_meniu, [] {}, nullptr},
        {"menu, Down", ec_meniu, [] { tasta(SDLK_DOWN); }, &start},
        {"menu, Up reaches the language button, the last", ec_meniu, [] { tasta(SDLK_UP); }, &limba_buton},
        {"menu, Up x2", ec_meniu, [] { tasta(SDLK_UP); tasta(SDLK_UP); }, &iesire},
        {"menu, Down x2", ec_meniu, [] { tasta(SDLK_DOWN); tasta(SDLK_DOWN); }, &instructiuni},
        {"menu, Down x5", ec_meniu, [] { for (int i = 0; i < 5; i++) tasta(SDLK_DOWN); }, &limba_buton},
        {"menu, Down x6 wraps", ec_meniu, [] { for (int i = 0; i < 6; i++) tasta(SDLK_DOWN); }, &start},
        {"menu, Tab x3", ec_meniu, [] { for (int i = 0; i < 3; i++) tasta(SDLK_TAB); }, &highscores},
        {"menu, Tab then Shift+Tab x2 wraps", ec_meniu,
         [] {
             tasta(SDLK_TAB);
             pas().tine(SDLK_LSHIFT).tasta(SDLK_TAB).cadre(1).tasta(SDLK_TAB).cadre(1);
         },
         &iesire},
        {"menu, Down held with Alt", ec_meniu, [] { pas().tine(SDLK_LALT).tine(SDLK_DOWN).cadre(1); }, &start},
        {"menu, right Shift held with Tab", ec_meniu, [] { pas().tine(SDLK_RSHIFT).tine(SDLK_TAB).cadre(1); },
         &limba_buton},
        {"menu, pad Down then D-pad Up x2", ec_meniu,
         [] { pad_apasa(pad_jos); pad_apasa(pad_sus); pad_apasa(pad_sus); }, &iesire},
        {"menu, stick down past the dead zone", ec_meniu, [] { pas().pad().pad_stick(0, 12000).cadre(1); }, &start},
        {"menu, the pointer onto High scores, then Down", ec_meniu,
         [] {
             scenariu::script().pointer(mijloc_x(highscores), mijloc_y(highscores)).cadre(1);
             scenariu::script().tasta(SDLK_DOWN).cadre(1);
         },
         &iesire},
        {"instructions, Down", ec_instructiuni, [] { tasta(SDLK_DOWN); }, &inapoi},
        {"high scores, Up", ec_scoruri, [] { tasta(SDLK_UP); }, &inapoi},
        {"name entry, Down", ec_nume, [] { tasta(SDLK_DOWN); }, &start},
        {"name entry, Up reaches Back", ec_nume, [] { tasta(SDLK_UP); }, &inapoi},
        {"name entry, Down x3 wraps", ec_nume, [] { for (int i = 0; i < 3; i++) tasta(SDLK_DOWN); }, &start},
        {"name entry, the pad's Down x2", ec_nume, [] { pad_apasa(pad_jos); pad_apasa(pad_jos); }, &inapoi},
        {"pause menu, Down", ec_pauza, [] { tasta(SDLK_DOWN); }, &meniu},
        {"pause menu, Up", ec_pauza, [] { tasta(SDLK_UP); }, &reia},
        {"pause menu, Down x4 wraps", ec_pauza, [] { for (int i = 0; i < 4; i++) tasta(SDLK_DOWN); }, &meniu},
        {"game over, Down x2", ec_gameover, [] { tasta(SDLK_DOWN); tasta(SDLK_DOWN); }, &restart},
        {"game over, Up x2 wraps", ec_gameover, [] { tasta(SDLK_UP); tasta(SDLK_UP); }, &meniu},
    };
    porneste();
    for (const auto& c : cazuri) {
        scenariu::reseteaza();
        reseteaza_focus();
        pe_ecran(c.e);
        liber(1);
        c.script();
        pas().cadre(2);  // the menu draws its hovers before its drain: a frame late
        std::vector<const _buton*> hover;
        scenariu::la_prezentare = [&] {
            hover.clear();
            for (const _buton* b : butoanele(c.e))
                if (b->hover) hover.push_back(b);
        };
        ruleaza_ecranul(c.e);
        EXPECT_EQ(hover, c.focus ? std::vector<const _buton*>{c.focus} : std::vector<const _buton*>{}) << c.cum;
        EXPECT_EQ(scenariu::sunete, 0) << c.cum;
    }
}

static SDL_Event tasta_jos(SDLKey k, int mod)
{
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = k;
    e.key.keysym.mod = (SDLMod)mod;
    return e;
}

// Enter, Space, Escape and the pad's buttons on every screen, through the
// whole program: the screen the last frame showed, and the program's end.
TEST_F(TastaturaTest, EnterSpaceEscapeAndThePadActOnEachScreen)
{
    auto la_nume = [] { tasta(SDLK_RETURN); };
    auto in_joc = [=] {
        la_nume();
        pas().tine(SDLK_a).cadre(1);
        tasta(SDLK_RETURN);
    };
    auto in_pauza = [=] {
        in_joc();
        tasta(SDLK_ESCAPE);
    };
    const struct {
        const char* cum;
        std::function<void()> script;
        ecran ajuns;          // the screen of the last frame
        bool terminat;        // the program ended (Exit)
        int sunete;           // click sounds
    } cazuri[] = {
        {"menu: Enter with no focus presses Start", la_nume, ec_nume, false, 1},
        {"menu: Space likewise", [] { tasta(SDLK_SPACE); }, ec_nume, false, 1},
        {"menu: the keypad's Enter likewise", [] { tasta(SDLK_KP_ENTER); }, ec_nume, false, 1},
        {"menu: the pad's A likewise", [] { pad_apasa(pad_a); }, ec_nume, false, 1},
        {"menu: the pad's Start likewise", [] { pad_apasa(pad_start); }, ec_nume, false, 1},
        {"menu: Escape does nothing", [] { tasta(SDLK_ESCAPE); }, ec_meniu, false, 0},
        {"menu: the pad's B does nothing", [] { pad_apasa(pad_b); }, ec_meniu, false, 0},
        {"menu: Alt held with Enter held presses nothing",
         [] { pas().tine(SDLK_LALT).tine(SDLK_RETURN).tine(SDLK_KP_ENTER).cadre(2); }, ec_meniu, false, 0},
        // Full screen's keys let go Alt first, as a hand may: Enter, still
        // held, is no press of its own.
        {"menu: Alt+Enter, Alt let go before Enter, presses nothing",
         [] {
             pas().tine(SDLK_LALT).cadre(2).tine(SDLK_RETURN).cadre(3).elibereaza(SDLK_LALT).cadre(3).elibereaza(SDLK_RETURN).cadre(2);
         },
         ec_meniu, false, 0},
        {"menu: Alt+Enter, Alt let go within the same frame, presses nothing",
         [] { pas().tine(SDLK_LALT).cadre(2).tine(SDLK_RETURN).elibereaza(SDLK_LALT).cadre(3).elibereaza(SDLK_RETURN).cadre(2); },
         ec_meniu, false, 0},
        // Given back the focus, SDL tells again each key held, Enter before
        // Alt, and Enter's event carries no Alt.
        {"menu: the focus given back with Alt and Enter held presses nothing",
         [] {
             pas().activ(1, SDL_APPINPUTFOCUS).eveniment(tasta_jos(SDLK_RETURN, KMOD_NONE)).eveniment(tasta_jos(SDLK_LALT, KMOD_LALT))
                 .tine_fara_eveniment(SDLK_RETURN).tine_fara_eveniment(SDLK_LALT).cadre(3)
                 .elibereaza(SDLK_LALT).cadre(3).elibereaza(SDLK_RETURN).cadre(2);
         },
         ec_meniu, false, 0},
        {"menu: the pad pulled out does nothing", [] { pas().pad().cadre(1).pad(false).cadre(1); }, ec_meniu, false, 0},
        {"menu: Down x2, Enter opens the instructions",
         [] { tasta(SDLK_DOWN); tasta(SDLK_DOWN); tasta(SDLK_RETURN); }, ec_instructiuni, false, 1},
        {"menu: Enter held many frames presses once",
         [] { tasta(SDLK_DOWN); tasta(SDLK_DOWN); pas().tine(SDLK_RETURN).cadre(30); }, ec_instructiuni, false, 1},
        {"instructions: Escape goes back",
         [] { tasta(SDLK_DOWN); tasta(SDLK_DOWN); tasta(SDLK_RETURN); tasta(SDLK_ESCAPE); }, ec_meniu, false, 2},
        {"high scores: Enter with no focus presses Back",
         [] { for (SDLKey k : {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_RETURN, SDLK_RETURN}) tasta(k); }, ec_meniu, false, 2},
        {"high scores: the pad's Back goes back",
         [] { for (buton_pad b : {pad_sus, pad_sus, pad_sus, pad_a, pad_back}) pad_apasa(b); }, ec_meniu, false, 2},
        {"menu: Up x2, Enter is Exit", [] { tasta(SDLK_UP); tasta(SDLK_UP); tasta(SDLK_RETURN); }, ec_meniu, true, 1},
        {"name entry: Escape is Back, to the menu", [=] { la_nume(); tasta(SDLK_ESCAPE); }, ec_meniu, false, 2},
        {"name entry: Down x2, Enter is Back, to the menu",
         [=] { la_nume(); tasta(SDLK_DOWN); tasta(SDLK_DOWN); tasta(SDLK_RETURN); }, ec_meniu, false, 2},
        {"name entry: Tab x3 wraps, Enter confirms with Start",
         [=] { la_nume(); pas().tine(SDLK_a).cadre(1); tasta(SDLK_TAB); tasta(SDLK_TAB); tasta(SDLK_TAB); tasta(SDLK_RETURN); },
         ec_joc, false, 2},
        {"name entry: Enter confirms", in_joc, ec_joc, false, 2},
        {"name entry: Space confirms nothing", [=] { la_nume(); tasta(SDLK_SPACE); }, ec_nume, false, 1},
        {"play: Escape opens the pause menu", in_pauza, ec_pauza, false, 3},
        {"play: the pad's Start pauses", [=] { in_joc(); pad_apasa(pad_start); }, ec_pauza, false, 3},
        {"play: Enter does not pause", [=] { in_joc(); tasta(SDLK_RETURN); }, ec_joc, false, 2},
        {"pause menu: Escape resumes", [=] { in_pauza(); tasta(SDLK_ESCAPE); }, ec_joc, false, 4},
        {"pause menu: the pad's Start resumes", [=] { in_pauza(); pad_apasa(pad_start); }, ec_joc, false, 4},
        {"pause menu: the pad's B resumes", [=] { in_pauza(); pad_apasa(pad_b); }, ec_joc, false, 4},
        {"pause menu: Down, Enter is Back to menu",
         [=] { in_pauza(); tasta(SDLK_DOWN); tasta(SDLK_RETURN); }, ec_meniu, false, 4},
        {"pause menu: Down x2, Enter is Exit",
         [=] { in_pauza(); tasta(SDLK_DOWN); tasta(SDLK_DOWN); tasta(SDLK_RETURN); }, ec_pauza, true, 4},
    };
    for (const auto& c : cazuri) {
        scenariu::reseteaza();
        liber(1);
        c.script();
        liber(2 + 13);  // Back to menu: its screen on show 200 ms more
        Copil r = in_copil([&] {
            porneste();
            ecran ajuns = ecrane;
            scenariu::la_prezentare = [&] { ajuns = ecran_curent(); };
            Sfarsit f = ruleaza_programul();
            return std::to_string(ajuns) + " " + std::to_string(f.terminat) + " " + std::to_string(scenariu::sunete);
        });
        EXPECT_TRUE(a_iesit_cu(r, 0)) << c.cum << ": " << cum_s_a_terminat(r.stare) << r.err;
        EXPECT_EQ(r.date, std::to_string(c.ajuns) + " " + std::to_string(c.terminat) + " " + std::to_string(c.sunete))
            << c.cum;
    }
}

TEST_F(TastaturaTest, GameOverByKeysRestartsOrGoesBackWritingTheRecord)
{
    porneste();
    const struct {
        const char* cum;
        std::function<void()> script;
        rezultat r;
        std::string record;
    } cazuri[] = {
        {"Enter with no focus: Restart", [] { tasta(SDLK_RETURN); }, din_nou, "<none>"},
        {"Down, Enter: Back to menu", [] { tasta(SDLK_DOWN); tasta(SDLK_RETURN); }, la_meniu, "07\n"},
        {"Escape: Back to menu", [] { tasta(SDLK_ESCAPE); }, la_meniu, "07\n"},
        {"the pad's B: Back to menu", [] { pad_apasa(pad_b); }, la_meniu, "07\n"},
    };
    for (const auto& c : cazuri) {
        std::remove("resources/highscore.mal");
        std::strcpy(high, "07");
        scenariu::reseteaza();
        reseteaza_focus();
        liber(1);
        c.script();
        liber(1 + 13);  // Back to menu: the screen on show 200 ms more
        rezultat r = continua;
        ruleaza([&] {
            while ((r = cadru_gameover()) == continua) {
            }
            throw ScenariuTerminat();
        });
        EXPECT_EQ(r, c.r) << c.cum;
        EXPECT_EQ(fisier_record(), c.record) << c.cum;
    }
}

// A held Down, or the stick held down, moves the focus on the press, then
// after 400 ms, then every 250 ms: never more than four times a second. The
// stick inside its dead zone moves nothing.
TEST_F(TastaturaTest, AHeldKeyOrStickRepeatsAtMostFourTimesASecond)
{
    porneste();
    // In one second the focus moves at 0, 400, 650 and 900 ms, which makes 4; the next move would
    // come at 1150 ms. 6554 of 32767 is 20 %, and on both axes together the stick is about 28 %
    // from the centre, which must still move nothing.
    const struct {
        const char* cum;
        std::function<Scenariu(Scenariu)> tine;
        int mutari;
    } cazuri[] = {
        {"Down held 1 s", [](Scenariu s) { return s.tine(SDLK_DOWN); }, 4},
        {"stick down held 1 s", [](Scenariu s) { return s.pad().pad_stick(0, 32767); }, 4},
        {"D-pad up held 1 s", [](Scenariu s) { return s.pad().pad_tine(pad_sus); }, 4},
        {"stick at 20 % held 1 s", [](Scenariu s) { return s.pad().pad_stick(0, 6554); }, 0},
        {"stick at 20 % to the left", [](Scenariu s) { return s.pad().pad_stick(-6554, 6554); }, 0},
    };
    for (const auto& c : cazuri) {
        scenariu::reseteaza();
        reseteaza_focus();
        liber(1);
        // A single step of 60 frames keeps the key or stick held throughout; separate steps from
        // pas() would be new presses.
        c.tine(pas()).cadre(60);  // 60 drains: one second
        int mutari = 0, inainte = -1;
        scenariu::la_prezentare = [&] {
            // Counts changes between presented frames. It starts at -1, the index without a focus,
            // so a focus that never appears counts 0 moves.
            int f = focus_index(ec_meniu);
            if (f != inainte) mutari++;
            inainte = f;
        };
        ruleaza_ecranul(ec_meniu);
        EXPECT_EQ(mutari, c.mutari) << c.cum;
    }
}

// The next drain made to fall at ms on the scripted clock, which moves
// 1000/60 ms a drain (whole microseconds) and by every sleep: a sleep
// before it makes up the difference. The step drained holds what tine
// gives.
void drena_la(Uint32 ms, const std::function<Scenariu(Scenariu)>& tine)
{
    Uint32 somn = 0;
    for (Uint32 z : scenariu::somnuri) somn += z;
    Uint32 fara_somn = (Uint32)(((Uint64)scenariu::goliri + 1) * (1000000 / 60) / 1000) + somn;
    ASSERT_LE(fara_somn, ms);
    if (ms > fara_somn) plat_asteapta(ms - fara_somn);
    tine(pas()).cadre(1);
    goleste_evenimente();
    ASSERT_EQ(scenariu::ceas(), ms);
}

// A held move goes on its press, again 400 ms later, then every 250 ms; a
// drain that comes late by more than a step moves once, and the pace starts
// over from it. The stick past its dead zone is a held direction.
TEST_F(TastaturaTest, AHeldMoveRepeatsAfter400msThenEvery250ms)
{
    porneste();
    const struct {
        const char* cum;
        std::function<Scenariu(Scenariu)> tine, lasa;
    } cazuri[] = {
        {"Down", [](Scenariu s) { return s.tine(SDLK_DOWN); }, [](Scenariu s) { return s; }},
        {"Tab", [](Scenariu s) { return s.tine(SDLK_TAB); }, [](Scenariu s) { return s; }},
        {"the D-pad's down", [](Scenariu s) { return s.pad().pad_tine(pad_jos); },
         [](Scenariu s) { return s.pad_lasa(pad_jos); }},
        {"the stick down", [](Scenariu s) { return s.pad().pad_stick(0, 32767); },
         [](Scenariu s) { return s.pad_stick(0, 0); }},
    };
    // Drains, at ms from the start, held (or let go: a negative time), and
    // whether each moves the focus; the hold begins at 1000 ms. Two drains
    // are at least a frame apart, so each edge has runs of its own.
    const struct {
        std::vector<int> la;
        std::vector<bool> muta;
    } serii[] = {
        {{1000, 1017, 1100, 1399}, {1, 0, 0, 0}},
        {{1000, 1400}, {1, 1}},
        {{1000, 1400, 1649}, {1, 1, 0}},
        {{1000, 1400, 1650, 1899}, {1, 1, 1, 0}},
        {{1000, 1400, 1650, 1900, 2150}, {1, 1, 1, 1, 1}},
        // Late: once, then 250 ms from that drain, not from the missed ones.
        {{1000, 1400, 2600, 2650}, {1, 1, 1, 0}},
        {{1000, 1400, 2600, 2849}, {1, 1, 1, 0}},
        {{1000, 1400, 2600, 2850}, {1, 1, 1, 1}},
        // Let go and held again: a press at once.
        {{1000, -1017, 1034}, {1, 0, 1}},
    };
    auto nimic = [](Scenariu s) { return s; };
    for (const auto& c : cazuri) {
        for (const auto& serie : serii) {
            scenariu::reseteaza();
            reseteaza_focus();
            pe_ecran(ec_meniu);
            drena_la(500, nimic);
            std::vector<bool> muta;
            int inainte = focus_index(ec_meniu);
            for (int la : serie.la) {
                if (la > 0)
                    drena_la((Uint32)la, c.tine);
                else
                    drena_la((Uint32)-la, c.lasa);
                int f = focus_index(ec_meniu);
                muta.push_back(f != inainte);
                inainte = f;
            }
            std::string cand;
            for (int la : serie.la) cand += " " + std::to_string(la);
            EXPECT_EQ(muta, serie.muta) << c.cum << ", drains at" << cand << " ms";
        }
    }
}

// The stick moves nothing within a quarter of its range, on any axis.
TEST_F(TastaturaTest, TheSticksDeadZoneIsAQuarterOfItsRange)
{
    porneste();
    const struct {
        Sint16 x, y;
        int pas;  // the focus's move: +1 down, -1 up, 0 none
    } cazuri[] = {
        {0, 8192, 0}, {0, 8193, 1}, {0, -8192, 0}, {0, -8193, -1}, {8193, 0, 0}, {-32768, 8192, 0}, {0, 32767, 1},
    };
    for (const auto& c : cazuri) {
        scenariu::reseteaza();
        reseteaza_focus();
        pe_ecran(ec_meniu);
        pas().pad().pad_stick(c.x, c.y).cadre(1);
        goleste_evenimente();
        const int asteptat = c.pas == 0 ? -1 : c.pas > 0 ? 0 : 4;
        EXPECT_EQ(focus_index(ec_meniu), asteptat) << c.x << ", " << c.y;
    }
}

// The name spelled by pad alone, keyboard typing beside it.
TEST_F(TastaturaTest, ThePadSpellsTheName)
{
    const struct {
        const char* cum;
        std::function<void()> script;
        int rezultat;  // cadru_nume's last answer: 1 confirmed, -1 back
        std::string nume;
    } cazuri[] = {
        {"Up, A takes A", [] { pad_apasa(pad_sus); pad_apasa(pad_a); pad_apasa(pad_start); }, 1, "A"},
        {"Up then Down wraps to Z",
         [] { pad_apasa(pad_sus); pad_apasa(pad_jos); pad_apasa(pad_dreapta); pad_apasa(pad_start); }, 1, "Z"},
        // The Romanian alphabet: A Ă Â B C ... I Î ... S Ș T Ț ... Z, 31 letters.
        {"Up x32 wraps to A",
         [] {
             for (int i = 0; i < 32; i++) pad_apasa(pad_sus);
             pad_apasa(pad_a);
             pad_apasa(pad_start);
         },
         1, "A"},
        {"two letters, B takes the last away",
         [] {
             pad_apasa(pad_sus);
             pad_apasa(pad_a);
             pad_apasa(pad_sus);
             pad_apasa(pad_dreapta);
             pad_apasa(pad_b);
             pad_apasa(pad_start);
         },
         1, "A"},
        {"Left takes away too", [] { pad_apasa(pad_sus); pad_apasa(pad_a); pad_apasa(pad_stanga); pad_apasa(pad_start); }, 1, ""},
        {"Start takes the letter offered", [] { pad_apasa(pad_sus); pad_apasa(pad_sus); pad_apasa(pad_start); }, 1, "Ă"},
        // Down offers the letter before once one is offered (with none it
        // steps onto Start): Up offers A, Down wraps to Z and goes on back.
        {"Ș after S, Ț after T",
         [] {
             pad_apasa(pad_sus);                              // A
             for (int i = 0; i < 7; i++) pad_apasa(pad_jos);  // Z, Y, X, W, V, U, Ț
             pad_apasa(pad_a);
             pad_apasa(pad_sus);                              // A
             for (int i = 0; i < 9; i++) pad_apasa(pad_jos);  // Z ... T, Ș
             pad_apasa(pad_a);
             pad_apasa(pad_start);
         },
         1, "ȚȘ"},
        {"Up through the alphabet: Ș after S, Ț after T",
         [] {
             for (int i = 0; i < 23; i++) pad_apasa(pad_sus);  // A Ă Â B ... R S Ș
             pad_apasa(pad_a);
             for (int i = 0; i < 25; i++) pad_apasa(pad_sus);  // A ... S Ș T Ț
             pad_apasa(pad_a);
             pad_apasa(pad_start);
         },
         1, "ȘȚ"},
        {"the stick offers letters",
         [] {
             pas().pad().pad_stick(0, -32767).cadre(1);
             pas().pad().pad_stick(0, 0).cadre(1);
             pad_apasa(pad_a);
             pad_apasa(pad_start);
         },
         1, "A"},
        {"keys typed beside the pad",
         [] {
             pas().tine(SDLK_q).cadre(1);
             pad_apasa(pad_sus);
             pad_apasa(pad_a);
             tasta(SDLK_RETURN);
         },
         1, "QA"},
        {"the pad's Back goes back", [] { pad_apasa(pad_back); }, -1, ""},
        // Below the name stand Start and Back: Down with no letter offered
        // steps onto Start, Down again onto Back, A presses; B still takes
        // a letter away there, and Up from Start is back at the letters.
        {"a letter, Down onto Start, A confirms",
         [] { pad_apasa(pad_sus); pad_apasa(pad_a); pad_apasa(pad_jos); pad_apasa(pad_a); }, 1, "A"},
        {"Down x2 onto Back, A goes back",
         [] { pad_apasa(pad_sus); pad_apasa(pad_a); pad_apasa(pad_jos); pad_apasa(pad_jos); pad_apasa(pad_a); }, -1,
         "A"},
        {"on Back, B takes a letter away and goes nowhere",
         [] {
             pad_apasa(pad_sus);
             pad_apasa(pad_a);
             pad_apasa(pad_jos);
             pad_apasa(pad_jos);
             pad_apasa(pad_b);
             pad_apasa(pad_start);
         },
         1, ""},
        {"Down onto Start, Up back at the letters",
         [] {
             pad_apasa(pad_jos);
             pad_apasa(pad_sus);
             pad_apasa(pad_sus);
             pad_apasa(pad_a);
             pad_apasa(pad_start);
         },
         1, "A"},
        {"no twenty-first letter by pad",
         [] {
             for (int i = 0; i < 20; i++) tasta(SDLK_q);
             pad_apasa(pad_sus);
             pad_apasa(pad_a);
             pad_apasa(pad_start);
         },
         1, std::string(20, 'Q')},
    };
    porneste();
    for (const auto& c : cazuri) {
        reseteaza_numele();
        scenariu::reseteaza();
        reseteaza_focus();
        _stare s;
        pregateste(s);
        liber(1);
        c.script();
        int r = 0;
        ruleaza([&] {
            while ((r = cadru_nume()) == 0) {
            }
            throw ScenariuTerminat();
        });
        EXPECT_EQ(r, c.rezultat) << c.cum;
        EXPECT_EQ(std::string(nume), c.nume) << c.cum;
    }
}

TEST_F(TastaturaTest, TheLetterOfferedShowsAtTheCursorOutsideTheName)
{
    porneste();
    _stare s;
    pregateste(s);
    liber(1);
    pad_apasa(pad_sus);
    pad_apasa(pad_sus);
    bool desenat = false;
    std::string in_buffer;
    // Alone on its line, centred over Start's middle (499.5).
    int w = 0;
    TTF_SizeUTF8(font, "Ă", &w, nullptr);
    scenariu::la_prezentare = [&] {
        desenat = text_desenat("Ă", (int)(499.5 - w / 2.0), 260) || text_desenat("Ă", (int)(499.5 - w / 2.0) + 1, 260);
        in_buffer = nume;
    };
    ruleaza([] {
        while (cadru_nume() == 0) {
        }
    });
    EXPECT_TRUE(desenat);
    EXPECT_EQ(in_buffer, "_NUME");
}

// Here s and cadru() come from the fixture, and the test itself decides when each frame of play
// runs.
class PadInJocTest : public JocInCursTest {};

// The D-pad and the stick steer as the arrows do, 2 px a frame, diagonals
// included; inside the dead zone nothing moves; a pad pulled out pauses the
// game and leaves nothing held.
TEST_F(PadInJocTest, ThePadSteersAndItsGoingPauses)
{
    const struct {
        const char* cum;
        std::function<Scenariu(Scenariu)> pad;
        int dx, dy;
    } cazuri[] = {
        {"D-pad right", [](Scenariu sc) { return sc.pad_tine(pad_dreapta); }, 2, 0},
        {"D-pad up and left", [](Scenariu sc) { return sc.pad_tine(pad_sus).pad_tine(pad_stanga); }, -2, -2},
        {"stick full down-right", [](Scenariu sc) { return sc.pad_stick(32767, 32767); }, 2, 2},
        {"stick at 30 % left", [](Scenariu sc) { return sc.pad_stick(-9830, 0); }, -2, 0},
        {"stick at 20 % right and down", [](Scenariu sc) { return sc.pad_stick(6554, 6554); }, 0, 0},
        {"stick at -20 % up", [](Scenariu sc) { return sc.pad_stick(0, -6554); }, 0, 0},
        // The dead zone's edge: a quarter of the range moves nothing, one
        // more steps.
        {"stick at a quarter right", [](Scenariu sc) { return sc.pad_stick(8192, 0); }, 0, 0},
        {"stick past a quarter right", [](Scenariu sc) { return sc.pad_stick(8193, 0); }, 2, 0},
        {"stick at a quarter up", [](Scenariu sc) { return sc.pad_stick(0, -8192); }, 0, 0},
        {"stick past a quarter up", [](Scenariu sc) { return sc.pad_stick(0, -8193); }, 0, -2},
        {"stick past a quarter left and down", [](Scenariu sc) { return sc.pad_stick(-8193, 8193); }, -2, 2},
    };
    for (const auto& c : cazuri) {
        player.coordonate(400, 400);
        scenariu::reseteaza();
        reseteaza_focus();
        c.pad(pas().pad()).cadre(2);
        cadru();  // the pad is read at this frame's drain
        cadru();
        EXPECT_EQ(player.x - 400, c.dx) << c.cum;
        EXPECT_EQ(player.y - 400, c.dy) << c.cum;
    }

    player.coordonate(400, 400);
    scenariu::reseteaza();
    pas().pad().pad_tine(pad_dreapta).cadre(1).pad(false).cadre(1);
    liber(1);
    cadru();
    cadru();
    EXPECT_EQ(s.pause, 0);
    cadru();
    EXPECT_EQ(s.pause, 1);
    s.pause = 0;
    int x = player.x;
    cadru();
    EXPECT_EQ(player.x, x) << "no direction stays held";
}

}  // namespace

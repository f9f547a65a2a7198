// Start-up, the main menu, the frame services and the ways out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtura.h"
#include "functii.h"
#include "instructiuni.h"
#include "limba.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

class MeniuTest : public JocTest {};

TEST_F(MeniuTest, StartUpLoadsEveryObjectInPlace)
{
    porneste();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->w, 1000);
    EXPECT_EQ(screen->h, 750);
    EXPECT_EQ(screen->format->BitsPerPixel, 32);
    EXPECT_TRUE(screen->flags & SDL_FULLSCREEN);

    // Each button where the layout puts it, pressed by a click on its four
    // corners and on neither side of them.
    Mix_Chunk* sunet = clic;
    clic = nullptr;
    for (const Loc& l : locuri) {
        EXPECT_NE(l.b->sup, nullptr) << l.nume;
        EXPECT_NE(l.b->supt, nullptr) << l.nume;
        EXPECT_NE(l.b->sup, l.b->supt) << l.nume;
        const int x1 = l.x + l.w, y1 = l.y + l.h;
        const struct {
            int x, y, inauntru;
        } puncte[] = {
            {l.x, l.y, 1}, {x1, l.y, 1}, {l.x, y1, 1}, {x1, y1, 1},
            {l.x - 1, l.y + 10, 0}, {x1 + 1, l.y + 10, 0}, {l.x + 10, l.y - 1, 0}, {l.x + 10, y1 + 1, 0},
        };
        for (const auto& p : puncte) {
            scenariu::script().clic_scurt(p.x, p.y).cadre(1);
            ruleaza([] {
                goleste_evenimente();
                throw ScenariuTerminat();
            });
            _buton b = *l.b;
            EXPECT_EQ(b.click(), p.inauntru) << l.nume << " at " << p.x << ", " << p.y;
        }
    }
    clic = sunet;
    for (const _fundal* f : {&wallpaper, &text_instructiuni, &joc, &gameover}) {
        EXPECT_EQ(f->x, 0);
        EXPECT_EQ(f->y, 0);
        ASSERT_NE(f->sup, nullptr);
        EXPECT_EQ(f->sup->w, 1000);
        EXPECT_EQ(f->sup->h, 750);
    }
    EXPECT_EQ(player.x, 200);
    EXPECT_EQ(player.y, 500);
    // Every roaming sprite has a picture (its kind's: see IdenticTest).
    EXPECT_NE(fantoma[199].sup, nullptr);
    EXPECT_NE(power_up[19].sup, nullptr);
    EXPECT_NE(cooldown[19].sup, nullptr);

    EXPECT_EQ(textColor.r, 255);
    EXPECT_EQ(textColor.g, 255);
    EXPECT_EQ(textColor.b, 255);
    EXPECT_EQ(textColor.unused, 0);
    EXPECT_NE(muzica, nullptr);
    EXPECT_NE(clic, nullptr);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(MeniuTest, MenuDrawsItsButtonsWithTheHoverUnderThePointer)
{
    porneste();
    // The name entry leaves Start lower; the menu puts it back every frame.
    start.coordonate(312, 343);
    // Hovers are updated before the drain, so they show the pointer as of
    // the previous frame's drain: the second frame shows it.
    int cadru = 0;
    scenariu::la_prezentare = [&] {
        cadru++;
        EXPECT_EQ(start.x, 312);
        EXPECT_EQ(start.y, 250);
        EXPECT_TRUE(desenat(start.sup, 312, 250));
        EXPECT_TRUE(desenat(cadru == 1 ? instructiuni.sup : instructiuni.supt, 312, 343)) << cadru;
        EXPECT_TRUE(desenat(highscores.sup, 312, 437));
        EXPECT_TRUE(desenat(iesire.sup, 312, 531));
    };
    scenariu::script().pointer(mijloc_x(instructiuni), mijloc_y(instructiuni)).cadre(2);
    Sfarsit s = ruleaza([] {
        for (;;) cadru_meniu();
    });
    EXPECT_FALSE(s.terminat);
    EXPECT_EQ(cadru, 2);
}

TEST_F(MeniuTest, TheWaysOutEndTheProgramWithoutWritingTheRecord)
{
    const struct {
        const char* cum;
        std::function<void(Scenariu&)> script;
        int prezentari;
    } cazuri[] = {
        {"Exit button", [](Scenariu& s) { s.cadre(2).clic(mijloc_x(iesire), mijloc_y(iesire)); }, 2},
        {"left Alt+F4", [](Scenariu& s) { s.cadre(1).tine(SDLK_LALT).tine(SDLK_F4).cadre(1); }, 1},
        {"left Alt+F4 on the instructions",
         [](Scenariu& s) { s.cadre(1).clic(mijloc_x(instructiuni), mijloc_y(instructiuni)).tine(SDLK_LALT).tine(SDLK_F4).cadre(1); }, 1},
        {"left Alt+F4 on the high scores",
         [](Scenariu& s) { s.cadre(1).clic(mijloc_x(highscores), mijloc_y(highscores)).tine(SDLK_LALT).tine(SDLK_F4).cadre(1); }, 1},
        {"window closed behind other events",
         [](Scenariu& s) {
             s.cadre(1).eveniment(SDL_KEYDOWN).eveniment(SDL_MOUSEMOTION).eveniment(SDL_QUIT).eveniment(SDL_KEYUP).cadre(1);
         },
         1},
    };
    for (const auto& c : cazuri) {
        scenariu::reseteaza();
        Scenariu s = scenariu::script();
        c.script(s);
        s.cadre(5);
        Copil r = in_copil([&] {
            porneste();
            Sfarsit f = ruleaza_programul();
            return "ended " + std::to_string(f.terminat) + " status " + std::to_string(f.cod) + ", " +
                   std::to_string(scenariu::prezentari) + " frames, record file " + fisier_record();
        });
        EXPECT_TRUE(a_iesit_cu(r, 0)) << c.cum << ": " << cum_s_a_terminat(r.stare);
        EXPECT_EQ(r.date, "ended 1 status 0, " + std::to_string(c.prezentari) + " frames, record file <none>") << c.cum;
    }
}

TEST_F(MeniuTest, ALibraryThatCannotStartEndsTheProgramWithOneLineAndStatus1)
{
    Copil r = in_copil([this] {
        setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
        Sfarsit f = ruleaza_programul();
        return f.terminat ? "exit " + std::to_string(f.cod) : std::string("started");
    });
    EXPECT_TRUE(a_iesit_cu(r, 0)) << cum_s_a_terminat(r.stare);
    EXPECT_EQ(r.date, "exit 1");
    EXPECT_EQ(linii(r.err), 1u) << r.err;
    EXPECT_EQ(r.err.rfind("prinde-cubul: cannot start SDL: ", 0), 0u) << r.err;
}

TEST_F(MeniuTest, RightAltWithF4DoesNotEndTheProgram)
{
    porneste();
    scenariu::script().tine(SDLK_RALT).tine(SDLK_F4).cadre(3).tine(SDLK_LALT).elibereaza(SDLK_F4).cadre(2);
    Sfarsit s = ruleaza_programul();
    EXPECT_FALSE(s.terminat);
    EXPECT_EQ(scenariu::prezentari, 5);
}

TEST_F(MeniuTest, AScreenCalledFromTheMenuHandsItsLastInputToTheLaterTests)
{
    porneste();
    // Instructions opened; their Back is clicked and held: the menu's own
    // High scores and Start tests then see the pointer on Back, which is on
    // neither, and the menu presents its frame.
    int instr_prezentari = 0;
    scenariu::la_prezentare = [&] {
        if (desenat(inapoi.sup, 625, 687) || desenat(inapoi.supt, 625, 687)) instr_prezentari++;
    };
    clic_pe(instructiuni).cadre(1).pointer(mijloc_x(inapoi), mijloc_y(inapoi)).apasa().cadre(1);
    Sfarsit s = ruleaza([] {
        cadru_meniu();
        throw ScenariuTerminat();
    });
    EXPECT_FALSE(s.terminat);
    // One frame of the instructions; the one with Back clicked is drawn but
    // not presented, and the menu's present then shows it.
    EXPECT_EQ(scenariu::prezentari, 2);
    EXPECT_EQ(instr_prezentari, 2);
    EXPECT_EQ(scenariu::ramase(), 0u);
    EXPECT_EQ(scenariu::sunete, 2);      // Instructions, then Back
}

TEST_F(MeniuTest, DrawTextOfAnEmptyTextDrawsNothing)
{
    porneste();
    wallpaper.deseneaza();
    draw_text("ABC", 350, 260);
    EXPECT_NE(message, nullptr);
    EXPECT_TRUE(text_desenat("ABC", 350, 260));

    wallpaper.deseneaza();
    draw_text("", 350, 260);
    EXPECT_EQ(message, nullptr);
    EXPECT_TRUE(desenat(wallpaper.sup, 0, 0));
}

TEST_F(MeniuTest, WithoutAnAudioDeviceTheGamePlaysSilent)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    CaptureStderr();
    porneste();
    std::string err = GetCapturedStderr();
    EXPECT_NE(err.find("no sound"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(muzica, nullptr);
    EXPECT_EQ(clic, nullptr);

    // The buttons still work, silently.
    scenariu::script().cadre(1);
    clic_pe(iesire);
    Sfarsit s = ruleaza_programul();
    EXPECT_TRUE(s.terminat);
    EXPECT_EQ(s.cod, 0);
    EXPECT_EQ(scenariu::sunete, 0);
}

// The instructions the platform names for its kind of device, in each
// language: the desktop's own by default, the browser's with keys, a touch
// screen's; each shown whole above Back, and none of the others.
class InstructiuniTest : public JocTest {};

TEST_F(InstructiuniTest, TheInstructionsAreThoseOfTheDeviceThePlatformNames)
{
    const char* const poze[] = {"text_instructiuni.png", "text_instructiuni_web.png",
                                "text_instructiuni_atingere.png"};
    const struct {
        const char* numita;  // what the platform hands over; nullptr: nothing
        int aratata;         // the picture of poze shown
    } cazuri[] = {{nullptr, 0}, {poze[0], 0}, {poze[1], 1}, {poze[2], 2}};
    for (const auto& c : cazuri) {
        if (c.numita != nullptr) joc_instructiuni(c.numita);
        porneste();
        for (const char* cod : {"ro", "en"}) {
            schimba_limba(cod);
            std::vector<bool> arata;
            scenariu::reseteaza();
            liber(1);
            scenariu::la_prezentare = [&] {
                const SDL_Rect deasupra = {0, 0, 1000, 687};
                for (const char* p : poze) {
                    std::string cale = std::string("resources/poze/") + (std::strcmp(cod, "ro") ? "en/" : "") + p;
                    SDL_Surface* poza = load_image(cale.c_str());
                    arata.push_back(desenat(poza, 0, 0, &deasupra));
                    SDL_FreeSurface(poza);
                }
            };
            ruleaza([] { instr(); });
            scenariu::la_prezentare = nullptr;
            std::vector<bool> asteptat(3, false);
            asteptat[c.aratata] = true;
            EXPECT_EQ(arata, asteptat) << (c.numita ? c.numita : "nothing named") << ", " << cod;
        }
    }
}

}  // namespace

// Power-ups, cooldown pickups, the pause menu and the side screens.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtura.h"
#include "instructiuni.h"
#include "limba.h"
#include "pilot.h"

namespace {

// A game in progress, played frame by frame; ghosts stand still far from
// the player unless a test moves them.
class PickupTest : public JocInCursTest {
protected:
    void SetUp() override
    {
        JocInCursTest::SetUp();
        for (int i = 0; i < 200; i++) parcheaza(fantoma[i], 850, 600);
    }
    // n idle frames.
    void cadre(int n)
    {
        for (int i = 0; i < n; i++) {
            liber(1);
            ASSERT_EQ(cadru(), continua);
        }
    }
    // A catch in the next frame, with every ghost it places parked at once.
    void prinde()
    {
        pune_cubul_pe_jucator();
        int inainte = s.nrf;
        liber(1);
        ASSERT_EQ(cadru(), continua);
        for (int i = inainte; i < s.nrf; i++) parcheaza(fantoma[i], 850, 600);
    }
};

TEST_F(PickupTest, TheFifthCatchPlacesAPowerUpThatTakesFourGhostsAway)
{
    s.prins = 4;
    s.nrf = 4;
    pune_cubul_pe_jucator();
    liber(1);
    ASSERT_EQ(cadru(), continua);
    EXPECT_EQ(s.nr_power, 1);
    EXPECT_EQ(s.m5[0], 0);
    EXPECT_EQ(s.nrf, 5);
    EXPECT_TRUE(desenat(power_up[0].sup, power_up[0].x, power_up[0].y));

    // The count fires once: no second power-up while the score stays 5.
    parcheaza(power_up[0], 600, 100);
    cadre(2);
    EXPECT_EQ(s.nr_power, 1);

    // Touched with five ghosts: only the first one stays.
    parcheaza(power_up[0], 210, 510);
    cadre(1);
    EXPECT_EQ(s.nrf, 1);
    EXPECT_EQ(s.nr_power, 0);
}

TEST_F(PickupTest, APowerUpNeverTakesTheCountBelowZero)
{
    s.nrf = 2;
    s.nr_power = 1;
    parcheaza(power_up[0], 200, 500);
    cadre(1);
    EXPECT_EQ(s.nrf, 0);
}

TEST_F(PickupTest, TheElementSwappedIntoACaughtSlotWaitsForTheNextFrame)
{
    s.nrf = 8;
    s.nr_power = 2;
    parcheaza(power_up[0], 200, 500);  // on the player
    aseaza(power_up[1], 600, 100, 2);
    cadre(1);
    EXPECT_EQ(s.nr_power, 1);
    EXPECT_EQ(s.nrf, 4);
    // The second moved into slot 0 without moving or being drawn.
    EXPECT_EQ(power_up[0].x, 600);
    EXPECT_FALSE(desenat(power_up[0].sup, 600, 100));
    // The caught one waits in the first free slot.
    EXPECT_EQ(power_up[1].x, 200);
    cadre(1);
    EXPECT_EQ(power_up[0].x, 602);
    EXPECT_TRUE(desenat(power_up[0].sup, 602, 100));
}

TEST_F(PickupTest, ACooldownSlowsEverythingThatRoamsForFiveCatches)
{
    // Twelve catches so far; the tenth placed a cooldown.
    s.prins = 12;
    s.nrf = 12;
    s.m5[0] = s.m5[1] = 0;
    s.m10[0] = 0;
    s.nr_cooldown = 1;
    s.nr_power = 1;
    parcheaza(cooldown[0], 200, 500);
    aseaza(power_up[0], 600, 100, 2);
    aseaza(fantoma[0], 300, 200, 2);
    cadre(1);
    EXPECT_EQ(MISCARE, 1);
    EXPECT_EQ(s.copie_prins, 12);
    EXPECT_EQ(s.nr_cooldown, 0);

    // Ghosts and pickups now move one pixel a frame; the player two.
    scenariu::script().tine(SDLK_UP).cadre(1);
    goleste_evenimente();
    int gx = fantoma[0].x, px = power_up[0].x, jy = player.y;
    cadre(1);
    EXPECT_EQ(fantoma[0].x, gx + 1);
    EXPECT_EQ(power_up[0].x, px + 1);
    EXPECT_EQ(player.y, jy - 2);

    for (int prins = 13; prins <= 16; prins++) {
        prinde();
        EXPECT_EQ(s.prins, prins);
        EXPECT_EQ(MISCARE, 1) << prins;
    }
    prinde();
    EXPECT_EQ(s.prins, 17);
    EXPECT_EQ(MISCARE, 2);
    gx = fantoma[0].x;
    cadre(1);
    EXPECT_EQ(fantoma[0].x, gx + 2);
}

TEST_F(PickupTest, ASecondCooldownWhileSlowedRestartsTheCount)
{
    s.prins = 20;
    s.nrf = 20;
    s.copie_prins = 18;
    MISCARE = 1;
    s.nr_cooldown = 1;
    parcheaza(cooldown[0], 200, 500);
    cadre(1);
    EXPECT_EQ(s.copie_prins, 20);
    for (int i = 0; i < 4; i++) prinde();
    EXPECT_EQ(s.prins, 24);
    EXPECT_EQ(MISCARE, 1);
    prinde();
    EXPECT_EQ(MISCARE, 2);
}

TEST_F(PickupTest, TenCatchesPlaceAPowerUpAndACooldownTogether)
{
    s.prins = 9;
    s.nrf = 9;
    s.m5[0] = 0;
    prinde();
    EXPECT_EQ(s.nr_power, 1);
    EXPECT_EQ(s.nr_cooldown, 1);
    EXPECT_EQ(s.m5[1], 0);
    EXPECT_EQ(s.m10[0], 0);
}

// A power-up at every fifth catch from 5 to 100, a cooldown at every tenth
// from 10 to 100, each in the frame of its catch, and none after 100: the
// player stands off the field, where nothing placed touches it, and every
// pickup placed is parked at once, so none is caught.
TEST_F(PickupTest, PickupsComeAtEveryFifthAndTenthCatchUpTo100)
{
    player.coordonate(-500, -500);
    std::vector<int> power_la, cooldown_la;
    for (int prins = 1; prins <= 120; prins++) {
        int p = s.nr_power, c = s.nr_cooldown;
        prinde();
        ASSERT_EQ(s.prins, prins);
        if (s.nr_power > p) power_la.push_back(prins);
        if (s.nr_cooldown > c) cooldown_la.push_back(prins);
        ASSERT_LE(s.nr_power - p, 1) << prins;
        ASSERT_LE(s.nr_cooldown - c, 1) << prins;
        for (int i = 0; i < s.nr_power; i++) parcheaza(power_up[i], 850, 600);
        for (int i = 0; i < s.nr_cooldown; i++) parcheaza(cooldown[i], 850, 600);
    }
    std::vector<int> cincimi, zecimi;
    for (int n = 5; n <= 100; n += 5) cincimi.push_back(n);
    for (int n = 10; n <= 100; n += 10) zecimi.push_back(n);
    EXPECT_EQ(power_la, cincimi);
    EXPECT_EQ(cooldown_la, zecimi);
    // One ghost a catch, never a cooldown caught: full speed throughout.
    EXPECT_EQ(s.nrf, 120);
    EXPECT_EQ(MISCARE, 2);
}

TEST_F(PickupTest, AGameLostInTheFrameOfAThresholdCatchNeverShowsItsPickup)
{
    s.prins = 4;
    s.nrf = 1;
    pune_cubul_pe_jucator();
    pune_fantoma_pe_jucator(0);
    liber(1);
    EXPECT_EQ(cadru(), pierdut);
    EXPECT_EQ(s.prins, 5);
    EXPECT_EQ(s.nr_power, 0);
    EXPECT_EQ(s.m5[0], 5);
}

TEST_F(PickupTest, PickupsAreFrozenButDrawnAndTestedWhilePaused)
{
    s.pause = 1;
    s.nrf = 6;
    s.nr_power = 1;
    s.nr_cooldown = 1;
    aseaza(power_up[0], 600, 100, 2);
    aseaza(cooldown[0], 600, 300, 3);
    cadre(3);
    EXPECT_EQ(power_up[0].x, 600);
    EXPECT_EQ(cooldown[0].x, 600);
    EXPECT_TRUE(desenat_in_pauza(power_up[0].sup, 600, 100));
    EXPECT_TRUE(desenat_in_pauza(cooldown[0].sup, 600, 300));

    parcheaza(power_up[0], 200, 500);
    parcheaza(cooldown[0], 200, 500);
    cadre(1);
    EXPECT_EQ(s.nrf, 2);
    EXPECT_EQ(MISCARE, 1);
}

// ---- pause menu ----

TEST_F(PickupTest, ThePauseMenuResumesFromTheNextFrame)
{
    aseaza(fantoma[0], 300, 200, 2);
    s.nrf = 1;
    s.pause = 1;
    cadre(1);
    EXPECT_TRUE(desenat(meniu.sup, 312, 437));
    EXPECT_TRUE(desenat(iesire.sup, 312, 531));
    EXPECT_TRUE(desenat(reia.sup, 625, 687));

    // The pause menu acts on the input of its own frame's drain.
    scenariu::script().pointer(mijloc_x(reia), mijloc_y(reia)).apasa().cadre(1);
    ASSERT_EQ(cadru(), continua);
    EXPECT_EQ(s.pause, 0);
    EXPECT_EQ(fantoma[0].x, 300);
    // Resumed from the next frame; the player moves by the keys of the
    // previous frame's drain.
    scenariu::script().ridica().tine(SDLK_RIGHT).cadre(1);
    ASSERT_EQ(cadru(), continua);
    EXPECT_EQ(fantoma[0].x, 302);
    EXPECT_EQ(player.x, 200);
    liber(1);
    ASSERT_EQ(cadru(), continua);
    EXPECT_EQ(fantoma[0].x, 304);
    EXPECT_EQ(player.x, 202);
}

TEST_F(PickupTest, PauseMenuExitWritesTheRecordThenEnds)
{
    std::strcpy(high, "15");
    s.pause = 1;
    scenariu::script().pointer(mijloc_x(iesire), mijloc_y(iesire)).apasa().cadre(1);
    Sfarsit f = ruleaza([&] { cadru_joc(s); });
    EXPECT_TRUE(f.terminat);
    EXPECT_EQ(f.cod, 0);
    EXPECT_EQ(fisier_record(), "15\n");
}

TEST_F(PickupTest, PauseMenuBackToMenuWritesTheRecordAndStaysOnShow200ms)
{
    std::strcpy(high, "15");
    s.pause = 1;
    // Held on, and Exit and Back pressed meanwhile: the pause menu stays on
    // show, drawn whole, taking no press, for 200 ms of frames (12 or 13 at
    // 60 a second), sleeping none.
    scenariu::script().pointer(mijloc_x(meniu), mijloc_y(meniu)).apasa().cadre(4);
    scenariu::script().clic_scurt(mijloc_x(iesire), mijloc_y(iesire)).cadre(1);
    scenariu::script().clic_scurt(mijloc_x(reia), mijloc_y(reia)).cadre(20);
    EXPECT_EQ(cadru(), continua);
    EXPECT_EQ(fisier_record(), "15\n");
    EXPECT_TRUE(desenat(meniu.sup, 312, 437));
    EXPECT_TRUE(desenat(iesire.sup, 312, 531));
    EXPECT_TRUE(desenat(reia.sup, 625, 687));
    int cadre = 1;
    rezultat r;
    while ((r = cadru()) == continua) cadre++;
    EXPECT_EQ(r, la_meniu);
    EXPECT_GE(cadre, 12);
    EXPECT_LE(cadre, 13);
    EXPECT_EQ(scenariu::prezentari, cadre);
    EXPECT_EQ(s.pause, 1);
    EXPECT_EQ(scenariu::sunete, 1);
    EXPECT_TRUE(scenariu::somnuri.empty());
}

class PauzaTest : public JocTest {};

// The pause menu says it is one: its heading over the field, dimmed with
// everything on it, and Resume where Back stands on the other screens.
TEST_F(PauzaTest, ThePauseMenuIsHeadedOverTheDimmedFieldAndResumes)
{
    porneste();
    for (const char* cod : {"ro", "en"}) {
        schimba_limba(cod);
        scenariu::reseteaza();
        liber(2);
        bool strat = false, continua = false, inapoi_desenat = true;
        int camp = 0, camp_joc = 0, jucator = 0, jucator_joc = 0;
        auto lumina = [](SDL_Surface* s, int x, int y) {
            Uint32 c = culoare(s, x, y);
            return (int)(c >> 16 & 0xff) + (int)(c >> 8 & 0xff) + (int)(c & 0xff);
        };
        scenariu::la_prezentare = [&] {
            strat = desenat(strat_pauza.sup, 0, 0);
            continua = desenat(reia.sup, 625, 687);
            inapoi_desenat = desenat(inapoi.sup, 625, 687);
            // an empty place of the field, and the player's middle (it
            // stands at 200,500)
            camp = lumina(screen, 600, 650);
            camp_joc = lumina(joc.sup, 600, 650);
            jucator = lumina(screen, 220, 520);
            jucator_joc = lumina(player.sup, 20, 20);
        };
        ruleaza_ecranul(ec_pauza);
        scenariu::la_prezentare = nullptr;
        EXPECT_TRUE(strat) << cod << ": the heading";
        EXPECT_TRUE(continua) << cod << ": Resume";
        EXPECT_FALSE(inapoi_desenat) << cod << ": Back";
        // The dark field darker still, down to 60 % at most; the bright
        // player by half at least.
        EXPECT_LT(camp * 5, camp_joc * 3) << cod << ": the field";
        EXPECT_LT(jucator * 2, jucator_joc) << cod << ": the player";
    }
}

TEST_F(PauzaTest, BackToMenuFromAGameStartedByRestartReachesTheMainMenu)
{
    // Menu: Start; game 1 lost; Restart; game 2 paused; Back to menu.
    clic_pe(start);
    clic_pe(start, ec_nume);
    liber(2);
    clic_pe(restart);  // Restart
    clic_pe(start, ec_nume);
    liber(1);
    clic_pe(pauza);  // Pause, seen by the next frame
    liber(1);
    clic_pe(meniu);  // Back to menu, the pause menu on show 200 ms more
    liber(14);
    Pilot p;
    p.la(0, pune_cubul_pe_jucator).la(1, [] { pune_fantoma_pe_jucator(0); });
    bool meniul = false;
    p.mereu([&] {
        if (ecran_curent() == ec_meniu)
            meniul = start.y == 250 && desenat(start.sup, 312, 250) && desenat(iesire.sup, 312, 531);
    });
    Sfarsit f = ruleaza_programul();
    EXPECT_FALSE(f.terminat);
    EXPECT_TRUE(meniul);
    EXPECT_TRUE(scenariu::somnuri.empty());
    EXPECT_EQ(fisier_record(), "01\n");
}

// ---- side screens ----

class EcraneTest : public JocTest {};

TEST_F(EcraneTest, HighScoresShowTheRecordInMemory)
{
    porneste();
    std::strcpy(high, "07");
    nimerit[10] = '1';
    nimerit[11] = '2';
    ridica_record(nimerit + 10);  // raised in this run
    liber(1);
    scenariu::script().pointer(mijloc_x(inapoi), mijloc_y(inapoi)).cadre(1).apasa().cadre(1);
    std::vector<bool> text, hover;
    scenariu::la_prezentare = [&] {
        text.push_back(text_desenat("12", 350, 380));
        hover.push_back(desenat(inapoi.supt, 625, 687));
    };
    ruleaza([] {
        scoruri();
        throw ScenariuTerminat();
    });
    // Three frames presented; the one in which Back is clicked leaves at once.
    EXPECT_EQ(text, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(scenariu::ramase(), 0u);
    // Back is drawn before its hover is updated, so the pointer that came
    // onto it at the second drain shows only in the fourth frame's drawing.
    EXPECT_EQ(hover, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(desenat(inapoi.supt, 625, 687));
}

// The high scores: the record under its heading (which the wallpaper holds
// at 350,349, where the menu's buttons hide it), at 350,380; while there is
// none, the words that say it comes after the first game in its place, and
// no number.
TEST_F(EcraneTest, HighScoresSayWhatTheRecordIsOrThatItComesAfterTheFirstGame)
{
    porneste();
    ASSERT_STREQ(high, "");
    const struct {
        const char* record;  // as the record file holds it
        const char* arata;   // the number drawn; nullptr: none
    } cazuri[] = {
        {"", nullptr},
        {"13", "13"},
        {":3", "103"},
    };
    for (const char* cod : {"ro", "en"}) {
        schimba_limba(cod);
        for (const auto& c : cazuri) {
            std::strcpy(high, c.record);
            scenariu::reseteaza();
            liber(2);
            bool fundal = false, numar = false, cuvinte = false;
            scenariu::la_prezentare = [&] {
                // the background above the record, Back, and beside the record
                const SDL_Rect deasupra = {0, 0, 1000, 380}, stanga = {0, 380, 350, 307};
                fundal = desenat(wallpaper.sup, 0, 0, &deasupra) && desenat(wallpaper.sup, 0, 0, &stanga) &&
                         desenat(inapoi.sup, 625, 687);
                numar = c.arata != nullptr && text_desenat(c.arata, 350, 380);
                cuvinte = desenat(scor_gol.sup, 350, 380);
            };
            ruleaza([] { scoruri(); });
            scenariu::la_prezentare = nullptr;
            std::string caz = std::string(cod) + ", record \"" + c.record + "\"";
            EXPECT_TRUE(fundal) << caz;
            EXPECT_EQ(numar, c.arata != nullptr) << caz;
            EXPECT_EQ(cuvinte, c.arata == nullptr) << caz;
        }
    }
}

TEST_F(EcraneTest, InstructionsReturnWithoutPresentingTheFrameOfBack)
{
    porneste();
    liber(1);
    clic_pe(inapoi);
    liber(1);
    int prezentari_instr = -1;
    ruleaza([&] {
        instr();
        prezentari_instr = scenariu::prezentari;
        throw ScenariuTerminat();
    });
    EXPECT_EQ(prezentari_instr, 1);
    EXPECT_EQ(scenariu::ramase(), 1u);
    // The last frame was drawn but not presented.
    const SDL_Rect deasupra = {0, 0, 1000, 687};
    EXPECT_TRUE(desenat(text_instructiuni.sup, 0, 0, &deasupra));
    EXPECT_TRUE(desenat(inapoi.sup, 625, 687));
}

}  // namespace

// The sounds of play: a cube caught, a star or an ice crystal taken, the
// ghost's touch that ends the game; each once, in the frame it happens, and
// none while the sound is off.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "fixtura.h"
#include "main.h"
#include "pilot.h"
#include "setari.h"
#include "sunet.h"

namespace {

class SuneteTest : public JocInCursTest {
protected:
    void SetUp() override
    {
        JocInCursTest::SetUp();
        for (int i = 0; i < 200; i++) parcheaza(fantoma[i], 850, 600);
        for (int i = 0; i < 20; i++) {
            parcheaza(power_up[i], 850, 100);
            parcheaza(cooldown[i], 850, 100);
        }
    }
};

TEST_F(SuneteTest, EachThingThatHappensInPlayHasItsOwnSoundOnce)
{
    ASSERT_NE(sunet_prins, nullptr);
    const std::vector<const Mix_Chunk*> toate = {clic, sunet_prins, sunet_stea, sunet_cristal, sunet_atins};
    for (size_t i = 0; i < toate.size(); i++)
        for (size_t j = i + 1; j < toate.size(); j++) EXPECT_NE(toate[i], toate[j]) << i << " and " << j;

    const struct {
        const char* cum;
        std::function<void(_stare&)> aranjeaza;
        rezultat r;
        std::vector<const Mix_Chunk*> cantate;
    } cazuri[] = {
        {"nothing happens", [](_stare&) {}, continua, {}},
        {"a cube caught", [](_stare&) { pune_cubul_pe_jucator(); }, continua, {sunet_prins}},
        {"a star taken",
         [](_stare& st) {
             st.nr_power = 1;
             parcheaza(power_up[0], player.x, player.y);
         },
         continua, {sunet_stea}},
        {"an ice crystal taken",
         [](_stare& st) {
             st.nr_cooldown = 1;
             parcheaza(cooldown[0], player.x, player.y);
         },
         continua, {sunet_cristal}},
        {"the ghost's touch",
         [](_stare& st) {
             st.nrf = 1;
             pune_fantoma_pe_jucator(0);
         },
         pierdut, {sunet_atins}},
        {"a catch and the touch in one frame",
         [](_stare& st) {
             pune_cubul_pe_jucator();
             st.nrf = 1;
             pune_fantoma_pe_jucator(0);
         },
         pierdut, {sunet_prins, sunet_atins}},
        {"a star and a crystal in one frame",
         [](_stare& st) {
             st.nr_power = st.nr_cooldown = 1;
             parcheaza(power_up[0], player.x, player.y);
             parcheaza(cooldown[0], player.x, player.y);
         },
         continua, {sunet_stea, sunet_cristal}},
    };
    for (int sunet : {1, 0}) {
        for (const auto& c : cazuri) {
            pregateste(s);
            player.coordonate(200, 500);
            catch_me.coordonate(800, 100);
            setari.sunet = sunet;
            scenariu::reseteaza();
            c.aranjeaza(s);
            liber(1);
            EXPECT_EQ(cadru(), c.r) << c.cum;
            EXPECT_EQ(scenariu::cantate, sunet ? c.cantate : std::vector<const Mix_Chunk*>{})
                << c.cum << (sunet ? "" : ", the sound off");
        }
    }
    setari.sunet = 1;
}

TEST_F(SuneteTest, MInPlaySilencesTheCatchUntilPressedAgain)
{
    std::vector<const Mix_Chunk*> dupa;
    for (int apasari = 1; apasari <= 2; apasari++) {
        scenariu::reseteaza();
        scenariu::script().elibereaza_tot().pointer(liber_x, liber_y).tasta(SDLK_m).cadre(1);
        ASSERT_EQ(cadru(), continua);
        EXPECT_EQ(setari.sunet, apasari % 2 == 0 ? 1 : 0);
        pune_cubul_pe_jucator();
        liber(1);
        ASSERT_EQ(cadru(), continua);
        EXPECT_EQ(scenariu::cantate,
                  apasari % 2 == 0 ? std::vector<const Mix_Chunk*>{sunet_prins} : std::vector<const Mix_Chunk*>{})
            << apasari << " press(es) of M";
    }
}

class SemnTest : public JocTest {};

// M on the menu: the sign of the sound's new state shows in the wall right
// of the arena on every frame of the second that follows, then goes.
TEST_F(SemnTest, TheSoundsSignShowsForASecondAfterM)
{
    porneste();
    auto pas = [] { return scenariu::script().elibereaza_tot().pointer(liber_x, liber_y); };
    pas().cadre(1);
    pas().tasta(SDLK_m).cadre(1);      // off
    pas().cadre(89);                   // 1.5 s
    pas().tasta(SDLK_m).cadre(1);      // on
    pas().cadre(30);
    pas().tasta(SDLK_m).cadre(1);      // off again within the second
    pas().cadre(89);
    struct Cadru {
        Uint32 ms;
        bool oprit, pornit;
    };
    std::vector<Cadru> cadre;
    scenariu::la_prezentare = [&] {
        cadre.push_back({scenariu::ceas(), desenat(semn_sunet[0], 956, 570), desenat(semn_sunet[1], 956, 570)});
    };
    try {
        for (;;) cadru_meniu();
    } catch (const ScenariuTerminat&) {
    }
    scenariu::la_prezentare = nullptr;
    ASSERT_EQ(cadre.size(), 212u);
    // The frames that drained each M, and what each frame should show.
    const Uint32 m1 = cadre[1].ms, m2 = cadre[91].ms, m3 = cadre[122].ms;
    for (size_t i = 0; i < cadre.size(); i++) {
        const Cadru& c = cadre[i];
        bool oprit = (i >= 1 && c.ms - m1 < 1000 && i < 91) || (i >= 122 && c.ms - m3 < 1000);
        bool pornit = i >= 91 && i < 122 && c.ms - m2 < 1000;
        EXPECT_EQ(c.oprit, oprit) << "frame " << i << " at " << c.ms << " ms";
        EXPECT_EQ(c.pornit, pornit) << "frame " << i << " at " << c.ms << " ms";
    }
    // A second is about sixty frames, not a frame or two more or less.
    int aratate = 0;
    for (size_t i = 1; i < 91; i++) aratate += cadre[i].oprit;
    EXPECT_GE(aratate, 59);
    EXPECT_LE(aratate, 61);
    EXPECT_EQ(setari.sunet, 0);
}

// Where M's sign shows, on every screen it shows on: the pixels a frame
// after M changes, against the frame before. They lie outside the arena,
// where the sprites' 40-px boxes go (corners 54..910 x 36..677, so pixels
// 54..949 x 36..716), and beside every button of the screen.
TEST_F(SemnTest, TheSoundsSignHidesNoPlayAndNoButton)
{
    porneste();
    pune_fisier_record("15\n");
    struct Dreptunghi {
        int x0, y0, x1, y1;  // both edges inside
        bool atinge(const Dreptunghi& d) const { return x0 <= d.x1 && d.x0 <= x1 && y0 <= d.y1 && d.y0 <= y1; }
    };
    const Dreptunghi arena = {54, 36, 949, 716};
    SDL_Surface* inainte = SDL_CreateRGBSurface(SDL_SWSURFACE, 1000, 750, 32, 0xff0000, 0xff00, 0xff, 0);
    ASSERT_NE(inainte, nullptr);
    for (ecran e : {ec_meniu, ec_instructiuni, ec_scoruri, ec_joc, ec_pauza, ec_gameover}) {
        scenariu::reseteaza();
        // Nothing roams in play: no ghost yet, and the player stands still;
        // the hovers have followed the pointer by the fourth frame.
        scenariu::script().pointer(liber_x, liber_y).cadre(4).tasta(SDLK_m).cadre(1);
        int prezentare = 0;
        Dreptunghi semn = {1000, 750, -1, -1};
        scenariu::la_prezentare = [&] {
            if (++prezentare == 4) SDL_BlitSurface(screen, nullptr, inainte, nullptr);
            if (prezentare != 5) return;
            for (int y = 0; y < 750; y++)
                for (int x = 0; x < 1000; x++)
                    if (culoare(screen, x, y) != culoare(inainte, x, y)) {
                        semn = {std::min(semn.x0, x), std::min(semn.y0, y), std::max(semn.x1, x), std::max(semn.y1, y)};
                    }
        };
        ruleaza_ecranul(e);
        scenariu::la_prezentare = nullptr;
        ASSERT_EQ(prezentare, 5) << nume_ecran(e);
        ASSERT_LE(semn.x0, semn.x1) << nume_ecran(e) << ": no sign after M";
        EXPECT_FALSE(semn.atinge(arena)) << nume_ecran(e) << ": the sign at " << semn.x0 << "," << semn.y0 << ".."
                                         << semn.x1 << "," << semn.y1 << " covers the arena";
        for (const _buton* b : butoanele(e)) {
            Loc l = loc(*b, e);
            EXPECT_FALSE(semn.atinge({l.x, l.y, l.x + l.w, l.y + l.h})) << nume_ecran(e) << ": the sign covers " << l.nume;
        }
    }
    SDL_FreeSurface(inainte);
}

}  // namespace

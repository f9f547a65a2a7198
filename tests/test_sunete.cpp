// The sounds of play: a cube caught, a star or an ice crystal taken, the
// ghost's touch that ends the game; each once, in the frame it happens, and
// none while the sound is off.
#include <gtest/gtest.h>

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

// M on the menu: the sign of the sound's new state shows in the screen's
// bottom-left corner on every frame of the second that follows, then goes.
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
        cadre.push_back({scenariu::ceas(), desenat(semn_sunet[0], 12, 682), desenat(semn_sunet[1], 12, 682)});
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

}  // namespace

// The screen objects' rules: movement, roaming, touch, placement, buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "clase.h"
#include "functii.h"
#include "globale.h"
#include "scenariu.h"

namespace {

// Makes the next drain show these keys held, and drains.
void cu_tastele(std::initializer_list<SDLKey> taste)
{
    // Keys left down by an earlier case would add their own movement, so everything is released
    // before this case's keys go down.
    Scenariu s = scenariu::script();
    s.elibereaza_tot();
    for (SDLKey t : taste) s.tine(t);
    s.cadre(1);
    goleste_evenimente();
}

// Scripts one frame with the pointer and button in the given state and drains it, so the button
// calls that follow see that state. The button is released explicitly when apasat is false;
// otherwise a press from an earlier call could still count.
void cu_mouse(int x, int y, bool apasat)
{
    Scenariu s = scenariu::script();
    s.pointer(x, y);
    if (apasat) s.apasa(); else s.ridica();
    s.cadre(1);
    goleste_evenimente();
}

// No game started: the classes alone, on the globals a fresh process holds
// (the sound on, no click loaded, the focus nowhere), whatever ran before.
class ClaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reseteaza_globale();
        scenariu::reseteaza();
    }
    void TearDown() override { reseteaza_globale(); }
};

// One step of the player: where it starts, the keys held, and where it must stand after. The list
// member only points at its keys; their storage lives as long as the table because the table is
// brace-initialised in place. A copy of a case must not outlive that table.
struct CazMiscare {
    int x, y;
    std::initializer_list<SDLKey> taste;
    int x_dupa, y_dupa;
};

TEST_F(ClaseTest, PlayerMovesTwoPixelsAndStaysInTheField)
{
    // The field runs from 54 to 910 across and from 36 to 677 down. A step that would overshoot
    // ends on the edge: from 909, Right gives 911, cut back to 910.
    const CazMiscare cazuri[] = {
        {200, 500, {}, 200, 500},
        {200, 500, {SDLK_LEFT}, 198, 500},
        {200, 500, {SDLK_RIGHT}, 202, 500},
        {200, 500, {SDLK_UP}, 200, 498},
        {200, 500, {SDLK_DOWN}, 200, 502},
        {200, 500, {SDLK_RIGHT, SDLK_DOWN}, 202, 502},
        {200, 500, {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN}, 200, 500},
        {55, 500, {SDLK_LEFT}, 54, 500},
        {54, 500, {SDLK_LEFT}, 54, 500},
        {909, 500, {SDLK_RIGHT}, 910, 500},
        {910, 500, {SDLK_RIGHT}, 910, 500},
        {200, 37, {SDLK_UP}, 200, 36},
        {200, 36, {SDLK_UP}, 200, 36},
        {200, 676, {SDLK_DOWN}, 200, 677},
        {200, 677, {SDLK_DOWN}, 200, 677},
        // Left is clamped before Right applies; likewise Up before Down.
        {54, 500, {SDLK_LEFT, SDLK_RIGHT}, 56, 500},
        {55, 500, {SDLK_LEFT, SDLK_RIGHT}, 56, 500},
        {56, 500, {SDLK_LEFT, SDLK_RIGHT}, 56, 500},
        {910, 500, {SDLK_LEFT, SDLK_RIGHT}, 910, 500},
        {200, 36, {SDLK_UP, SDLK_DOWN}, 200, 38},
        {200, 37, {SDLK_UP, SDLK_DOWN}, 200, 38},
        {200, 677, {SDLK_UP, SDLK_DOWN}, 200, 677},
        // Right Alt, letters and the like do not move the player.
        {200, 500, {SDLK_RALT, SDLK_a}, 200, 500},
    };
    for (const CazMiscare& c : cazuri) {
        player.x = c.x;
        player.y = c.y;
        cu_tastele(c.taste);
        // The player moves on the keys seen by the last drain, so cu_tastele has to come first.
        player.miscare();
        EXPECT_EQ(player.x, c.x_dupa) << "from (" << c.x << ", " << c.y << ")";
        EXPECT_EQ(player.y, c.y_dupa) << "from (" << c.x << ", " << c.y << ")";
    }
}

TEST_F(ClaseTest, PlayerSpeedDoesNotFollowTheRoamingSpeed)
{
    // With the roaming step at 1 the player must still go from 200 to 202; 201 would mean it had
    // picked up MISCARE.
    MISCARE = 1;
    player.x = 200;
    player.y = 500;
    cu_tastele({SDLK_RIGHT});
    player.miscare();
    EXPECT_EQ(player.x, 202);
}

// One step of a roaming sprite; viteza is put in MISCARE before the move, and directie_dupa tells
// whether the sprite turned.
struct CazRoaming {
    int directie, x, y, viteza;
    int x_dupa, y_dupa, directie_dupa;
};

TEST_F(ClaseTest, RoamingSpritesMoveAndTurnBackPastTheEdges)
{
    const CazRoaming cazuri[] = {
        {0, 300, 300, 2, 300, 302, 0},
        {1, 300, 300, 2, 300, 298, 1},
        {2, 300, 300, 2, 302, 300, 2},
        {3, 300, 300, 2, 298, 300, 3},
        {0, 300, 300, 1, 300, 301, 0},
        // The move that crosses an edge turns the sprite; it stands outside
        // for that frame.
        {0, 300, 677, 2, 300, 679, 1},
        {0, 300, 676, 2, 300, 678, 1},
        {0, 300, 675, 2, 300, 677, 0},
        {1, 300, 36, 2, 300, 34, 0},
        {1, 300, 37, 2, 300, 35, 0},
        {1, 300, 38, 2, 300, 36, 1},
        {2, 910, 300, 2, 912, 300, 3},
        {2, 908, 300, 2, 910, 300, 2},
        {3, 54, 300, 2, 52, 300, 2},
        {3, 55, 300, 2, 53, 300, 2},
        {3, 56, 300, 2, 54, 300, 3},
        {0, 300, 677, 1, 300, 678, 1},
        // Slowed, every direction moves one pixel.
        {1, 300, 300, 1, 300, 299, 1},
        {2, 300, 300, 1, 301, 300, 2},
        {3, 300, 300, 1, 299, 300, 3},
        {3, 54, 300, 1, 53, 300, 2},
        // Any other direction stands still.
        {4, 300, 300, 2, 300, 300, 4},
        {-1, 300, 300, 2, 300, 300, -1},
    };
    for (const CazRoaming& c : cazuri) {
        _fantoma f{};
        f.directie = c.directie;
        f.x = c.x;
        f.y = c.y;
        MISCARE = c.viteza;
        f.miscare();
        EXPECT_EQ(f.x, c.x_dupa) << "direction " << c.directie << " from (" << c.x << ", " << c.y << ")";
        EXPECT_EQ(f.y, c.y_dupa) << "direction " << c.directie << " from (" << c.x << ", " << c.y << ")";
        EXPECT_EQ(f.directie, c.directie_dupa) << "direction " << c.directie << " from (" << c.x << ", " << c.y << ")";
    }
}

TEST_F(ClaseTest, AGhostComesBackTheFrameAfterLeavingAndNeverChangesAxis)
{
    _fantoma f{};
    // Going down from 677 gives 679, which is past the edge and flips the direction to 1; the next
    // move subtracts 2 and lands on 677 again.
    f.directie = 0;
    f.x = 300;
    f.y = 677;
    f.miscare();
    EXPECT_EQ(f.y, 679);
    f.miscare();
    EXPECT_EQ(f.y, 677);

    // 5000 moves of 2 pixels cover 10000 pixels, enough to cross the field many times and turn at
    // both ends. Directions below 2 may change only y, the others only x.
    for (int d = 0; d < 4; d++) {
        _fantoma g{};
        g.directie = d;
        g.x = 123;
        g.y = 456;
        // Never further outside the field than one move.
        for (int i = 0; i < 5000; i++) {
            g.miscare();
            if (d < 2) {
                ASSERT_EQ(g.x, 123);
                ASSERT_GE(g.y, camp_sus - 2);
                ASSERT_LE(g.y, camp_jos + 2);
            } else {
                ASSERT_EQ(g.y, 456);
                ASSERT_GE(g.x, camp_stanga - 2);
                ASSERT_LE(g.x, camp_dreapta + 2);
            }
        }
    }
}

TEST_F(ClaseTest, TouchIsWithinFortyPixelsOfTheCornersInBothAxes)
{
    player.x = 500;
    player.y = 400;
    // Offsets from the player's corner. Both axes must be within 40, so (40, 41) fails on y alone.
    // The ghost and the cube are put on the same spot because they share the rule.
    const struct {
        int dx, dy, atinge;
    } cazuri[] = {
        {0, 0, 1},     {40, 40, 1},  {-40, -40, 1}, {40, -40, 1}, {-40, 40, 1},
        {41, 0, 0},    {0, 41, 0},   {-41, 0, 0},   {0, -41, 0},  {41, 41, 0},
        {40, 41, 0},   {-41, 40, 0}, {39, -12, 1},
    };
    for (const auto& c : cazuri) {
        _fantoma f{};
        f.x = 500 + c.dx;
        f.y = 400 + c.dy;
        _catch_me t{};
        t.x = f.x;
        t.y = f.y;
        EXPECT_EQ(f.mori(), c.atinge) << c.dx << ", " << c.dy;
        EXPECT_EQ(t.got_me(), c.atinge) << c.dx << ", " << c.dy;
    }
}

// From the generator's start: the cube takes two draws (x, then y), a
// roaming sprite three (x, y, then its direction), each x a draw modulo 856
// from 54 and each y modulo 641 from 36. The numbers below were worked out
// once by hand from glibc's first five draws (1804289383, 846930886,
// 1681692777, 1714636915, 1957747793).
TEST_F(ClaseTest, PlacementDrawsFromTheGamesGeneratorInOrder)
{
    aleator_de_la_inceput();
    _catch_me t{};
    t.seteaza();
    _fantoma f{};
    f.seteaza();
    EXPECT_EQ(t.x, 653);
    EXPECT_EQ(t.y, 57);
    EXPECT_EQ(f.x, 367);
    EXPECT_EQ(f.y, 411);
    EXPECT_EQ(f.directie, 1);

    // Many placements fill the field to its edges and no further: x 54 to
    // 909, y 36 to 676 (the far edges themselves are never drawn), and
    // every direction.
    int x0 = 10000, x1 = -1, y0 = 10000, y1 = -1;
    int directii[4] = {};
    for (int i = 0; i < 100000; i++) {
        f.seteaza();
        t.seteaza();
        x0 = std::min({x0, f.x, t.x});
        x1 = std::max({x1, f.x, t.x});
        y0 = std::min({y0, f.y, t.y});
        y1 = std::max({y1, f.y, t.y});
        ASSERT_GE(f.directie, 0);
        ASSERT_LE(f.directie, 3);
        directii[f.directie]++;
    }
    EXPECT_EQ(x0, 54);
    EXPECT_EQ(x1, 909);
    EXPECT_EQ(y0, 36);
    EXPECT_EQ(y1, 676);
    for (int d = 0; d < 4; d++) EXPECT_GT(directii[d], 20000) << "direction " << d;
}

// The game draws from a generator of its own, so the cube and the ghosts
// fall in the same places whatever the C library: the sequence of glibc's
// rand() after srand(seed), the one with seed 1 when never seeded. The
// values are glibc's own.
TEST_F(ClaseTest, TheGamesGeneratorGivesItsKnownSequence)
{
    struct Caz {
        unsigned samanta;  // 0 counts as 1
        int primele[5];    // draws 0 to 4
        int a_mia;         // draw 999
    };
    // The seeds include 0, which must match 1, and the largest signed and unsigned 32-bit values.
    const Caz cazuri[] = {
        {1, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}, 1143565421},
        {0, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}, 1143565421},
        {11, {1989311423, 1130649494, 665249397, 1078488845, 1618703403}, 1084298050},
        {2147483647, {1065668062, 2142264300, 1066566375, 1064012770, 2141034222}, 1698607095},
        {4294967295u, {254925627, 1205188300, 366127624, 1401405153, 76053476}, 1892540048},
    };
    for (const Caz& c : cazuri) {
        // Starting over gives the same numbers, whatever was drawn before.
        aleator();
        aleator_samanta(c.samanta);
        std::vector<int> v;
        // The thousand draws are kept so that both the first five and index 999 come from one
        // unbroken run.
        for (int i = 0; i < 1000; i++) v.push_back(aleator());
        for (int i = 0; i < 5; i++) EXPECT_EQ(v[i], c.primele[i]) << "seed " << c.samanta << ", draw " << i;
        EXPECT_EQ(v[999], c.a_mia) << "seed " << c.samanta;
    }

    // The game's own start, and far into it, where every word of the state
    // has been replaced many times over.
    aleator_de_la_inceput();
    EXPECT_EQ(aleator(), 1804289383);
    aleator_de_la_inceput();
    int v = 0;
    for (int i = 0; i < 1000000; i++) v = aleator();
    EXPECT_EQ(v, 429357853);
}

TEST_F(ClaseTest, HoverAndClickCountBothEdgesAsInside)
{
    Mix_Chunk sunet{};
    clic = &sunet;
    _buton b{};
    b.coordonate(312, 250);
    EXPECT_EQ(b.w, 375);
    EXPECT_EQ(b.h, 63);
    const struct {
        int x, y, inauntru;
    } cazuri[] = {
        {312, 250, 1}, {687, 313, 1}, {687, 250, 1}, {312, 313, 1}, {500, 280, 1},
        {311, 280, 0}, {688, 280, 0}, {500, 249, 0}, {500, 314, 0}, {688, 314, 0},
    };
    for (const auto& c : cazuri) {
        cu_mouse(c.x, c.y, false);
        b.miscare();
        EXPECT_EQ(b.hover, c.inauntru) << c.x << ", " << c.y;
        EXPECT_EQ(b.click(), 0) << "no button held at " << c.x << ", " << c.y;

        int sunete = scenariu::sunete;
        cu_mouse(c.x, c.y, true);
        EXPECT_EQ(b.click(), c.inauntru) << c.x << ", " << c.y;
        EXPECT_EQ(scenariu::sunete - sunete, c.inauntru) << c.x << ", " << c.y;
        cu_mouse(c.x, c.y, false);
    }
    clic = nullptr;
}

TEST_F(ClaseTest, APressClicksOnceAndNeitherAHeldButtonNorADragInNorTheOtherButtonsDo)
{
    Mix_Chunk sunet{};
    clic = &sunet;
    _buton b{};
    b.coordonate(312, 437);

    // Pressed outside, then dragged onto the button: no press was made on it.
    cu_mouse(100, 100, true);
    EXPECT_EQ(b.click(), 0);
    cu_mouse(400, 450, true);
    EXPECT_EQ(b.click(), 0);
    cu_mouse(400, 450, false);

    // Pressed on it: one click, and no more while held, nor twice in one
    // frame.
    cu_mouse(400, 450, true);
    EXPECT_EQ(b.click(), 1);
    EXPECT_EQ(b.click(), 0);
    for (int i = 0; i < 3; i++) {
        cu_mouse(400, 450, true);
        EXPECT_EQ(b.click(), 0);
    }
    EXPECT_EQ(scenariu::sunete, 1);
    cu_mouse(400, 450, false);
    EXPECT_EQ(b.click(), 0);

    // The right and the middle buttons, and the wheel, press nothing; the
    // hover flag plays no part.
    b.hover = 1;
    for (Uint8 masca : {SDL_BUTTON(2), SDL_BUTTON(3), SDL_BUTTON(4), SDL_BUTTON(5)}) {
        Scenariu s = scenariu::script();
        s.pointer(400, 450).apasa(masca).cadre(1).ridica().cadre(1);
        goleste_evenimente();
        EXPECT_EQ(b.click(), 0) << (int)masca;
        goleste_evenimente();
    }
    EXPECT_EQ(scenariu::sunete, 1);
    clic = nullptr;
}

}  // namespace

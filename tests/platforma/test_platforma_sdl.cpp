// The desktop platform's own decisions (platforme/desktop/platforma_sdl.cpp),
// through the seam as the game calls it, on a display SDL's dummy driver
// makes and a recording world around it (sdl_inregistrat.h): one clock for
// SDL's ticks and the pace, the flips counted, the window's state and the
// pad as each case sets them.
//
// What a player sees of them: a frame is shown (flipped) when it differs
// from the one on show anywhere, and a still one is not; the frame on show
// is shown anew after the window is uncovered, its focus or size changes,
// full screen is switched, and at least every half second; nothing is shown
// while the window is minimised; the game keeps 60 frames a second across
// frames whatever the machine; a press on the pad during a wait of the game
// (the name entry's) is not lost; the window's first size fits the screen
// (platforme/desktop/fereastra_desktop.cpp), the game's aspect kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "fereastra_desktop.h"
#include "platforma.h"
#include "platforma_desktop.h"
#include "sdl_inregistrat.h"

// ---- the recording world ----

namespace inregistrat {

std::int64_t acum_ns = 1000 * 1000000000LL;
Uint8 stare_fereastra = SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS;
int comutari_ecran_complet;
int citiri_pad;

std::int64_t acum_ms() { return acum_ns / 1000000; }
std::vector<std::int64_t>& flipuri()
{
    static std::vector<std::int64_t> f;
    return f;
}
std::vector<Apasare>& apasari()
{
    static std::vector<Apasare> a;
    return a;
}

int SDL_Flip(SDL_Surface*)
{
    flipuri().push_back(acum_ns);
    return 0;
}
Uint8 SDL_GetAppState(void) { return stare_fereastra; }
int SDL_WM_ToggleFullScreen(SDL_Surface*)
{
    comutari_ecran_complet++;
    return 1;
}
Uint32 SDL_GetTicks(void) { return (Uint32)acum_ms(); }
void SDL_Delay(Uint32 ms) { acum_ns += (std::int64_t)ms * 1000000; }

// One pad, plugged in from the start, with two axes at rest and no hat.
char pad;
Uint32 SDL_WasInit(Uint32 ce) { return ce; }
int SDL_NumJoysticks(void) { return 1; }
SDL_Joystick* SDL_JoystickOpen(int) { return reinterpret_cast<SDL_Joystick*>(&pad); }
void SDL_JoystickClose(SDL_Joystick*) {}
void SDL_JoystickUpdate(void) { citiri_pad++; }
int SDL_JoystickNumButtons(SDL_Joystick*) { return 15; }
int SDL_JoystickNumAxes(SDL_Joystick*) { return 2; }
int SDL_JoystickNumHats(SDL_Joystick*) { return 0; }
Uint8 SDL_JoystickGetButton(SDL_Joystick*, int buton)
{
    for (const Apasare& a : apasari())
        if (a.buton == buton && a.de_la_ms <= acum_ms() && acum_ms() < a.pana_la_ms) return 1;
    return 0;
}
Sint16 SDL_JoystickGetAxis(SDL_Joystick*, int) { return 0; }
Uint8 SDL_JoystickGetHat(SDL_Joystick*, int) { return SDL_HAT_CENTERED; }

int clock_gettime(clockid_t, struct timespec* t)
{
    t->tv_sec = (time_t)(acum_ns / 1000000000);
    t->tv_nsec = (long)(acum_ns % 1000000000);
    return 0;
}
int clock_nanosleep(clockid_t, int fel, const struct timespec* t, struct timespec*)
{
    std::int64_t cat = (std::int64_t)t->tv_sec * 1000000000 + t->tv_nsec;
    if (fel & TIMER_ABSTIME) {
        if (cat > acum_ns) acum_ns = cat;
    } else {
        acum_ns += cat;
    }
    return 0;
}

}  // namespace inregistrat

namespace {

using namespace inregistrat;
const std::int64_t ms = 1000000;

// The game's display, as the game sets it up.
SDL_Surface* ecran()
{
    static SDL_Surface* e = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The pad in the controller layout, as the program asks for it.
        setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 1);
        if (SDL_Init(SDL_INIT_VIDEO) < 0) return (SDL_Surface*)nullptr;
        return SDL_SetVideoMode(1000, 750, 32, 0);
    }();
    return e;
}

// Every pending event drained, as the game drains them each frame.
void goleste()
{
    SDL_Event e;
    while (plat_eveniment(&e)) {
    }
}

void trimite(const SDL_Event& e)
{
    SDL_Event copie = e;
    ASSERT_EQ(SDL_PushEvent(&copie), 0);
    goleste();
}

void pune_pixel(int x, int y, Uint32 culoare)
{
    SDL_Surface* s = ecran();
    SDL_LockSurface(s);
    *(Uint32*)((Uint8*)s->pixels + (size_t)y * s->pitch + (size_t)x * 4) = culoare;
    SDL_UnlockSurface(s);
}

// A frame of the game: its work (the clock goes on), then its present.
void cadru(std::int64_t lucru_ns = 0)
{
    acum_ns += lucru_ns;
    plat_prezinta(ecran());
}

class PlatformaTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(ecran(), nullptr) << SDL_GetError();
        stare_fereastra = SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS;
        apasari().clear();
        desktop::arata_cadrul = true;
        aseaza();
    }
    void TearDown() override { stare_fereastra = SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS; }

    // A known start whatever ran before: a long pause (the pace starts
    // again, the last show is long past), every event drained, and one
    // frame of grey shown and shown alone.
    void aseaza()
    {
        acum_ns += 10000 * ms;
        apasari().clear();
        goleste();
        SDL_FillRect(ecran(), nullptr, SDL_MapRGB(ecran()->format, 90, 90, 90));
        flipuri().clear();
        cadru();
        ASSERT_EQ(flipuri().size(), 1u) << "the first frame after a long pause is shown";
        aratat = flipuri()[0];
        flipuri().clear();
        comutari_ecran_complet = 0;
    }

    std::int64_t aratat;  // when aseaza's frame was shown
};

SDL_Event eveniment(Uint8 tip)
{
    SDL_Event e{};
    e.type = tip;
    return e;
}

// One frame after the grey one on show, each case doing what it names
// before it: whether that frame is shown.
TEST_F(PlatformaTest, AFrameIsShownWhenItChangedOrTheWindowMayHaveLostIt)
{
    const Uint32 alb = 0xffffffff;
    const Uint8 vazuta = SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS;
    const Uint8 minimizata = SDL_APPINPUTFOCUS;
    struct Caz {
        const char* ce;
        Uint8 fereastra;  // the window's state, as SDL_GetAppState gives it
        std::function<void()> inainte;
        size_t flipuri;
    } cazuri[] = {
        {"the same frame again", vazuta, [] {}, 0},
        {"a pixel changed at the top left", vazuta, [&] { pune_pixel(0, 0, alb); }, 1},
        {"a pixel changed at the right edge", vazuta, [&] { pune_pixel(999, 0, alb); }, 1},
        {"a pixel changed in the right half", vazuta, [&] { pune_pixel(640, 300, alb); }, 1},
        {"a pixel changed on the bottom row", vazuta, [&] { pune_pixel(0, 749, alb); }, 1},
        {"a pixel changed at the bottom right", vazuta, [&] { pune_pixel(999, 749, alb); }, 1},
        {"the window uncovered", vazuta, [] { trimite(eveniment(SDL_VIDEOEXPOSE)); }, 1},
        {"the window's focus changed", vazuta,
         [] {
             SDL_Event e = eveniment(SDL_ACTIVEEVENT);
             e.active.state = SDL_APPINPUTFOCUS;
             trimite(e);
         },
         1},
        {"the window resized", vazuta, [] { trimite(eveniment(SDL_VIDEORESIZE)); }, 1},
        {"a key pressed", vazuta, [] { trimite(eveniment(SDL_KEYDOWN)); }, 0},
        {"full screen switched on", vazuta,
         [] {
             EXPECT_EQ(plat_ecran_complet(1), 1);
             EXPECT_EQ(comutari_ecran_complet, 1);
         },
         1},
        {"the window asked for where it is one already", vazuta,
         [] {
             EXPECT_EQ(plat_ecran_complet(0), 1);
             EXPECT_EQ(comutari_ecran_complet, 0);
         },
         0},
        {"the focus elsewhere, the frame changed", SDL_APPACTIVE, [&] { pune_pixel(500, 400, alb); }, 1},
        {"the pointer elsewhere, the frame changed", SDL_APPACTIVE | SDL_APPINPUTFOCUS,
         [&] { pune_pixel(500, 400, alb); }, 1},
        {"minimised, the frame changed", minimizata, [&] { pune_pixel(500, 400, alb); }, 0},
        {"minimised without the focus, the frame changed", 0, [&] { pune_pixel(500, 400, alb); }, 0},
        {"minimised, the window uncovered", minimizata, [] { trimite(eveniment(SDL_VIDEOEXPOSE)); }, 0},
        {"minimised, a still frame for a second", minimizata, [] { acum_ns += 1000 * ms; }, 0},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.ce);
        aseaza();
        stare_fereastra = c.fereastra;
        c.inainte();
        cadru();
        EXPECT_EQ(flipuri().size(), c.flipuri);
        stare_fereastra = vazuta;
    }
}

// A still screen is shown anew every half second, no sooner and not much
// later (within a frame), for as long as it stays still.
TEST_F(PlatformaTest, AStillFrameIsShownAgainEveryHalfSecond)
{
    while (acum_ns - aratat < 2250 * ms) cadru(3 * ms);
    ASSERT_EQ(flipuri().size(), 4u);
    std::int64_t inainte = aratat;
    for (std::int64_t f : flipuri()) {
        // SDL's ticks are whole milliseconds.
        EXPECT_GE(f - inainte, 499 * ms);
        EXPECT_LE(f - inainte, 500 * ms + 18 * ms);
        inainte = f;
    }
}

// A second minimised: the frames change and none is shown, while the game
// goes on at its pace; brought back, the frame on show is the latest one.
TEST_F(PlatformaTest, NothingIsShownWhileMinimisedAndThePaceGoesOn)
{
    SDL_Event e = eveniment(SDL_ACTIVEEVENT);
    e.active.state = SDL_APPACTIVE;
    trimite(e);
    stare_fereastra = 0;
    std::int64_t inceput = acum_ns;
    for (int k = 0; k < 60; k++) {
        pune_pixel(k, 10, 0xff0000ff);
        cadru();
    }
    EXPECT_EQ(flipuri().size(), 0u);
    EXPECT_NEAR((double)(acum_ns - inceput), 1e9, 17.0 * ms);

    stare_fereastra = SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS;
    e.active.gain = 1;
    trimite(e);
    cadru();
    EXPECT_EQ(flipuri().size(), 1u);
    cadru();
    EXPECT_EQ(flipuri().size(), 1u) << "the frame brought back is the one on show";
}

// The pace is kept across frames, whatever the frame's work: 60 frames a
// second while a frame takes less than 1/60 s, never more, and a frame
// slower than that is not made to wait.
TEST_F(PlatformaTest, TheGameKeeps60FramesASecondAcrossFrames)
{
    struct Caz {
        std::int64_t lucru;  // a frame's work
        double pe_secunda;
    } cazuri[] = {{0, 60}, {3 * ms, 60}, {12 * ms, 60}, {25 * ms, 40}};
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(testing::Message() << c.lucru / ms << " ms of work a frame");
        aseaza();
        std::int64_t inceput = acum_ns;
        const int cadre = 600;
        for (int k = 0; k < cadre; k++) {
            pune_pixel(k % 1000, 20, 0xff00ff00 + k);  // each frame changes
            cadru(c.lucru);
        }
        EXPECT_EQ(flipuri().size(), (size_t)cadre);
        EXPECT_NEAR((acum_ns - inceput) / 1e9, cadre / c.pe_secunda, 1.5 / 60);
    }
}

// A press of the pad during one of the game's waits, held as a person holds
// it, shows at the next drain; the wait lasts what was asked.
TEST_F(PlatformaTest, APadPressDuringAWaitIsNotLost)
{
    enum { a = 0, sus = 11 };  // SDL's game controller numbering
    struct Caz {
        const char* ce;
        Uint32 asteptare;
        Apasare apasare;  // its times from the wait's start
        int buton;
        bool tinut;       // still held at the drain
    } cazuri[] = {
        {"A for 60 ms of the name entry's 175 ms wait", 175, {a, 40, 100}, pad_a, false},
        {"up on the D-pad for 60 ms of a 175 ms wait", 175, {sus, 100, 160}, pad_sus, false},
        {"A for 50 ms at the start of a 200 ms wait", 200, {a, 0, 50}, pad_a, false},
        {"A pressed during a 200 ms wait and held past it", 200, {a, 150, 400}, pad_a, true},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.ce);
        aseaza();
        std::int64_t inceput = acum_ms();
        apasari() = {{c.apasare.buton, inceput + c.apasare.de_la_ms, inceput + c.apasare.pana_la_ms}};
        plat_asteapta(c.asteptare);
        EXPECT_EQ(acum_ms() - inceput, c.asteptare);
        goleste();
        const _pad* p = plat_pad();
        ASSERT_TRUE(p->conectat);
        for (int b = 0; b < pad_butoane; b++) {
            EXPECT_EQ(p->apasat[b], b == c.buton) << "button " << b;
            EXPECT_EQ(p->tinut[b], b == c.buton && c.tinut) << "button " << b;
        }
        // Seen once: the next drain holds no new press.
        goleste();
        for (int b = 0; b < pad_butoane; b++) EXPECT_EQ(p->apasat[b], 0) << "button " << b;
    }
}

// A wait with the pad left alone presses nothing, and reads the pad as it
// goes (at least every 10 ms).
TEST_F(PlatformaTest, AWaitReadsThePadAsItGoes)
{
    int citiri = citiri_pad;
    plat_asteapta(175);
    EXPECT_GE(citiri_pad - citiri, 17);
    goleste();
    for (int b = 0; b < pad_butoane; b++) EXPECT_EQ(plat_pad()->apasat[b], 0) << "button " << b;
}

// The window's first size on a screen's usable area (its borders taken
// off): the game's own where it fits, else the largest 4:3 window that does,
// never one smaller than 320 x 240.
TEST(FereastraPlatformaTest, TheFirstWindowFitsTheScreenWithTheGamesAspect)
{
    struct Caz {
        int loc_w, loc_h;  // the usable area less the borders
        int w, h;
    } cazuri[] = {
        {1918, 1055, 1000, 750},  // a 1920 x 1080 desktop's
        {1000, 750, 1000, 750},   // just room for it
        {1364, 743, 988, 741},    // 1366 x 768 under openbox's borders
        {1366, 745, 992, 744},
        {999, 750, 996, 747},     // one pixel short in width
        {1000, 749, 996, 747},    // one pixel short in height
        {800, 1200, 800, 600},    // a portrait screen: the width decides
        {200, 100, 320, 240},     // smaller than anything playable
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(testing::Message() << c.loc_w << " x " << c.loc_h);
        desktop::Marime m = desktop::marime_potrivita(c.loc_w, c.loc_h);
        EXPECT_EQ(m.w, c.w);
        EXPECT_EQ(m.h, c.h);
    }
}

}  // namespace

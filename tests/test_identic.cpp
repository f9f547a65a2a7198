// The pictures as the game loads and draws them against the plain way it
// first did (IMG_Load, SDL_DisplayFormatAlpha, a per-pixel-alpha blit): the
// same colour in every pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtura.h"
#include "scena_grea.h"

namespace {

// The screen's colours, row by row.
std::vector<Uint32> culori_ecran()
{
    // Pixel (x, y) lands at index y * screen->w + x, the order the frame comparison relies on to
    // turn an index back into a position.
    std::vector<Uint32> c;
    for (int y = 0; y < screen->h; y++)
        for (int x = 0; x < screen->w; x++) c.push_back(culoare(screen, x, y));
    return c;
}

class IdenticTest : public JocTest {};

TEST_F(IdenticTest, EveryImageHoldsThePlainLoadsColoursAndTransparency)
{
    porneste();
    struct Caz {
        SDL_Surface* sup;
        std::string fisier;
    };
    std::vector<Caz> cazuri = {{wallpaper.sup, "wallpaper"}, {text_instructiuni.sup, "text_instructiuni"},
                               {joc.sup, "joc"}, {gameover.sup, "gameover"},
                               {player.sup, "player"}, {catch_me.sup, "tinta"}};
    const struct {
        _buton* b;
        const char* nume;
    } butoane[] = {{&start, "start"}, {&instructiuni, "instructiuni"}, {&highscores, "highscores"},
                   {&iesire, "iesire"}, {&inapoi, "inapoi"}, {&pauza, "pauza"},
                   {&meniu, "b_meniu"}, {&restart, "restart"}};
    for (const auto& b : butoane) {
        cazuri.push_back({b.b->sup, b.nume});
        std::string t = b.nume;
        cazuri.push_back({b.b->supt, t == "b_meniu" ? "Tb_meniu" : "T" + t});
    }
    // Every roaming sprite shows its own kind's picture.
    for (int i = 0; i < 200; i++) cazuri.push_back({fantoma[i].sup, "fantoma"});
    for (int i = 0; i < 20; i++) cazuri.push_back({power_up[i].sup, "power_up"});
    for (int i = 0; i < 20; i++) cazuri.push_back({cooldown[i].sup, "cooldown"});

    for (const Caz& c : cazuri) {
        ASSERT_NE(c.sup, nullptr) << c.fisier;
        SDL_Surface* simplu = incarca_simplu(("resources/poze/" + c.fisier + ".png").c_str());
        ASSERT_EQ(c.sup->w, simplu->w) << c.fisier;
        ASSERT_EQ(c.sup->h, simplu->h) << c.fisier;
        int diferite = 0;
        for (int y = 0; y < simplu->h; y++) {
            for (int x = 0; x < simplu->w; x++) {
                Pixel a = pixel(c.sup, x, y), b = pixel(simplu, x, y);
                bool la_fel = a.a == b.a && (b.a == 0 || (a.r == b.r && a.g == b.g && a.b == b.b));
                diferite += !la_fel;
            }
        }
        EXPECT_EQ(diferite, 0) << c.fisier;
        SDL_FreeSurface(simplu);
    }
}

TEST_F(IdenticTest, TheHeaviestPlayFrameIsDrawnInTheSameColoursAsThePlainWay)
{
    porneste();
    imagini_joc simple = incarca_imaginile_simplu();
    _stare s;
    pune_scena_grea(s);
    scenariu::script().pointer(900, 700).cadre(2);

    // A different colour under each frame: a pixel either frame leaves
    // undrawn shows as a difference.
    SDL_FillRect(screen, NULL, SDL_MapRGB(screen->format, 255, 0, 255));
    // Reset before both frames, so that each starts from the same hover value and a difference can
    // come only from the pictures.
    pauza.hover = 0;
    ASSERT_EQ(cadru_joc(s), continua);
    // The colours are copied out now because the second frame is drawn over the same screen.
    std::vector<Uint32> jocul = culori_ecran();

    schimba_imaginile(simple);
    SDL_FillRect(screen, NULL, SDL_MapRGB(screen->format, 0, 255, 0));
    pauza.hover = 0;
    ASSERT_EQ(cadru_joc(s), continua);
    std::vector<Uint32> simplu = culori_ecran();
    schimba_imaginile(simple);

    ASSERT_EQ(jocul.size(), simplu.size());
    int diferite = 0, prima = -1;
    for (size_t i = 0; i < jocul.size(); i++) {
        if (jocul[i] != simplu[i]) {
            // Keeps the index of the first difference only; -1 means none has been found.
            if (prima < 0) prima = (int)i;
            diferite++;
        }
    }
    // Turns the index back into a position on a screen 1000 pixels wide: 2345 gives (345, 2).
    EXPECT_EQ(diferite, 0) << "first at (" << prima % 1000 << ", " << prima / 1000 << ")";

    // The frame really holds its pictures: the Pause button, a ghost's and a
    // cooldown's opaque pixels show on the screen.
    SDL_Rect deasupra_campului = {0, 0, 375, camp_sus};
    EXPECT_TRUE(desenat(pauza.sup, 0, 0, &deasupra_campului));
    EXPECT_TRUE(desenat(fantoma[199].sup, fantoma[199].x, fantoma[199].y));
    EXPECT_TRUE(desenat(cooldown[9].sup, cooldown[9].x, cooldown[9].y));
}

}  // namespace

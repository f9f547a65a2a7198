// The art and sound as the game loads them, and the MP3 frame-header check
// that keeps music the mixer cannot play safely out of it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fixtura.h"

namespace {

namespace fs = std::filesystem;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

Uint8 alfa(SDL_Surface* s, int x, int y) { return pixel(s, x, y).a; }

class ResurseTest : public JocTest {};

TEST_F(ResurseTest, EveryImageLoadsAtItsSizeAndTransparency)
{
    porneste();
    for (const _buton* b : {&start, &instructiuni, &highscores, &iesire, &inapoi, &pauza, &meniu, &restart}) {
        for (SDL_Surface* s : {b->sup, b->supt}) {
            EXPECT_EQ(s->w, 375);
            EXPECT_EQ(s->h, 63);
        }
    }
    for (const _fundal* f : {&wallpaper, &text_instructiuni, &joc, &gameover}) {
        // Fatal checks here, because the pixel loop below assumes a surface of 1000 by 750 and
        // would read outside a smaller one.
        ASSERT_EQ(f->sup->w, 1000);
        ASSERT_EQ(f->sup->h, 750);
        // Pixels are counted and compared once, so a bad background gives one failure with its
        // total instead of up to 750,000 messages.
        int transparente = 0;
        for (int y = 0; y < 750; y++)
            for (int x = 0; x < 1000; x++) transparente += alfa(f->sup, x, y) != 255;
        EXPECT_EQ(transparente, 0);
    }
    for (SDL_Surface* s : {player.sup, catch_me.sup, fantoma[0].sup, power_up[0].sup, cooldown[0].sup}) {
        ASSERT_EQ(s->w, 40);
        ASSERT_EQ(s->h, 40);
        // A clear corner and a solid centre rule out a sprite that is wholly opaque or wholly
        // transparent, which the count below would let through.
        EXPECT_EQ(alfa(s, 0, 0), 0);
        EXPECT_EQ(alfa(s, 20, 20), 255);
        int altele = 0;
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 40; x++) altele += alfa(s, x, y) != 0 && alfa(s, x, y) != 255;
        EXPECT_EQ(altele, 0) << "sprite pixels are fully opaque or fully transparent";
    }
}

TEST_F(ResurseTest, TheMusicMatchesTheMixersFormat)
{
    porneste();
    int frecventa = 0, canale = 0, fm = 0, cm = 0;
    Uint16 format;
    ASSERT_EQ(antet_mp3("resources/sounds/music.mp3", &frecventa, &canale), nullptr);
    ASSERT_NE(Mix_QuerySpec(&fm, &format, &cm), 0);
    EXPECT_EQ(frecventa, 22050);
    EXPECT_EQ(canale, 2);
    EXPECT_EQ(fm, 22050);
    EXPECT_EQ(cm, 2);
    EXPECT_EQ(format, AUDIO_S16LSB);
    EXPECT_EQ(scenariu::esantioane_cerute, 4096);
}

// n silent MPEG frames with the given header.
std::string cadre_mp3(unsigned char b1, unsigned char b2, unsigned char b3, size_t lungime, int n)
{
    // The frame body stays zero and only four header bytes are set. The length has to agree with
    // the header, since the next frame starts right after it: 72 * 64000 / 22050 gives 208, and
    // 144 * 128000 / 44100 gives 417, both rounded down.
    std::string cadru(lungime, '\0');
    cadru[0] = (char)0xff;
    cadru[1] = (char)b1;
    cadru[2] = (char)b2;
    cadru[3] = (char)b3;
    std::string tot;
    for (int i = 0; i < n; i++) tot += cadru;
    return tot;
}

// MPEG-2 layer III, 64 kbit/s, 22050 Hz, stereo: 208-byte frames.
const std::string bun = cadre_mp3(0xf3, 0x80, 0x00, 208, 3);
// MPEG-1 layer III, 128 kbit/s, 44100 Hz, mono: 417-byte frames.
const std::string mono44 = cadre_mp3(0xfb, 0x90, 0xc0, 417, 3);

// An APEv2 tag holding one item; with a header when it leads the file.
std::string eticheta_ape(bool cu_antet)
{
    // The explicit length 8 keeps the zero bytes, at which a plain C string would end. They hold
    // the value's length, 6 for "Prinde", and the item's flags; the key ends with its own zero.
    // The item is 20 bytes in all.
    std::string element = std::string("\x06\0\0\0\0\0\0\0", 8) + "Title" + '\0' + "Prinde";
    auto parte = [&](bool antet) {
        // An APEv2 size counts the items and the 32-byte footer but not the header, so both parts
        // say 20 + 32 = 52.
        uint32_t marime = (uint32_t)element.size() + 32;
        std::string p = "APETAGEX" + std::string("\xd0\x07\0\0", 4);
        // Size, item count and flags, in that order; bit 29 of the flags is set in the header and
        // clear in the footer.
        for (uint32_t v : {marime, 1u, antet ? 0xa0000000u : 0x80000000u})
            for (int i = 0; i < 4; i++) p += (char)(v >> (8 * i) & 0xff);
        // Eight reserved bytes bring the part to its fixed 32: 8 + 4 + 12 + 8.
        return p + std::string(8, '\0');
    };
    return (cu_antet ? parte(true) : "") + element + parte(false);
}

TEST_F(ResurseTest, Mp3HeaderCheck)
{
    std::string id3v2 = std::string("ID3\x03\x00\x00\x00\x00\x00\x05", 10) + "12345";
    std::string id3v1 = "TAG" + std::string(125, ' ');
    const struct {
        const char* caz;
        std::string date;
        bool bun;
        int frecventa, canale;
    } cazuri[] = {
        {"22050 Hz stereo", bun, true, 22050, 2},
        {"44100 Hz mono", mono44, true, 44100, 1},
        {"MPEG-2.5 11025 Hz", cadre_mp3(0xe3, 0x80, 0x00, 417, 2), true, 11025, 2},
        // Tags and a cut end play: the decoder skips what is not a frame.
        {"ID3v2 before, ID3v1 after", id3v2 + bun + id3v1, true, 22050, 2},
        {"an APE tag after", bun + eticheta_ape(false), true, 22050, 2},
        {"APE and ID3v1 after", bun + eticheta_ape(false) + id3v1, true, 22050, 2},
        {"APE and ID3v2 before", eticheta_ape(true) + id3v2 + mono44, true, 44100, 1},
        {"the last frame cut", bun.substr(0, bun.size() - 100), true, 22050, 2},
        {"cut inside a header", bun + bun.substr(0, 2), true, 22050, 2},
        {"other bytes after the frames", bun + "garbage", true, 22050, 2},
        {"a single cut frame", bun.substr(0, 100), true, 22050, 2},
        {"22050 Hz mono", cadre_mp3(0xf3, 0x80, 0xc0, 208, 3), true, 22050, 1},
        // The mismatch the guard is for: no one format.
        {"the rate changes partway", bun + mono44, true, 0, 0},
        {"the channels change partway", bun + cadre_mp3(0xf3, 0x80, 0xc0, 208, 2), true, 0, 0},
        {"empty", "", false, 0, 0},
        {"text", "this is not music at all", false, 0, 0},
        {"a PNG", "\x89PNG\r\n\x1a\n", false, 0, 0},
        {"layer II", cadre_mp3(0xfd, 0x80, 0x00, 208, 2), false, 0, 0},
        {"reserved rate", cadre_mp3(0xf3, 0x8c, 0x00, 208, 2), false, 0, 0},
        {"a tag hiding everything", std::string("ID3\x03\x00\x00\x7f\x7f\x7f\x7f", 10) + bun, false, 0, 0},
        {"an APE tag hiding everything", eticheta_ape(true).substr(0, 32) + bun, false, 0, 0},
        // An ID3v2 tag with a footer: ten bytes more to step over.
        {"ID3v2 with a footer before", std::string("ID3\x04\x00\x10\x00\x00\x00\x02", 10) + "ab" + "3DI" +
                                            std::string(7, '\0') + bun,
         true, 22050, 2},
        {"an ID3 tag shorter than its header", "ID3\x03\x00", false, 0, 0},
        {"the reserved MPEG version", cadre_mp3(0xeb, 0x80, 0x00, 208, 2), false, 0, 0},
        {"a free bit rate", cadre_mp3(0xf3, 0x00, 0x00, 208, 2), false, 0, 0},
        {"a bad bit rate", cadre_mp3(0xf3, 0xf0, 0x00, 208, 2), false, 0, 0},
        {"no frame sync", cadre_mp3(0x13, 0x80, 0x00, 208, 2), false, 0, 0},
        {"an APE tag's name and no more", "APETAGEX" + std::string(10, '\0'), false, 0, 0},
        {"an APE tag reaching past the end", eticheta_ape(true).substr(0, 12) + std::string("\xff\xff\0\0", 4) +
                                                 eticheta_ape(true).substr(16, 16) + bun,
         false, 0, 0},
    };
    for (const auto& c : cazuri) {
        std::ofstream("proba.mp3", std::ios::binary) << c.date;
        int f = -1, k = -1;
        const char* defect = antet_mp3("proba.mp3", &f, &k);
        EXPECT_EQ(defect == nullptr, c.bun) << c.caz << ": " << (defect ? defect : "accepted");
        if (c.bun) {
            EXPECT_EQ(f, c.frecventa) << c.caz;
            EXPECT_EQ(k, c.canale) << c.caz;
        }
    }
    int f, k;
    EXPECT_NE(antet_mp3("no-such-file.mp3", &f, &k), nullptr);
}

TEST_F(ResurseTest, TheGamesMusicWithTagsOrACutEndPlays)
{
    std::ifstream in(dosar_date() + "/resources/sounds/music.mp3", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string muzica_jocului((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open would leave the string empty, and the cases below would then test tags without
    // music.
    ASSERT_GT(muzica_jocului.size(), 10000u);
    const struct {
        const char* caz;
        std::string date;
    } cazuri[] = {
        {"an APE tag after", muzica_jocului + eticheta_ape(false)},
        {"APE and ID3v1 after", muzica_jocului + eticheta_ape(false) + "TAG" + std::string(125, ' ')},
        {"cut in a frame", muzica_jocului.substr(0, muzica_jocului.size() / 2 + 7)},
    };
    strica_fisier("resources/sounds/music.mp3", Stricat::lipsa);
    for (const auto& c : cazuri) {
        std::ofstream("resources/sounds/music.mp3", std::ios::binary | std::ios::trunc) << c.date;
        // Each start-up in a process of its own, the music playing through a
        // few menu frames.
        Copil r = in_copil([&] {
            porneste();
            scenariu::script().cadre(20);
            ruleaza_programul();
            // The child's result comes back as this string, so a failed expectation inside it is
            // put in front, where it breaks the comparison with "loaded, playing".
            return std::string(HasFailure() ? "failed " : "") + (muzica != nullptr ? "loaded" : "not loaded") +
                   (Mix_PlayingMusic() ? ", playing" : ", silent");
        });
        EXPECT_TRUE(a_iesit_cu(r, 0)) << c.caz << ": " << cum_s_a_terminat(r.stare);
        EXPECT_EQ(r.date, "loaded, playing") << c.caz;
        EXPECT_EQ(r.err, "") << c.caz;
    }
}

TEST_F(ResurseTest, MusicInAnotherFormatIsNotPlayedAndTheGameGoesOn)
{
    const struct {
        const char* caz;
        std::string date;
        const char* avertisment;
    } cazuri[] = {
        {"44100 Hz mono", mono44, "is 44100 Hz with 1 channel(s), the mixer plays 22050 Hz with 2: no music"},
        {"22050 Hz mono", cadre_mp3(0xf3, 0x80, 0xc0, 208, 3),
         "is 22050 Hz with 1 channel(s), the mixer plays 22050 Hz with 2: no music"},
        {"the rate changes partway", bun + mono44,
         "changes its rate or channels partway, the mixer plays 22050 Hz with 2: no music"},
    };
    strica_fisier("resources/sounds/music.mp3", Stricat::lipsa);
    for (const auto& c : cazuri) {
        std::ofstream("resources/sounds/music.mp3", std::ios::binary | std::ios::trunc) << c.date;
        // Each start-up in a process of its own; the menu works and clicks.
        Copil r = in_copil([&] {
            scenariu::script().cadre(1);
            clic_pe(iesire);
            Sfarsit f = ruleaza_programul();
            return std::string(muzica == nullptr ? "no music" : "music") + (clic ? ", a click" : "") +
                   (f.terminat ? ", ended" : "") + ", " + std::to_string(scenariu::sunete) + " click";
        });
        EXPECT_TRUE(a_iesit_cu(r, 0)) << c.caz << ": " << cum_s_a_terminat(r.stare);
        EXPECT_EQ(r.date, "no music, a click, ended, 1 click") << c.caz;
        EXPECT_EQ(linii(r.err), 1u) << c.caz << ": " << r.err;
        EXPECT_EQ(r.err.rfind(std::string("prinde-cubul: warning: resources/sounds/music.mp3 ") + c.avertisment, 0), 0u)
            << c.caz << ": " << r.err;
    }
}

// A picture is whole when its chunks, by their lengths, reach IEND inside
// the file; a file that is no PNG at all is left to the image library.
TEST_F(ResurseTest, PngCheck)
{
    std::ifstream in(dosar_date() + "/resources/poze/tinta.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(png.size(), 100u);
    const struct {
        const char* caz;
        std::string date;
        bool bun;
    } cazuri[] = {
        {"a whole picture", png, true},
        {"cut before IEND", png.substr(0, png.size() - 12), false},
        {"cut inside a chunk's header", png.substr(0, 8 + 25 + 4), false},
        {"the signature alone", png.substr(0, 8), false},
        {"shorter than the signature", png.substr(0, 4), true},
        {"text", "this is no picture at all", true},
    };
    for (const auto& c : cazuri) {
        std::ofstream("proba.png", std::ios::binary | std::ios::trunc) << c.date;
        const char* defect = png_intreg("proba.png");
        EXPECT_EQ(defect == nullptr, c.bun) << c.caz << ": " << (defect ? defect : "accepted");
    }
    EXPECT_EQ(png_intreg("no-such-file.png"), nullptr);
}

// A data file the system cannot even look at is as good as missing.
TEST_F(ResurseTest, ADataFileThatCannotBeLookedAtEndsTheStartUp)
{
    Copil r = in_copil([this] {
        esueaza("fstat", "tinta.png", EIO);
        Sfarsit f = ruleaza_programul();
        return f.terminat ? "exit " + std::to_string(f.cod) : std::string("started");
    });
    EXPECT_TRUE(a_iesit_cu(r, 0)) << cum_s_a_terminat(r.stare);
    EXPECT_EQ(r.date, "exit 1");
    EXPECT_EQ(r.err, "prinde-cubul: resources/poze/tinta.png: not a regular file\n");
}

// A font whose table directory reaches past its end is cut; a file that is
// no TrueType or OpenType font at all is left to the font library.
TEST_F(ResurseTest, FontCheck)
{
    std::ifstream in(dosar_date() + "/calibrib.ttf", std::ios::binary);
    const std::string font_joc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(font_joc.size(), 1000u);
    auto mare = [](uint32_t v, int octeti) {
        std::string s;
        for (int i = octeti - 1; i >= 0; i--) s += (char)(v >> (8 * i) & 0xff);
        return s;
    };
    // A header for n tables, and a table's entry.
    auto antet = [&](const char* tip, int n) { return std::string(tip, 4) + mare((uint32_t)n, 2) + std::string(6, '\0'); };
    auto tabela = [&](uint32_t de_la, uint32_t lungime) { return "head" + mare(0, 4) + mare(de_la, 4) + mare(lungime, 4); };
    const std::string intreg = antet("\0\1\0\0", 1) + tabela(28, 4) + "data";
    const struct {
        const char* caz;
        std::string date;
        bool bun;
    } cazuri[] = {
        {"the game's font", font_joc, true},
        {"the game's font cut in half", font_joc.substr(0, font_joc.size() / 2), false},
        {"one table, whole", intreg, true},
        {"one table, its data cut", intreg.substr(0, intreg.size() - 1), false},
        {"a \"true\" font", antet("true", 1) + tabela(28, 4) + "data", true},
        {"an OpenType font cut", antet("OTTO", 1) + tabela(28, 40) + "data", false},
        {"its table directory cut", antet("\0\1\0\0", 3) + tabela(0, 4), false},
        {"shorter than a header", std::string("\0\1\0\0\0", 5), true},
        {"a font collection", antet("ttcf", 1) + tabela(1000, 1000), true},
        {"text", "this is no font, but it is long enough", true},
    };
    for (const auto& c : cazuri) {
        std::ofstream("proba.ttf", std::ios::binary | std::ios::trunc) << c.date;
        const char* defect = font_intreg("proba.ttf");
        EXPECT_EQ(defect == nullptr, c.bun) << c.caz << ": " << (defect ? defect : "accepted");
    }
}

// A paletted picture whose transparency is one palette entry (a colour key)
// keeps it: that pixel is see-through, the other opaque.
TEST_F(ResurseTest, APictureWithAColourKeyKeepsItsTransparency)
{
    porneste();
    // 2 x 1, a palette of red and green, red transparent (tRNS).
    const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xc3, 0xfc, 0x8f, 0xb8, 0x00,
        0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0xd2, 0x87, 0xef, 0x71,
        0x00, 0x00, 0x00, 0x01, 0x74, 0x52, 0x4e, 0x53, 0x00, 0x40, 0xe6, 0xd8, 0x66, 0x00, 0x00, 0x00, 0x0b,
        0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x60, 0x04, 0x00, 0x00, 0x04, 0x00, 0x02, 0xbf, 0x7a,
        0x3f, 0x4a, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    std::ofstream("cheie.png", std::ios::binary).write((const char*)png, sizeof png);
    SDL_Surface* s = load_image("cheie.png");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->w, 2);
    EXPECT_EQ(pixel(s, 0, 0).a, 0);
    EXPECT_EQ(pixel(s, 1, 0).a, 255);
    EXPECT_EQ(culoare(s, 1, 0), 0x00ff00u);
    SDL_FreeSurface(s);
}

}  // namespace

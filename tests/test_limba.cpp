// The game's two languages: how the system's locale and the player's choice
// pick one, the menu's language button, and every screen's words in each.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixtura.h"
#include "limba.h"
#include "setari.h"

namespace {

namespace fs = std::filesystem;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

TEST(LimbaMediuTest, TheLocaleChoosesTheLanguageAsGettextDoes)
{
    const struct {
        const char *language, *lc_all, *lc_messages, *lang;
        const char* limba;
    } cazuri[] = {
        // No locale, or the C library's own: the words as written.
        {nullptr, nullptr, nullptr, nullptr, "ro"},
        {nullptr, nullptr, nullptr, "C", "ro"},
        {nullptr, nullptr, nullptr, "POSIX", "ro"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "ro"},
        {"", "", "", "", "ro"},
        // A locale's language, with or without its country, charset and
        // modifier; one the game lacks falls back on English.
        {nullptr, nullptr, nullptr, "ro_RO.UTF-8", "ro"},
        {nullptr, nullptr, nullptr, "ro_MD@latin", "ro"},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "en", "en"},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "rom", "en"},
        // LC_ALL over LC_MESSAGES over LANG; an empty one counts as unset.
        {nullptr, "en_GB.UTF-8", "ro_RO.UTF-8", "ro_RO.UTF-8", "en"},
        {nullptr, nullptr, "ro_RO.UTF-8", "en_US.UTF-8", "ro"},
        {nullptr, "", "en_US.UTF-8", "ro_RO.UTF-8", "en"},
        // LANGUAGE's first language the game has, over the locale's ...
        {"en", nullptr, nullptr, "ro_RO.UTF-8", "en"},
        {"fr:ro:en", nullptr, nullptr, "en_US.UTF-8", "ro"},
        {"en_GB:ro", nullptr, nullptr, "ro_RO.UTF-8", "en"},
        {":ro", nullptr, nullptr, "en_US.UTF-8", "ro"},
        {"en", nullptr, nullptr, "C.UTF-8", "en"},
        // ... the locale's when it names none the game has ...
        {"fr:de", nullptr, nullptr, "ro_RO.UTF-8", "ro"},
        {"fr:de", nullptr, nullptr, "de_DE.UTF-8", "en"},
        {"", nullptr, nullptr, "en_US.UTF-8", "en"},
        // ... and none at all under the C locale, where gettext ignores it.
        {"en", nullptr, nullptr, nullptr, "ro"},
        {"en", "C", nullptr, "en_US.UTF-8", "ro"},
        {"en", nullptr, nullptr, "POSIX", "ro"},
    };
    for (const auto& c : cazuri) {
        auto arata = [](const char* v) { return v ? "\"" + std::string(v) + "\"" : std::string("unset"); };
        EXPECT_STREQ(limba_din_mediu(c.language, c.lc_all, c.lc_messages, c.lang), c.limba)
            << "LANGUAGE " << arata(c.language) << ", LC_ALL " << arata(c.lc_all) << ", LC_MESSAGES "
            << arata(c.lc_messages) << ", LANG " << arata(c.lang);
    }
}

class LimbaTest : public JocTest {
protected:
    // A picture of the data as the named language has it.
    SDL_Surface* poza(const std::string& cod, const std::string& nume)
    {
        std::string cale = "resources/poze/" + (cod == "ro" ? "" : cod + "/") + nume;
        SDL_Surface* s = load_image(cale.c_str());
        incarcate.push_back(s);
        return s;
    }
    void TearDown() override
    {
        for (SDL_Surface* s : incarcate) SDL_FreeSurface(s);
        incarcate.clear();
        JocTest::TearDown();
    }
    std::string fisier_setari()
    {
        std::ifstream f(cale_setari, std::ios::binary);
        return f ? std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()) : "<none>";
    }
    std::vector<SDL_Surface*> incarcate;
    SDL_Surface* prezentat = nullptr;
    // A surface the size of the screen, for the last frame presented.
    SDL_Surface* prezentat_aici()
    {
        if (prezentat == nullptr) {
            prezentat = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, 32, screen->format->Rmask,
                                             screen->format->Gmask, screen->format->Bmask, 0);
            incarcate.push_back(prezentat);
        }
        return prezentat;
    }
};

// What a screen shows that tells its language: a picture (by file name) at
// its place, or only the part of it inside a rectangle (a background under
// its buttons).
struct Parte {
    const char* poza;
    int x, y;
    SDL_Rect doar;
};
const SDL_Rect tot = {0, 0, 1000, 750};

bool aceleasi_culori(SDL_Surface* a, SDL_Surface* b)
{
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; y++)
        for (int x = 0; x < a->w; x++) {
            Pixel p = pixel(a, x, y), q = pixel(b, x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
        }
    return true;
}

TEST_F(LimbaTest, EveryScreenShowsTheWordsOfTheLanguageInForce)
{
    porneste();
    prezentat_aici();
    const struct {
        ecran e;
        const char* nume;
        std::vector<Parte> parti;
        const char* linie_la;  // the score line's place, "x,y" (x -1: centred); nullptr: none
    } ecrane_de_vazut[] = {
        {ec_meniu, "menu",
         {{"instructiuni.png", 312, 343, tot}, {"highscores.png", 312, 437, tot}, {"iesire.png", 312, 531, tot},
          {"limba.png", 784, 620, tot}},
         nullptr},
        {ec_nume, "name entry",
         {{"eticheta_nume.png", 312, 204, tot}, {"start.png", 312, 343, tot}, {"inapoi.png", 625, 687, tot}}, nullptr},
        {ec_joc, "play", {{"pauza.png", 0, 0, tot}}, "400,10"},
        {ec_pauza, "pause menu",
         {{"strat_pauza.png", 0, 0, tot}, {"b_meniu.png", 312, 437, tot}, {"iesire.png", 312, 531, tot},
          {"continua.png", 625, 687, tot}},
         nullptr},
        {ec_gameover, "game over",
         {{"gameover.png", 0, 0, {0, 0, 1000, 250}}, {"b_meniu.png", 312, 437, tot}, {"restart.png", 312, 531, tot}},
         "-1,260"},
        {ec_instructiuni, "instructions", {{"text_instructiuni.png", 0, 0, {0, 0, 1000, 680}}, {"inapoi.png", 625, 687, tot}},
         nullptr},
        // The high scores show the wallpaper's heading, which the menu's
        // buttons cover, above the record's place, and with no record yet
        // the words in that place.
        {ec_scoruri, "high scores",
         {{"wallpaper.png", 0, 0, {312, 343, 375, 37}}, {"scor_gol.png", 350, 380, tot}, {"inapoi.png", 625, 687, tot}},
         nullptr},
    };
    for (const char* cod : {"ro", "en"}) {
        schimba_limba(cod);
        for (const auto& ec : ecrane_de_vazut) {
            scenariu::reseteaza();
            nimerit[10] = nimerit[11] = '0';
            std::memset(nume, 0, sizeof nume);
            std::strcpy(nume, "ANA");
            // The name entry's Start stands lower, where the game's set-up puts it.
            if (ec.e == ec_nume) {
                _stare s;
                pregateste(s);
            }
            // Pointer off every button: the hovers follow it a frame late.
            scenariu::script().pointer(liber_x, liber_y).cadre(3);
            // The last frame presented, not the next one begun.
            scenariu::la_prezentare = [this] { SDL_BlitSurface(screen, nullptr, prezentat, nullptr); };
            ruleaza_ecranul(ec.e);
            scenariu::la_prezentare = nullptr;
            ASSERT_GT(scenariu::prezentari, 0) << ec.nume;
            SDL_BlitSurface(prezentat, nullptr, screen, nullptr);
            for (const Parte& p : ec.parti) {
                SDL_Surface* a_ei = poza(cod, p.poza);
                SDL_Surface* cealalta = poza(std::strcmp(cod, "ro") == 0 ? "en" : "ro", p.poza);
                EXPECT_TRUE(desenat(a_ei, p.x, p.y, &p.doar)) << ec.nume << " in " << cod << ": " << p.poza;
                // A word that is the same in both (Start) tells nothing.
                if (!aceleasi_culori(a_ei, cealalta)) {
                    EXPECT_FALSE(desenat(cealalta, p.x, p.y, &p.doar)) << ec.nume << " in " << cod << ": " << p.poza;
                }
            }
            if (ec.linie_la) {
                int x = 0, y = 0;
                std::sscanf(ec.linie_la, "%d,%d", &x, &y);
                const char* linie = std::strcmp(cod, "ro") == 0 ? " Ai prins 0 cuburi, ANA" : " Caught 0 cubes, ANA";
                EXPECT_TRUE(x < 0 ? centrat_desenat(linie, y) : text_desenat(linie, x, y)) << ec.nume << " in " << cod;
            }
        }
    }
}

// The menu's language button: a click, a tap, a held press or Enter on its
// focus turns every screen to the other language once, and the choice is
// written to the settings.
TEST_F(LimbaTest, TheMenusButtonTurnsTheLanguageOnceAPressAndKeepsTheChoice)
{
    porneste();
    ASSERT_STREQ(limba_curenta(), "ro");
    SDL_Surface* instr_en = poza("en", "instructiuni.png");
    SDL_Surface* instr_ro = poza("ro", "instructiuni.png");
    const struct {
        const char* cum;
        std::function<void()> script;
        const char* limba;  // in force after it
    } pasi[] = {
        {"a click", [] { clic_pe(limba_buton); }, "en"},
        {"a press held for ten frames", [] {
             scenariu::script().pointer(mijloc_x(limba_buton), mijloc_y(limba_buton)).apasa().cadre(10).ridica();
         }, "ro"},
        {"a tap shorter than a frame",
         [] { scenariu::script().clic_scurt(mijloc_x(limba_buton), mijloc_y(limba_buton)).cadre(1); }, "en"},
        {"Up from no focus, then Enter",
         [] { scenariu::script().pointer(liber_x, liber_y).cadre(1).tasta(SDLK_UP).cadre(1).tasta(SDLK_RETURN).cadre(1); },
         "ro"},
        {"a click on its corner", [] { scenariu::script().clic(loc(limba_buton).x, loc(limba_buton).y); }, "en"},
        {"a click just beside it", [] { scenariu::script().clic(loc(limba_buton).x - 1, mijloc_y(limba_buton)); }, "en"},
    };
    for (const auto& p : pasi) {
        scenariu::reseteaza();
        reseteaza_focus();
        p.script();
        scenariu::script().pointer(liber_x, liber_y).ridica().cadre(3);
        scenariu::la_prezentare = [this] { SDL_BlitSurface(screen, nullptr, prezentat_aici(), nullptr); };
        ruleaza_ecranul(ec_meniu);
        scenariu::la_prezentare = nullptr;
        SDL_BlitSurface(prezentat_aici(), nullptr, screen, nullptr);
        EXPECT_STREQ(limba_curenta(), p.limba) << p.cum;
        // The menu's last frame is in that language, and the file says so.
        EXPECT_TRUE(desenat(std::strcmp(p.limba, "en") == 0 ? instr_en : instr_ro, 312, 343)) << p.cum;
        EXPECT_EQ(fisier_setari(), std::string("sunet=1\necran_complet=1\nlimba=") + p.limba + "\n") << p.cum;
        EXPECT_STREQ(nume + 1, std::strcmp(p.limba, "en") == 0 ? "NAME" : "NUME") << p.cum;
    }
}

// At start-up: the player's choice in the settings, else the system's
// locale; a choice the game cannot read gives the locale's, with a warning.
TEST_F(LimbaTest, StartUpSpeaksTheChosenLanguageElseTheSystems)
{
    const struct {
        const char* cum;
        const char* setari;  // the settings file; nullptr: none
        const char* lang;    // LANG; nullptr: unset
        const char* limba;
        bool avertisment;
    } cazuri[] = {
        {"no choice, no locale", nullptr, nullptr, "ro", false},
        {"no choice, an English locale", nullptr, "en_US.UTF-8", "en", false},
        {"no choice, a French locale", "sunet=1\n", "fr_FR.UTF-8", "en", false},
        {"English chosen over a Romanian locale", "limba=en\n", "ro_RO.UTF-8", "en", false},
        {"Romanian chosen over an English locale", "limba=ro\n", "en_US.UTF-8", "ro", false},
        {"a choice the game lacks", "limba=xx\n", "en_US.UTF-8", "en", true},
    };
    for (const auto& c : cazuri) {
        Copil r = in_copil([&] {
            if (c.setari) std::ofstream(cale_setari, std::ios::binary) << c.setari;
            if (c.lang) setenv("LANG", c.lang, 1);
            porneste();
            // The score line and the placeholder in it too.
            return std::string(limba_curenta()) + "|" + linia_scorului() + "|" + nume;
        });
        const bool en = std::strcmp(c.limba, "en") == 0;
        EXPECT_TRUE(a_iesit_cu(r, 0)) << c.cum << ": " << r.err;
        EXPECT_EQ(r.date, std::string(c.limba) + (en ? "| Caught    cubes| NAME" : "| Ai prins    cuburi| NUME"))
            << c.cum;
        EXPECT_EQ(r.err.find("warning: settings") != std::string::npos, c.avertisment) << c.cum << ": " << r.err;
    }
}

// The score line says the count in the language's plural form for it
// (Romanian's three, by its catalogue's Plural-Forms), without padding,
// then a comma, a space and the name when one is typed; the score cells
// keep their places in every language: the record reads them there.
TEST_F(LimbaTest, TheScoreLineSaysTheCountInTheLanguagesPluralFormAndTheName)
{
    porneste();
    const struct {
        int prins;
        const char *ro, *en;
    } cazuri[] = {
        {0, " Ai prins 0 cuburi", " Caught 0 cubes"},
        {1, " Ai prins 1 cub", " Caught 1 cube"},
        {2, " Ai prins 2 cuburi", " Caught 2 cubes"},
        {19, " Ai prins 19 cuburi", " Caught 19 cubes"},
        {20, " Ai prins 20 de cuburi", " Caught 20 cubes"},
        {21, " Ai prins 21 de cuburi", " Caught 21 cubes"},
        {99, " Ai prins 99 de cuburi", " Caught 99 cubes"},
        {100, " Ai prins 100 de cuburi", " Caught 100 cubes"},
        {101, " Ai prins 101 cuburi", " Caught 101 cubes"},
        {119, " Ai prins 119 cuburi", " Caught 119 cubes"},
        {120, " Ai prins 120 de cuburi", " Caught 120 cubes"},
        {789, " Ai prins 789 de cuburi", " Caught 789 cubes"},
    };
    for (const auto& c : cazuri) {
        nimerit[10] = (char)('0' + c.prins / 10);
        nimerit[11] = (char)('0' + c.prins % 10);
        for (const char* cod : {"ro", "en"}) {
            schimba_limba(cod);
            const std::string vorbe = std::strcmp(cod, "ro") == 0 ? c.ro : c.en;
            // The same count and language, the name changed between: a
            // name typed, then none, then the placeholder of a game begun
            // without the name entry, then a name again.
            const struct {
                const char* nume;
                std::string linie;
            } nume_de_vazut[] = {
                {"STEFAN", vorbe + ", STEFAN"},
                {"", vorbe},
                {nume_gol(), vorbe},
                {"A", vorbe + ", A"},
            };
            for (const auto& n : nume_de_vazut) {
                std::memset(nume, 0, sizeof nume);
                std::strcpy(nume, n.nume);
                EXPECT_EQ(linia_scorului(), n.linie) << c.prins << " in " << cod << ", name \"" << n.nume << "\"";
            }
        }
        EXPECT_EQ(nimerit[10], (char)('0' + c.prins / 10));
        EXPECT_EQ(nimerit[11], (char)('0' + c.prins % 10));
        EXPECT_STREQ(nimerit + 12, " cuburi,") << "the cells stay where the record reads them";
    }
}

// The catalogue the build made, as bytes, and the place of one of its
// strings; and a catalogue put in the build's place for this game folder.
class CatalogTest : public LimbaTest {
protected:
    static std::string bune()
    {
        std::ifstream f(catalogul("en"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // Read before the first case puts its own in the build's place.
    std::string bytes;
    void SetUp() override
    {
        LimbaTest::SetUp();
        bytes = bune();
    }
    void pune(const std::function<void(const std::string&)>& fa)
    {
        ASSERT_GT(bytes.size(), 28u);
        fs::remove_all("locale");  // the link to the build's, or an earlier case's
        fs::create_directories("locale/en/LC_MESSAGES");
        fa(bytes);
    }
    static void scrie(std::string bytes) { std::ofstream(catalogul("en"), std::ios::binary) << bytes; }
    // A 32-bit field of the little-endian catalogue msgfmt writes.
    static void camp(std::string& b, size_t la, uint32_t v)
    {
        for (int i = 0; i < 4; i++) b[la + i] = (char)((v >> (8 * i)) & 0xff);
    }
    static uint32_t camp(const std::string& b, size_t la)
    {
        uint32_t v = 0;
        for (int i = 3; i >= 0; i--) v = (v << 8) | (unsigned char)b[la + i];
        return v;
    }
};

// A catalogue in the build's place that is not one the C library may read
// safely is never handed to it: one warning names it, and the game speaks
// Romanian, its own words; the game never waits on one, nor crashes.
TEST_F(CatalogTest, ADamagedCatalogueIsNeverReadAndTheGameSpeaksRomanian)
{
    const struct {
        const char* cum;
        std::function<void(const std::string&)> fa;
        const char* motiv;  // in the warning; nullptr: a good catalogue, English
    } cazuri[] = {
        {"the build's own", [](const std::string& b) { scrie(b); }, nullptr},
        {"cut in its header", [](const std::string& b) { scrie(b.substr(0, 20)); }, "shorter than"},
        {"cut in its strings", [](const std::string& b) { scrie(b.substr(0, b.size() - 7)); }, "past the file's end"},
        {"its table of originals far out",
         [](const std::string& b) {
             std::string c = b;
             camp(c, 12, 0xfffffff0u);
             scrie(c);
         },
         "a table past"},
        {"its table of translations running past the end",
         [](const std::string& b) {
             std::string c = b;
             camp(c, 16, (uint32_t)c.size() - 8);
             scrie(c);
         },
         "a table past"},
        {"a string's offset far out",
         [](const std::string& b) {
             std::string c = b;
             camp(c, camp(c, 16) + 4, 0x7ffffff0u);
             scrie(c);
         },
         "a string past"},
        {"a string's length past its end",
         [](const std::string& b) {
             std::string c = b;
             camp(c, camp(c, 12), camp(c, 12 + 0) + 1000);
             scrie(c);
         },
         "a string past"},
        {"a string without its zero",
         [](const std::string& b) {
             std::string c = b;
             uint32_t n = camp(c, 8), t = camp(c, 16);
             uint32_t lung = camp(c, t + 8 * (n - 1)), de_la = camp(c, t + 8 * (n - 1) + 4);
             c[de_la + lung] = 'x';
             scrie(c);
         },
         "a string past"},
        {"a hash table naming no string",
         [](const std::string& b) {
             std::string c = b;
             ASSERT_GT(camp(c, 20), 0u);
             camp(c, camp(c, 24), camp(c, 8) + 5);
             scrie(c);
         },
         "hash table"},
        {"a revision of another kind",
         [](const std::string& b) {
             std::string c = b;
             camp(c, 4, 0x00020000u);
             scrie(c);
         },
         "revision"},
        {"a picture", [](const std::string&) { scrie(std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, 'x')); },
         "not a catalogue"},
        {"2 MiB", [](const std::string& b) { scrie(b + std::string(2 << 20, '\0')); }, "longer than"},
        {"a FIFO", [](const std::string&) { ASSERT_EQ(mkfifo(catalogul("en").c_str(), 0644), 0); },
         "not a regular file"},
        {"a folder", [](const std::string&) { fs::create_directory(catalogul("en")); }, "not a regular file"},
    };
    for (const auto& c : cazuri) {
        Copil r = in_copil([&] {
            pune(c.fa);
            if (::testing::Test::HasFatalFailure()) return std::string("cannot arrange");
            porneste();
            schimba_limba("en");
            nimerit[10] = '0';
            nimerit[11] = '7';
            return std::string(limba_curenta()) + "|" + linia_scorului() + "|" + _("Cel mai bun scor");
        });
        EXPECT_TRUE(a_iesit_cu(r, 0)) << c.cum << ": " << cum_s_a_terminat(r.stare) << " " << r.err;
        if (c.motiv == nullptr) {
            EXPECT_EQ(r.date.substr(0, r.date.find('|', 3) + 1), "en| Caught 7 cubes|") << c.cum;
            EXPECT_EQ(r.err, "") << c.cum;
            continue;
        }
        EXPECT_EQ(r.date, "ro| Ai prins 7 cuburi|Cel mai bun scor") << c.cum;
        EXPECT_EQ(linii(r.err), 1u) << c.cum << ": " << r.err;
        EXPECT_EQ(r.err.rfind("prinde-cubul: warning: locale/en/LC_MESSAGES/prinde-cubul.mo: ", 0), 0u)
            << c.cum << ": " << r.err;
        EXPECT_NE(r.err.find(c.motiv), std::string::npos) << c.cum << ": " << r.err;
        EXPECT_NE(r.err.find("the game speaks Romanian"), std::string::npos) << c.cum << ": " << r.err;
    }
}

// Romanian's own catalogue, when damaged, is never read either: one
// warning, and the words as written, whose plurals have gettext's two
// forms.
TEST_F(CatalogTest, ADamagedRomanianCatalogueGivesTheWordsAsWritten)
{
    Copil r = in_copil([&] {
        // The build's, 2 MiB longer: the C library would read it, and give
        // the three forms.
        std::ifstream f(catalogul("ro"), std::ios::binary);
        const std::string romana((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (romana.size() < 28) return std::string("no Romanian catalogue built");
        fs::remove_all("locale");
        fs::create_directories("locale/ro/LC_MESSAGES");
        std::ofstream(catalogul("ro"), std::ios::binary) << romana + std::string(2 << 20, '\0');
        porneste();
        std::string linii_desenate = limba_curenta();
        for (const char* celule : {"01", "21", "07"}) {
            nimerit[10] = celule[0];
            nimerit[11] = celule[1];
            linii_desenate += std::string("|") + linia_scorului();
        }
        return linii_desenate;
    });
    EXPECT_TRUE(a_iesit_cu(r, 0)) << cum_s_a_terminat(r.stare) << " " << r.err;
    EXPECT_EQ(r.date, "ro| Ai prins 1 cub| Ai prins 21 cuburi| Ai prins 7 cuburi");
    EXPECT_EQ(r.err,
              "prinde-cubul: warning: locale/ro/LC_MESSAGES/prinde-cubul.mo: longer than a catalogue can be: the game "
              "speaks Romanian without its plural forms\n");
}

// Romanian speaks through its catalogue, and the C library's own messages
// follow it where their Romanian is installed: a warning's reason stays
// the C library's untranslated words.
TEST_F(CatalogTest, AWarningsReasonStaysUntranslatedInRomanian)
{
    Copil r = in_copil([&] {
        // The C library's messages in Romanian, as a system may have them.
        fs::create_directories("libc/ro/LC_MESSAGES");
        std::ofstream("libc/ro.po") << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                       "msgid \"Too many levels of symbolic links\"\n"
                                       "msgstr \"Prea multe niveluri de legaturi simbolice\"\n";
        if (std::system("msgfmt -o libc/ro/LC_MESSAGES/libc.mo libc/ro.po") != 0) return std::string("no msgfmt");
        bindtextdomain("libc", (fs::current_path() / "libc").c_str());
        porneste();
        std::string limba_libc = std::strerror(ELOOP);
        // English's catalogue a link to itself: it cannot be opened.
        pune([](const std::string&) { fs::create_symlink("prinde-cubul.mo", catalogul("en")); });
        schimba_limba("en");
        return std::string(limba_curenta()) + "|" + limba_libc;
    });
    EXPECT_TRUE(a_iesit_cu(r, 0)) << cum_s_a_terminat(r.stare) << " " << r.err;
    // The C library answers in Romanian: the warning would too, unguarded.
    EXPECT_EQ(r.date, "ro|Prea multe niveluri de legaturi simbolice");
    EXPECT_EQ(r.err,
              "prinde-cubul: warning: locale/en/LC_MESSAGES/prinde-cubul.mo: Too many levels of symbolic links: the "
              "game speaks Romanian\n");
}

// A translation is text, never a format: whatever it holds is drawn as it
// stands, the count put where it says, or the Romanian words when it says
// nowhere.
TEST_F(CatalogTest, TheScoreLinesTranslationIsNeverAFormat)
{
    const struct {
        const char* forma;      // the build's translation replaced
        const char* traducere;  // as long as it
        const char* celule;     // the score
        const char* desenat;
    } cazuri[] = {
        {" Caught {n} cubes", "%s%s%n%n {n}%s%s,", "07", "%s%s%n%n 7%s%s,"},
        {" Caught {n} cubes", "%n%n%n%n%n%n%n%n%", "07", " Ai prins 7 cuburi"},
        {" Caught {n} cubes", "{n}{n} %c%c %d %x", "07", "7{n} %c%c %d %x"},
        {" Caught {n} cube", "%n%n%n%n%n%n%n%n", "01", " Ai prins 1 cub"},
    };
    for (const auto& c : cazuri) {
        const std::string linie = c.forma;
        ASSERT_EQ(std::strlen(c.traducere), linie.size()) << c.traducere;
        Copil r = in_copil([&] {
            pune([&](const std::string& b) {
                std::string d = b;
                size_t la = d.find(linie + std::string(1, '\0'));
                ASSERT_NE(la, std::string::npos);
                d.replace(la, linie.size(), c.traducere);
                scrie(d);
            });
            if (::testing::Test::HasFatalFailure()) return std::string("cannot arrange");
            porneste();
            schimba_limba("en");
            nimerit[10] = c.celule[0];
            nimerit[11] = c.celule[1];
            return std::string(linia_scorului());
        });
        EXPECT_TRUE(a_iesit_cu(r, 0)) << c.traducere << ": " << cum_s_a_terminat(r.stare);
        EXPECT_EQ(r.date, c.desenat) << c.traducere;
    }
}

// The name's placeholder follows the language while nothing is typed over
// it, the name entry's cursor in its first cell or not; a typed name stays;
// a language the game lacks changes nothing.
TEST_F(LimbaTest, ThePlaceholderFollowsTheLanguageATypedNameStays)
{
    porneste();
    const struct {
        const char* cum;
        const char* inainte;  // the name buffer before
        int litere;           // dimnume
        const char* dupa;     // after English is chosen
    } cazuri[] = {
        {"untouched", " NUME", 0, " NAME"},
        {"the cursor on its first cell", "_NUME", 0, "_NAME"},
        {"the cursor gone, nothing typed", "\0NUME", 0, "\0NAME"},
        {"a name typed", "ANA", 3, "ANA"},
        {"a name typed over it", "A_UME", 1, "A_UME"},
        {"a letter typed and taken away again", "\0\0UME", 0, "\0\0UME"},
    };
    for (const auto& c : cazuri) {
        schimba_limba("ro");
        std::memset(nume, 0, sizeof nume);
        std::memcpy(nume, c.inainte, std::strlen(c.inainte + 1) + 1);
        dimnume = c.litere;
        schimba_limba("en");
        EXPECT_EQ(std::string(nume, 1 + std::strlen(nume + 1)), std::string(c.dupa, 1 + std::strlen(c.dupa + 1)))
            << c.cum;
        EXPECT_EQ(nume[std::strlen(c.dupa + 1) + 1], '\0') << c.cum << ": zero bytes after the name";
    }
    schimba_limba("xx");
    EXPECT_STREQ(limba_curenta(), "en");
}

}  // namespace

#include "fixtura.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

void JocTest::SetUp()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    dosar = dosar_de_joc(fs::absolute(DOSAR_PROIECT).string(), "prinde-cubul-test");
    ASSERT_FALSE(dosar.empty());

    dosar_vechi = fs::current_path();
    fs::current_path(dosar);
    scenariu::reseteaza();
}

void JocTest::TearDown()
{
    // Stop the audio thread before the process's own teardown.
    scenariu::la_prezentare = nullptr;
    if (SDL_WasInit(SDL_INIT_EVERYTHING) != 0) {
        if (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_CloseAudio();
        SDL_Quit();
    }
    fs::current_path(dosar_vechi);
    std::error_code ec;
    fs::permissions(dosar + "/resources", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dosar, ec);
}

void JocTest::porneste()
{
    Sfarsit s = ruleaza([] {
        pornire();
        throw ScenariuTerminat();
    });
    ASSERT_FALSE(s.terminat) << "start-up failed";
}

Sfarsit JocTest::ruleaza_programul()
{
    return ruleaza([] {
        char nume_program[] = "prinde-cubul";
        char* argv[] = {nume_program, nullptr};
        SDL_main(1, argv);
    });
}

void JocInCursTest::SetUp()
{
    JocTest::SetUp();
    porneste();
    pregateste(s);
    player.coordonate(200, 500);
    catch_me.coordonate(800, 100);
}

rezultat JocInCursTest::cadru()
{
    rezultat r = continua;
    ruleaza([&] {
        r = cadru_joc(s);
        throw ScenariuTerminat();
    });
    return r;
}

std::string JocTest::fisier_record()
{
    std::ifstream f("resources/highscore.mal", std::ios::binary);
    if (!f) return "<none>";
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void JocTest::pune_fisier_record(const std::string& continut)
{
    std::ofstream f("resources/highscore.mal", std::ios::binary);
    f << continut;
}

Uint32 culoare(SDL_Surface* s, int x, int y)
{
    Uint8* p = (Uint8*)s->pixels + y * s->pitch + x * 4;
    Uint32 v;
    memcpy(&v, p, 4);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return (Uint32)r << 16 | (Uint32)g << 8 | b;
}

bool desenat(SDL_Surface* img, int x, int y, const SDL_Rect* doar)
{
    for (int j = 0; j < img->h; j++) {
        for (int i = 0; i < img->w; i++) {
            int sx = x + i, sy = y + j;
            if (sx < 0 || sy < 0 || sx >= screen->w || sy >= screen->h) continue;
            if (doar && (sx < doar->x || sy < doar->y || sx >= doar->x + doar->w || sy >= doar->y + doar->h))
                continue;
            Uint8* p = (Uint8*)img->pixels + j * img->pitch + i * 4;
            Uint32 v;
            memcpy(&v, p, 4);
            Uint8 r, g, b, a;
            SDL_GetRGBA(v, img->format, &r, &g, &b, &a);
            if (a != 255) continue;
            if (culoare(screen, sx, sy) != ((Uint32)r << 16 | (Uint32)g << 8 | b)) return false;
        }
    }
    return true;
}

bool text_desenat(const char* text, int x, int y)
{
    SDL_Surface* t = TTF_RenderText_Solid(font, text, textColor);
    if (t == nullptr) return false;
    SDL_Surface* a = SDL_DisplayFormatAlpha(t);
    SDL_FreeSurface(t);
    bool da = desenat(a, x, y);
    SDL_FreeSurface(a);
    return da;
}

void strica_fisier(const std::string& cale, Stricat cum)
{
    // cale is relative to the game's folder, e.g. "resources/poze/start.png"
    // or "calibrib.ttf"; its folder becomes a real one of links.
    fs::path p(cale);
    fs::path dosar_fisier = p.parent_path();
    if (!dosar_fisier.empty() && fs::is_symlink(dosar_fisier)) {
        fs::path tinta = fs::read_symlink(dosar_fisier);
        fs::remove(dosar_fisier);
        fs::create_directory(dosar_fisier);
        for (const auto& e : fs::directory_iterator(tinta))
            fs::create_symlink(e.path(), dosar_fisier / e.path().filename());
    }
    fs::path original = fs::canonical(p);
    fs::remove(p);
    if (cum == Stricat::lipsa) return;
    std::ofstream f(p, std::ios::binary);
    if (cum == Stricat::taiat) {
        std::ifstream in(original, std::ios::binary);
        std::string tot((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        f << tot.substr(0, tot.size() / 2);
    }
}

std::string citeste_pana_la_capat(int fd)
{
    std::string s;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) s.append(buf, (size_t)n);
    close(fd);
    return s;
}

// The platform the tests link: input replayed from a script, sleeps
// recorded instead of slept, and the program's end thrown back to the test.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>

#include "clase.h"
#include "platforma.h"
#include "scenariu.h"

namespace {

struct Pas {
    Uint8 taste[SDLK_LAST];
    int mx, my;
    Uint8 butoane;
    std::vector<Uint8> evenimente;
};

Pas urmator;              // the state the next added step takes
std::deque<Pas> pasi;     // steps not yet drained
Pas curent;               // the state as of the last drain
size_t eveniment_urmator; // next event of the current drain
bool in_golire = false;

}  // namespace

// The tests steer the game's placements by seeding the runtime's generator
// and reading the placements ahead from rand(). The game draws from a
// generator of its own that gives rand()'s sequence for the same seed: in
// the test programs srand seeds both.
extern "C" void srand(unsigned samanta) noexcept
{
    static auto srand_c = (void (*)(unsigned))dlsym(RTLD_NEXT, "srand");
    srand_c(samanta);
    aleator_samanta(samanta);
}

namespace scenariu {
std::vector<Uint32> somnuri;
int prezentari, sunete, goliri, salvari;
std::function<void()> la_prezentare;

void reseteaza()
{
    urmator = Pas();
    curent = Pas();
    pasi.clear();
    in_golire = false;
    somnuri.clear();
    prezentari = sunete = goliri = salvari = 0;
    la_prezentare = nullptr;
    // Every scripted run draws the game's random numbers from their start.
    aleator_de_la_inceput();
}

Scenariu script() { return Scenariu(); }

size_t ramase() { return pasi.size(); }
}  // namespace scenariu

Scenariu& Scenariu::tine(SDLKey tasta)
{
    urmator.taste[tasta] = 1;
    return *this;
}

Scenariu& Scenariu::elibereaza(SDLKey tasta)
{
    urmator.taste[tasta] = 0;
    return *this;
}

Scenariu& Scenariu::elibereaza_tot()
{
    std::memset(urmator.taste, 0, sizeof urmator.taste);
    return *this;
}

Scenariu& Scenariu::pointer(int x, int y)
{
    urmator.mx = x;
    urmator.my = y;
    return *this;
}

Scenariu& Scenariu::apasa(Uint8 masca)
{
    urmator.butoane = masca;
    return *this;
}

Scenariu& Scenariu::ridica()
{
    urmator.butoane = 0;
    return *this;
}

Scenariu& Scenariu::eveniment(Uint8 tip)
{
    urmator.evenimente.push_back(tip);
    return *this;
}

Scenariu& Scenariu::cadre(int n)
{
    for (int i = 0; i < n; i++) {
        pasi.push_back(urmator);
        urmator.evenimente.clear();
    }
    return *this;
}

Scenariu& Scenariu::clic(int x, int y) { return pointer(x, y).apasa().cadre(1).ridica(); }

int plat_eveniment(SDL_Event* e)
{
    if (!in_golire) {
        if (pasi.empty()) throw ScenariuTerminat();
        curent = pasi.front();
        pasi.pop_front();
        eveniment_urmator = 0;
        in_golire = true;
        scenariu::goliri++;
    }
    if (eveniment_urmator < curent.evenimente.size()) {
        std::memset(e, 0, sizeof *e);
        e->type = curent.evenimente[eveniment_urmator++];
        return 1;
    }
    in_golire = false;
    return 0;
}

Uint8* plat_taste() { return curent.taste; }

Uint8 plat_mouse(int* x, int* y)
{
    if (x) *x = curent.mx;
    if (y) *y = curent.my;
    return curent.butoane;
}

void plat_asteapta(Uint32 ms) { scenariu::somnuri.push_back(ms); }

void plat_prezinta(SDL_Surface* ecran)
{
    (void)ecran;
    if (scenariu::la_prezentare) scenariu::la_prezentare();
    scenariu::prezentari++;
}

void plat_sunet(Mix_Chunk* sunet)
{
    (void)sunet;
    scenariu::sunete++;
}

void plat_record_salvat(const char* cale)
{
    (void)cale;
    scenariu::salvari++;
}

void plat_record_inainte(const char* cale) { (void)cale; }
void plat_record_dupa() {}

void plat_iesire(int cod) { throw ProgramTerminat{cod}; }

std::string dosar_de_joc(const std::string& date, const char* prefix)
{
    namespace fs = std::filesystem;
    std::string sablon = std::string("/tmp/") + prefix + "-XXXXXX";
    if (mkdtemp(sablon.data()) == nullptr) return "";
    fs::create_directory(sablon + "/resources");
    fs::create_directory_symlink(date + "/resources/poze", sablon + "/resources/poze");
    fs::create_directory_symlink(date + "/resources/sounds", sablon + "/resources/sounds");
    fs::create_symlink(date + "/calibrib.ttf", sablon + "/calibrib.ttf");
    return sablon;
}

// A program that ends with SDL's sound still open can crash as it ends: the
// audio thread calls a null address while the library goes away (a few
// ends in a hundred). The game closes SDL before it ends; a program that
// ends with the game's SDL still open (a test program returning from main)
// has it closed first, from an exit handler, which runs before the
// libraries are let go.
void inchide_sdl_la_sfarsit()
{
    static const bool inregistrat = std::atexit([] {
        if (SDL_WasInit(SDL_INIT_EVERYTHING) != 0) SDL_Quit();
    }) == 0;
    (void)inregistrat;
}

std::string intra_in_dosar_de_joc(const std::string& date, const char* prefix)
{
    inchide_sdl_la_sfarsit();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string dosar = dosar_de_joc(date, prefix);
    if (dosar.empty()) return "";
    std::filesystem::current_path(dosar);
    scenariu::reseteaza();
    return dosar;
}

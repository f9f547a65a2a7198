// The platform the tests link: input replayed from a script, sleeps
// recorded instead of slept, and the program's end thrown back to the test.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>

#include "joc.h"
#include "limba_glibc.h"
#include "platforma.h"
#include "scenariu.h"

namespace {

struct Pas {
    Uint8 taste[SDLK_LAST];
    int mx, my;
    Uint8 butoane;
    std::vector<SDL_Event> evenimente;
    _pad pad;
};

Pas urmator;              // the state the next added step takes
Pas anterior;             // the state of the last step added
std::deque<Pas> pasi;     // steps not yet drained
Pas curent;               // the state as of the last drain
size_t eveniment_urmator; // next event of the current drain
bool in_golire = false;
Uint64 ceas_us;           // the scripted clock, in microseconds

// The modifiers held in a step, as its key events carry them.
SDLMod modificatori(const Pas& p)
{
    int mod = KMOD_NONE;
    const std::pair<SDLKey, int> taste[] = {{SDLK_LSHIFT, KMOD_LSHIFT}, {SDLK_RSHIFT, KMOD_RSHIFT},
                                            {SDLK_LCTRL, KMOD_LCTRL},   {SDLK_RCTRL, KMOD_RCTRL},
                                            {SDLK_LALT, KMOD_LALT},     {SDLK_RALT, KMOD_RALT}};
    for (const auto& t : taste)
        if (p.taste[t.first]) mod |= t.second;
    return (SDLMod)mod;
}

// The events a real display sends when a step's keys and mouse buttons
// differ from the step's before: each key or button going down or up, at
// the step's pointer, before the step's own events. The keys a step presses
// go down first, with the modifiers held before it or after it; those it
// lets go come up after them, as a hand letting go of Alt just after
// pressing Enter.
std::vector<SDL_Event> schimbari(const Pas& inainte, const Pas& acum)
{
    std::vector<SDL_Event> ev;
    for (bool jos : {true, false})
        for (int k = 0; k < SDLK_LAST; k++) {
            if (!inainte.taste[k] == !acum.taste[k] || (acum.taste[k] != 0) != jos) continue;
            SDL_Event e;
            std::memset(&e, 0, sizeof e);
            e.type = e.key.type = jos ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.state = jos ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = (SDLKey)k;
            e.key.keysym.mod = jos ? (SDLMod)(modificatori(inainte) | modificatori(acum)) : modificatori(acum);
            ev.push_back(e);
        }
    for (int b = 1; b <= 8; b++) {
        bool jos = (acum.butoane & SDL_BUTTON(b)) != 0;
        if (jos == ((inainte.butoane & SDL_BUTTON(b)) != 0)) continue;
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = e.button.type = jos ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.state = jos ? SDL_PRESSED : SDL_RELEASED;
        e.button.button = (Uint8)b;
        e.button.x = (Uint16)acum.mx;
        e.button.y = (Uint16)acum.my;
        ev.push_back(e);
    }
    return ev;
}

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

// The mixer opens as the game asks, but with a short buffer. SDL waits two
// buffers' time as it closes the audio device, which every test's end does:
// 0.19 s for the game's 4096 samples at 22050 Hz, 0.02 s for 256. The
// buffer the game asked for is kept (scenariu::esantioane_cerute).
extern "C" int Mix_OpenAudio(int frecventa, Uint16 format, int canale, int esantioane)
{
    static auto deschide = (int (*)(int, Uint16, int, int))dlsym(RTLD_NEXT, "Mix_OpenAudio");
    scenariu::esantioane_cerute = esantioane;
    return deschide(frecventa, format, canale, 256);
}

namespace scenariu {
int esantioane_cerute;
std::vector<Uint32> somnuri;
int prezentari, sunete, goliri, salvari;
std::vector<int> ecrane;
std::vector<std::string> erori;
std::vector<const Mix_Chunk*> cantate;
bool ecran_schimbabil;
std::function<void()> la_prezentare;

void reseteaza()
{
    urmator = Pas();
    anterior = Pas();
    curent = Pas();
    pasi.clear();
    in_golire = false;
    ceas_us = 0;
    somnuri.clear();
    prezentari = sunete = goliri = salvari = 0;
    ecrane.clear();
    erori.clear();
    cantate.clear();
    ecran_schimbabil = true;
    la_prezentare = nullptr;
    // Every scripted run draws the game's random numbers from their start.
    aleator_de_la_inceput();
}

Scenariu script() { return Scenariu(); }

size_t ramase() { return pasi.size(); }

Uint32 ceas() { return (Uint32)(ceas_us / 1000); }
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

Scenariu& Scenariu::tine_fara_eveniment(SDLKey tasta)
{
    urmator.taste[tasta] = 1;
    anterior.taste[tasta] = 1;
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
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = tip;
    urmator.evenimente.push_back(e);
    return *this;
}

Scenariu& Scenariu::tasta(SDLKey tasta, int mod)
{
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.key.keysym.sym = tasta;
    e.key.keysym.mod = (SDLMod)mod;
    if (urmator.taste[SDLK_LSHIFT]) e.key.keysym.mod = (SDLMod)(e.key.keysym.mod | KMOD_LSHIFT);
    if (urmator.taste[SDLK_RSHIFT]) e.key.keysym.mod = (SDLMod)(e.key.keysym.mod | KMOD_RSHIFT);
    e.type = e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    urmator.evenimente.push_back(e);
    e.type = e.key.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    urmator.evenimente.push_back(e);
    return *this;
}

Scenariu& Scenariu::pad(bool conectat)
{
    if (!conectat && urmator.pad.conectat) {
        urmator.pad = _pad();
        urmator.pad.scos = 1;
    } else if (conectat) {
        urmator.pad.conectat = 1;
    }
    return *this;
}

Scenariu& Scenariu::pad_tine(buton_pad buton)
{
    urmator.pad.tinut[buton] = 1;
    return *this;
}

Scenariu& Scenariu::pad_lasa(buton_pad buton)
{
    urmator.pad.tinut[buton] = 0;
    return *this;
}

Scenariu& Scenariu::pad_apasa(buton_pad buton)
{
    urmator.pad.apasat[buton] = 1;
    return *this;
}

Scenariu& Scenariu::pad_stick(Sint16 x, Sint16 y)
{
    urmator.pad.x = x;
    urmator.pad.y = y;
    return *this;
}

Scenariu& Scenariu::eveniment(const SDL_Event& e)
{
    urmator.evenimente.push_back(e);
    return *this;
}

Scenariu& Scenariu::activ(int gain, Uint8 stare)
{
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_ACTIVEEVENT;
    e.active.gain = (Uint8)gain;
    e.active.state = stare;
    return eveniment(e);
}

Scenariu& Scenariu::cadre(int n)
{
    for (int i = 0; i < n; i++) {
        std::vector<SDL_Event> ev = schimbari(anterior, urmator);
        ev.insert(ev.end(), urmator.evenimente.begin(), urmator.evenimente.end());
        anterior = urmator;
        pasi.push_back(urmator);
        pasi.back().evenimente = ev;
        // Events, short presses and a pad's going belong to one step.
        urmator.evenimente.clear();
        std::memset(urmator.pad.apasat, 0, sizeof urmator.pad.apasat);
        urmator.pad.scos = 0;
    }
    return *this;
}

Scenariu& Scenariu::clic(int x, int y)
{
    pointer(x, y);
    if (anterior.butoane & SDL_BUTTON_LMASK) {
        // Held at the step before: let go and pressed again between the two.
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = (Uint16)anterior.mx;
        e.button.y = (Uint16)anterior.my;
        e.type = e.button.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        urmator.evenimente.push_back(e);
        e.button.x = (Uint16)x;
        e.button.y = (Uint16)y;
        e.type = e.button.type = SDL_MOUSEBUTTONDOWN;
        e.button.state = SDL_PRESSED;
        urmator.evenimente.push_back(e);
    }
    return apasa().cadre(1).ridica();
}

Scenariu& Scenariu::clic_scurt(int x, int y, Uint8 buton)
{
    pointer(x, y);
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.button.button = buton;
    e.button.x = (Uint16)x;
    e.button.y = (Uint16)y;
    e.type = e.button.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    urmator.evenimente.push_back(e);
    e.type = e.button.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    urmator.evenimente.push_back(e);
    return *this;
}

int plat_eveniment(SDL_Event* e)
{
    if (!in_golire) {
        if (pasi.empty()) throw ScenariuTerminat();
        curent = pasi.front();
        pasi.pop_front();
        eveniment_urmator = 0;
        in_golire = true;
        scenariu::goliri++;
        ceas_us += 1000000 / 60;
    }
    if (eveniment_urmator < curent.evenimente.size()) {
        *e = curent.evenimente[eveniment_urmator++];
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

Uint32 plat_ceas() { return scenariu::ceas(); }

const _pad* plat_pad() { return &curent.pad; }

void plat_cauta_pad() {}

void plat_asteapta(Uint32 ms)
{
    scenariu::somnuri.push_back(ms);
    ceas_us += (Uint64)ms * 1000;
}

void plat_prezinta(SDL_Surface* ecran)
{
    (void)ecran;
    if (scenariu::la_prezentare) scenariu::la_prezentare();
    scenariu::prezentari++;
}

void plat_sunet(Mix_Chunk* sunet)
{
    scenariu::cantate.push_back(sunet);
    scenariu::sunete++;
}

void plat_record_salvat(const char* cale)
{
    (void)cale;
    scenariu::salvari++;
}

void plat_record_inainte(const char* cale) { (void)cale; }
void plat_record_dupa() {}

void plat_setari_salvate(const char* cale) { (void)cale; }

void plat_limba(const char* cod) { limba_glibc(cod); }

int plat_ecran_complet(int complet)
{
    if (!scenariu::ecran_schimbabil) return 0;
    scenariu::ecrane.push_back(complet);
    return 1;
}

void plat_eroare(const char* linie) { scenariu::erori.push_back(linie); }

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
    // The translations' catalogues the build made (or $PRINDE_TRADUCERI's
    // copy of them), where the game looks by default.
    const char* traduceri = std::getenv("PRINDE_TRADUCERI");
    fs::create_directory_symlink(traduceri != nullptr && traduceri[0] != '\0' ? traduceri : DOSAR_TRADUCERI,
                                 sablon + "/locale");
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
    // The game's own language, Romanian, whatever the tester's locale: a
    // test that wants another sets it.
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
    setenv("LANGUAGE", "", 1);  // in the environment, empty: limba_glibc.h
    std::string dosar = dosar_de_joc(date, prefix);
    if (dosar.empty()) return "";
    std::filesystem::current_path(dosar);
    scenariu::reseteaza();
    return dosar;
}

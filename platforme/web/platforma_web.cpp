// The platform in a web browser (emscripten and its SDL 1.2 emulation), and
// the program's entry point there.
//
// The game's nested frame loops stay as they are: the build pauses and
// resumes the whole call stack (asyncify) at each present and sleep, so the
// browser gets control back and draws, plays sounds and delivers input in
// between. The page's side of every call below is in biblioteca.js, beside
// this file (the web_ functions declared extern "C"), and the page's parts
// in pagina/ that it calls.
#include <emscripten.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cadru_web.h"
#include "joc.h"
#include "platforma.h"
#include "ritm.h"

// The emulation defines this but its headers do not declare it.
extern "C" Uint8* SDL_GetKeyState(int* numkeys);

// The pad as the page reads it (pagina/pad.js), taken at the end of each
// event drain.
static _pad pad_la_golire;

extern "C" void web_pad(int* conectat, Uint8* tinut, Uint8* apasat, Sint16* x, Sint16* y, int* scos);

// The emulation tells of the window's focus and the page's visibility as
// SDL 2 does; the game reads them as SDL 1.2's SDL_ACTIVEEVENT, one state
// an event: a window blur or focus as the keyboard's focus, a hidden or
// shown page as the window minimised or restored. A key held down repeats
// its key press in the browser, which SDL 1.2 does not: the repeats go.
static Uint8 apasate[0x10000];  // keys down, as the key events tell

extern "C" void web_taste_adaugate(Uint8* taste);

extern "C" int web_caracter_telefon();

// The character (or Backspace) a phone's own keyboard typed for this frame
// (pagina/atingere.js holds it for one frame): the press and release of its
// key, at the end of the drain, as a key typed on the keyboard sends them,
// the press with the character (keysym.unicode) and the key that types it
// on the keyboard (a letter's, an ASCII character's, else none).
// Returns 0 once both are given for this drain.
static int tasta_de_pe_telefon(SDL_Event* e)
{
    static int dat = 0;  // events given in this drain: 0, 1 or 2
    static int caracter;
    static SDLKey tasta;
    if (dat == 0) {
        caracter = web_caracter_telefon();
        tasta = caracter == 8                       ? SDLK_BACKSPACE
                : caracter >= 'A' && caracter <= 'Z' ? (SDLKey)(caracter - 'A' + 'a')
                : caracter > 0x20 && caracter < 0x7f ? (SDLKey)caracter
                                                     : SDLK_UNKNOWN;
    }
    if (caracter == 0 || dat == 2) {
        dat = 0;
        return 0;
    }
    std::memset(e, 0, sizeof *e);
    e->type = e->key.type = dat == 0 ? SDL_KEYDOWN : SDL_KEYUP;
    e->key.state = dat == 0 ? SDL_PRESSED : SDL_RELEASED;
    e->key.keysym.sym = tasta;
    if (dat == 0) e->key.keysym.unicode = (Uint32)caracter;
    dat++;
    return 1;
}

int plat_eveniment(SDL_Event* e)
{
    for (;;) {
        if (!SDL_PollEvent(e)) {
            if (tasta_de_pe_telefon(e)) return 1;
            _pad& p = pad_la_golire;
            web_pad(&p.conectat, p.tinut, p.apasat, &p.x, &p.y, &p.scos);
            return 0;
        }
        if (e->type != SDL_KEYDOWN && e->type != SDL_KEYUP) break;
        unsigned k = (unsigned)e->key.keysym.sym & 0xffff;
        // A key that types no character has its own code for one in the
        // emulation (a code past 1024, from its scan code): none.
        if (e->key.keysym.sym >= 1024 && e->key.keysym.unicode == (Uint32)e->key.keysym.sym) e->key.keysym.unicode = 0;
        bool repetata = e->type == SDL_KEYDOWN && apasate[k];
        apasate[k] = e->type == SDL_KEYDOWN;
        if (!repetata) return 1;
    }
    if (e->type != SDL_WINDOWEVENT) return 1;
    Uint8 stare = 0, gain = 0;
    switch (e->window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: stare = SDL_APPINPUTFOCUS; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: stare = SDL_APPINPUTFOCUS, gain = 1; break;
    case SDL_WINDOWEVENT_HIDDEN: stare = SDL_APPACTIVE; break;
    case SDL_WINDOWEVENT_SHOWN: stare = SDL_APPACTIVE, gain = 1; break;
    default: return 1;
    }
    std::memset(e, 0, sizeof *e);
    e->active.type = SDL_ACTIVEEVENT;
    e->active.gain = gain;
    e->active.state = stare;
    return 1;
}

const _pad* plat_pad() { return &pad_la_golire; }

// The page looks for pads at every animation frame.
void plat_cauta_pad() {}

// The keyboard as the emulation sees it, with what the page adds: the
// on-screen arrows held, and the letter typed on a phone's own keyboard for
// this frame.
static Uint8 taste[0x10000];  // the emulation's own size

Uint8* plat_taste()
{
    std::memcpy(taste, SDL_GetKeyState(NULL), sizeof taste);
    web_taste_adaugate(taste);
    return taste;
}

// Where the pointer is. The emulation reports (0, 0), on the Pause button,
// until the pointer first moves over the game: until then (a player on the
// keyboard or a pad) the pointer is off the screen, and no button is lit
// that nothing points at.
extern "C" int web_mouse_venit(void);

Uint8 plat_mouse(int* x, int* y)
{
    Uint8 butoane = SDL_GetMouseState(x, y);
    if (!web_mouse_venit()) {
        if (x != NULL) *x = -1;
        if (y != NULL) *y = -1;
    }
    return butoane;
}

void plat_asteapta(Uint32 ms) { emscripten_sleep(ms); }

Uint32 plat_ceas() { return SDL_GetTicks(); }

// The game draws in memory (cadru_web.cpp) or on the emulation's canvas,
// which the page keeps covered: a sleep in the middle of a frame would
// otherwise show it half drawn. The finished frame goes to the canvas on
// show; cum is cadru_web_arata's answer: whether it is there already, is
// still the frame on show, or the page is hidden.
extern "C" void web_prezinta(int cum);

// ---- the pace ----

// Waits for the first animation frame whose time is at or after dupa (ms on
// the page's clock; 0: the next one) and returns its time.
EM_ASYNC_JS(double, web_cadru_animatie, (double dupa), {
    return await prindeCubul.afisare.cadruAnimatie(dupa);
});

// The browser calls animation frames at the display's rate, 120 or 144 a
// second on a fast display. After each present the game waits for the next
// one, tells the desktop's schedule its time, and when the schedule says the
// present came early, waits on for the first animation frame at or after the
// time the schedule gives: 60 presents a second on any display. At 60 Hz the
// next animation frame is on time and nothing more is waited for; a slower
// display or machine runs as fast as it can, and the schedule never lets it
// run fast after a slow stretch.
static void asteapta_randul_web(_ritm& ritm)
{
    double acum = web_cadru_animatie(0);
    std::int64_t asteapta = ritm.dupa_prezentare((std::int64_t)(acum * 1e6));
    if (asteapta > 0) web_cadru_animatie(acum + (double)asteapta / 1e6);
}

// A new frame begins: the page holds the next letter typed on a phone's
// keyboard for it.
extern "C" void web_cadru_nou(void);

void plat_prezinta(SDL_Surface* ecran)
{
    (void)ecran;
    static _ritm ritm;
    web_prezinta(cadru_web_arata());
    asteapta_randul_web(ritm);
    web_cadru_nou();
}

void plat_sunet(Mix_Chunk* sunet) { Mix_PlayChannelTimed(canal_sunet, sunet, 0, -1); }

// The record folder lives in the browser's storage (IndexedDB); the page
// copies it there after each write and reports a failure on its console.
extern "C" void web_record_salvat(const char* cale);

void plat_record_salvat(const char* cale) { web_record_salvat(cale); }

// Another tab of the game may have raised the stored record since this one
// read it. Writers in every tab take turns through the browser's lock; the
// one whose turn it is brings in the stored copy first, and lets the next go
// only once its own write is in storage.
EM_ASYNC_JS(void, web_record_inainte, (const char* cale), {
    await prindeCubul.record.inainte(UTF8ToString(cale));
});

extern "C" void web_record_dupa(void);

void plat_record_inainte(const char* cale) { web_record_inainte(cale); }

void plat_record_dupa() { web_record_dupa(); }

// The settings live in the page's storage (its localStorage): the page
// keeps a copy of the file, puts it back before the game starts, and shows
// the sound's state on its sound button.
extern "C" void web_setari_salvate(const char* cale);

void plat_setari_salvate(const char* cale) { web_setari_salvate(cale); }

// The game's language: musl's gettext takes the catalogue named by the
// LC_MESSAGES locale (CODE/LC_MESSAGES/prinde-cubul.mo in the translations'
// folder; Romanian's holds its plural forms), and the page follows: its
// words, <html lang>, its stored choice, and, before the game goes on, the
// language's pictures with words in their place (pagina/limba.js), fetched
// the first time a language the first download lacks is shown.
EM_ASYNC_JS(void, web_limba, (const char* cod), {
    await prindeCubul.limbaJocului(UTF8ToString(cod));
});

// "C", Romanian's words as written without its catalogue, is the C locale:
// no catalogue is looked for; the page speaks Romanian.
void plat_limba(const char* cod)
{
    const bool fara_catalog = std::strcmp(cod, "C") == 0;
    std::setlocale(LC_MESSAGES, cod);
    web_limba(fara_catalog ? "ro" : cod);
}

// F11 and the page's full-screen button are the browser's own.
int plat_ecran_complet(int complet)
{
    (void)complet;
    return 0;
}

// The page shows that the game has ended, with a way to play again. The
// game's stack stays paused here for good: nothing runs after it, and no
// exit unwinds through the paused frames.
EM_ASYNC_JS(void, web_sfarsit, (int cod), {
    prindeCubul.sfarsit(cod);
    await new Promise(function() {});
});

// The page shows the game's end itself (web_sfarsit), and the browser's
// console has standard error's line.
void plat_eroare(const char* linie) { (void)linie; }

void plat_iesire(int cod)
{
    web_sfarsit(cod);
    __builtin_unreachable();
}

// ---- what the emulation leaves out ----

// musl's gettext maps its catalogue with __map_file, whose file size the C
// library here never learns (its syscall() is a stub, so the fstat fails):
// it hands gettext MAP_FAILED for a map, which gettext reads as one. The
// catalogue is read whole into memory instead, kept for the program's
// life, as gettext keeps a map; NULL when there is none, or when it is
// shorter than a catalogue's 20-byte header (which gettext reads before it
// looks at the size).
extern "C" const unsigned char* __map_file(const char* cale, size_t* marime)
{
    std::FILE* f = std::fopen(cale, "rb");
    if (f == NULL) return NULL;
    unsigned char* date = NULL;
    long n = -1;
    if (std::fseek(f, 0, SEEK_END) == 0 && (n = std::ftell(f)) >= 20 && std::fseek(f, 0, SEEK_SET) == 0)
        date = (unsigned char*)std::malloc((size_t)n);
    if (date != NULL && std::fread(date, 1, (size_t)n, f) != (size_t)n) {
        std::free(date);
        date = NULL;
    }
    std::fclose(f);
    if (date != NULL) *marime = (size_t)n;
    return date;
}

// The format the mixer was opened with; 0 when it was not.
extern "C" int web_mixer(int* frecventa, Uint16* format, int* canale);

extern "C" int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) { return web_mixer(frequency, format, channels); }

// The music is not in the page's first download: the page fetches it once
// the menu shows and starts it when it arrives, so the menu plays silent a
// moment. Loading it names the file; playing it asks the page to loop it.
extern "C" void web_muzica(const char* cale, int bucle);

static char cale_muzica[256];

extern "C" Mix_Music* Mix_LoadMUS(const char* file)
{
    std::snprintf(cale_muzica, sizeof cale_muzica, "%s", file);
    return (Mix_Music*)cale_muzica;
}

extern "C" int Mix_PlayMusic(Mix_Music* music, int loops)
{
    web_muzica((const char*)music, loops);
    return 0;
}

// Pausing and resuming go to the page too: the music may not have arrived
// yet, and a hidden page pauses it on its own.
extern "C" void web_muzica_oprita(int oprita);

extern "C" void Mix_PauseMusic(void) { web_muzica_oprita(1); }

extern "C" void Mix_ResumeMusic(void) { web_muzica_oprita(0); }

// The music the page fetched, written in the stand-in's place (the file the
// game loaded): why the game's own check refuses it, or NULL.
extern "C" EMSCRIPTEN_KEEPALIVE const char* prinde_cubul_muzica_defect()
{
    int frecventa = 0, canale = 0;
    return antet_mp3(cale_muzica, &frecventa, &canale);
}

// The page's sound button: whether the sound is on, and M's own switch.
extern "C" EMSCRIPTEN_KEEPALIVE int prinde_cubul_sunet() { return sunet_pornit(); }

extern "C" EMSCRIPTEN_KEEPALIVE void prinde_cubul_comuta_sunetul() { comuta_sunetul(); }

// Whether the name entry is open: the page gives the phone's keyboard a
// field to type into meanwhile. (What the browser tests read of the game is
// in their own build of the page: tests/web/carlige.cpp.)
extern "C" EMSCRIPTEN_KEEPALIVE int prinde_cubul_tastare() { return nume_in_tastare(); }

// The page's program; the benchmark's scene (web/bench) brings its own.
#ifndef PRINDE_FARA_MAIN
// The record lives in the folder the page loads from the browser's storage
// before the game starts; the settings in a file the page puts in place
// from its own storage; the translations' catalogues are in the first
// download (CMakeLists.txt); the instructions' picture the page fetches for
// the device (dupa.js).
static const char* const record_web = "/salvari/highscore.mal";
static const char* const setari_web = "/setari/setari.cfg";
static const char* const traduceri_web = "/locale";

int main(int argc, char** argv)
{
    // The emulation numbers its file handles from 1 but hands out 0, which
    // reads as NULL, once its list has emptied: one handle held for good
    // keeps the list from emptying.
    SDL_RWFromFile("calibrib.ttf", "rb");

    joc_fisiere(record_web, setari_web);
    joc_traduceri(traduceri_web);
    // The game's random numbers, seeded once a visit: each its own cube
    // places, unless the address asks for a seed's (?seed=N, 0 to
    // 4294967295: for testers and speedrunners; 1 is the classic sequence).
    double samanta = EM_ASM_DOUBLE({
        var ceruta = new URLSearchParams(location.search).get('seed');
        if (ceruta !== null && /^[0-9]+$/.test(ceruta) && Number(ceruta) <= 4294967295) return Number(ceruta);
        if (prindeCubul.samantaTestelor !== undefined) return prindeCubul.samantaTestelor;  // the tests' build
        var u = new Uint32Array(1);
        crypto.getRandomValues(u);
        return u[0];
    });
    aleator_samanta((unsigned)samanta);
    // The instructions of the device, as the page fetches them (dupa.js):
    // where the main pointer is a finger, the taps and the on-screen
    // arrows; else the keys, F11 the browser's.
    static char instructiuni[64];
    EM_ASM({ stringToUTF8(prindeCubul.dupa.instructiuni, $0, $1); }, instructiuni, (int)sizeof instructiuni);
    joc_instructiuni(instructiuni);
    return SDL_main(argc, argv);
}
#endif

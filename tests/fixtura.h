// A game in a folder of its own: the project's art and font linked in, a
// record file of the test's own, the dummy video and audio drivers.
#ifndef FIXTURA_H
#define FIXTURA_H

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>

#include <functional>
#include <string>
#include <vector>

#include "clase.h"
#include "fisiere.h"
#include "functii.h"
#include "focus.h"
#include "globale.h"
#include "main.h"
#include "record.h"
#include "scenariu.h"
#include "start.h"

// The folder holding the project's art ("resources") and font the tests
// play with: $PRINDE_DATE when set, else the one the build was configured
// with (DOSAR_PROIECT).
std::string dosar_date();

// One of the build's programs the tests run: $variabila when set, else the
// build's own (implicit). PROGRAM_JOC and SCRIITOR_RECORD are these.
const char* unealta_de_test(const char* variabila, const char* implicit);

// Replaces the links that a game folder (dosar_de_joc) holds into the
// project's data by copies that every user may read: a test that plays as
// another user hands it a copy of its own, wherever the project lies (a
// checkout under a folder only its owner may enter is out of that user's
// reach).
void copiaza_datele(const std::string& dosar);

// How many rounds a stress case runs: `plin` times N under PRINDE_STRES=N
// (1 for the full count, more for a deliberately long run), else `mic`.
// ./test sets it for one pass of each build kind; every other pass, and the
// edit-and-test loop, runs the small count.
int numar_stres(int plin, int mic);

// How a scripted run ended.
struct Sfarsit {
    bool terminat;  // the program ended (else the script ran out)
    int cod;        // its exit status
};

class JocTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The start-up sequence up to the menu: libraries, display, objects,
    // record, music.
    void porneste();
    // Undoes what start-up left, as the end of a process would: sounds,
    // mixer, text, display.
    void opreste();

    // Runs f until the program ends or the script runs out.
    template <class F>
    Sfarsit ruleaza(F f)
    {
        try {
            f();
        } catch (const ProgramTerminat& p) {
            return {true, p.cod};
        } catch (const ScenariuTerminat&) {
            return {false, 0};
        }
        ADD_FAILURE() << "the scripted run returned on its own";
        return {false, -1};
    }

    // The whole program, from SDL_main.
    Sfarsit ruleaza_programul();

    // The record file's bytes, or "<none>" when there is no such file.
    static std::string fisier_record();
    static void pune_fisier_record(const std::string& continut);

    std::string dosar;     // the game's working directory
    std::string dosar_vechi;
};

// A game in progress, played frame by frame from its set-up: the player at
// (200, 500), the cube out of its way.
class JocInCursTest : public JocTest {
protected:
    void SetUp() override;
    // One play frame, on the input already scripted.
    rezultat cadru();
    _stare s;
};

// Runs one screen's loop (the play screen's paused for ec_pauza) until the
// script runs out.
void ruleaza_ecranul(ecran e);

// Where the pointer rests when it should touch nothing.
const int liber_x = 990, liber_y = 300;

// n idle frames: pointer out of the way, nothing held.
void liber(int n);

// The pixel at (x, y) of a 32-bit surface, with its alpha.
struct Pixel {
    Uint8 r, g, b, a;
};
Pixel pixel(SDL_Surface* s, int x, int y);

// The pixel at (x, y) of a surface as 0xRRGGBB, colour only.
Uint32 culoare(SDL_Surface* s, int x, int y);

// Whether every opaque pixel of img shows on the screen at (x, y); with
// doar, only those that fall inside that part of the screen.
bool desenat(SDL_Surface* img, int x, int y, const SDL_Rect* doar = nullptr);
// Whether every opaque pixel of img shows at (x, y) under the pause menu's
// layer (strat_pauza), as that layer's alpha blends it, to within 2 of
// each 255.
bool desenat_in_pauza(SDL_Surface* img, int x, int y);

// Where the game's layout puts each button: its top-left corner and size,
// written once here and never read from the objects, so that a button the
// code moves misses the clicks aimed at it. Every button but the language's
// is 375 x 63; a button's right and bottom edges are inside it.
struct Loc {
    const _buton* b;
    const char* nume;
    int x, y, w, h;
};
extern const Loc locuri[10];
const int latime_buton = 375, inaltime_buton = 63;
// On the name entry Start stands lower, where it confirms the name.
const int start_pe_nume_x = 312, start_pe_nume_y = 343;
// Where b stands on screen e: its place in locuri, but Start's on the name
// entry.
Loc loc(const _buton& b, ecran e = ec_meniu);

// The middle of a button, where the layout puts it on screen e.
inline int mijloc_x(const _buton& b, ecran e = ec_meniu) { return loc(b, e).x + loc(b, e).w / 2; }
inline int mijloc_y(const _buton& b, ecran e = ec_meniu) { return loc(b, e).y + loc(b, e).h / 2; }

// A click on b where the layout puts it on screen e: the pointer to its
// middle, one frame with the left button held, then released.
Scenariu clic_pe(const _buton& b, ecran e = ec_meniu);

// The buttons screen e shows, in focus order, as the game defines the
// screen (ecrane.h).
std::vector<const _buton*> butoanele(ecran e);

// A screen's name, for messages.
const char* nume_ecran(ecran e);

// Waits for screen e during the run that follows: once the script written
// so far has run out, idle frames (liber) until a present shows e, at most
// cel_mult of them; then apoi, when given, writes the script's next steps
// (and may wait again). One idle frame is written at once, so a click that
// ended the script still leads to a frame of the screen it opens. A screen
// that does not show in time, or a run that ends with a wait unmet, fails
// the test. The waits read the presents: make any Pilot, or set
// scenariu::la_prezentare, before the first of them.
void pe_ecranul(ecran e, const std::function<void()>& apoi = nullptr, int cel_mult = 120);
// The waits not yet met; each fixture starts and ends with none.
size_t asteptari_ramase();
void fara_asteptari();

// The game's data files as resources/fisiere.txt lists them (in the data
// folder the tests play with): each path from the game's folder
// ("resources/poze/start.png"), whether it is a picture with words (drawn
// again for every translated language, under resources/poze/CODE/) and
// whether the browser loads it after the first frame.
struct FisierDeDate {
    std::string cale;
    bool vorbe, dupa;
};
std::vector<FisierDeDate> fisiere_de_date();
// That path in the language cod ("ro": the path itself).
std::string in_limba(const FisierDeDate& f, const std::string& cod);

// Whether text (UTF-8), as draw_text renders it, shows on the screen at (x, y).
bool text_desenat(const char* text, int x, int y);
// Where text shows centred across the screen at y (the game-over screen's
// score line): without the spaces it starts with, its measured width's
// margins left and right equal to within 2 px. Its left edge, or -1 when
// it shows so nowhere.
int centrat_la(const char* text, int y);
inline bool centrat_desenat(const char* text, int y) { return centrat_la(text, y) >= 0; }

// Replaces the linked image folder by one that lacks, or holds an empty or
// cut copy of, the named file.
enum class Stricat { lipsa, gol, taiat };
void strica_fisier(const std::string& cale, Stricat cum);

// All a pipe or file gives until its end; the descriptor is closed.
std::string citeste_pana_la_capat(int fd);

// What a child process left: its status, standard error and the bytes it
// handed back.
struct Copil {
    int stare;
    std::string err;
    std::string date;
    pid_t pid;
};

// Runs f in a child with its standard error captured; what f returns is
// handed back. A check that fails in the child makes it exit with status 4;
// a hang becomes SIGALRM after a minute.
Copil in_copil(const std::function<std::string()>& f);

// in_copil in two halves, for children that run side by side: the child
// started, then waited for. Until it is waited for, what it writes must fit
// in a pipe (64 KiB).
struct CopilPornit {
    pid_t pid;
    int err, date;  // the pipes' reading ends
};
CopilPornit porneste_copil(const std::function<std::string()>& f);
Copil asteapta_copil(const CopilPornit& c);

// A wait status in words: "exit N" or "signal NAME".
std::string cum_s_a_terminat(int stare);

// Whether a child ended by exit status cod.
inline bool a_iesit_cu(const Copil& c, int cod) { return WIFEXITED(c.stare) && WEXITSTATUS(c.stare) == cod; }

// Lines in a text.
size_t linii(const std::string& s);

// Starts the built program in folder cwd with the dummy drivers, after mediu
// (when given) has changed the child's environment. pornit, when given, gets
// the program's pid once its start-up is done (or has given up waiting), and
// must end the program.
Copil ruleaza_jocul(const std::string& program, const std::string& cwd,
                    const std::function<void(pid_t)>& pornit = nullptr, const std::function<void()>& mediu = nullptr);

// Waits up to 30 s for the program started as pid to be done starting up:
// the executable it runs is program's (not the test's own copy before the
// exec) and it holds its music open, which it does while the music plays.
// False at once when the program has ended.
bool asteapta_pornirea(pid_t pid, const std::string& program);

// A mount namespace of the calling process's own, in which it may mount
// over the game's folder: root's own, or failing that a user namespace's.
// Empty when done, else why not.
std::string spatiu_de_montare();

// The folder made read-only for the calling process alone, in a mount
// namespace of its own. Empty when done, else why not.
std::string doar_citire(const std::string& dosar);

// The files in resources/ whose names start with the record's and go on:
// temporary files of record writes.
std::vector<std::string> temporare();

// A system call that fails on purpose, as a failing disk or a busy system
// would make it: apel (one of "read", "write", "fsync", "close", "fstat",
// "ftruncate", "flock", "opendir", "gethostname") fails with errno eroare
// on a file whose path holds unde (any file, for "" and for the calls that
// name none), the next cate times (-1: every time) after the first sari
// such calls went through, until fara_esecuri (each test's set-up and end).
// A "write" with eroare 0 writes one byte less than asked.
void esueaza(const char* apel, const std::string& unde, int eroare, int cate = -1, int sari = 0);
void fara_esecuri();

#endif

// A game in a folder of its own: the project's art and font linked in, a
// record file of the test's own, the dummy video and audio drivers.
#ifndef FIXTURA_H
#define FIXTURA_H

#include <gtest/gtest.h>

#include <string>

#include "clase.h"
#include "scenariu.h"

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

// The pixel at (x, y) of the screen, colour only.
Uint32 culoare(SDL_Surface* s, int x, int y);

// Whether every opaque pixel of img shows on the screen at (x, y); with
// doar, only those that fall inside that part of the screen.
bool desenat(SDL_Surface* img, int x, int y, const SDL_Rect* doar = nullptr);

// The middle of a button.
inline int mijloc_x(const _buton& b) { return b.x + b.w / 2; }
inline int mijloc_y(const _buton& b) { return b.y + b.h / 2; }

// Whether text, as draw_text renders it, shows on the screen at (x, y).
bool text_desenat(const char* text, int x, int y);

// Replaces the linked image folder by one that lacks, or holds an empty or
// cut copy of, the named file.
enum class Stricat { lipsa, gol, taiat };
void strica_fisier(const std::string& cale, Stricat cum);

// All a pipe or file gives until its end; the descriptor is closed.
std::string citeste_pana_la_capat(int fd);

#endif

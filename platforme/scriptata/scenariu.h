// The scripted platform: the input the game sees at each event drain, and
// what it did with the outside world (sleeps, presents, clicks, its end).
#ifndef SCENARIU_H
#define SCENARIU_H

#include <SDL.h>

#include "platforma.h"

#include <functional>
#include <string>
#include <vector>

// Thrown where the program would end.
struct ProgramTerminat {
    int cod;
};

// Thrown at an event drain once the script has no step left.
struct ScenariuTerminat {};

// A script: one step per event drain. Setters change the devices' state for
// the steps added after them; cadre(n) adds n steps. A step whose keys or
// mouse buttons differ from the step's before brings their events, as a
// display sends them: each going down or up, at the step's pointer.
class Scenariu {
public:
    Scenariu& tine(SDLKey tasta);
    Scenariu& elibereaza(SDLKey tasta);
    // Held from this step on, its going down told by the step's own events
    // alone (eveniment), in the order they give.
    Scenariu& tine_fara_eveniment(SDLKey tasta);
    Scenariu& elibereaza_tot();
    Scenariu& pointer(int x, int y);
    Scenariu& apasa(Uint8 masca = SDL_BUTTON(1));
    Scenariu& ridica();
    // Queues an event of this type before the next step's drain.
    Scenariu& eveniment(Uint8 tip);
    Scenariu& eveniment(const SDL_Event& e);
    // Queues what the window says: gain 0 lost, 1 back; stare the
    // SDL_APP* bits concerned.
    Scenariu& activ(int gain, Uint8 stare);
    // A key pressed and let go before the next step's drain, shorter than a
    // frame: its press and release events, the key never held at a drain;
    // with the modifiers given, besides the Shift keys held.
    Scenariu& tasta(SDLKey tasta, int mod = KMOD_NONE);
    // The gamepad: plugged in (or pulled out, which the next step reports
    // once, with nothing held); a button held or let go; a press shorter
    // than a frame (the next step alone reports it); the left stick.
    Scenariu& pad(bool conectat = true);
    Scenariu& pad_tine(buton_pad buton);
    Scenariu& pad_lasa(buton_pad buton);
    Scenariu& pad_apasa(buton_pad buton);
    Scenariu& pad_stick(Sint16 x, Sint16 y);
    Scenariu& cadre(int n = 1);
    // Pointer to (x, y), one frame with the left button held, then released
    // (let go first and pressed anew, when held at the step before).
    Scenariu& clic(int x, int y);
    // Pointer to (x, y) and a click shorter than a frame there (a touchpad's
    // tap): the button's press and release events before the next step's
    // drain, the button never held at one. Adds no step.
    Scenariu& clic_scurt(int x, int y, Uint8 buton = SDL_BUTTON_LEFT);
};

namespace scenariu {
// Forgets the script and everything recorded.
void reseteaza();
Scenariu script();
// Steps not yet consumed.
size_t ramase();

extern std::vector<Uint32> somnuri;  // every sleep, in ms
extern int prezentari;               // frames presented
extern int sunete;                   // sounds played
extern std::vector<const Mix_Chunk*> cantate;  // ... which, in turn
extern int goliri;                   // event drains started
extern int salvari;                  // record writes the platform was told of
extern std::vector<int> ecrane;      // full screen (1) or window (0) asked for
extern bool ecran_schimbabil;        // whether the display's size may change
extern std::vector<std::string> erori;  // the lines the platform was asked to show
extern int esantioane_cerute;        // the mixer's buffer the game asked for, in samples
// The clock: 1000/60 ms a drain, and every sleep.
Uint32 ceas();
// Called at each present, before it is counted.
extern std::function<void()> la_prezentare;
}  // namespace scenariu

// A fresh folder under /tmp to run a game in: a "resources" folder of its
// own (for the record file) with the art and sounds linked from the data
// folder, and the font linked beside it. Returns its path.
std::string dosar_de_joc(const std::string& date, const char* prefix);

// Has SDL closed when the program ends, if the game left it open: SDL's
// audio thread must not outlive the library (platforma_scriptata.cpp).
void inchide_sdl_la_sfarsit();

// A scripted game's start: the dummy video and audio drivers, the locale's
// variables unset and LANGUAGE empty (the game speaks Romanian unless a
// test says), a fresh folder (dosar_de_joc) made the working directory, the script reset, SDL
// closed at the program's end. Returns the folder's path, or "" when it
// could not be made.
std::string intra_in_dosar_de_joc(const std::string& date, const char* prefix);

#endif

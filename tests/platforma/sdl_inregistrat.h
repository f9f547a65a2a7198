// A recording world for the desktop platform's own code: the SDL calls its
// decisions hang on (the flip, the window's state, the clocks, the sleeps,
// the pad) and the monotonic clock of its pace, answered by the tests
// instead of the machine. Included ahead of platforma_sdl.cpp in its test
// build alone (platforma_inregistrata.cpp): each name below stands for the
// test's own function there, and everything else is the real SDL.
#ifndef SDL_INREGISTRAT_H
#define SDL_INREGISTRAT_H

#include <SDL.h>
#include <time.h>

#include <cstdint>
#include <vector>

namespace inregistrat {

// One clock for everything: SDL's ticks, its delays, the monotonic clock
// and its sleeps; only the platform's own sleeps move it, besides the tests.
extern std::int64_t acum_ns;
std::int64_t acum_ms();                 // as SDL_GetTicks reads it
std::vector<std::int64_t>& flipuri();   // when each flip was made, ns
extern Uint8 stare_fereastra;           // what SDL_GetAppState answers
extern int comutari_ecran_complet;      // SDL_WM_ToggleFullScreen's calls

// A pad in the controller layout (SDL's game controller numbering), each
// button held over the times the test gives it, on the clock above.
struct Apasare {
    int buton;
    std::int64_t de_la_ms, pana_la_ms;  // held from, up to (not included)
};
std::vector<Apasare>& apasari();
extern int citiri_pad;                  // SDL_JoystickUpdate's calls

int SDL_Flip(SDL_Surface* ecran);
Uint8 SDL_GetAppState(void);
int SDL_WM_ToggleFullScreen(SDL_Surface* ecran);
Uint32 SDL_GetTicks(void);
void SDL_Delay(Uint32 ms);
Uint32 SDL_WasInit(Uint32 ce);
int SDL_NumJoysticks(void);
SDL_Joystick* SDL_JoystickOpen(int i);
void SDL_JoystickClose(SDL_Joystick* j);
void SDL_JoystickUpdate(void);
int SDL_JoystickNumButtons(SDL_Joystick* j);
int SDL_JoystickNumAxes(SDL_Joystick* j);
int SDL_JoystickNumHats(SDL_Joystick* j);
Uint8 SDL_JoystickGetButton(SDL_Joystick* j, int buton);
Sint16 SDL_JoystickGetAxis(SDL_Joystick* j, int axa);
Uint8 SDL_JoystickGetHat(SDL_Joystick* j, int hat);
int clock_gettime(clockid_t ceas, struct timespec* t);
int clock_nanosleep(clockid_t ceas, int fel, const struct timespec* t, struct timespec* ramas);

}  // namespace inregistrat

#ifdef PLATFORMA_INREGISTRATA
#define SDL_Flip inregistrat::SDL_Flip
#define SDL_GetAppState inregistrat::SDL_GetAppState
#define SDL_WM_ToggleFullScreen inregistrat::SDL_WM_ToggleFullScreen
#define SDL_GetTicks inregistrat::SDL_GetTicks
#define SDL_Delay inregistrat::SDL_Delay
#define SDL_WasInit inregistrat::SDL_WasInit
#define SDL_NumJoysticks inregistrat::SDL_NumJoysticks
#define SDL_JoystickOpen inregistrat::SDL_JoystickOpen
#define SDL_JoystickClose inregistrat::SDL_JoystickClose
#define SDL_JoystickUpdate inregistrat::SDL_JoystickUpdate
#define SDL_JoystickNumButtons inregistrat::SDL_JoystickNumButtons
#define SDL_JoystickNumAxes inregistrat::SDL_JoystickNumAxes
#define SDL_JoystickNumHats inregistrat::SDL_JoystickNumHats
#define SDL_JoystickGetButton inregistrat::SDL_JoystickGetButton
#define SDL_JoystickGetAxis inregistrat::SDL_JoystickGetAxis
#define SDL_JoystickGetHat inregistrat::SDL_JoystickGetHat
#define clock_gettime inregistrat::clock_gettime
#define clock_nanosleep inregistrat::clock_nanosleep
#endif

#endif

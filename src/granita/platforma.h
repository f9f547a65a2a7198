// Everything the game asks of the world outside it: input devices, sleeps,
// the display's present, sound playback, the record's saving and the
// program's end.
//
// The game reaches SDL's event queue, keyboard and mouse state, SDL_Delay,
// SDL_Flip, the mixer's channel playback and exit() only through these
// functions. Each platform implements them in a folder of its own:
//   platforme/desktop/    the real libraries (sdl12-compat), the program's
//                         entry point, and hooks the benchmarks use
//   platforme/web/        a web browser, through emscripten's SDL 1.2
//                         emulation and the page's script
//   platforme/scriptata/  the tests: input replayed frame by frame, sleeps
//                         recorded instead of slept, the end thrown back
// The other side of the seam, what a platform may call in the game (its
// entry SDL_main, the files' paths, ...), is joc.h.
//
// The game makes these library calls itself, the same on every platform,
// because they are the game's own work, not the world's:
//   start-up (main.cpp): SDL_Init and SDL_InitSubSystem, SDL_SetVideoMode,
//     TTF_Init and TTF_OpenFont, Mix_OpenAudio; Mix_QuerySpec
//     (initializare.cpp: the format the sounds are loaded for)
//   pictures and text (functii.cpp, start.cpp): IMG_Load,
//     SDL_DisplayFormat(Alpha), SDL_BlitSurface, SDL_FreeSurface,
//     TTF_RenderUTF8_Solid, TTF_SizeUTF8 (every text drawn is UTF-8);
//     SDL_Quit at the end
//   the name's letters (start.cpp): SDL_EnableUNICODE, on while the name
//     entry is open, so a key press says what the keyboard's layout types
//   sounds (initializare.cpp, sunet.cpp): SDL_RWFromFile,
//     Mix_LoadWAV_RW, Mix_LoadMUS, Mix_PlayMusic, Mix_PauseMusic and
//     Mix_ResumeMusic (the music's policy is the game's), and setenv of
//     SDL_WAVE_TRUNCATION before SDL starts (main.cpp)
//   words (main.cpp, limba.cpp): bindtextdomain, textdomain and gettext,
//     the catalogues' folder handed over by the platform (joc_traduceri);
//     how the C library is told the language is the platform's
//     (plat_limba)
//   files (record.cpp, setari.cpp, fisiere.cpp): the C library and POSIX
//     calls that read the data's headers and write the record and the
//     settings whole (open, fsync, rename, mkdir, unlink), the writers'
//     lock (flock, nanosleep between tries) and the temporary files of
//     dead copies (gethostname, opendir, kill(pid, 0))
//
// Every other library call the game makes is the library's own on the
// desktop and in the tests. The browser platform alone also replaces some
// library functions, by defining them under the library's name (its link
// takes them before the emulation's):
//   Mix_QuerySpec             the emulation has none; it answers with the
//                             format the mixer was opened with
//   Mix_LoadMUS, Mix_PlayMusic  the music is fetched by the page after the
//                             first frame and played by the browser
//   Mix_PauseMusic, Mix_ResumeMusic  the page pauses it too (a hidden
//                             page), and it may not have arrived yet
//   IMG_Load                  pictures decoded by the browser while the
//                             page loads
//   SDL_DisplayFormat, SDL_DisplayFormatAlpha  every picture is already in
//                             the display's format: the same one handed out
//   SDL_UpperBlit (what SDL_BlitSurface calls)  the frame drawn in the
//                             program's own memory and shown in one piece
//   __map_file                musl's gettext maps its catalogue with it,
//                             and emscripten 3.1.6's cannot size a file
//                             (its fstat is a stub): the file read into
//                             memory instead
//   TTF_RenderUTF8_Solid, TTF_SizeUTF8  the desktop's own glyphs (drawn by
//                             SDL_ttf at build time), laid out as SDL_ttf
//                             2.0 lays out a line, a text kept while it
//                             stays the same
// Game code may rely on these doing what the library documents, no more.
#ifndef PLATFORMA_H
#define PLATFORMA_H

#include <SDL.h>
#include <SDL_mixer.h>

// Takes the next pending event into *e; returns 0 when none is left.
int plat_eveniment(SDL_Event* e);

// The keyboard state as of the last event drain, indexed by SDLKey.
Uint8* plat_taste();

// The mouse button mask and pointer position as of the last event drain.
Uint8 plat_mouse(int* x, int* y);

// Milliseconds on a clock that only goes forward (a held key's repeat).
Uint32 plat_ceas();

// The gamepad, its buttons in one layout whatever the pad: the platform maps
// its own (a D-pad or a hat gives the four directions).
enum buton_pad { pad_a, pad_b, pad_back, pad_start, pad_sus, pad_jos, pad_stanga, pad_dreapta, pad_butoane };

struct _pad {
    int conectat;               // a pad is open
    Uint8 tinut[pad_butoane];   // held, as of the last event drain
    Uint8 apasat[pad_butoane];  // went down since the drain before: a press
                                // shorter than a frame, or made during a
                                // sleep, is kept here until the drain
    Sint16 x, y;                // the left stick, as of the last drain
    int scos;                   // the open pad went away since the drain
                                // before; it leaves nothing held
};

// The pad as of the last event drain (all zero when there is none).
const _pad* plat_pad();

// The game shows a menu: a platform that lists pads only when asked may look
// for one plugged in since (at most every 2 s, while none is open).
void plat_cauta_pad();

// Sleeps the whole program for ms milliseconds.
void plat_asteapta(Uint32 ms);

// Shows the finished frame.
void plat_prezinta(SDL_Surface* ecran);

// The one mixer channel every sound plays on. A button held down clicks
// every frame, and clicks started on free channels within one mixer buffer
// would all begin together and add up to a clipped burst: on one channel
// each click takes over from the one before.
const int canal_sunet = 0;

// Plays a sound once, on canal_sunet.
void plat_sunet(Mix_Chunk* sunet);

// The record file at cale has just been written whole. A platform that keeps
// its files elsewhere (a browser's storage) saves it there too.
void plat_record_salvat(const char* cale);

// Bracket the record's re-read and write. Between the two, writers in other
// copies of the game wait their turn; a platform that keeps its files
// elsewhere (a browser's storage) first brings in the copy stored there, which
// another copy may have raised since this one read it.
void plat_record_inainte(const char* cale);
void plat_record_dupa();

// The settings file at cale has just been written whole. A platform that
// keeps its files elsewhere (a browser's storage) saves it there too.
void plat_setari_salvate(const char* cale);

// From now on the game speaks cod ("ro", or a code of po/LINGUAS; "C":
// Romanian without its catalogue, the words as written, when that
// catalogue is damaged): called at start-up, once the language is chosen,
// and each time the player changes it. gettext must answer from cod's
// catalogue from here on (the C libraries choose the catalogue
// differently), and from none for "C"; a platform with a page around the
// game lets the page follow (Romanian for "C").
void plat_limba(const char* cod);

// Switches the display to full screen (1) or a window (0) of the game's
// 1000 x 750 (the desktop's may be resized, the picture scaled to it),
// keeping the display surface and the game's pace. 1 when done; 0 when it
// failed, or where the display's size is not the game's to choose (a
// browser, whose F11 is its own).
int plat_ecran_complet(int complet);

// The one line (without its newline) that ends the program over a file or
// device it cannot do without, already on standard error: the platform
// shows it where a player without a terminal sees it.
void plat_eroare(const char* linie);

// Ends the program with the given status. Never returns.
[[noreturn]] void plat_iesire(int cod);

#endif

// The drawing and frame services every screen repeats (functii.cpp).
#ifndef FUNCTII_H
#define FUNCTII_H

#include <SDL.h>
#include <SDL_mixer.h>

#include "joc.h"
// The sound's services (suna, potriveste_muzica) come with the frame's:
// every screen that draws a frame may play a sound.
#include "sunet.h"

// Loads a picture in the display's format; a file that cannot be loaded ends
// the program. The display must already be open.
SDL_Surface* load_image(const char* filename);
// Copies the whole of src onto dest with its top-left corner at (x, y).
void blit_surface(SDL_Surface* src, SDL_Surface* dest, int x, int y);
void close_sdl();
// Draws a line of text, UTF-8, in the game's font and colour at (x, y).
void draw_text(const char* text, int x, int y);
// The same, dimmed: the name entry's placeholder, which is not typed text.
const SDL_Color culoare_stinsa = {140, 150, 190, 0};
void draw_text_stins(const char* text, int x, int y);
// The same in the small type (the play bar's two lines for a long name).
void draw_text_mic(const char* text, int x, int y);
// Takes every pending event; closing the window ends the program. What the
// window says and the keys M, F11 and Alt+Enter go to fereastra.h.
void goleste_evenimente();
// Left Alt with F4 held, as of the last event drain.
int alt_f4();
// Shows the finished frame.
void prezinta();
// eroare, the end over what the game cannot do without, is the platforms'
// to call too (joc.h).
// Ends the program with status 0, the display closed.
[[noreturn]] void inchide();

#endif

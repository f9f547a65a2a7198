// The screen objects: buttons, backgrounds, the player, the target cube and
// the roaming sprites, with the play field's rules of movement, random
// placement and touch.
#include "clase.h"

#include "apasari.h"
#include "fereastra.h"
#include "focus.h"
#include "functii.h"
#include "platforma.h"
#include "setari.h"

int in_dreptunghi(int px, int py, int x, int y, int w, int h)
{
    return x <= px && px <= x + w && y <= py && py <= y + h;
}

// Only top-left corners are compared; image sizes play no part.
static int se_ating(int x, int y)
{
    int dx = x - player.x;
    int dy = y - player.y;
    return -distanta_atingere <= dx && dx <= distanta_atingere &&
           -distanta_atingere <= dy && dy <= distanta_atingere;
}

// ---- the game's random numbers ----

// An additive lagged Fibonacci generator over 31 words (x[n] = x[n-31] +
// x[n-3], the top 31 bits given out), its words filled from the seed by the
// Park-Miller step and its first 310 results thrown away. This is the
// sequence of glibc's rand() after srand(seed), and with the seed 1 the one
// it gives when never seeded; the game never seeds it. So the cube and the
// ghosts fall in the same places on every platform, whatever its C library.
static Uint32 aleator_stare[31];
static int aleator_fata, aleator_spate;
static bool aleator_pornit = false;

void aleator_samanta(unsigned samanta)
{
    Sint32 w = samanta == 0 ? 1 : (Sint32)samanta;
    aleator_stare[0] = (Uint32)w;
    for (int i = 1; i < 31; i++) {
        // 16807 * w mod (2^31 - 1), without overflow (Schrage's method)
        Sint32 hi = w / 127773, lo = w % 127773;
        w = 16807 * lo - 2836 * hi;
        if (w < 0) w += 2147483647;
        aleator_stare[i] = (Uint32)w;
    }
    aleator_fata = 3;
    aleator_spate = 0;
    aleator_pornit = true;
    for (int i = 0; i < 310; i++) aleator();
}

void aleator_de_la_inceput() { aleator_samanta(1); }

int aleator()
{
    if (!aleator_pornit) aleator_de_la_inceput();
    Uint32 v = aleator_stare[aleator_fata] += aleator_stare[aleator_spate];
    aleator_fata = (aleator_fata + 1) % 31;
    aleator_spate = (aleator_spate + 1) % 31;
    return (int)(v >> 1);
}

// A random corner inside the field; the far edges themselves are never drawn.
static int x_aleator() { return aleator() % (camp_dreapta - camp_stanga) + camp_stanga; }
static int y_aleator() { return aleator() % (camp_jos - camp_sus) + camp_sus; }

// ---- _player ----

void _player::deschide(const char* sir) { sup = load_image(sir); }

void _player::deseneaza() { blit_surface(sup, screen, x, y); }

// Two pixels per held arrow, clamped to the field. Left is clamped before
// Right is applied, so both held next to the left edge end two pixels in.
// The pad's D-pad and stick steer as the arrows do.
void _player::miscare()
{
    Uint8* taste = taste_jucator();
    if (taste[SDLK_LEFT] || pad_tinut(pad_stanga)) {
        x -= 2;
        if (x < camp_stanga) x = camp_stanga;
    }
    if (taste[SDLK_RIGHT] || pad_tinut(pad_dreapta)) {
        x += 2;
        if (x > camp_dreapta) x = camp_dreapta;
    }
    if (taste[SDLK_UP] || pad_tinut(pad_sus)) {
        y -= 2;
        if (y < camp_sus) y = camp_sus;
    }
    if (taste[SDLK_DOWN] || pad_tinut(pad_jos)) {
        y += 2;
        if (y > camp_jos) y = camp_jos;
    }
}

void _player::coordonate(int a, int b)
{
    x = a;
    y = b;
}

// ---- _catch_me ----

void _catch_me::deschide(const char* sir) { sup = load_image(sir); }

void _catch_me::deseneaza() { blit_surface(sup, screen, x, y); }

void _catch_me::coordonate(int a, int b)
{
    x = a;
    y = b;
}

void _catch_me::seteaza()
{
    x = x_aleator();
    y = y_aleator();
}

int _catch_me::got_me() { return se_ating(x, y); }

// ---- _fantoma ----

void _fantoma::deschide(const char* sir) { sup = load_image(sir); }

void _fantoma::deseneaza() { blit_surface(sup, screen, x, y); }

// Straight on at MISCARE pixels a frame; past an edge it turns back. The
// position is not clamped: for one frame the sprite may stand up to
// MISCARE - 1 pixels outside the field.
void _fantoma::miscare()
{
    switch (directie) {
    case 0:
        y += MISCARE;
        if (y > camp_jos) directie = 1;
        break;
    case 1:
        y -= MISCARE;
        if (y < camp_sus) directie = 0;
        break;
    case 2:
        x += MISCARE;
        if (x > camp_dreapta) directie = 3;
        break;
    case 3:
        x -= MISCARE;
        if (x < camp_stanga) directie = 2;
        break;
    }
}

void _fantoma::coordonate(int a, int b)
{
    x = a;
    y = b;
}

void _fantoma::seteaza()
{
    x = x_aleator();
    y = y_aleator();
    directie = aleator() % 4;
}

int _fantoma::mori() { return se_ating(x, y); }

// ---- _buton ----

void _buton::coordonate(int a, int b)
{
    x = a;
    y = b;
    dimensiuni(buton_latime, buton_inaltime);
}

void _buton::dimensiuni(int latime, int inaltime)
{
    w = latime;
    h = inaltime;
}

void _buton::deseneaza() { blit_surface(hover ? supt : sup, screen, x, y); }

// Once for each press on it: of the primary button (or a touch) made over
// it, or of a key or the pad's button while it holds the focus, on the
// screen whose drain took the press. A button or key held on does not
// click again; the right and middle buttons click nothing.
int _buton::click()
{
    if (focus_apasat(this) || ia_apasarea(x, y, w, h)) {
        suna(clic);
        return 1;
    }
    return 0;
}

void _buton::deschide(const char* sir) { sup = load_image(sir); }

void _buton::deschide2(const char* sir) { supt = load_image(sir); }

// Under the pointer, or holding the focus once a key or the pad is used.
void _buton::miscare()
{
    int mx, my;
    plat_mouse(&mx, &my);
    int focus = focus_hover(this);
    hover = focus >= 0 ? focus : in_dreptunghi(mx, my, x, y, w, h);
}

// ---- _fundal ----

void _fundal::coordonate(int a, int b)
{
    x = a;
    y = b;
}

void _fundal::deseneaza() { blit_surface(sup, screen, x, y); }

void _fundal::deschide(const char* sir) { sup = load_image(sir); }

// The mouse's presses and the characters typed, as events: a press is a button's
// or key's going down, which the drain sees once, however long it is held
// and however short. What the state says is held is never a press.
#include "apasari.h"

#include "clase.h"
#include "platforma.h"

namespace {

// A press of the primary button, where it was made; taken once a button
// has acted on it.
struct _clic {
    int x, y;
    bool luat;
};
const int clicuri_retinute = 16;

struct _stare_apasari {
    _clic in_golire[clicuri_retinute], golite[clicuri_retinute];
    int n_in_golire, n_golite;
    _taste_apasate taste_in_golire, taste_golite;
    // The keys held that typed a character, as their events tell: which,
    // and when each repeats next (the drain's clock).
    bool tinuta[SDLK_LAST];
    Uint16 caracter[SDLK_LAST];
    Uint32 urmatoarea[SDLK_LAST];
} st;

// What a key press types (taste_apasate): 0 for nothing.
Uint16 caracter_tastat(const SDL_keysym& k)
{
    if (k.sym == SDLK_BACKSPACE) return tasta_stergere;
    if (k.unicode != 0) return k.unicode >= 0x20 && k.unicode != 0x7f ? k.unicode : 0;
    return k.sym >= 0x20 && k.sym < 0x7f ? (Uint16)k.sym : 0;
}

// A key the held-key table follows: a platform's own codes may lie past it.
bool urmarita(SDLKey k) { return k > SDLK_UNKNOWN && k < SDLK_LAST; }

void adauga_tasta(_taste_apasate& t, Uint16 c)
{
    if (t.n < taste_retinute) t.caracter[t.n++] = c;
}

void lasa_tastele()
{
    for (bool& t : st.tinuta) t = false;
}

}  // namespace

void reseteaza_apasari() { st = _stare_apasari(); }

void apasari_eveniment(const SDL_Event& e)
{
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        if (st.n_in_golire < clicuri_retinute) st.in_golire[st.n_in_golire++] = _clic{e.button.x, e.button.y, false};
    } else if (e.type == SDL_KEYDOWN && caracter_tastat(e.key.keysym) != 0) {
        SDLKey k = e.key.keysym.sym;
        Uint16 c = caracter_tastat(e.key.keysym);
        adauga_tasta(st.taste_in_golire, c);
        if (urmarita(k)) {
            st.tinuta[k] = true;
            st.caracter[k] = c;
            st.urmatoarea[k] = plat_ceas() + repetare_litera_intai;
        }
    } else if (e.type == SDL_KEYUP && urmarita(e.key.keysym.sym)) {
        st.tinuta[e.key.keysym.sym] = false;
    } else if (e.type == SDL_ACTIVEEVENT && !e.active.gain &&
               (e.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE))) {
        // Looking away, the player may let go where the game never hears it.
        lasa_tastele();
    }
}

void apasari_dupa_golire()
{
    for (int i = 0; i < st.n_in_golire; i++) st.golite[i] = st.in_golire[i];
    st.n_golite = st.n_in_golire;
    st.n_in_golire = 0;

    // A key held on repeats, once a drain at most, on its pace.
    Uint32 acum = plat_ceas();
    for (int k = 0; k < SDLK_LAST; k++) {
        if (!st.tinuta[k] || (Sint32)(acum - st.urmatoarea[k]) < 0) continue;
        adauga_tasta(st.taste_in_golire, st.caracter[k]);
        st.urmatoarea[k] += repetare_litera_pas;
        if ((Sint32)(acum - st.urmatoarea[k]) >= 0) st.urmatoarea[k] = acum + repetare_litera_pas;
    }
    st.taste_golite = st.taste_in_golire;
    st.taste_in_golire.n = 0;
}

int ia_apasarea(int x, int y, int w, int h)
{
    for (int i = 0; i < st.n_golite; i++) {
        _clic& c = st.golite[i];
        if (!c.luat && in_dreptunghi(c.x, c.y, x, y, w, h)) {
            c.luat = true;
            return 1;
        }
    }
    return 0;
}

void apasari_alt_ecran()
{
    st.n_golite = 0;
    st.taste_golite.n = 0;
    lasa_tastele();
}

const _taste_apasate& taste_apasate() { return st.taste_golite; }

// The keyboard and the gamepad on every screen. Each screen's buttons form a
// list in screen order (ecrane.cpp); Up/Down, Tab/Shift+Tab and the pad's
// directions move one focus through it, wrapping; Enter, Space (but on the name entry, where
// it types nothing) and the pad's A press the focused button (the screen's
// main one while no focus shows); Escape and
// the pad's B and Back press its way back. The pointer moving over a button
// takes the focus there, and moving off every button hands the look back to
// the pointer, so a screen looks as it always did until a key or the pad is
// used on it.
//
// Presses are edges: a key's press event, or a key or pad button held now
// and not at the drain before, counts once, however short it was. Held
// moves repeat after repetare_intai ms, then every repetare_pas ms. The
// drain also keeps the mouse buttons and the name's keys pressed during it
// (mouse_jucator, taste_apasate), so no press is lost between two frames.
#include "focus.h"

#include <cstring>

namespace {

// A press, and the repeat of a held one.
struct _repetare {
    bool tinut;
    Uint32 urmator;
};

// Whether the input fires at this drain: on its edge (a press event, or held
// now and not before), and when it repeats, again while held, on the pace.
bool declanseaza(_repetare& r, bool front, bool tinut, Uint32 acum, bool repeta)
{
    bool da = false;
    if (front || (tinut && !r.tinut)) {
        da = true;
        r.urmator = acum + repetare_intai;
    } else if (tinut && repeta && (Sint32)(acum - r.urmator) >= 0) {
        da = true;
        r.urmator += repetare_pas;
        if ((Sint32)(acum - r.urmator) >= 0) r.urmator = acum + repetare_pas;
    }
    r.tinut = tinut;
    return da;
}

// The keys the focus reads, and their press events at this drain.
enum tasta { t_sus, t_jos, t_tab, t_enter, t_enter_kp, t_spatiu, t_escape, taste_citite };
const SDLKey coduri[taste_citite] = {SDLK_UP, SDLK_DOWN, SDLK_TAB, SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE, SDLK_ESCAPE};

struct _stare_focus {
    ecran curent;
    int focus[ecrane];
    int aratat[ecrane];
    bool apasat_ev[taste_citite];
    bool tab_invers;  // the last Tab pressed came with Shift
    _repetare taste[taste_citite];
    _repetare pad[pad_butoane];
    int directii[pad_butoane];  // pad directions held (D-pad or stick)
    int mx, my;
    const _buton* apasat;
    int inapoi;
    _nume_pad nume;
    // Pressed during the drain under way, then as of the last drain, and
    // where the last of those presses was made.
    Uint8 mouse_in_golire, mouse_apasat;
    int mx_in_golire, my_in_golire, mx_apasat, my_apasat;
    _taste_apasate taste_in_golire, taste_golite;
} st;

}  // namespace

void reseteaza_focus()
{
    st = _stare_focus();
    st.curent = ec_meniu;
    for (int i = 0; i < ecrane; i++) st.focus[i] = -1;
    st.mx = st.my = -1;
}

void pe_ecran(ecran e)
{
    if (e == st.curent) return;
    // A screen entered anew shows no focus until a key or the pad is used.
    st.curent = e;
    st.focus[e] = -1;
    st.aratat[e] = 0;
}

ecran ecran_curent() { return st.curent; }

void focus_eveniment(const SDL_Event& e)
{
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button != SDL_BUTTON_WHEELUP &&
        e.button.button != SDL_BUTTON_WHEELDOWN) {
        st.mouse_in_golire |= SDL_BUTTON(e.button.button);
        st.mx_in_golire = e.button.x;
        st.my_in_golire = e.button.y;
        return;
    }
    if (e.type != SDL_KEYDOWN) return;
    SDLKey tasta = e.key.keysym.sym;
    _taste_apasate& t = st.taste_in_golire;
    if (((tasta >= SDLK_a && tasta <= SDLK_z) || tasta == SDLK_BACKSPACE) && t.n < taste_retinute) t.tasta[t.n++] = tasta;
    // Alt+Enter switches full screen (fereastra.cpp): no button's press.
    bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    for (int i = 0; i < taste_citite; i++) {
        if (alt && (i == t_enter || i == t_enter_kp)) continue;
        if (e.key.keysym.sym == coduri[i]) {
            st.apasat_ev[i] = true;
            if (i == t_tab) st.tab_invers = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        }
    }
}

void focus_dupa_golire()
{
    Uint32 acum = plat_ceas();
    Uint8* taste = plat_taste();
    const _pad* p = plat_pad();
    bool shift = taste[SDLK_LSHIFT] || taste[SDLK_RSHIFT];
    bool alt = taste[SDLK_LALT] || taste[SDLK_RALT];

    bool k[taste_citite];
    for (int i = 0; i < taste_citite; i++) {
        bool repeta = i == t_sus || i == t_jos || i == t_tab;
        bool tinut = taste[coduri[i]] != 0 && !(alt && (i == t_enter || i == t_enter_kp));
        k[i] = declanseaza(st.taste[i], st.apasat_ev[i], tinut, acum, repeta);
    }
    bool tab_invers = st.apasat_ev[t_tab] ? st.tab_invers : shift;
    std::memset(st.apasat_ev, 0, sizeof st.apasat_ev);
    st.mouse_apasat = st.mouse_in_golire;
    st.mx_apasat = st.mx_in_golire;
    st.my_apasat = st.my_in_golire;
    st.mouse_in_golire = 0;
    st.taste_golite = st.taste_in_golire;
    st.taste_in_golire.n = 0;

    // The pad: the stick past its dead zone is its D-pad.
    int tinut[pad_butoane];
    for (int b = 0; b < pad_butoane; b++) tinut[b] = p->tinut[b];
    if (p->y < -zona_moarta) tinut[pad_sus] = 1;
    if (p->y > zona_moarta) tinut[pad_jos] = 1;
    if (p->x < -zona_moarta) tinut[pad_stanga] = 1;
    if (p->x > zona_moarta) tinut[pad_dreapta] = 1;
    bool d[pad_butoane];
    for (int b = 0; b < pad_butoane; b++) {
        bool directie = b >= pad_sus;
        d[b] = declanseaza(st.pad[b], p->apasat[b] != 0, tinut[b] != 0, acum, directie);
        st.directii[b] = directie && tinut[b];
    }

    bool in_joc = st.curent == ec_joc, pe_nume = st.curent == ec_nume;
    int pas = (k[t_jos] ? 1 : 0) - (k[t_sus] ? 1 : 0) + (k[t_tab] ? (tab_invers ? -1 : 1) : 0);
    // A name may hold no space, and Space typed in it confirms nothing.
    bool enter = k[t_enter] || k[t_enter_kp] || (k[t_spatiu] && !pe_nume);
    bool spre_inapoi = k[t_escape] || d[pad_back];
    st.nume = _nume_pad();
    if (pe_nume) {
        // The pad spells the name: its buttons mean letters here.
        st.nume.litera = (d[pad_sus] ? 1 : 0) - (d[pad_jos] ? 1 : 0);
        st.nume.ia = d[pad_a] || d[pad_dreapta];
        st.nume.sterge = d[pad_b] || d[pad_stanga];
        st.nume.confirma = d[pad_start];
    } else {
        pas += (d[pad_jos] ? 1 : 0) - (d[pad_sus] ? 1 : 0);
        enter = enter || d[pad_a] || (d[pad_start] && !in_joc);
        spre_inapoi = spre_inapoi || d[pad_b] || (d[pad_start] && in_joc);
    }

    const _ecran& l = ecranul(st.curent);
    int& focus = st.focus[st.curent];
    int& aratat = st.aratat[st.curent];
    // The pointer moving: onto a button, the focus follows; off every
    // button, the pointer alone decides the look again.
    int mx, my;
    plat_mouse(&mx, &my);
    if (mx != st.mx || my != st.my) {
        int sub = -1;
        for (int i = 0; i < l.n; i++)
            if (in_dreptunghi(mx, my, l.butoane[i]->x, l.butoane[i]->y, l.butoane[i]->w, l.butoane[i]->h)) sub = i;
        if (sub >= 0) {
            focus = sub;
            aratat = 1;
        } else {
            aratat = 0;
        }
        st.mx = mx;
        st.my = my;
    }
    if (pas != 0 && l.n > 0) {
        if (focus < 0) focus = pas > 0 ? 0 : l.n - 1;
        else focus = ((focus + pas) % l.n + l.n) % l.n;
        aratat = 1;
    }

    st.apasat = nullptr;
    if (enter) st.apasat = aratat && focus >= 0 ? l.butoane[focus] : l.principal;
    if (spre_inapoi && l.inapoi) st.apasat = l.inapoi;
    st.inapoi = spre_inapoi;
    // A pad pulled out in play pauses it, as the Pause button does.
    if (p->scos && in_joc) st.apasat = &pauza;

    if (!in_joc) plat_cauta_pad();
}

int focus_hover(const _buton* b)
{
    const _ecran& l = ecranul(st.curent);
    int focus = st.focus[st.curent];
    if (!st.aratat[st.curent] || focus < 0) return -1;
    for (int i = 0; i < l.n; i++)
        if (l.butoane[i] == b) return i == focus;
    return -1;
}

int focus_apasat(const _buton* b) { return b != nullptr && b == st.apasat; }

int focus_index(ecran e) { return st.aratat[e] ? st.focus[e] : -1; }

int focus_inapoi() { return st.inapoi; }

Uint8 mouse_jucator(int* x, int* y)
{
    Uint8 tinut = plat_mouse(x, y);
    // A press let go within the drain counts where it was made, even if the
    // pointer moved on before the drain's end.
    if (st.mouse_apasat & ~tinut) {
        if (x) *x = st.mx_apasat;
        if (y) *y = st.my_apasat;
    }
    return tinut | st.mouse_apasat;
}

const _taste_apasate& taste_apasate() { return st.taste_golite; }

int pad_tinut(buton_pad directie) { return st.directii[directie]; }

_nume_pad nume_pad() { return st.nume; }

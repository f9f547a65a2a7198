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
// and not at the drain before, counts once, however short it was, and only
// on the screen whose drain took it. Held moves repeat after repetare_intai
// ms, then every repetare_pas ms. The mouse's presses and the name's keys
// are apasari.cpp's.
#include "focus.h"

#include <cstring>

#include "apasari.h"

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
    // Enter held with Alt (full screen's keys): no press until it is let
    // go, whichever of the two is let go first.
    bool cu_alt[taste_citite];
    bool tab_invers;  // the last Tab pressed came with Shift
    _repetare taste[taste_citite];
    _repetare pad[pad_butoane];
    int directii[pad_butoane];  // pad directions held (D-pad or stick)
    int mx, my;
    const _buton* apasat;
    _nume_pad nume;
    bool litera_oferita;
} st;

// What the keys and the pad ask of a screen at one drain: a step of the
// focus (+1 down, -1 up), its button pressed, its way back.
struct _comenzi {
    int pas;
    bool enter, inapoi;
};

bool alt_cu_enter(int i, bool alt) { return alt && (i == t_enter || i == t_enter_kp); }

// The focus's keys that fire at this drain (k), and the step they ask for.
// Alt+Enter switches full screen (fereastra.cpp): no button's press.
_comenzi din_taste(Uint32 acum, bool nume)
{
    Uint8* taste = plat_taste();
    bool alt = taste[SDLK_LALT] || taste[SDLK_RALT];
    bool k[taste_citite];
    for (int i = 0; i < taste_citite; i++) {
        bool repeta = i == t_sus || i == t_jos || i == t_tab;
        bool jos = taste[coduri[i]] != 0;
        if (!jos)
            st.cu_alt[i] = false;
        else if (alt_cu_enter(i, alt))
            st.cu_alt[i] = true;
        if (st.cu_alt[i]) st.apasat_ev[i] = false;
        bool tinut = jos && !st.cu_alt[i];
        k[i] = declanseaza(st.taste[i], st.apasat_ev[i], tinut, acum, repeta);
    }
    bool shift = taste[SDLK_LSHIFT] || taste[SDLK_RSHIFT];
    bool tab_invers = st.apasat_ev[t_tab] ? st.tab_invers : shift;
    std::memset(st.apasat_ev, 0, sizeof st.apasat_ev);

    _comenzi c;
    c.pas = (k[t_jos] ? 1 : 0) - (k[t_sus] ? 1 : 0) + (k[t_tab] ? (tab_invers ? -1 : 1) : 0);
    // A name may hold no space, and Space typed in it confirms nothing.
    c.enter = k[t_enter] || k[t_enter_kp] || (k[t_spatiu] && !nume);
    c.inapoi = k[t_escape];
    return c;
}

// The pad's buttons that fire at this drain (d): the stick past its dead
// zone is its D-pad.
void din_pad(const _pad* p, Uint32 acum, bool d[pad_butoane])
{
    int tinut[pad_butoane];
    for (int b = 0; b < pad_butoane; b++) tinut[b] = p->tinut[b];
    if (p->y < -zona_moarta) tinut[pad_sus] = 1;
    if (p->y > zona_moarta) tinut[pad_jos] = 1;
    if (p->x < -zona_moarta) tinut[pad_stanga] = 1;
    if (p->x > zona_moarta) tinut[pad_dreapta] = 1;
    for (int b = 0; b < pad_butoane; b++) {
        bool directie = b >= pad_sus;
        d[b] = declanseaza(st.pad[b], p->apasat[b] != 0, tinut[b] != 0, acum, directie);
        st.directii[b] = directie && tinut[b];
    }
}

int sus_jos(bool jos, bool sus) { return (jos ? 1 : 0) - (sus ? 1 : 0); }

// The pad on the name entry spells the name: its buttons mean letters
// there, and only Back leaves. Below the name stand Start and Back: Down
// with no letter offered steps onto Start; on the buttons Up and Down move
// the focus and A presses, and Up from Start goes back to the letters. B
// takes a letter away wherever the focus is.
void pad_pe_nume(const bool d[pad_butoane], _comenzi& c)
{
    int& focus = st.focus[ec_nume];
    int& aratat = st.aratat[ec_nume];
    int pas = sus_jos(d[pad_jos], d[pad_sus]);
    if (aratat && focus >= 0) {
        if (pas < 0 && focus == 0) {
            aratat = 0;
            focus = -1;
        } else {
            c.pas += pas;
        }
        c.enter = c.enter || d[pad_a];
    } else if (pas > 0 && !st.litera_oferita) {
        c.pas += pas;
    } else {
        st.nume.litera = -pas;
        st.nume.ia = d[pad_a] || d[pad_dreapta];
    }
    st.nume.sterge = d[pad_b] || d[pad_stanga];
    st.nume.confirma = d[pad_start];
    c.inapoi = c.inapoi || d[pad_back];
}

// The pad in play: Start, B and Back press Pause.
void pad_in_joc(const bool d[pad_butoane], _comenzi& c)
{
    c.pas += sus_jos(d[pad_jos], d[pad_sus]);
    c.enter = c.enter || d[pad_a];
    c.inapoi = c.inapoi || d[pad_b] || d[pad_back] || d[pad_start];
}

// The pad on a screen of buttons: A and Start press, B and Back go back.
void pad_pe_butoane(const bool d[pad_butoane], _comenzi& c)
{
    c.pas += sus_jos(d[pad_jos], d[pad_sus]);
    c.enter = c.enter || d[pad_a] || d[pad_start];
    c.inapoi = c.inapoi || d[pad_b] || d[pad_back];
}

int buton_sub(const _ecran& l, int mx, int my)
{
    int sub = -1;
    for (int i = 0; i < l.n; i++)
        if (in_dreptunghi(mx, my, l.butoane[i]->x, l.butoane[i]->y, l.butoane[i]->w, l.butoane[i]->h)) sub = i;
    return sub;
}

// The pointer moving: onto a button, the focus follows; off every button,
// the pointer alone decides the look again.
void urmeaza_pointerul(const _ecran& l, int& focus, int& aratat)
{
    int mx, my;
    plat_mouse(&mx, &my);
    if (mx == st.mx && my == st.my) return;
    int sub = buton_sub(l, mx, my);
    if (sub >= 0) focus = sub;
    aratat = sub >= 0;
    st.mx = mx;
    st.my = my;
}

// A step from no focus shown lands on the first button (down) or the last.
void muta_focusul(const _ecran& l, int pas, int& focus, int& aratat)
{
    if (pas == 0 || l.n == 0) return;
    if (focus < 0) focus = pas > 0 ? 0 : l.n - 1;
    else focus = ((focus + pas) % l.n + l.n) % l.n;
    aratat = 1;
}

}  // namespace

void reseteaza_focus()
{
    st = _stare_focus();
    st.curent = ec_meniu;
    for (int i = 0; i < ecrane; i++) st.focus[i] = -1;
    st.mx = st.my = -1;
    reseteaza_apasari();
}

void pe_ecran(ecran e)
{
    if (e == st.curent) return;
    // A screen entered anew shows no focus until a key or the pad is used,
    // and acts on no press its screen before took.
    st.curent = e;
    st.focus[e] = -1;
    st.aratat[e] = 0;
    st.apasat = nullptr;
    st.litera_oferita = false;
    apasari_alt_ecran();
}

ecran ecran_curent() { return st.curent; }

void focus_eveniment(const SDL_Event& e)
{
    apasari_eveniment(e);
    if (e.type != SDL_KEYDOWN) return;
    bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    for (int i = 0; i < taste_citite; i++) {
        if (e.key.keysym.sym != coduri[i]) continue;
        // Held on after Alt is let go, it is still full screen's Enter.
        if (alt_cu_enter(i, alt)) {
            st.cu_alt[i] = true;
            continue;
        }
        st.apasat_ev[i] = true;
        if (i == t_tab) st.tab_invers = (e.key.keysym.mod & KMOD_SHIFT) != 0;
    }
}

void focus_dupa_golire()
{
    apasari_dupa_golire();
    Uint32 acum = plat_ceas();
    const _pad* p = plat_pad();
    bool in_joc = st.curent == ec_joc, pe_nume = st.curent == ec_nume;

    _comenzi c = din_taste(acum, pe_nume);
    bool d[pad_butoane];
    din_pad(p, acum, d);
    st.nume = _nume_pad();
    if (pe_nume) pad_pe_nume(d, c);
    else if (in_joc) pad_in_joc(d, c);
    else pad_pe_butoane(d, c);

    const _ecran& l = ecranul(st.curent);
    int& focus = st.focus[st.curent];
    int& aratat = st.aratat[st.curent];
    urmeaza_pointerul(l, focus, aratat);
    muta_focusul(l, c.pas, focus, aratat);

    st.apasat = nullptr;
    if (c.enter) st.apasat = aratat && focus >= 0 ? l.butoane[focus] : l.principal;
    if (c.inapoi && l.inapoi) st.apasat = l.inapoi;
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

int focus_apasat(const _buton* b)
{
    if (b == nullptr || b != st.apasat) return 0;
    st.apasat = nullptr;
    return 1;
}

int focus_index(ecran e) { return st.aratat[e] ? st.focus[e] : -1; }

void pad_ofera_litera(bool da) { st.litera_oferita = da; }

int pad_tinut(buton_pad directie) { return st.directii[directie]; }

_nume_pad nume_pad() { return st.nume; }

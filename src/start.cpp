// One game: name entry, the play loop with its pickups and pause menu, the
// game-over screen and Restart.
#include "start.h"

#include <cstring>
#include <string>

#include "apasari.h"
#include "clase.h"
#include "ecrane.h"
#include "fereastra.h"
#include "focus.h"
#include "functii.h"
#include "limba.h"
#include "platforma.h"
#include "record.h"
#include "setari.h"

// ---- set-up and name entry ----

// The name's alphabet, in its Romanian order: the letters the pad offers.
static const char* const alfabet[] = {"A", "Ă", "Â", "B", "C", "D", "E", "F", "G", "H", "I",
                                      "Î", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
                                      "Ș", "T", "Ț", "U", "V", "W", "X", "Y", "Z"};
static const int litere_alfabet = sizeof alfabet / sizeof alfabet[0];

// The letter the pad offers at the cursor (its place in alfabet); -1 while
// it offers none, as in a fresh process (reseteaza_litera_pad).
static int litera_pad = -1;

// A character refused shakes the name: its x offset in each frame after.
static const int tremur_x[] = {6, -6, 5, -5, 3, -3, 2, -2};
static const int tremur_cadre = sizeof tremur_x / sizeof tremur_x[0];
static int tremur;  // frames of the shake still to come

// The roaming sprites' pace, 2 or 1 while slowed: a game writes MISCARE
// here alone (reseteaza_globale puts it back for a fresh process).
static void seteaza_miscarea(int pixeli) { MISCARE = pixeli; }

void reseteaza_litera_pad()
{
    litera_pad = -1;
    tremur = 0;
}

void pregateste(_stare& s)
{
    seteaza_miscarea(2);
    // On this screen Start confirms the name; the menu puts it back.
    aseaza_start(ec_nume);

    s.nrf = 0;
    s.prins = 0;
    s.pause = 0;
    s.nr_power = 0;
    s.nr_cooldown = 0;
    s.copie_prins = 0;
    for (int i = 0; i < stele_cel_mult; i++) s.m5[i] = 5 * (i + 1);
    for (int i = 0; i < cristale_cel_mult; i++) s.m10[i] = 10 * (i + 1);
    s.aux = _fantoma();

    // The score cells start at this game's count, so a game lost in its very
    // first frame never shows, or records, the previous game's score.
    nimerit[10] = '0';
    nimerit[11] = '0';

    catch_me.seteaza();
    reseteaza_litera_pad();
    spre_meniu = 0;
    // The keyboard's layout says what each key types (the name's letters).
    SDL_EnableUNICODE(1);
}

// The name is UTF-8: dimnume counts its bytes (the cursor's cell), a
// letter one or two of them. How many characters it holds.
static int litere_numelui()
{
    int n = 0;
    for (int i = 0; i < dimnume; i++) n += ((unsigned char)nume[i] & 0xc0) != 0x80;
    return n;
}

// Backspace's and the pad's B: the cursor's cell and the last character go.
static void sterge_litera()
{
    nume[dimnume] = 0;
    while (dimnume > 0 && ((unsigned char)nume[dimnume - 1] & 0xc0) == 0x80) nume[--dimnume] = 0;
    if (dimnume > 0) {
        dimnume--;
        nume[dimnume] = 0;
    }
}

// What a character typed writes in the name, as UTF-8: the capital of a
// letter of A to Z or of the Romanian Ă Â Î Ș Ț (Ş and Ţ, their cedilla
// forms, as Ș and Ț), a space or a hyphen as they are; "" for any other.
static std::string litera_de_nume(Uint16 c)
{
    if (c >= 'a' && c <= 'z') c = (Uint16)(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || c == ' ' || c == '-') return std::string(1, (char)c);
    switch (c) {
    case 0x102: case 0x103: return "Ă";
    case 0xc2: case 0xe2: return "Â";
    case 0xce: case 0xee: return "Î";
    case 0x218: case 0x219: case 0x15e: case 0x15f: return "Ș";
    case 0x21a: case 0x21b: case 0x162: case 0x163: return "Ț";
    default: return "";
    }
}

// Refused: the name shakes for a few frames.
static void refuza() { tremur = tremur_cadre; }

// Adds a letter (its UTF-8) at the cursor while the name holds fewer than
// litere_cel_mult characters; a space or a hyphen only after a letter (not
// first, never two in a row). Anything else is refused.
static void adauga_litera(const std::string& litera)
{
    const char ultima = dimnume > 0 ? nume[dimnume - 1] : ' ';
    const bool despartitor = litera == " " || litera == "-";
    if (litera.empty() || litere_numelui() >= litere_cel_mult || (despartitor && (ultima == ' ' || ultima == '-'))) {
        refuza();
        return;
    }
    std::memcpy(nume + dimnume, litera.data(), litera.size());
    dimnume += (int)litera.size();
}

// Backspace takes the last character away; any other character typed is
// added, or refused.
static void ia_tasta(Uint16 c)
{
    if (c == tasta_stergere) sterge_litera();
    else adauga_litera(litera_de_nume(c));
}

// Confirmed: a space or hyphen left last goes.
static void incheie_numele()
{
    while (dimnume > 0 && (nume[dimnume - 1] == ' ' || nume[dimnume - 1] == '-')) nume[--dimnume] = 0;
    nume[dimnume] = 0;
}

// The middle of Start on the name entry, which the name is centred on.
static const int nume_centru_x = start_nume_x + buton_latime / 2;

// A line's width as the font f draws it.
static int latime_text(const char* text, TTF_Font* f = font)
{
    int w = 0;
    if (text[0] != '\0') TTF_SizeUTF8(f, text, &w, NULL);
    return w;
}

// The name's line, centred over Start by its measured width: the letters
// typed and what stands at the cursor in white, the placeholder's letters
// after it dimmed (never taken for typed ones). Returns the line's left
// edge; deplasare moves it sideways (a refusal's shake).
static int deseneaza_numele(const std::string& scris, const char* rest, int deplasare)
{
    std::string linia = scris + rest;
    int x = nume_centru_x - latime_text(linia.c_str()) / 2 + deplasare;
    draw_text(scris.c_str(), x, nume_y);
    draw_text_stins(rest, x + latime_text(scris.c_str()), nume_y);
    return x;
}

// One frame of the name entry: 1 when Start (or Enter, or the pad's Start)
// confirms the name, -1 when Back (or Escape, or the pad's Back) goes back
// to the menu, else 0. The cursor is a character in the buffer, so the
// placeholder's later letters stay visible, dimmed, until typed over or cut
// off. The pad spells a name too: Up and Down offer a letter at the cursor,
// A or Right takes it, B or Left takes the last letter away (focus.cpp: how
// it reaches the buttons).
int cadru_nume()
{
    pe_ecran(ec_nume);
    ecranul(ec_nume).fundal->deseneaza();
    eticheta_nume.deseneaza();
    start.deseneaza();
    start.miscare();
    inapoi.deseneaza();
    inapoi.miscare();

    goleste_evenimente();
    if (alt_f4()) inchide();
    if (inapoi.click()) {
        nume[dimnume] = 0;
        SDL_EnableUNICODE(0);
        return -1;
    }

    // Every character typed since the frame before, in the order typed
    // (also one let go again meanwhile), and a key held on repeating at its
    // pace: on show in this very frame.
    const _taste_apasate& apasate = taste_apasate();
    for (int i = 0; i < apasate.n; i++) ia_tasta(apasate.caracter[i]);

    _nume_pad pad = nume_pad();
    if (pad.litera != 0) {
        if (litera_pad < 0) litera_pad = pad.litera > 0 ? 0 : litere_alfabet - 1;
        else litera_pad = ((litera_pad + pad.litera) % litere_alfabet + litere_alfabet) % litere_alfabet;
    }
    if ((pad.ia || pad.confirma) && litera_pad >= 0) {
        adauga_litera(alfabet[litera_pad]);
        litera_pad = -1;
    }
    if (pad.sterge) sterge_litera();

    if (pad.confirma) suna(clic);
    if (pad.confirma || start.click()) {
        incheie_numele();
        SDL_EnableUNICODE(0);
        return 1;
    }

    pad_ofera_litera(litera_pad >= 0);

    // The shake of a refusal, this frame's offset.
    const int tremur_acum = tremur > 0 ? tremur_x[tremur_cadre - tremur--] : 0;
    nume[dimnume] = '_';
    std::string inainte(nume, (size_t)dimnume);
    if (litera_pad < 0) {
        deseneaza_numele(inainte + "_", nume + dimnume + 1, tremur_acum);
    } else {
        // The letter offered stands in the cursor's place, underlined, and
        // the placeholder after it is hidden meanwhile.
        int x = deseneaza_numele(inainte + alfabet[litera_pad], "", tremur_acum);
        draw_text("_", x + latime_text(inainte.c_str()), nume_y);
    }
    prezinta();
    return 0;
}

// ---- play ----

// The first unused count equal to the score places the next pickup.
static void plaseaza(int* praguri, int cate, int prins, _fantoma* pickup, int& activi)
{
    for (int i = 0; i < cate; i++) {
        if (praguri[i] == prins && praguri[i] != 0) {
            pickup[activi].seteaza();
            activi++;
            praguri[i] = 0;
            return;
        }
    }
}

// Moves the caught pickup past the active ones. The element swapped into its
// place is handled again only from the next frame.
static void scoate(_stare& s, _fantoma* pickup, int i, int& activi)
{
    activi--;
    s.aux = pickup[i];
    pickup[i] = pickup[activi];
    pickup[activi] = s.aux;
}

void pickups(_stare& s)
{
    plaseaza(s.m5, stele_cel_mult, s.prins, power_up, s.nr_power);
    for (int i = 0; i < s.nr_power; i++) {
        if (s.pause == 0) power_up[i].miscare();
        power_up[i].deseneaza();
        if (power_up[i].mori()) {
            // The four most recent ghosts go.
            s.nrf -= 4;
            if (s.nrf < 0) s.nrf = 0;
            suna(sunet_stea);
            scoate(s, power_up, i, s.nr_power);
        }
    }

    plaseaza(s.m10, cristale_cel_mult, s.prins, cooldown, s.nr_cooldown);
    for (int i = 0; i < s.nr_cooldown; i++) {
        if (s.pause == 0) cooldown[i].miscare();
        cooldown[i].deseneaza();
        if (cooldown[i].mori()) {
            // Everything that roams slows down until five more catches.
            s.copie_prins = s.prins;
            seteaza_miscarea(1);
            suna(sunet_cristal);
            scoate(s, cooldown, i, s.nr_cooldown);
        }
    }

    if (s.prins - s.copie_prins == 5) seteaza_miscarea(2);
}

// ---- back to the menu ----

// How long the pause menu or the game-over screen stays on show once Back to
// menu is pressed, drawn on but taking no press.

// Back to menu pressed: the record written, the screen kept on show.
static void spre_meniul()
{
    scrie_record();
    spre_meniu = 1;
    spre_meniu_la = plat_ceas() + ramas_pe_ecran;
}

// Whether the screen on its way to the menu has been on show long enough,
// as of the last drain.
static bool e_timpul_meniului()
{
    if (!spre_meniu || (Sint32)(plat_ceas() - spre_meniu_la) < 0) return false;
    spre_meniu = 0;
    return true;
}

rezultat meniu_pauza(_stare& s)
{
    if (e_timpul_meniului()) return la_meniu;
    bool ia = !spre_meniu;
    strat_pauza.deseneaza();
    meniu.deseneaza();
    meniu.miscare();
    if (ia && meniu.click()) {
        spre_meniul();
        ia = false;
    }

    iesire.deseneaza();
    iesire.miscare();
    if (ia && iesire.click()) {
        scrie_record();
        inchide();
    }

    reia.deseneaza();
    reia.miscare();
    if (ia && reia.click()) s.pause = 0;
    return continua;
}

// ---- the score line's places ----

// The score line in two, for a name too long to stand on it: the words
// without the comma that joined the name to them, and the name. The name
// empty when none is on the line.
struct _linia_in_doua {
    std::string vorbe, nume;
};

static _linia_in_doua linia_in_doua(const std::string& linia)
{
    const std::string coada = std::string(", ") + nume;
    if (nume[0] == '\0' || linia.size() < coada.size() || linia.compare(linia.size() - coada.size(), coada.size(), coada) != 0)
        return {linia, ""};
    return {linia.substr(0, linia.size() - coada.size()), nume};
}

// The play bar: the line at its place while it ends text_margine from the
// screen's right edge; a longer one in two lines of the small type, the
// words over the name, from the same left edge.
static void deseneaza_bara()
{
    const std::string linia = linia_scorului();
    const _linia_in_doua doua = linia_in_doua(linia);
    if (bara_x + latime_text(linia.c_str()) <= ecran_latime - text_margine || doua.nume.empty()) {
        draw_text(linia.c_str(), bara_x, bara_y);
        return;
    }
    draw_text_mic(doua.vorbe.c_str(), bara_x, bara_mic_y);
    draw_text_mic(doua.nume.c_str(), bara_x, bara_nume_y);
}

// A line centred across the screen by its measured width, at y.
static void deseneaza_centrat(const std::string& text, int y)
{
    draw_text(text.c_str(), (ecran_latime - latime_text(text.c_str())) / 2, y);
}

// The game-over screen's line, centred without the space it starts with;
// one wider than the screen less its margins goes in two lines, the words
// over the name, each centred.
static void deseneaza_scorul_final()
{
    std::string linia = linia_scorului();
    linia.erase(0, linia.find_first_not_of(' '));
    const _linia_in_doua doua = linia_in_doua(linia);
    if (latime_text(linia.c_str()) <= ecran_latime - 2 * text_margine || doua.nume.empty()) {
        deseneaza_centrat(linia, gameover_y);
        return;
    }
    deseneaza_centrat(doua.vorbe, gameover_y);
    deseneaza_centrat(doua.nume, gameover_nume_y);
}

// One play frame. A ghost's touch ends it at once, unpresented.
rezultat cadru_joc(_stare& s)
{
    // Pause acts on the presses play took, never on one the pause menu took.
    pe_ecran(s.pause ? ec_pauza : ec_joc);
    ecranul(ec_joc).fundal->deseneaza();
    player.deseneaza();
    if (s.pause == 0) player.miscare();
    catch_me.deseneaza();
    if (s.pause == 0) {
        pauza.deseneaza();
        pauza.miscare();
    }
    if (pauza.click() && s.pause == 0) s.pause = 1;

    if (catch_me.got_me()) {
        s.prins++;
        suna(sunet_prins);
        catch_me.seteaza();
        if (s.nrf < fantome_cel_mult) {
            fantoma[s.nrf].seteaza();
            s.nrf++;
        }
    }

    for (int i = 0; i < s.nrf; i++) {
        if (s.pause == 0) fantoma[i].miscare();
        fantoma[i].deseneaza();
        if (fantoma[i].mori()) {
            suna(sunet_atins);
            return pierdut;
        }
    }

    pe_ecran(s.pause ? ec_pauza : ec_joc);
    goleste_evenimente();
    // Looking away pauses the game in this very frame; only the player
    // resumes it.
    if (s.pause == 0 && a_privit_in_alta_parte()) s.pause = 1;
    if (alt_f4()) {
        scrie_record();
        inchide();
    }

    pickups(s);
    if (s.pause == 1 && meniu_pauza(s) == la_meniu) return la_meniu;

    nimerit[10] = (char)('0' + s.prins / 10);
    nimerit[11] = (char)('0' + s.prins % 10);
    deseneaza_bara();
    prezinta();
    return continua;
}

// ---- game over ----

rezultat cadru_gameover()
{
    pe_ecran(ec_gameover);
    ecranul(ec_gameover).fundal->deseneaza();
    meniu.deseneaza();
    meniu.miscare();
    restart.deseneaza();
    restart.miscare();
    deseneaza_scorul_final();

    goleste_evenimente();
    bool ia = !spre_meniu;
    if (ia && restart.click()) return din_nou;
    if (alt_f4()) inchide();
    if (ia && meniu.click()) spre_meniul();
    else if (e_timpul_meniului()) return la_meniu;
    prezinta();
    return continua;
}

// Plays games until the player goes back to the menu. Restart starts the next
// game in this same loop, so restarting never deepens the call stack, and a
// later game's Back to menu returns straight to the menu.
void incepe()
{
    for (;;) {
        _stare s;
        pregateste(s);
        int nume_gata;
        while ((nume_gata = cadru_nume()) == 0) {
        }
        if (nume_gata < 0) return;

        rezultat r;
        do r = cadru_joc(s);
        while (r == continua);
        if (r == la_meniu) return;

        ridica_record(nimerit + 10);
        scrie_record();

        do r = cadru_gameover();
        while (r == continua);
        if (r == la_meniu) return;
    }
}

// The name's letters: what each character typed writes (A to Z and the
// Romanian Ă Â Î Ș Ț, as capitals; a space or a hyphen inside the name),
// what is refused and that the refusal shows (the name shakes), and the
// name drawn as the UTF-8 it is on every screen where it stands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fixtura.h"
#include "focus.h"
#include "pilot.h"
#include "start.h"

namespace {

class LitereTest : public JocTest {};

Scenariu pas() { return scenariu::script().elibereaza_tot().pointer(liber_x, liber_y); }

// The code points of a UTF-8 text.
std::vector<Uint16> caractere(const std::string& utf8)
{
    std::vector<Uint16> v;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = (unsigned char)utf8[i];
        if (c < 0x80) {
            v.push_back(c);
            i++;
        } else if (c < 0xe0) {
            v.push_back((Uint16)((c & 0x1f) << 6 | (utf8[i + 1] & 0x3f)));
            i += 2;
        } else {
            v.push_back((Uint16)((c & 0x0f) << 12 | (utf8[i + 1] & 0x3f) << 6 | (utf8[i + 2] & 0x3f)));
            i += 3;
        }
    }
    return v;
}

// The key a Romanian (standard) layout types a character with, as SDL
// names it: its letter's key, or the punctuation key it sits on.
SDLKey tasta_pentru(Uint16 c)
{
    if (c >= 'A' && c <= 'Z') return (SDLKey)(c - 'A' + 'a');
    if (c < 0x80) return (SDLKey)c;
    switch (c) {
    case 0x219: case 0x218: case 0x15f: case 0x15e: return SDLK_SEMICOLON;
    case 0x21b: case 0x21a: case 0x163: case 0x162: return SDLK_QUOTE;
    case 0x103: case 0x102: return SDLK_LEFTBRACKET;
    case 0xee: case 0xce: return SDLK_RIGHTBRACKET;
    case 0xe2: case 0xc2: return SDLK_BACKSLASH;
    default: return SDLK_WORLD_0;
    }
}

SDL_Event eveniment_tasta(Uint8 tip, SDLKey k, Uint16 unicode)
{
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = e.key.type = tip;
    e.key.state = tip == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = k;
    e.key.keysym.unicode = unicode;
    return e;
}

// Types a text as a person does, 67 ms a key: each key down with the
// character the layout gives it (keysym.unicode: SDL gives it on the press
// alone), held 50 ms, let go; '\b' is Backspace.
void scrie(const std::string& utf8)
{
    for (Uint16 c : caractere(utf8)) {
        SDLKey k = c == '\b' ? SDLK_BACKSPACE : tasta_pentru(c);
        pas().eveniment(eveniment_tasta(SDL_KEYDOWN, k, c == '\b' ? 8 : c)).cadre(3);
        pas().eveniment(eveniment_tasta(SDL_KEYUP, k, 0)).cadre(1);
    }
}

// The name entry's line is centred over Start (312 .. 687, its middle at
// 499.5) by its measured width: the text up to the cursor drawn in white,
// the placeholder's letters after it dimmed. How far sideways of that place
// the white part shows, within 10 px (0: at the nearest pixel to it); 99
// when it is nowhere near.
int latime(const std::string& text)
{
    int w = 0;
    if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, nullptr);
    return w;
}

int abatere_de_la_centru(const std::string& scris, const std::string& linia)
{
    const double stanga = 499.5 - latime(linia) / 2.0;
    for (int d = 0; d <= 10; d++)
        for (int dx : {-d, d})
            for (int x = (int)stanga - 1; x <= (int)stanga + 1; x++)
                if (std::abs(x - stanga) <= 0.5 && text_desenat(scris.c_str(), x + dx, 260)) return dx;
    return 99;
}

// Where the name entry drew its buffer in each frame (the cursor its
// dimnume-th byte): off its centred place by some pixels in a frame of the
// shake.
struct Tastare {
    std::string nume;  // as confirmed
    bool tremurat;     // drawn off its place in some frame
};

Tastare tasteaza(const std::function<void()>& script)
{
    reseteaza_numele();
    scenariu::reseteaza();
    reseteaza_focus();
    _stare s;
    pregateste(s);
    script();
    liber(10);  // the shake, if any, over
    pas().tasta(SDLK_RETURN).cadre(1);
    Tastare t{"", false};
    std::vector<int> abateri;
    scenariu::la_prezentare = [&] {
        const std::string scris(nume, (size_t)dimnume + 1);
        abateri.push_back(abatere_de_la_centru(scris, scris + (nume + dimnume + 1)));
    };
    int r = 0;
    while ((r = cadru_nume()) == 0) {
    }
    scenariu::la_prezentare = nullptr;
    EXPECT_EQ(r, 1);
    for (int dx : abateri) {
        EXPECT_NE(dx, 99) << "the name not drawn near its place";
        if (dx != 0) t.tremurat = true;
    }
    if (!abateri.empty()) {
        EXPECT_EQ(abateri.back(), 0) << "the shake does not end";
    }
    t.nume = nume;
    return t;
}

TEST_F(LitereTest, EachCharacterTypedIsTakenAsItsCapitalOrRefusedVisibly)
{
    const std::string douazeci = "ĂĂĂĂĂĂĂĂĂĂĂĂĂĂĂĂĂĂĂĂ";
    const struct {
        const char* scris;
        std::string nume;
        bool refuzat;
    } cazuri[] = {
        {"ștefan", "ȘTEFAN", false},
        {"Ștefan", "ȘTEFAN", false},
        {"ăâîșț", "ĂÂÎȘȚ", false},
        {"ĂÂÎȘȚ", "ĂÂÎȘȚ", false},
        {"şţŞŢ", "ȘȚȘȚ", false},  // the cedilla forms, as the comma's
        {"ana-maria", "ANA-MARIA", false},
        {"ana maria", "ANA MARIA", false},
        {"ana-maria ionescu", "ANA-MARIA IONESCU", false},
        {"-ana", "ANA", true},
        {" ana", "ANA", true},
        {"ana--maria", "ANA-MARIA", true},
        {"ana -maria", "ANA MARIA", true},
        {"ana  maria", "ANA MARIA", true},
        {"ana-", "ANA", false},  // a separator left last goes at the confirm
        {"ana ", "ANA", false},
        {"ion3", "ION", true},
        {"7", "", true},
        {"ion.", "ION", true},
        {"élise", "LISE", true},
        {"ș\bion", "ION", false},  // Backspace takes a two-byte letter whole
        {"ana-\bm", "ANAM", false},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", false},
        {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRST", true},  // a 21st refused
        {"ĂĂĂĂĂĂĂĂĂĂĂĂĂĂĂĂĂĂĂĂĂ", douazeci, true},                 // 20 letters, 40 bytes
        {"ana maria ion-ionescu", "ANA MARIA ION-IONESC", true},
    };
    porneste();
    for (const auto& c : cazuri) {
        Tastare t = tasteaza([&] { scrie(c.scris); });
        EXPECT_EQ(t.nume, c.nume) << c.scris;
        EXPECT_EQ(t.tremurat, c.refuzat) << c.scris;
    }
}

// A platform that gives no character for a key (unicode 0) still types the
// letters, the space and the hyphen by their keys; a key that types nothing
// (an arrow, Shift) is no refusal.
TEST_F(LitereTest, KeysWithoutTheLayoutsCharacterAndKeysThatTypeNothing)
{
    porneste();
    Tastare t = tasteaza([] {
        for (SDLKey k : {SDLK_a, SDLK_n, SDLK_a, SDLK_MINUS, SDLK_m, SDLK_SPACE, SDLK_i}) pas().tasta(k).cadre(4);
    });
    EXPECT_EQ(t.nume, "ANA-M I");
    EXPECT_FALSE(t.tremurat);
    t = tasteaza([] {
        for (SDLKey k : {SDLK_i, SDLK_LSHIFT, SDLK_LEFT, SDLK_RIGHT, SDLK_o, SDLK_n}) pas().tasta(k).cadre(4);
    });
    EXPECT_EQ(t.nume, "ION");
    EXPECT_FALSE(t.tremurat);
    t = tasteaza([] { pas().tasta(SDLK_i).cadre(4).tasta(SDLK_1).cadre(4); });
    EXPECT_EQ(t.nume, "I");
    EXPECT_TRUE(t.tremurat);
}

// A held Romanian letter repeats as any letter: after 500 ms, then every
// 175 ms.
TEST_F(LitereTest, AHeldRomanianLetterRepeats)
{
    porneste();
    Tastare t = tasteaza([] {
        pas().eveniment(eveniment_tasta(SDL_KEYDOWN, SDLK_SEMICOLON, 0x219)).cadre(45);  // 750 ms
        pas().eveniment(eveniment_tasta(SDL_KEYUP, SDLK_SEMICOLON, 0)).cadre(1);
    });
    EXPECT_EQ(t.nume, "ȘȘȘ");  // at 0, 500 and 675 ms
}

// The name drawn as typed, Romanian letters and all: on the name entry
// (with the cursor after it, centred over Start), and after the score
// line's comma in the play bar and on the game-over screen.
TEST_F(LitereTest, ARomanianNameIsDrawnOnEveryScreenWhereItStands)
{
    pune_fisier_record("00\n");
    liber(1);
    clic_pe(start, ec_meniu);
    liber(1);
    scrie("ștefan ţăran");
    liber(2);
    clic_pe(start, ec_nume);
    liber(3);  // play
    bool la_nume = false, in_joc = false, la_gameover = false;
    scenariu::la_prezentare = [&] {
        if (ecran_curent() == ec_nume) la_nume = la_nume || abatere_de_la_centru("ȘTEFAN ȚĂRAN_", "ȘTEFAN ȚĂRAN_") == 0;
        if (ecran_curent() == ec_joc) in_joc = in_joc || text_desenat(" Ai prins 0 cuburi, ȘTEFAN ȚĂRAN", 400, 10);
    };
    ruleaza_programul();
    EXPECT_EQ(std::string(nimerit + 10, 2), "00");  // nothing caught in three frames
    // The game over that follows, its frame on the same name.
    scenariu::reseteaza();
    liber(2);
    scenariu::la_prezentare = [&] { la_gameover = la_gameover || centrat_desenat(" Ai prins 0 cuburi, ȘTEFAN ȚĂRAN", 260); };
    ruleaza([] {
        for (;;) cadru_gameover();
    });
    scenariu::la_prezentare = nullptr;
    EXPECT_STREQ(nume, "ȘTEFAN ȚĂRAN");
    EXPECT_TRUE(la_nume);
    EXPECT_TRUE(in_joc);
    EXPECT_TRUE(la_gameover);
    // Drawn whole: not its ASCII letters alone where the name begins.
    EXPECT_FALSE(text_desenat("TEFAN", 350 + latime(" Ai prins 0 cuburi, "), 260));
}

}  // namespace

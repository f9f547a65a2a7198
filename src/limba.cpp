// The language in force, how the game chooses it, and the words it draws
// at run time.
#include "limba.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "clase.h"
#include "initializare.h"
#include "platforma.h"
#include "start.h"

namespace {

// Romanian, then the build's po/LINGUAS (PRINDE_LIMBI_TRADUSE: "en", ...).
const char* const toate[] = {"ro", PRINDE_LIMBI_TRADUSE};

// A locale's or a LANGUAGE entry's language: "en_GB.UTF-8@euro" -> "en".
std::string limba_din(const std::string& nume)
{
    return nume.substr(0, nume.find_first_of("_.@"));
}

const char* nevid(const char* v) { return v != NULL && v[0] != '\0' ? v : NULL; }

}  // namespace

const char* const* limbi = toate;
const int numar_limbi = (int)(sizeof toate / sizeof toate[0]);

int indice_limba(const std::string& cod)
{
    for (int i = 0; i < numar_limbi; i++)
        if (cod == limbi[i]) return i;
    return -1;
}

const char* limba_din_mediu(const char* language, const char* lc_all, const char* lc_messages, const char* lang)
{
    const char* ales = nevid(lc_all) ? lc_all : nevid(lc_messages) ? lc_messages : nevid(lang);
    std::string locale = ales != NULL ? ales : "";
    if (locale.empty() || locale == "C" || locale == "POSIX") return limbi[0];
    if (nevid(language)) {
        std::string lista = language;
        size_t inceput = 0;
        while (inceput <= lista.size()) {
            size_t sfarsit = lista.find(':', inceput);
            if (sfarsit == std::string::npos) sfarsit = lista.size();
            int i = indice_limba(limba_din(lista.substr(inceput, sfarsit - inceput)));
            if (i >= 0) return limbi[i];
            inceput = sfarsit + 1;
        }
    }
    if (limba_din(locale) == "C") return limbi[0];  // C.UTF-8
    int i = indice_limba(limba_din(locale));
    return i >= 0 ? limbi[i] : "en";
}

const char* limba_sistemului()
{
    return limba_din_mediu(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                           std::getenv("LANG"));
}

const char* limba_curenta() { return limbi[limba]; }

const char* limba_urmatoare() { return limbi[(limba + 1) % numar_limbi]; }

void schimba_limba(const char* cod)
{
    int i = indice_limba(cod);
    if (i < 0) return;
    // Nothing typed yet: the placeholder's letters stand past the first
    // cell, which the name entry's cursor may have taken.
    bool nume_neatins = dimnume == 0 && std::strcmp(nume + 1, nume_gol() + 1) == 0;
    limba = i;
    plat_limba(limbi[i]);
    if (nume_neatins) {
        char prima = nume[0];
        std::memset(nume, 0, sizeof nume);
        std::snprintf(nume, sizeof nume, "%s", nume_gol());
        nume[0] = prima;
    }
    if (screen != NULL) incarca_vorbele();
}

std::string poza_cu_vorbe(const char* nume_poza)
{
    std::string cale = "resources/poze/";
    if (limba != 0) cale += std::string(limbi[limba]) + "/";
    return cale + nume_poza;
}

const char* linia_scorului()
{
    static char linie[64];
    // The Romanian sentence is nimerit itself.
    // Translators: the score line: %c%c are the score's two digits.
    std::snprintf(linie, sizeof linie, latin1(_(" Ai prins %c%c cuburi,")).c_str(), nimerit[10], nimerit[11]);
    return linie;
}

const char* nume_gol()
{
    static std::string gol;
    // Translators: the name's placeholder, a space and then the word: typing
    // writes over it from its first character.
    gol = latin1(_(" NUME"));
    return gol.c_str();
}

std::string latin1(const char* utf8)
{
    std::string s;
    const unsigned char* p = (const unsigned char*)utf8;
    while (*p != 0) {
        if (*p < 0x80) {
            s += (char)*p++;
        } else if ((*p == 0xC2 || *p == 0xC3) && (p[1] & 0xC0) == 0x80) {
            s += (char)(((*p & 0x03) << 6) | (p[1] & 0x3F));
            p += 2;
        } else {
            // Past Latin-1, or no UTF-8: one '?' for the whole sequence.
            s += '?';
            p++;
            while ((*p & 0xC0) == 0x80) p++;
        }
    }
    return s;
}

// The language in force, how the game chooses it, and the words it draws
// at run time.
#include "limba.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "clase.h"
#include "initializare.h"
#include "platforma.h"
#include "record.h"
#include "scriere.h"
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

// A catalogue is a few kilobytes; anything longer is none of the game's.
const size_t catalog_cel_mult = 1 << 20;

// Bumped by each change of language: the score line is made again after it.
unsigned schimbari_de_limba;

}  // namespace

std::string catalog_stricat(const char* cale)
{
    std::string date;
    int cauza;
    switch (citeste_fisier(cale, catalog_cel_mult, &date, &cauza)) {
    case fisier_citit: break;
    case fisier_lipsa: return "";
    case fisier_neobisnuit: return "not a regular file";
    case fisier_prea_lung: return "longer than a catalogue can be";
    case fisier_nedeschis:
    case fisier_necitit: return motivul(cauza);
    }
    const uint64_t lung = date.size();
    if (lung < 28) return "shorter than a catalogue's header";

    // The GNU .mo format: a magic number in the file's own byte order, a
    // revision, the number of strings, where the tables of the original
    // strings and of their translations start (a length and an offset for
    // each string), and the hash table's size and offset.
    auto u32 = [&date](uint64_t la, bool invers) {
        uint32_t v = 0;
        for (int i = 0; i < 4; i++) {
            uint32_t octet = (unsigned char)date[la + (invers ? i : 3 - i)];
            v = (v << 8) | octet;
        }
        return v;
    };
    bool invers;  // little-endian
    if (u32(0, true) == 0x950412deu)
        invers = true;
    else if (u32(0, false) == 0x950412deu)
        invers = false;
    else
        return "not a catalogue";
    if (u32(4, invers) != 0) return "a catalogue revision the game does not read";
    const uint64_t n = u32(8, invers), originale = u32(12, invers), traduceri = u32(16, invers);
    const uint64_t marime_hash = u32(20, invers), hash = u32(24, invers);
    for (uint64_t tabel : {originale, traduceri}) {
        if (tabel + 8 * n > lung) return "a table past the file's end";
        for (uint64_t i = 0; i < n; i++) {
            uint64_t lungime = u32(tabel + 8 * i, invers), de_la = u32(tabel + 8 * i + 4, invers);
            if (de_la + lungime >= lung || date[de_la + lungime] != '\0') return "a string past the file's end";
        }
    }
    if (marime_hash > 0) {
        if (hash + 4 * marime_hash > lung) return "a hash table past the file's end";
        for (uint64_t i = 0; i < marime_hash; i++)
            if (u32(hash + 4 * i, invers) > n) return "a hash table that names no string";
    }
    return "";
}

std::string catalogul(const char* cod)
{
    return std::string(dosar_traduceri) + "/" + cod + "/LC_MESSAGES/prinde-cubul.mo";
}

namespace {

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
    // A damaged catalogue is never handed to the C library, which would
    // read it unchecked: the game speaks Romanian, its own words, instead.
    if (i != 0) {
        std::string stricat = catalog_stricat(catalogul(limbi[i]).c_str());
        if (!stricat.empty()) {
            static std::set<std::string> spuse;
            if (spuse.insert(limbi[i]).second)
                std::fprintf(stderr, "prinde-cubul: warning: %s: %s: the game speaks Romanian\n",
                             catalogul(limbi[i]).c_str(), stricat.c_str());
            i = 0;
        }
    }
    // Romanian's own catalogue (its plural forms), damaged, gives the words
    // as written: the C locale's, whose plurals have two forms
    // (plat_limba's "C").
    const char* catalog = limbi[i];
    if (i == 0) {
        std::string stricat = catalog_stricat(catalogul(limbi[0]).c_str());
        if (!stricat.empty()) {
            static bool spus = false;
            if (!spus)
                std::fprintf(stderr, "prinde-cubul: warning: %s: %s: the game speaks Romanian without its plural forms\n",
                             catalogul(limbi[0]).c_str(), stricat.c_str());
            spus = true;
            catalog = "C";
        }
    }
    // Nothing typed yet: the placeholder's letters stand past the first
    // cell, which the name entry's cursor may have taken.
    bool nume_neatins = dimnume == 0 && std::strcmp(nume + 1, nume_gol() + 1) == 0;
    limba = i;
    schimbari_de_limba++;
    plat_limba(catalog);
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
    static std::string linie;
    static char celule_facute[3], nume_facut[sizeof nume];
    static unsigned limba_facuta;
    static bool facuta = false;
    const char celule[] = {nimerit[10], nimerit[11], '\0'};
    // The play bar draws the line every frame: it is looked up in the
    // catalogue only when the count, the language or the name changed.
    if (facuta && limba_facuta == schimbari_de_limba && std::memcmp(celule_facute, celule, sizeof celule) == 0 &&
        std::strncmp(nume_facut, nume, sizeof nume) == 0)
        return linie.c_str();
    facuta = true;
    limba_facuta = schimbari_de_limba;
    std::memcpy(celule_facute, celule, sizeof celule);
    std::strncpy(nume_facut, nume, sizeof nume);

    // The count, read from nimerit's two cells as a number (from 100 on
    // the tens cell runs past '9'); cells that hold no score yet are drawn
    // as they stand.
    const bool e_scor = celule[0] >= '0' && celule[0] <= '~' && celule[1] >= '0' && celule[1] <= '9';
    const unsigned long n = e_scor ? (unsigned long)valoare_record(celule) : 0;
    const std::string numar = e_scor ? std::to_string(n) : std::string(celule);
    // The words are the language's plural form for n, through its
    // catalogue's Plural-Forms (Romanian has three: 1 cub, 2 cuburi, 20 de
    // cuburi). A translation is text, never a format: {n} is put in its
    // place by hand, and a translation without it gives the Romanian.
    // Translators: the score line, the number of cubes caught so far in
    // its plural form: {n} stands for the number; keep it as it is. When
    // a name is typed, a comma, a space and the name follow.
    linie = ngettext(" Ai prins {n} cub", " Ai prins {n} cuburi", n);
    size_t loc = linie.find("{n}");
    if (loc == std::string::npos) {
        // The untranslated words, as ngettext gives them without a
        // catalogue.
        linie = n == 1 ? " Ai prins {n} cub" : " Ai prins {n} cuburi";
        loc = linie.find("{n}");
    }
    linie.replace(loc, 3, numar);
    // A name typed, not the placeholder a game started without the name
    // entry still holds.
    if (nume[0] != '\0' && std::strcmp(nume, nume_gol()) != 0) linie += std::string(", ") + nume;
    return linie.c_str();
}

const char* nume_gol()
{
    static std::string gol;
    // Translators: the name's placeholder, a space and then the word: typing
    // writes over it from its first character.
    gol = _(" NUME");
    return gol.c_str();
}

// The player's settings and their file.
#include "setari.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "clase.h"
#include "limba.h"
#include "platforma.h"
#include "scriere.h"

namespace {

// The file is a few bytes; anything longer is not a settings file.
const size_t cel_mult = 4096;

std::string spatii_taiate(const std::string& s)
{
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Takes one line over s; false when it is not a setting.
bool ia_linia(const std::string& linie, _setari& s)
{
    size_t egal = linie.find('=');
    if (egal == std::string::npos) return false;
    std::string cheie = spatii_taiate(linie.substr(0, egal));
    std::string valoare = spatii_taiate(linie.substr(egal + 1));
    if (cheie == "limba") {
        if (indice_limba(valoare) < 0) return false;
        s.limba = valoare;
        return true;
    }
    if (valoare != "0" && valoare != "1") return false;
    int v = valoare == "1";
    if (cheie == "sunet")
        s.sunet = v;
    else if (cheie == "ecran_complet")
        s.ecran_complet = v;
    else
        return false;
    return true;
}

std::string cu_cauza(const std::string& ce, int cauza) { return ce + ": " + motivul(cauza); }

}  // namespace

namespace {

// What a reading of the settings file found.
enum fel_citire {
    citit_intreg,    // every line a setting, a comment or blank; or no file
    linii_ignorate,  // read, some lines no setting
    prea_lung,       // longer than a settings file can be: not read
    necitit,         // not read: not a regular file, or unreadable
};

fel_citire citeste(const char* cale, _setari& s, std::string* motiv)
{
    *motiv = "";
    std::string text;
    int cauza;
    switch (citeste_fisier(cale, cel_mult, &text, &cauza)) {
    case fisier_citit: break;
    case fisier_lipsa: return citit_intreg;
    case fisier_neobisnuit: *motiv = "it is not a regular file"; return necitit;
    case fisier_prea_lung: *motiv = "it is longer than a settings file can be"; return prea_lung;
    case fisier_nedeschis: *motiv = cu_cauza("cannot open it", cauza); return necitit;
    case fisier_necitit: *motiv = cu_cauza("cannot read it", cauza); return necitit;
    }

    int ignorate = 0;
    size_t inceput = 0;
    while (inceput < text.size()) {
        size_t sfarsit = text.find('\n', inceput);
        if (sfarsit == std::string::npos) sfarsit = text.size();
        std::string linie = spatii_taiate(text.substr(inceput, sfarsit - inceput));
        inceput = sfarsit + 1;
        if (linie.empty() || linie[0] == '#') continue;
        if (!ia_linia(linie, s)) ignorate++;
    }
    if (ignorate == 0) return citit_intreg;
    *motiv = std::to_string(ignorate) + (ignorate == 1 ? " line" : " lines") + " ignored";
    return linii_ignorate;
}

// Whether the settings file at cale may be written over, and where: the
// file a link points at when it is a settings file, nothing else through a
// link; never a file that could not be read; one with lines that are no
// setting (or too long to be one) once kept aside beside it. Empty with
// *tinta set when it may, else why not.
std::string loc_de_scris(const char* cale, std::string* tinta)
{
    _setari citite;
    std::string motiv;
    *tinta = cale;
    if (e_legatura(cale)) {
        *tinta = urmeaza_legaturile(cale);
        struct stat st;
        if (citeste(tinta->c_str(), citite, &motiv) == citit_intreg && stat(tinta->c_str(), &st) == 0 &&
            st.st_size > 0)
            return "";
        return std::string(cale) + " is a link to " + *tinta +
               ", which is no settings file (a link is written through to a settings file alone)";
    }
    fel_citire fel = citeste(cale, citite, &motiv);
    if (fel == necitit) return std::string(cale) + ": " + motiv + ", and nothing is written over it";
    if (fel == citit_intreg) return "";
    std::string deoparte;
    if (int e = pastreaza_deoparte(cale, &deoparte)) return cu_cauza(std::string("cannot keep aside ") + cale, e);
    std::fprintf(stderr, "prinde-cubul: warning: settings %s: %s: kept as %s\n", cale, motiv.c_str(),
                 deoparte.c_str());
    return "";
}

}  // namespace

std::string citeste_setari_din(const char* cale, _setari& s)
{
    std::string motiv;
    citeste(cale, s, &motiv);
    return motiv;
}

std::string scrie_setari_in(const char* cale, const _setari& s)
{
    std::string tinta;
    std::string motiv = loc_de_scris(cale, &tinta);
    if (!motiv.empty()) return motiv;
    if (int e = fa_dosarele(dosarul(tinta))) return cu_cauza("cannot make the folder " + dosarul(tinta), e);

    std::string text = "sunet=" + std::to_string(s.sunet ? 1 : 0) + "\n" +
                       "ecran_complet=" + std::to_string(s.ecran_complet ? 1 : 0) + "\n";
    if (indice_limba(s.limba) >= 0) text += "limba=" + s.limba + "\n";
    // This copy's own temporary file (setari.cfg.tmp.PID): copies of the
    // game writing at once never share one, and the last to finish wins
    // whole. No fsync: a write cut short by a crash leaves at worst an
    // empty file, which reads as the defaults, and the game never waits on
    // the disk.
    fel_scriere fel;
    fel.temporar = [&tinta] { return tinta + ".tmp." + std::to_string((long)getpid()); };
    esec_scriere e;
    if (scrie_intreg(tinta, text.data(), text.size(), fel, &e)) return "";
    const char* ce = e.pas == la_creare ? "cannot create " : e.pas == la_scriere ? "cannot write " : "cannot replace ";
    return e.cauza == 0 ? ce + e.fisier : cu_cauza(ce + e.fisier, e.cauza);
}

void citeste_setari()
{
    // A file that cannot be read gives the defaults; one with a bad line
    // what its good lines say.
    _setari citite;
    std::string motiv = citeste_setari_din(cale_setari, citite);
    setari = citite;
    if (!motiv.empty()) std::fprintf(stderr, "prinde-cubul: warning: settings %s: %s\n", cale_setari, motiv.c_str());
}

void salveaza_sunetul(int pornit)
{
    setari.sunet = pornit;
    scrie_setari();
}

void salveaza_ecranul(int complet)
{
    setari.ecran_complet = complet;
    scrie_setari();
}

void salveaza_limba(const char* cod)
{
    setari.limba = cod;
    scrie_setari();
}

void scrie_setari()
{
    std::string motiv = scrie_setari_in(cale_setari, setari);
    if (motiv.empty()) {
        plat_setari_salvate(cale_setari);
    } else if (!setari_nesalvate) {
        setari_nesalvate = 1;
        std::fprintf(stderr, "prinde-cubul: warning: settings not saved: %s\n", motiv.c_str());
    }
}

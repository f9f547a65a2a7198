// The record: its value and raise, and its file's reading and safe write,
// with the writers' lock, a temporary file of each copy's own (written
// whole by scriere.cpp), a link followed only to a record file, a file
// that holds no record kept aside, the mode kept and the write in place
// where the folder takes no new file.
#include "record.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "clase.h"
#include "platforma.h"
#include "scriere.h"

// The record's value: the first two bytes as a two-digit number. The empty
// record is worth -528, lower than any score; a tens character past '9'
// (100 catches and more) still gives the exact count.
int valoare_record(const char* text)
{
    return ((signed char)text[0] - '0') * 10 + ((signed char)text[1] - '0');
}

std::string scor_de_citit(const char* text)
{
    bool scor = text[0] >= '0' && text[0] <= '~' && text[1] >= '0' && text[1] <= '9';
    if (!scor || text[0] <= '9') return text;
    return std::to_string(valoare_record(text)) + (text + 2);
}

void ridica_record(const char* scor)
{
    if (valoare_record(high) < valoare_record(scor)) {
        high[0] = scor[0];
        high[1] = scor[1];
    }
}

// A record file holds one word, a record, amid white space: digits, the
// first of them possibly a tens character past '9' (from '0' to '~': 100
// catches and more). Every file the game has written is one. Anything else
// is not a record, and is never taken for one.
static bool cuvant_de_record(const std::string& cuvant)
{
    if (cuvant.empty() || cuvant[0] < '0' || cuvant[0] > '~') return false;
    for (size_t i = 1; i < cuvant.size(); i++)
        if (cuvant[i] < '0' || cuvant[i] > '9') return false;
    return true;
}

// How far into a record file its first word is looked for: past this it is
// no file the game wrote.
static const size_t citit_cel_mult = 64 * 1024;

citire_record citeste_record_din(const char* cale, char* text)
{
    std::memset(text, 0, 13);
    int fd = open(cale, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Only a file that is not there is no record; one that may not be
        // opened may hold one.
        if (errno == ENOENT || errno == ENOTDIR) return record_lipsa;
        return record_necitit;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return record_nu_e_fisier;
    }
    auto alb = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::string cuvant;
    size_t citit = 0;
    bool gata = false;   // the word has ended
    bool altul = false;  // ... and another began
    char buf[512];
    while (!altul && citit < citit_cel_mult) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int cauza = errno;
            close(fd);
            errno = cauza;
            return record_necitit;
        }
        if (n == 0) break;
        citit += (size_t)n;
        for (ssize_t i = 0; i < n && !altul; i++) {
            if (alb(buf[i]))
                gata = !cuvant.empty();
            else if (gata)
                altul = true;
            else
                cuvant += buf[i];
        }
    }
    close(fd);
    if (altul || citit >= citit_cel_mult) return record_strain;
    if (cuvant.empty()) return record_citit;
    if (!cuvant_de_record(cuvant)) return record_strain;
    std::memcpy(text, cuvant.data(), std::min(cuvant.size(), (size_t)12));
    return record_citit;
}

// The record: the first white-space-delimited word of the file, at most 12
// characters. A missing, empty or blank file leaves it empty; so does
// anything else that gives no record (a file that may not be read, a
// folder, a FIFO, a device, a file that holds no record), with a warning.
void citeste_record()
{
    int citit = citeste_record_din(cale_record, high);
    if (citit == record_nu_e_fisier)
        std::fprintf(stderr, "prinde-cubul: warning: %s is not a regular file: no record read\n", cale_record);
    else if (citit == record_necitit)
        std::fprintf(stderr, "prinde-cubul: warning: cannot read %s: %s: no record read\n", cale_record,
                     motivul(errno));
    else if (citit == record_strain)
        std::fprintf(stderr, "prinde-cubul: warning: %s holds no record: no record read\n", cale_record);
}

// This machine's name, for the temporary files' names.
static std::string gazda()
{
    char nume_gazda[256] = "";
    if (gethostname(nume_gazda, sizeof nume_gazda - 1) != 0) return "";
    return nume_gazda;
}

// Removes the temporary files that copies of the game on this machine left
// when they were killed midway through a write: those named after a
// process that is gone. Called under the writers' lock, so no copy is
// writing one meanwhile; files of other machines (a shared folder) and of
// living processes stay.
static void curata_temporare(const std::string& tinta)
{
    std::string dosar = dosarul(tinta);
    std::string prefix = tinta.substr(tinta.rfind('/') + 1) + ".tmp." + gazda() + ".";
    DIR* d = opendir(dosar.c_str());
    if (d == NULL) return;
    while (struct dirent* e = readdir(d)) {
        std::string nume_fisier = e->d_name;
        if (nume_fisier.compare(0, prefix.size(), prefix) != 0) continue;
        // The rest: the process's id and a counter.
        const char* rest = nume_fisier.c_str() + prefix.size();
        char* capat = NULL;
        long pid = std::strtol(rest, &capat, 10);
        if (capat == rest || *capat != '.' || pid <= 0 || pid == (long)getpid()) continue;
        if (kill((pid_t)pid, 0) != 0 && errno == ESRCH) unlinkat(dirfd(d), e->d_name, 0);
    }
    closedir(d);
}

// Takes the writers' lock: an advisory lock on the record's folder. The
// folder is there whenever the record can be written, needs no write
// permission to lock, is never replaced by a write, and the lock goes with
// the process however it ends. A copy that holds it for five seconds
// (stopped, or a file system that keeps no such locks) is not waited for:
// the write then goes on unserialised, still whole.
static void ia_lacatul(int dosar)
{
    for (int i = 0; i < 1000; i++) {
        if (flock(dosar, LOCK_EX | LOCK_NB) == 0) return;
        if (errno != EWOULDBLOCK && errno != EINTR) return;
        struct timespec t = {0, 5 * 1000 * 1000};
        nanosleep(&t, NULL);
    }
}

// The step at which a write failed.
enum pas_esuat { niciunul, nu_e_fisier, citire, legatura, pastrare, creare, scriere, inlocuire };

// The warning's words for a failed step.
static const char* spune(pas_esuat pas)
{
    switch (pas) {
    case nu_e_fisier: return "is not a regular file";
    case citire: return "cannot read";
    case legatura: return "which holds no record (a link is written through to a record file alone)";
    case pastrare: return "cannot keep aside";
    case creare: return "cannot create a file in";
    case scriere: return "cannot write";
    case inlocuire: return "cannot replace";
    case niciunul: break;
    }
    return "";
}

// Why a write failed: the step, the file it concerns, and errno's reason.
struct esec {
    pas_esuat pas;
    std::string fisier;
    int cauza;
};

// Puts text in place of the record file at tinta through a temporary file
// of this copy's own in the same folder (highscore.mal.tmp.HOST.PID.N, a
// name taken going on to the next), which then replaces it in one step,
// the file's bytes and the replacement on the disk before the write is
// done. The new file keeps the old one's mode, and its owner and group
// where allowed. False with *e filled when the write failed; this copy's
// temporary file is gone either way.
static bool inlocuieste(const std::string& tinta, int dosar, const struct stat* vechi, const char* text, size_t n,
                        esec* e)
{
    static unsigned contor = 0;
    fel_scriere fel;
    fel.temporar = [&tinta] {
        return tinta + ".tmp." + gazda() + "." + std::to_string((long)getpid()) + "." + std::to_string(contor++);
    };
    fel.nou = true;
    fel.incercari = 100;
    fel.sincron = true;
    fel.dosar = dosar;
    fel.vechi = vechi;
    esec_scriere esec_fisier;
    if (scrie_intreg(tinta, text, n, fel, &esec_fisier)) return true;
    switch (esec_fisier.pas) {
    case la_creare: *e = {creare, dosarul(tinta), esec_fisier.cauza}; break;
    case la_scriere: *e = {scriere, esec_fisier.fisier, esec_fisier.cauza}; break;
    case la_inlocuire: *e = {inlocuire, esec_fisier.fisier, esec_fisier.cauza}; break;
    case scris_bine: break;
    }
    return false;
}

// Writes text over the record file itself, for a folder that takes no new
// file. The new bytes go over the old first and the file is cut to them
// after, so it is never seen empty; what a crash midway leaves starts with
// the whole new record or the old one. False when it cannot; *e is
// changed only when the file opened but the write failed.
static bool pe_loc(const std::string& tinta, const char* text, size_t n, esec* e)
{
    int fd = open(tinta.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool bine = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (bine) {
        bine = scrie_tot(fd, text, n) == 0 && ftruncate(fd, (off_t)n) == 0 && fsync(fd) == 0;
        int cauza = errno;
        if (!bine) *e = {scriere, tinta, cauza};
    }
    close(fd);
    return bine;
}

// Keeps a file that holds no record aside (scriere.h's pastreaza_deoparte),
// so the record's write loses nothing of it. Called under the writers' lock.
// False with *e filled when it cannot be moved.
static bool pune_deoparte(const std::string& tinta, esec* e)
{
    std::string deoparte;
    if (int cauza = pastreaza_deoparte(tinta, &deoparte)) {
        *e = {pastrare, tinta, cauza};
        return false;
    }
    std::fprintf(stderr, "prinde-cubul: warning: %s held no record: kept as %s\n", tinta.c_str(), deoparte.c_str());
    return true;
}

// Writes the record and a newline, as one step that leaves the file whole,
// old or new, whatever happens meanwhile (a crash, a full disk, another
// copy of the game writing too). Writers take turns; each reads the file
// again first and writes the better of its record and the game's, so no
// copy lowers a record another saved meanwhile, and the game's record
// becomes what was written. On failure the file stays as it was, one
// warning says why, and the game goes on.
static void scrie_record_la_rand()
{
    bool legat = e_legatura(cale_record);
    std::string tinta = urmeaza_legaturile(cale_record);
    int dosar = open(dosarul(tinta).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dosar < 0) {
        int cauza = errno;
        std::fprintf(stderr, "prinde-cubul: warning: record not saved: cannot open the folder %s: %s\n",
                     dosarul(tinta).c_str(), motivul(cauza));
        return;
    }
    ia_lacatul(dosar);
    curata_temporare(tinta);

    char pe_disc[sizeof high];
    citire_record citit = citeste_record_din(tinta.c_str(), pe_disc);
    esec e = {niciunul, "", 0};
    bool bine = false;
    struct stat st_tinta;
    bool gol = stat(tinta.c_str(), &st_tinta) != 0 || st_tinta.st_size == 0;
    if (legat && (citit != record_citit || gol)) {
        // A link may point at any file at all: only a record is written
        // over, so no file of the player's or the system's is ever lost.
        e = {legatura, std::string(cale_record) + " is a link to " + tinta + ",", 0};
    } else if (citit == record_nu_e_fisier) {
        e = {nu_e_fisier, tinta, 0};
    } else if (citit == record_necitit) {
        // A better record may stand there: it is never written over unread.
        e = {citire, tinta, errno};
    } else if (citit == record_strain && !pune_deoparte(tinta, &e)) {
        // What it holds is not the game's to lose: it stays where it is.
    } else {
        if (valoare_record(pe_disc) > valoare_record(high)) std::memcpy(high, pe_disc, sizeof high);
        char text[sizeof high + 1];
        size_t n = strlen(high);
        std::memcpy(text, high, n);
        text[n++] = '\n';

        struct stat vechi;
        bool exista = stat(tinta.c_str(), &vechi) == 0;
        bine = inlocuieste(tinta, dosar, exista ? &vechi : NULL, text, n, &e);
        // A folder that takes no new file may still hold a record file
        // that may be written.
        if (!bine && e.pas == creare && exista) {
            bine = pe_loc(tinta, text, n, &e);
        }
    }
    close(dosar);  // and the lock with it

    if (bine)
        plat_record_salvat(cale_record);
    else if (e.cauza == 0)
        std::fprintf(stderr, "prinde-cubul: warning: record not saved: %s %s\n", e.fisier.c_str(), spune(e.pas));
    else
        std::fprintf(stderr, "prinde-cubul: warning: record not saved: %s %s: %s\n", spune(e.pas), e.fisier.c_str(),
                     motivul(e.cauza));
}

// Between the two platform calls, writers in other copies of the game wait
// their turn, and a copy kept elsewhere (a browser's storage) is brought in
// before the file is read again.
void scrie_record()
{
    plat_record_inainte(cale_record);
    scrie_record_la_rand();
    plat_record_dupa();
}

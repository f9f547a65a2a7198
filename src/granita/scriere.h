// Writing a file whole: the folder a path lies in, the folders made for
// it, and a file put in place of another in one step through a temporary
// file beside it. The record and the settings write through it; the desktop
// platform makes the record's folder with fa_dosarele.
//
// It lives among the game's files because the game writes through it, and
// the desktop platform includes it for fa_dosarele alone: it holds nothing
// of the game (no global, no type of the game's), only the file system's
// rules, so the folders the platform makes and those the game makes share
// one mode and one way of being made.
#ifndef SCRIERE_H
#define SCRIERE_H

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <string>

// The folder a path lies in: "." for a bare file name, "/" for a file at
// the top.
std::string dosarul(const std::string& cale);

// Makes dosar and every missing folder above it, each new one mode 0700
// (the umask may take more away); folders already there keep their mode.
// 0 when dosar is then a folder, else an errno (ENOTDIR: a file stands in
// its place or above it).
int fa_dosarele(const std::string& dosar);

// The file a path names once its symbolic links are followed (the last one
// may point where no file is; a loop ends after 40 links).
std::string urmeaza_legaturile(std::string cale);

// Whether cale is itself a symbolic link.
bool e_legatura(const char* cale);

// Moves fisier aside to a name beside it that no file has taken
// (NAME.bad, else NAME.bad.2 ... NAME.bad.100), so what it holds is never
// lost to a write in its place; nothing is ever replaced. 0 with *deoparte
// its new name, else an errno (EEXIST: every name taken).
int pastreaza_deoparte(const std::string& fisier, std::string* deoparte);

// What reading a small file whole found.
enum citire_fisier {
    fisier_citit,       // *text holds it
    fisier_lipsa,       // nothing there (no such file, or a file where a folder of its path goes)
    fisier_neobisnuit,  // a folder, a FIFO, a device: never opened to wait on
    fisier_prea_lung,   // longer than the bound: not read past it
    fisier_nedeschis,   // it could not be opened (*cauza: errno's reason)
    fisier_necitit,     // it opened, and its reading failed (*cauza: errno's reason)
};

// Reads the file at cale into *text, at most cel_mult bytes, without ever
// waiting (a FIFO or a device is not read), again after a read merely
// interrupted.
citire_fisier citeste_fisier(const char* cale, size_t cel_mult, std::string* text, int* cauza);

// Writes all n bytes of date to fd, again after a call interrupted or cut
// short. 0, or -1 with errno set.
int scrie_tot(int fd, const char* date, size_t n);

// How scrie_intreg makes its temporary file, and what it keeps.
struct fel_scriere {
    // The temporary file's name at each try, beside the target.
    std::function<std::string()> temporar;
    // true: each temporary file must be a new one (a name taken goes on to
    // the next try, up to incercari); false: one try, and a file left under
    // that name is written over (a symbolic link there is not followed).
    bool nou = false;
    int incercari = 1;
    // The file's bytes on the disk before it replaces the old one, and the
    // replacement itself (an fsync of dosar, an open descriptor of the
    // target's folder) after.
    bool sincron = false;
    int dosar = -1;
    // The old file, when there is one to take after: the new file gets its
    // mode, and its owner and group where allowed.
    const struct stat* vechi = nullptr;
};

// The step a write failed at.
enum pas_scriere { scris_bine, la_creare, la_scriere, la_inlocuire };

// Why a write failed: the step, the file it concerns (the temporary file
// for la_creare and la_scriere, the target for la_inlocuire) and errno's
// reason (0 when there is none).
struct esec_scriere {
    pas_scriere pas = scris_bine;
    std::string fisier;
    int cauza = 0;
};

// Puts n bytes of text in place of the file tinta, in one step: written
// into a temporary file beside it (fel says how it is named and kept),
// which then replaces it. tinta is never seen half-written: it is the old
// file or the new one. True when done; false with *e filled when not (the
// old file then stays as it was). The temporary file is gone either way.
bool scrie_intreg(const std::string& tinta, const char* text, size_t n, const fel_scriere& fel, esec_scriere* e);

// errno e's reason as the C library words it untranslated ("No such file
// or directory"), whatever language the game speaks: a warning's reason
// stays the same words for every player, and for the tests.
const char* motivul(int e);

#endif

// Writing a file whole, and the folders it goes in.
#include "scriere.h"

#include <fcntl.h>
#include <locale.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::string dosarul(const std::string& cale)
{
    size_t bara = cale.rfind('/');
    if (bara == std::string::npos) return ".";
    return bara == 0 ? "/" : cale.substr(0, bara);
}

int fa_dosarele(const std::string& dosar)
{
    for (size_t i = 1; i <= dosar.size(); i++) {
        if (i < dosar.size() && dosar[i] != '/') continue;
        if (mkdir(dosar.substr(0, i).c_str(), 0700) != 0 && errno != EEXIST) return errno;
    }
    struct stat st;
    if (stat(dosar.c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

int scrie_tot(int fd, const char* date, size_t n)
{
    while (n > 0) {
        ssize_t scris = write(fd, date, n);
        if (scris < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        date += scris;
        n -= (size_t)scris;
    }
    return 0;
}

bool scrie_intreg(const std::string& tinta, const char* text, size_t n, const fel_scriere& fel, esec_scriere* e)
{
    // errno read first, before anything else may change it.
    auto esueaza = [e](pas_scriere pas, const std::string& fisier) {
        int cauza = errno;
        e->pas = pas;
        e->fisier = fisier;
        e->cauza = cauza;
    };
    const int mod = fel.nou ? O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC : O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;
    std::string temporar;
    int fd = -1;
    for (int incercare = 0; fd < 0 && incercare < (fel.nou ? fel.incercari : 1); incercare++) {
        temporar = fel.temporar();
        fd = open(temporar.c_str(), mod, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        esueaza(la_creare, temporar);
        return false;
    }

    if (fel.vechi != nullptr) {
        if (fchown(fd, fel.vechi->st_uid, fel.vechi->st_gid) != 0 && fchown(fd, (uid_t)-1, fel.vechi->st_gid) != 0) {
            // not allowed: the group stays this copy's own
        }
        fchmod(fd, fel.vechi->st_mode & 07777);
    }

    *e = esec_scriere();
    if (scrie_tot(fd, text, n) < 0 || (fel.sincron && fsync(fd) < 0)) esueaza(la_scriere, temporar);
    if (close(fd) < 0 && e->pas == scris_bine) esueaza(la_scriere, temporar);
    if (e->pas == scris_bine && rename(temporar.c_str(), tinta.c_str()) < 0) esueaza(la_inlocuire, tinta);
    if (e->pas != scris_bine) {
        unlink(temporar.c_str());
        return false;
    }
    if (fel.sincron && fel.dosar >= 0) fsync(fel.dosar);  // makes the rename itself durable
    return true;
}

std::string urmeaza_legaturile(std::string cale)
{
    for (int i = 0; i < 40; i++) {
        char tinta[4096];
        ssize_t n = readlink(cale.c_str(), tinta, sizeof tinta - 1);
        if (n < 0) break;
        tinta[n] = '\0';
        if (tinta[0] == '/')
            cale = tinta;
        else
            cale = dosarul(cale) + "/" + tinta;
    }
    return cale;
}

bool e_legatura(const char* cale)
{
    struct stat st;
    return lstat(cale, &st) == 0 && S_ISLNK(st.st_mode);
}

int pastreaza_deoparte(const std::string& fisier, std::string* deoparte)
{
    for (int i = 1; i <= 100; i++) {
        *deoparte = fisier + ".bad" + (i == 1 ? "" : "." + std::to_string(i));
        struct stat st;
        if (lstat(deoparte->c_str(), &st) == 0) continue;
        if (errno != ENOENT || rename(fisier.c_str(), deoparte->c_str()) != 0) return errno;
        return 0;
    }
    return EEXIST;
}

citire_fisier citeste_fisier(const char* cale, size_t cel_mult, std::string* text, int* cauza)
{
    text->clear();
    *cauza = 0;
    int fd = open(cale, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *cauza = errno;
        return errno == ENOENT || errno == ENOTDIR ? fisier_lipsa : fisier_nedeschis;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return fisier_neobisnuit;
    }
    char buf[4096];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *cauza = errno;
            close(fd);
            return fisier_necitit;
        }
        if (n == 0) break;
        text->append(buf, (size_t)n);
        if (text->size() > cel_mult) {
            close(fd);
            return fisier_prea_lung;
        }
    }
    close(fd);
    return fisier_citit;
}

const char* motivul(int e)
{
    // The C locale, made once and kept: strerror_l answers in it, where
    // strerror follows the messages' language (LANGUAGE, on glibc).
    static const locale_t c = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    if (c == (locale_t)0) return std::strerror(e);
    return strerror_l(e, c);
}

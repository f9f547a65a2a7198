// One game: name entry, the play loop with its pickups and pause menu, the
// game-over screen and Restart; and the record's raise and safe write.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "clase.h"
#include "platforma.h"

// The score line; cells 10 and 11 hold the tens and units of the score.
char nimerit[22] = " Ai prins    cuburi,";
// The name being typed: a placeholder that typing overwrites.
char nume[22] = " NUME";
int dimnume = 0;

const char* cale_record = "resources/highscore.mal";

// ---- the record ----

// The record's value: the first two bytes as a two-digit number. The empty
// record is worth -528, lower than any score; a tens character past '9'
// (100 catches and more) still gives the exact count.
int valoare_record(const char* text)
{
    return ((signed char)text[0] - '0') * 10 + ((signed char)text[1] - '0');
}

// A score strictly higher than the record replaces its first two characters.
void ridica_record()
{
    if (valoare_record(high) < valoare_record(nimerit + 10)) {
        high[0] = nimerit[10];
        high[1] = nimerit[11];
    }
}

static int scrie_tot(int fd, const char* date, size_t n)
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

static std::string dosarul(const std::string& cale)
{
    size_t bara = cale.rfind('/');
    if (bara == std::string::npos) return ".";
    if (bara == 0) return "/";
    return cale.substr(0, bara);
}

// The file a path names once its symbolic links are followed (the last
// one may point where no file is yet): a linked record is written through
// to its target, and the link stays.
static std::string urmeaza_legaturile(std::string cale)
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

// Why a write failed: the step, the file it concerns, and errno's reason.
struct esec {
    const char* pas;
    std::string fisier;
    int cauza;
};

// Puts text in place of the record file at tinta through a temporary file
// of this copy's own in the same folder, which then replaces it in one
// step. The new file keeps the old one's mode, and its owner and group
// where allowed. False with *e filled when the write failed; this copy's
// temporary file is gone either way.
static bool inlocuieste(const std::string& tinta, int dosar, const struct stat* vechi, const char* text, size_t n,
                        esec* e)
{
    // errno read first, before anything else may change it.
    auto esueaza = [e](const char* pas, const std::string& fisier) {
        int cauza = errno;
        *e = {pas, fisier, cauza};
    };
    static unsigned contor = 0;
    std::string temporar;
    int fd = -1;
    for (int incercari = 0; fd < 0 && incercari < 100; incercari++) {
        temporar = tinta + ".tmp." + std::to_string((long)getpid()) + "." + std::to_string(contor++);
        fd = open(temporar.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        esueaza("cannot create a file in", dosarul(tinta));
        return false;
    }

    if (vechi != NULL) {
        if (fchown(fd, vechi->st_uid, vechi->st_gid) != 0 && fchown(fd, (uid_t)-1, vechi->st_gid) != 0) {
            // not allowed: the group stays this copy's own
        }
        fchmod(fd, vechi->st_mode & 07777);
    }

    *e = {NULL, temporar, 0};
    if (scrie_tot(fd, text, n) < 0 || fsync(fd) < 0) esueaza("cannot write", temporar);
    if (close(fd) < 0 && e->pas == NULL) esueaza("cannot write", temporar);
    if (e->pas == NULL && rename(temporar.c_str(), tinta.c_str()) < 0) esueaza("cannot replace", tinta);
    if (e->pas != NULL) {
        unlink(temporar.c_str());
        return false;
    }
    fsync(dosar);  // makes the rename itself durable
    return true;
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
        if (!bine) *e = {"cannot write", tinta, cauza};
    }
    close(fd);
    return bine;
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
    std::string tinta = urmeaza_legaturile(cale_record);
    int dosar = open(dosarul(tinta).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dosar < 0) {
        int cauza = errno;
        std::fprintf(stderr, "prinde-cubul: warning: record not saved: cannot open the folder %s: %s\n",
                     dosarul(tinta).c_str(), strerror(cauza));
        return;
    }
    ia_lacatul(dosar);

    char pe_disc[sizeof high];
    int citit = citeste_record_din(tinta.c_str(), pe_disc);
    esec e = {NULL, "", 0};
    bool bine = false;
    if (citit < 0) {
        e = {"is not a regular file", tinta, 0};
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
        if (!bine && e.pas != NULL && std::strcmp(e.pas, "cannot create a file in") == 0 && exista) {
            bine = pe_loc(tinta, text, n, &e);
        }
    }
    close(dosar);  // and the lock with it

    if (bine)
        plat_record_salvat(cale_record);
    else if (e.cauza == 0)
        std::fprintf(stderr, "prinde-cubul: warning: record not saved: %s %s\n", e.fisier.c_str(), e.pas);
    else
        std::fprintf(stderr, "prinde-cubul: warning: record not saved: %s %s: %s\n", e.pas, e.fisier.c_str(),
                     strerror(e.cauza));
}

void scrie_record()
{
    plat_record_inainte(cale_record);
    scrie_record_la_rand();
    plat_record_dupa(cale_record);
}

// ---- set-up and name entry ----

void pregateste(_stare& s)
{
    MISCARE = 2;
    // On this screen Start confirms the name; the menu puts it back.
    start.coordonate(312, 343);

    s.nrf = 0;
    s.prins = 0;
    s.pause = 0;
    s.nr_power = 0;
    s.nr_cooldown = 0;
    s.copie_prins = 0;
    for (int i = 0; i < 20; i++) s.m5[i] = 5 * (i + 1);
    for (int i = 0; i < 10; i++) s.m10[i] = 10 * (i + 1);
    s.aux = _fantoma();

    // The score cells start at this game's count, so a game lost in its very
    // first frame never shows, or records, the previous game's score.
    nimerit[10] = '0';
    nimerit[11] = '0';

    catch_me.seteaza();
}

// One frame of the name entry; 1 when Start confirms the name. The cursor is
// a character in the buffer, so the placeholder's later letters stay visible
// until typed over or cut off.
int cadru_nume()
{
    wallpaper.deseneaza();
    start.deseneaza();
    start.miscare();

    goleste_evenimente();
    if (alt_f4()) {
        close_sdl();
        plat_iesire(0);
    }

    Uint8* taste = plat_taste();
    for (int k = SDLK_a; k <= SDLK_z; k++) {
        if (taste[k] && dimnume < 20) {
            nume[dimnume] = (char)('A' + (k - SDLK_a));
            dimnume++;
            plat_asteapta(175);
        }
    }
    if (taste[SDLK_BACKSPACE]) {
        nume[dimnume] = 0;
        if (dimnume > 0) {
            dimnume--;
            nume[dimnume] = 0;
        }
        plat_asteapta(175);
    }

    if (start.click()) {
        nume[dimnume] = 0;
        return 1;
    }

    nume[dimnume] = '_';
    draw_text(nume, 350, 260);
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
    plaseaza(s.m5, 20, s.prins, power_up, s.nr_power);
    for (int i = 0; i < s.nr_power; i++) {
        if (s.pause == 0) power_up[i].miscare();
        power_up[i].deseneaza();
        if (power_up[i].mori()) {
            // The four most recent ghosts go.
            s.nrf -= 4;
            if (s.nrf < 0) s.nrf = 0;
            scoate(s, power_up, i, s.nr_power);
        }
    }

    plaseaza(s.m10, 10, s.prins, cooldown, s.nr_cooldown);
    for (int i = 0; i < s.nr_cooldown; i++) {
        if (s.pause == 0) cooldown[i].miscare();
        cooldown[i].deseneaza();
        if (cooldown[i].mori()) {
            // Everything that roams slows down until five more catches.
            s.copie_prins = s.prins;
            MISCARE = 1;
            scoate(s, cooldown, i, s.nr_cooldown);
        }
    }

    if (s.prins - s.copie_prins == 5) MISCARE = 2;
}

rezultat meniu_pauza(_stare& s)
{
    meniu.deseneaza();
    meniu.miscare();
    if (meniu.click()) {
        scrie_record();
        plat_asteapta(200);
        return la_meniu;
    }

    iesire.deseneaza();
    iesire.miscare();
    if (iesire.click()) {
        scrie_record();
        close_sdl();
        plat_iesire(0);
    }

    inapoi.deseneaza();
    inapoi.miscare();
    if (inapoi.click()) s.pause = 0;
    return continua;
}

// One play frame. A ghost's touch ends it at once, unpresented.
rezultat cadru_joc(_stare& s)
{
    joc.deseneaza();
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
        catch_me.seteaza();
        if (s.nrf < 200) {
            fantoma[s.nrf].seteaza();
            s.nrf++;
        }
    }

    for (int i = 0; i < s.nrf; i++) {
        if (s.pause == 0) fantoma[i].miscare();
        fantoma[i].deseneaza();
        if (fantoma[i].mori()) return pierdut;
    }

    goleste_evenimente();
    if (alt_f4()) {
        scrie_record();
        close_sdl();
        plat_iesire(0);
    }

    pickups(s);
    if (s.pause == 1 && meniu_pauza(s) == la_meniu) return la_meniu;

    nimerit[10] = (char)('0' + s.prins / 10);
    nimerit[11] = (char)('0' + s.prins % 10);
    draw_text(nimerit, 400, 10);
    draw_text(nume, 710, 10);
    prezinta();
    return continua;
}

// ---- game over ----

rezultat cadru_gameover()
{
    gameover.deseneaza();
    meniu.deseneaza();
    meniu.miscare();
    restart.deseneaza();
    restart.miscare();
    draw_text(nimerit, 350, 260);
    draw_text(nume, 660, 260);

    goleste_evenimente();
    if (restart.click()) return din_nou;
    if (alt_f4()) {
        close_sdl();
        plat_iesire(0);
    }
    if (meniu.click()) {
        scrie_record();
        plat_asteapta(200);
        return la_meniu;
    }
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
        while (!cadru_nume()) {
        }

        rezultat r;
        do r = cadru_joc(s);
        while (r == continua);
        if (r == la_meniu) return;

        ridica_record();
        scrie_record();

        do r = cadru_gameover();
        while (r == continua);
        if (r == la_meniu) return;
    }
}

// One game: name entry, the play loop with its pickups and pause menu, the
// game-over screen and Restart; and the record's raise and safe write.
#include <fcntl.h>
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

// Beside the record, wherever the platform keeps it: the rename that puts
// it in place never crosses file systems.
static std::string fisier_temporar() { return std::string(cale_record) + ".tmp"; }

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

// Puts text in place of the record file through a temporary file in the
// same folder. Returns NULL on success, else the step that failed, with
// errno telling why; the temporary file is gone either way.
static const char* inlocuieste(const char* text, size_t n)
{
    std::string temporar = fisier_temporar();
    const char* fisier_temporar = temporar.c_str();
    unlink(fisier_temporar);  // left over from an interrupted write
    int fd = open(fisier_temporar, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create";

    const char* pas = NULL;
    if (scrie_tot(fd, text, n) < 0 || fsync(fd) < 0) pas = "cannot write";
    int cauza = errno;
    if (close(fd) < 0 && pas == NULL) {
        pas = "cannot write";
        cauza = errno;
    }
    if (pas == NULL && rename(fisier_temporar, cale_record) < 0) {
        pas = "cannot replace the record with";
        cauza = errno;
    }
    if (pas != NULL) {
        unlink(fisier_temporar);
        errno = cauza;
        return pas;
    }

    // Make the rename itself durable.
    std::string cale = cale_record;
    size_t bara = cale.rfind('/');
    int dosar = open(bara == std::string::npos ? "." : cale.substr(0, bara + 1).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dosar >= 0) {
        fsync(dosar);
        close(dosar);
    }
    return NULL;
}

// Writes the record and a newline. The new text replaces the file in one
// step, so a crash or a full disk never leaves a half-written record; on
// failure the old file stays as it was, and the game goes on.
void scrie_record()
{
    char text[sizeof high + 1];
    size_t n = strlen(high);
    memcpy(text, high, n);
    text[n++] = '\n';

    const char* pas = inlocuieste(text, n);
    if (pas == NULL)
        plat_record_salvat(cale_record);
    else
        std::fprintf(stderr, "prinde-cubul: warning: record not saved: %s %s: %s\n", pas,
                     fisier_temporar().c_str(), strerror(errno));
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

#include "fixtura.h"

#include "initializare.h"
#include "instructiuni.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string dosar_date()
{
    // An empty variable counts as unset. The path is made absolute because the caller then moves
    // into another folder, where a relative one would point elsewhere.
    const char* d = std::getenv("PRINDE_DATE");
    return fs::absolute(d != nullptr && d[0] != '\0' ? d : DOSAR_PROIECT).string();
}

const char* unealta_de_test(const char* variabila, const char* implicit)
{
    const char* v = std::getenv(variabila);
    return v != nullptr && v[0] != '\0' ? v : implicit;
}

void copiaza_datele(const std::string& dosar)
{
    const auto toti = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    const auto dosare = toti | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    for (const char* d : {"resources/poze", "resources/sounds", "calibrib.ttf", "locale"}) {
        fs::path p = fs::path(dosar) / d;
        if (!fs::is_symlink(p)) continue;
        fs::path tinta = fs::read_symlink(p);
        fs::remove(p);
        fs::copy(tinta, p, fs::copy_options::recursive);
        fs::permissions(p, fs::is_directory(p) ? dosare : toti);
        if (fs::is_directory(p))
            for (const auto& e : fs::recursive_directory_iterator(p))
                fs::permissions(e.path(), e.is_directory() ? dosare : toti);
    }
}

int numar_stres(int plin, int mic)
{
    const char* v = std::getenv("PRINDE_STRES");
    int ori = v != nullptr ? std::atoi(v) : 0;
    // With plin 1000 and PRINDE_STRES=3 this gives 3000; unset, zero, negative or non-numeric
    // values give mic.
    return ori > 0 ? plin * ori : mic;
}

void JocTest::SetUp()
{
    dosar_vechi = fs::current_path();
    dosar = intra_in_dosar_de_joc(dosar_date(), "prinde-cubul-test");
    ASSERT_FALSE(dosar.empty());

    // The tests share one process when run together: each starts from the
    // game a fresh process holds.
    reseteaza_globale();
    fara_esecuri();
    fara_asteptari();
}

void JocTest::TearDown()
{
    fara_esecuri();
    if (asteptari_ramase() > 0) ADD_FAILURE() << "the run ended with a screen still awaited";
    fara_asteptari();
    opreste();
    // Nothing a test changed outlives it: a path it pointed at a string of
    // its own, the sound it turned off, the focus it moved.
    reseteaza_globale();
    fs::current_path(dosar_vechi);
    std::error_code ec;
    fs::permissions(dosar + "/resources", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dosar, ec);
}

void JocTest::opreste()
{
    // Stop the audio thread before the process's own teardown.
    scenariu::la_prezentare = nullptr;
    // The sounds go with the mixer (the music holds its file open, which a
    // child started later would inherit), the mixer however often it was
    // opened (a program's end leaves it open), the text, the pictures and
    // the font, and the display with SDL.
    if (muzica != nullptr) Mix_FreeMusic(muzica);
    if (clic != nullptr) Mix_FreeChunk(clic);
    muzica = nullptr;
    clic = nullptr;
    while (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_CloseAudio();
    if (message != nullptr) SDL_FreeSurface(message);
    message = nullptr;
    elibereaza_pozele();
    if (font != nullptr) TTF_CloseFont(font);
    font = nullptr;
    if (SDL_WasInit(SDL_INIT_EVERYTHING) != 0) SDL_Quit();
    screen = nullptr;
}

void JocTest::porneste()
{
    Sfarsit s = ruleaza([] {
        pornire();
        throw ScenariuTerminat();
    });
    ASSERT_FALSE(s.terminat) << "start-up failed";
}

Sfarsit JocTest::ruleaza_programul()
{
    return ruleaza([] {
        char nume_program[] = "prinde-cubul";
        char* argv[] = {nume_program, nullptr};
        SDL_main(1, argv);
    });
}

void JocInCursTest::SetUp()
{
    JocTest::SetUp();
    porneste();
    pregateste(s);
    player.coordonate(200, 500);
    catch_me.coordonate(800, 100);
}

rezultat JocInCursTest::cadru()
{
    // r travels out by reference because ruleaza returns only how the run ended. If the frame
    // throws before returning, r stays continua.
    rezultat r = continua;
    ruleaza([&] {
        r = cadru_joc(s);
        throw ScenariuTerminat();
    });
    return r;
}

std::string JocTest::fisier_record()
{
    std::ifstream f("resources/highscore.mal", std::ios::binary);
    if (!f) return "<none>";
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void JocTest::pune_fisier_record(const std::string& continut)
{
    std::ofstream f("resources/highscore.mal", std::ios::binary);
    f << continut;
}

const Loc locuri[10] = {
    {&start, "Start", 312, 250, 375, 63},
    {&instructiuni, "Instructions", 312, 343, 375, 63},
    {&highscores, "High scores", 312, 437, 375, 63},
    {&iesire, "Exit", 312, 531, 375, 63},
    {&pauza, "Pause", 0, 0, 375, 63},
    {&inapoi, "Back", 625, 687, 375, 63},
    {&reia, "Resume", 625, 687, 375, 63},
    {&meniu, "Back to menu", 312, 437, 375, 63},
    {&restart, "Restart", 312, 531, 375, 63},
    {&limba_buton, "Language", 784, 620, 200, 56},
};

Loc loc(const _buton& b, ecran e)
{
    for (const Loc& l : locuri) {
        if (l.b != &b) continue;
        Loc d = l;
        if (&b == &start && e == ec_nume) {
            d.x = start_pe_nume_x;
            d.y = start_pe_nume_y;
        }
        return d;
    }
    ADD_FAILURE() << "a button with no place in the layout";
    return locuri[0];
}

Scenariu clic_pe(const _buton& b, ecran e) { return scenariu::script().clic(mijloc_x(b, e), mijloc_y(b, e)); }

std::vector<const _buton*> butoanele(ecran e)
{
    const _ecran& d = ecranul(e);
    return std::vector<const _buton*>(d.butoane, d.butoane + d.n);
}

const char* nume_ecran(ecran e)
{
    static const char* const numele[ecrane] = {"the menu", "the instructions", "the high scores", "the name entry",
                                               "play",     "the pause menu",   "game over"};
    return e >= 0 && e < ecrane ? numele[e] : "no screen";
}

namespace {

struct Asteptare {
    ecran e;
    std::function<void()> apoi;
    int cel_mult, cadre;
};
std::deque<Asteptare> asteptari;
std::function<void()> inainte_de_asteptari;  // the present's hook the waits found
bool in_asteptare = false;                   // a wait's apoi writing its steps

void la_prezentare_asteptari()
{
    if (inainte_de_asteptari) inainte_de_asteptari();
    if (asteptari.empty() || scenariu::ramase() > 0) return;
    Asteptare& a = asteptari.front();
    if (ecran_curent() == a.e) {
        std::function<void()> apoi = a.apoi;
        asteptari.pop_front();
        in_asteptare = true;
        if (apoi) apoi();
        in_asteptare = false;
        // The next wait's frame after the steps just written.
        if (!asteptari.empty()) liber(1);
        return;
    }
    if (a.cadre++ >= a.cel_mult) {
        ADD_FAILURE() << nume_ecran(a.e) << " did not show within " << a.cel_mult << " frames; "
                      << nume_ecran(ecran_curent()) << " did";
        asteptari.clear();
        return;
    }
    liber(1);
}

}  // namespace

void pe_ecranul(ecran e, const std::function<void()>& apoi, int cel_mult)
{
    if (scenariu::la_prezentare.target<void (*)()>() == nullptr ||
        *scenariu::la_prezentare.target<void (*)()>() != &la_prezentare_asteptari) {
        inainte_de_asteptari = scenariu::la_prezentare;
        scenariu::la_prezentare = &la_prezentare_asteptari;
    }
    asteptari.push_back({e, apoi, cel_mult, 0});
    // Written at once only for the first wait: a later one gets its frame
    // once the one before is met.
    if (asteptari.size() == 1 && !in_asteptare) liber(1);
}

size_t asteptari_ramase() { return asteptari.size(); }

void fara_asteptari()
{
    asteptari.clear();
    in_asteptare = false;
    inainte_de_asteptari = nullptr;
}

void liber(int n) { scenariu::script().elibereaza_tot().pointer(liber_x, liber_y).ridica().cadre(n); }

Pixel pixel(SDL_Surface* s, int x, int y)
{
    Uint32 v;
    // pitch is the row length in bytes, which may exceed 4 * w, and memcpy reads the four bytes
    // without any alignment demand.
    std::memcpy(&v, (Uint8*)s->pixels + y * s->pitch + x * 4, 4);
    Pixel p;
    SDL_GetRGBA(v, s->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

Uint32 culoare(SDL_Surface* s, int x, int y)
{
    Pixel p = pixel(s, x, y);
    return (Uint32)p.r << 16 | (Uint32)p.g << 8 | p.b;
}

bool desenat(SDL_Surface* img, int x, int y, const SDL_Rect* doar)
{
    for (int j = 0; j < img->h; j++) {
        for (int i = 0; i < img->w; i++) {
            int sx = x + i, sy = y + j;
            // Parts off the screen are skipped rather than failed, so an image lying wholly
            // outside counts as drawn.
            if (sx < 0 || sy < 0 || sx >= screen->w || sy >= screen->h) continue;
            if (doar && (sx < doar->x || sy < doar->y || sx >= doar->x + doar->w || sy >= doar->y + doar->h))
                continue;
            Pixel p = pixel(img, i, j);
            // Half-transparent pixels blend with whatever lies beneath, so only fully opaque ones
            // have a colour that can be compared.
            if (p.a != 255) continue;
            if (culoare(screen, sx, sy) != ((Uint32)p.r << 16 | (Uint32)p.g << 8 | p.b)) return false;
        }
    }
    return true;
}

bool desenat_in_pauza(SDL_Surface* img, int x, int y)
{
    for (int j = 0; j < img->h; j++) {
        for (int i = 0; i < img->w; i++) {
            int sx = x + i, sy = y + j;
            if (sx < 0 || sy < 0 || sx >= screen->w || sy >= screen->h) continue;
            Pixel p = pixel(img, i, j);
            if (p.a != 255) continue;
            Pixel s = pixel(strat_pauza.sup, sx, sy);
            Uint32 e = culoare(screen, sx, sy);
            const int sub[] = {p.r, p.g, p.b}, sus[] = {s.r, s.g, s.b};
            const int ecran[] = {(int)(e >> 16 & 0xff), (int)(e >> 8 & 0xff), (int)(e & 0xff)};
            for (int k = 0; k < 3; k++)
                if (std::abs(ecran[k] - (sub[k] * (255 - s.a) + sus[k] * s.a) / 255) > 2) return false;
        }
    }
    return true;
}

bool text_desenat(const char* text, int x, int y)
{
    SDL_Surface* t = TTF_RenderUTF8_Solid(font, text, textColor);
    if (t == nullptr) return false;
    SDL_Surface* a = SDL_DisplayFormatAlpha(t);
    SDL_FreeSurface(t);
    bool da = desenat(a, x, y);
    SDL_FreeSurface(a);
    return da;
}

int centrat_la(const char* text, int y)
{
    while (*text == ' ') text++;
    int w = 0;
    if (TTF_SizeUTF8(font, text, &w, nullptr) != 0) return -1;
    for (int x = 0; x + w <= 1000; x++)
        if (std::abs(x - (1000 - (x + w))) <= 2 && text_desenat(text, x, y)) return x;
    return -1;
}

void strica_fisier(const std::string& cale, Stricat cum)
{
    // cale is relative to the game's folder, e.g. "resources/poze/start.png",
    // "resources/poze/en/start.png" or "calibrib.ttf"; each folder on its way
    // that is a link becomes a real one of links, so the project's own file
    // is never touched.
    fs::path p(cale);
    fs::path dosar_fisier;
    for (const fs::path& parte : p.parent_path()) {
        dosar_fisier /= parte;
        if (!fs::is_symlink(dosar_fisier)) continue;
        fs::path tinta = fs::canonical(dosar_fisier);
        fs::remove(dosar_fisier);
        fs::create_directory(dosar_fisier);
        for (const auto& e : fs::directory_iterator(tinta))
            if (e.is_directory())
                fs::create_directory_symlink(e.path(), dosar_fisier / e.path().filename());
            else
                fs::create_symlink(e.path(), dosar_fisier / e.path().filename());
    }
    fs::path original = fs::canonical(p);
    fs::remove(p);
    if (cum == Stricat::lipsa) return;
    std::ofstream f(p, std::ios::binary);
    if (cum == Stricat::taiat) {
        std::ifstream in(original, std::ios::binary);
        std::string tot((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        f << tot.substr(0, tot.size() / 2);
    }
}

std::string citeste_pana_la_capat(int fd)
{
    std::string s;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) s.append(buf, (size_t)n);
    close(fd);
    return s;
}

// In the coverage build (tools/acoperire), what a child ran is counted too:
// it ends by _exit, which skips the counters' own write at a process's end.
#ifdef PRINDE_ACOPERIRE
extern "C" void __gcov_dump(void);
#endif

CopilPornit porneste_copil(const std::function<std::string()>& f)
{
    int err[2], date[2];
    if (pipe(err) != 0 || pipe(date) != 0) return {-1, -1, -1};
    pid_t copil = fork();
    if (copil == 0) {
        alarm(60);
        dup2(err[1], 2);
        close(err[0]);
        close(date[0]);
        std::string d = f();
        fflush(stderr);
#ifdef PRINDE_ACOPERIRE
        // Quietly: the test reads what the child says on standard error.
        int err_copil = dup(2), nul = open("/dev/null", O_WRONLY);
        dup2(nul, 2);
        __gcov_dump();
        dup2(err_copil, 2);
#endif
        // A check that failed in here fails the test through the status.
        if (::testing::Test::HasFailure()) _exit(4);
        size_t scris = 0;
        while (scris < d.size()) {
            ssize_t n = write(date[1], d.data() + scris, d.size() - scris);
            if (n <= 0) _exit(3);
            scris += (size_t)n;
        }
        _exit(0);
    }
    close(err[1]);
    close(date[1]);
    return {copil, err[0], date[0]};
}

Copil asteapta_copil(const CopilPornit& p)
{
    if (p.pid < 0) return {-1, "pipe failed", "", -1};
    Copil c{};
    c.pid = p.pid;
    c.date = citeste_pana_la_capat(p.date);
    c.err = citeste_pana_la_capat(p.err);
    waitpid(p.pid, &c.stare, 0);
    return c;
}

Copil in_copil(const std::function<std::string()>& f) { return asteapta_copil(porneste_copil(f)); }

std::string cum_s_a_terminat(int stare)
{
    if (WIFEXITED(stare)) return "exit " + std::to_string(WEXITSTATUS(stare));
    if (WIFSIGNALED(stare)) return std::string("signal ") + strsignal(WTERMSIG(stare));
    return "?";
}

size_t linii(const std::string& s) { return (size_t)std::count(s.begin(), s.end(), '\n'); }

Copil ruleaza_jocul(const std::string& program, const std::string& cwd, const std::function<void(pid_t)>& pornit,
                    const std::function<void()>& mediu)
{
    int err[2];
    if (pipe(err) != 0) return {-1, "pipe failed", "", -1};
    pid_t copil = fork();
    if (copil == 0) {
        alarm(60);
        dup2(err[1], 2);
        close(err[0]);
        if (chdir(cwd.c_str()) != 0) _exit(126);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (mediu) mediu();
        // The program gets none of the test's open files (a sound a test
        // loaded holds its file open).
        for (int fd = 3; fd < 1024; fd++) close(fd);
        execl(program.c_str(), "prinde-cubul", (char*)nullptr);
        _exit(127);
    }
    close(err[1]);
    if (pornit) pornit(copil);
    Copil c{};
    c.err = citeste_pana_la_capat(err[0]);
    waitpid(copil, &c.stare, 0);
    return c;
}

bool asteapta_pornirea(pid_t pid, const std::string& program)
{
    std::string proc = "/proc/" + std::to_string(pid);
    std::error_code ec;
    fs::path exe = fs::canonical(program, ec);
    for (int i = 0; i < 600; i++) {
        if (fs::read_symlink(proc + "/exe", ec) == exe) {
            for (const auto& e : fs::directory_iterator(proc + "/fd", ec))
                if (fs::read_symlink(e.path(), ec).filename() == "music.mp3") return true;
        }
        // A program that has ended (gone, or a zombie its parent has not
        // waited for yet) will never be done starting: no waiting on.
        std::ifstream stat(proc + "/stat");
        std::string linie;
        if (!std::getline(stat, linie)) return false;
        size_t paranteza = linie.rfind(')');
        if (paranteza == std::string::npos || paranteza + 2 >= linie.size()) return false;
        char stare = linie[paranteza + 2];
        if (stare == 'Z' || stare == 'X') return false;
        usleep(50000);
    }
    return false;
}

std::string spatiu_de_montare()
{
    if (unshare(CLONE_NEWNS) != 0) {
        // The ids are read before unshare, because inside the new user namespace they show as
        // unmapped until the maps are written. For user 1000 the map line is "0 1000 1": root
        // inside is that user outside.
        uid_t u = geteuid();
        gid_t g = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return std::string("no mount namespace: ") + strerror(errno);
        // An unprivileged process may write gid_map only after setgroups has been denied, so this
        // comes first.
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << u << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << g << " 1";
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("no private mounts: ") + strerror(errno);
    return "";
}

std::string doar_citire(const std::string& dosar)
{
    std::string motiv = spatiu_de_montare();
    if (!motiv.empty()) return motiv;
    // Linux ignores the read-only flag on a first bind, so the folder is bound onto itself and
    // then remounted read-only.
    if (mount(dosar.c_str(), dosar.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, dosar.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return std::string("no read-only mount: ") + strerror(errno);
    if (access(dosar.c_str(), W_OK) == 0) return "still writable";
    return "";
}

std::vector<std::string> temporare()
{
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator("resources")) {
        std::string n = e.path().filename().string();
        // The trailing dot keeps highscore.mal itself out, while a name such as highscore.mal.x1
        // is listed.
        if (n.rfind("highscore.mal.", 0) == 0) v.push_back(n);
    }
    return v;
}

// ---- system calls that fail on purpose ----
//
// The test program's own definitions come before the C library's, for the
// game's calls: each passes the call on (RTLD_NEXT) unless a failure is
// armed for it.

namespace {

struct Esec {
    std::string apel, unde;
    int eroare, cate, sari;
};
std::vector<Esec> esecuri;
bool armat = false;

std::string cale_fd(int fd)
{
    char cale[4096];
    ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), cale, sizeof cale - 1);
    if (n < 0) return "";
    cale[n] = '\0';
    return cale;
}

// The failure armed for this call on this path, if any: its errno, once
// counted; -1 when the call goes through.
int esec_pentru(const char* apel, const std::string& cale)
{
    if (!armat) return -1;
    for (Esec& e : esecuri) {
        if (e.apel != apel || e.cate == 0) continue;
        if (!e.unde.empty() && cale.find(e.unde) == std::string::npos) continue;
        if (e.sari > 0) {
            e.sari--;
            return -1;
        }
        if (e.cate > 0) e.cate--;
        return e.eroare;
    }
    return -1;
}

int esec_fd(const char* apel, int fd) { return armat ? esec_pentru(apel, cale_fd(fd)) : -1; }

template <class F>
F urmator(const char* nume)
{
    return (F)dlsym(RTLD_NEXT, nume);
}

}  // namespace

void esueaza(const char* apel, const std::string& unde, int eroare, int cate, int sari)
{
    esecuri.push_back({apel, unde, eroare, cate, sari});
    armat = true;
}

void fara_esecuri()
{
    esecuri.clear();
    armat = false;
}

extern "C" {

ssize_t read(int fd, void* buf, size_t n)
{
    static auto f = urmator<ssize_t (*)(int, void*, size_t)>("read");
    int e = esec_fd("read", fd);
    if (e >= 0) {
        errno = e;
        return -1;
    }
    return f(fd, buf, n);
}

ssize_t write(int fd, const void* buf, size_t n)
{
    static auto f = urmator<ssize_t (*)(int, const void*, size_t)>("write");
    int e = esec_fd("write", fd);
    if (e == 0 && n > 1) return f(fd, buf, n - 1);
    if (e > 0) {
        errno = e;
        return -1;
    }
    return f(fd, buf, n);
}

int fsync(int fd)
{
    static auto f = urmator<int (*)(int)>("fsync");
    int e = esec_fd("fsync", fd);
    if (e >= 0) {
        errno = e;
        return -1;
    }
    return f(fd);
}

int close(int fd)
{
    static auto f = urmator<int (*)(int)>("close");
    int e = esec_fd("close", fd);
    int r = f(fd);
    if (e >= 0) {
        // Closed all the same, as close does when it reports an error.
        errno = e;
        return -1;
    }
    return r;
}

int fstat(int fd, struct stat* st) noexcept
{
    static auto f = urmator<int (*)(int, struct stat*)>("fstat");
    int e = esec_fd("fstat", fd);
    if (e >= 0) {
        errno = e;
        return -1;
    }
    return f(fd, st);
}

int ftruncate(int fd, off_t lungime) noexcept
{
    static auto f = urmator<int (*)(int, off_t)>("ftruncate");
    int e = esec_fd("ftruncate", fd);
    if (e >= 0) {
        errno = e;
        return -1;
    }
    return f(fd, lungime);
}

int flock(int fd, int op) noexcept
{
    static auto f = urmator<int (*)(int, int)>("flock");
    int e = esec_fd("flock", fd);
    if (e >= 0) {
        errno = e;
        return -1;
    }
    return f(fd, op);
}

DIR* opendir(const char* cale)
{
    static auto f = urmator<DIR* (*)(const char*)>("opendir");
    int e = armat ? esec_pentru("opendir", cale) : -1;
    if (e >= 0) {
        errno = e;
        return nullptr;
    }
    return f(cale);
}

int gethostname(char* gazda, size_t n) noexcept
{
    static auto f = urmator<int (*)(char*, size_t)>("gethostname");
    int e = armat ? esec_pentru("gethostname", "") : -1;
    if (e >= 0) {
        errno = e;
        return -1;
    }
    return f(gazda, n);
}

}  // extern "C"

void ruleaza_ecranul(ecran e)
{
    static _stare s;
    try {
        switch (e) {
        case ec_meniu:
            for (;;) cadru_meniu();
        case ec_instructiuni:
            instr();
            break;
        case ec_scoruri:
            scoruri();
            break;
        case ec_nume:
            while (cadru_nume() == 0) {
            }
            break;
        case ec_joc:
            pregateste(s);
            catch_me.coordonate(800, 100);
            for (;;) cadru_joc(s);
        case ec_pauza:
            pregateste(s);
            catch_me.coordonate(800, 100);
            s.pause = 1;
            for (;;) cadru_joc(s);
        case ec_gameover:
            for (;;) cadru_gameover();
        default:
            break;
        }
    } catch (const ScenariuTerminat&) {
    }
}

std::vector<FisierDeDate> fisiere_de_date()
{
    std::ifstream f(dosar_date() + "/resources/fisiere.txt");
    EXPECT_TRUE(f) << "no resources/fisiere.txt in " << dosar_date();
    std::vector<FisierDeDate> v;
    std::string linie;
    while (std::getline(f, linie)) {
        std::istringstream cuvinte(linie);
        std::string cale, semn;
        if (!(cuvinte >> cale) || cale[0] == '#') continue;
        FisierDeDate d{"resources/" + cale, false, false};
        while (cuvinte >> semn) {
            if (semn == "vorbe") d.vorbe = true;
            else if (semn == "dupa") d.dupa = true;
            else if (semn == "treptat") continue;  // the browser page's alone: the game loads the same file
            else ADD_FAILURE() << "resources/fisiere.txt: " << cale << ": unknown mark " << semn;
        }
        v.push_back(d);
    }
    return v;
}

std::string in_limba(const FisierDeDate& f, const std::string& cod)
{
    if (cod == "ro" || !f.vorbe) return f.cale;
    size_t bara = f.cale.rfind('/');
    return f.cale.substr(0, bara + 1) + cod + f.cale.substr(bara);
}

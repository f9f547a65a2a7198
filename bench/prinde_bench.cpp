// Prinde Cubul's benchmarks. Each prints medians measured in one run.
//
//   prinde-bench cadre [N]        the heaviest play frame, drawn N times with
//                                 the game's images and with the plain
//                                 per-pixel-alpha ones, beside a memcpy of one
//                                 frame and the present on its own
//   prinde-bench un-cadru N [simplu]
//                                 draws that frame N times in deseneaza_cadre()
//                                 (for callgrind --toggle-collect)
//   prinde-bench porniri [N [PROG]]
//                                 spawn to first presented menu frame, N runs,
//                                 beside a bare SDL program (and PROG, another
//                                 build of prinde-cubul-prim)
//   prinde-bench ritm meniu|joc|gameover [S]
//                                 CPU time per wall second over S seconds of
//                                 the menu, the heaviest play frame or the
//                                 game-over screen, with real presents
//                                 (needs DISPLAY)
//
// Runs in the folder holding resources/ and calibrib.ttf (PRINDE_DATE).
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ceas.h"
#include "clase.h"
#include "main.h"
#include "platforma_desktop.h"
#include "scena_grea.h"
#include "start.h"

extern char** environ;

namespace {

const size_t marime_cadru = 1000 * 750 * 4;

void porneste_jocul()
{
    desktop::arata_cadrul = false;
    pornire();
}

void verifica(rezultat r)
{
    if (r != continua) {
        std::fprintf(stderr, "prinde-bench: the frame did not go on (%d)\n", (int)r);
        std::exit(1);
    }
}

// Draws the sprites of the frame alone, as cadru_joc and pickups do.
void deseneaza_spritele(const _stare& s)
{
    player.deseneaza();
    catch_me.deseneaza();
    for (int i = 0; i < s.nrf; i++) fantoma[i].deseneaza();
    for (int i = 0; i < s.nr_power; i++) power_up[i].deseneaza();
    for (int i = 0; i < s.nr_cooldown; i++) cooldown[i].deseneaza();
}

int cadre(int n)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    porneste_jocul();
    imagini_joc simple = incarca_imaginile_simplu();
    _stare s;
    pune_scena_grea(s);

    std::vector<unsigned char> a(marime_cadru, 1), b(marime_cadru, 2);
    volatile unsigned char scurgere = 0;

    std::vector<double> t_memcpy, t_joc, t_simplu, t_flip, t_fundal, t_fundal_simplu, t_sprite, t_sprite_simplu;
    for (int k = 0; k < 3; k++) verifica(cadru_joc(s));  // warm up
    for (int k = 0; k < n; k++) {
        double t0 = acum_ns();
        std::memcpy(b.data(), a.data(), marime_cadru);
        double t1 = acum_ns();
        scurgere = scurgere + b[k % marime_cadru];
        t_memcpy.push_back(t1 - t0);

        t0 = acum_ns();
        verifica(cadru_joc(s));
        t_joc.push_back(acum_ns() - t0);
        t0 = acum_ns();
        joc.deseneaza();
        t_fundal.push_back(acum_ns() - t0);
        t0 = acum_ns();
        deseneaza_spritele(s);
        t_sprite.push_back(acum_ns() - t0);

        schimba_imaginile(simple);
        t0 = acum_ns();
        verifica(cadru_joc(s));
        t_simplu.push_back(acum_ns() - t0);
        t0 = acum_ns();
        joc.deseneaza();
        t_fundal_simplu.push_back(acum_ns() - t0);
        t0 = acum_ns();
        deseneaza_spritele(s);
        t_sprite_simplu.push_back(acum_ns() - t0);
        schimba_imaginile(simple);

        t0 = acum_ns();
        SDL_Flip(screen);
        t_flip.push_back(acum_ns() - t0);
    }

    double m = mediana(t_memcpy);
    auto rand_ = [m](const char* ce, const std::vector<double>& v) {
        double x = mediana(v);
        std::printf("  %-44s %9.3f ms  %6.2f x memcpy\n", ce, x / 1e6, x / m);
    };
    std::printf("Play frame: 200 ghosts, 20 power-ups, 10 cooldowns (medians of %d, dummy video)\n", n);
    rand_("memcpy of one 1000x750x4 frame", t_memcpy);
    rand_("frame without present, game's images", t_joc);
    rand_("frame without present, plain alpha images", t_simplu);
    rand_("  background blit, game's image", t_fundal);
    rand_("  background blit, plain alpha image", t_fundal_simplu);
    rand_("  232 sprite blits, game's images", t_sprite);
    rand_("  232 sprite blits, plain alpha images", t_sprite_simplu);
    rand_("present alone (SDL_Flip)", t_flip);
    std::printf("  speed-up of the frame: %.2f x (targets: <= 18 x memcpy, < 12 x if identical)\n",
                mediana(t_simplu) / mediana(t_joc));
    return 0;
}

// What callgrind counts: only the frames drawn in here.
__attribute__((noinline)) void deseneaza_cadre(_stare& s, int n)
{
    for (int k = 0; k < n; k++) verifica(cadru_joc(s));
}

int un_cadru(int n, bool simplu)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    porneste_jocul();
    imagini_joc simple = incarca_imaginile_simplu();
    if (simplu) schimba_imaginile(simple);
    _stare s;
    pune_scena_grea(s);
    verifica(cadru_joc(s));  // warm up outside the counted part
    deseneaza_cadre(s, n);
    std::printf("drew %d frames with the %s images\n", n, simplu ? "plain alpha" : "game's");
    return 0;
}

struct pornire_masurata {
    double perete;  // spawn to the child's first present, ns
    double cpu;     // the child's user + system time, ns
};

// Spawns prog with PRINDE_BENCH_FD set; the time from the spawn to the time
// the child writes back, and the CPU time the child used in all.
pornire_masurata o_pornire(const std::string& prog)
{
    int p[2];
    if (pipe(p) < 0) std::exit(1);
    std::string fd = "PRINDE_BENCH_FD=" + std::to_string(p[1]);
    std::vector<char*> env;
    for (char** e = environ; *e; e++)
        if (std::strncmp(*e, "PRINDE_BENCH_FD=", 16) != 0) env.push_back(*e);
    env.push_back(fd.data());
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(prog.c_str()), nullptr};

    pid_t pid;
    double t0 = acum_ns();
    if (posix_spawn(&pid, prog.c_str(), nullptr, nullptr, argv, env.data()) != 0) {
        std::perror(prog.c_str());
        std::exit(1);
    }
    close(p[1]);
    char buf[64] = {0};
    ssize_t n = read(p[0], buf, sizeof buf - 1);
    close(p[0]);
    int stare = 0;
    rusage r;
    wait4(pid, &stare, 0, &r);
    if (n <= 0 || !WIFEXITED(stare) || WEXITSTATUS(stare) != 0) {
        std::fprintf(stderr, "prinde-bench: %s did not reach its first present\n", prog.c_str());
        std::exit(1);
    }
    double cpu = (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e9 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e3;
    return {std::atof(buf) - t0, cpu};
}

int porniri(int n, const std::string& dosar_bin, const char* alt_joc)
{
    if (!std::getenv("DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    struct program {
        std::string nume, cale;
        std::vector<double> perete, cpu;
    };
    std::vector<program> p = {{"the game, first menu frame", dosar_bin + "/prinde-cubul-prim", {}, {}},
                              {"bare SDL: init, video mode, one present", dosar_bin + "/sdl-gol", {}, {}}};
    if (alt_joc) p.push_back({std::string("compared: ") + alt_joc, alt_joc, {}, {}});
    for (auto& x : p) o_pornire(x.cale);  // the files into the page cache
    for (int k = 0; k < n; k++) {
        for (auto& x : p) {
            pornire_masurata m = o_pornire(x.cale);
            x.perete.push_back(m.perete);
            x.cpu.push_back(m.cpu);
        }
    }
    std::printf("Start-up: spawn to first presented frame (medians of %d, video %s, audio %s)\n", n,
                std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "x11",
                std::getenv("SDL_AUDIODRIVER"));
    std::printf("  %-44s %9s %8s %8s %9s\n", "", "wall ms", "min", "max", "CPU ms");
    for (auto& x : p)
        std::printf("  %-44s %9.1f %8.1f %8.1f %9.1f\n", x.nume.c_str(), mediana(x.perete) / 1e6,
                    *std::min_element(x.perete.begin(), x.perete.end()) / 1e6,
                    *std::max_element(x.perete.begin(), x.perete.end()) / 1e6, mediana(x.cpu) / 1e6);
    double mj = mediana(p[0].perete), mg = mediana(p[1].perete);
    std::printf("  the game: %.2f x the bare program, %+.1f ms over it (target: <= 100 ms from spawn)\n", mj / mg,
                (mj - mg) / 1e6);
    if (alt_joc) std::printf("  the game: %.2f x faster than the compared one\n", mediana(p[2].perete) / mj);
    return 0;
}

double cpu_ns()
{
    rusage r;
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e9 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e3;
}

int ritm(const std::string& ce, double secunde)
{
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "prinde-bench ritm: needs an X server (DISPLAY)\n");
        return 2;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // As the desktop program asks, each present waits for the refresh.
    setenv("SDL12COMPAT_SYNC_TO_VBLANK", "1", 0);
    desktop::arata_cadrul = true;
    pornire();
    // One second to settle, then the measured span.
    static double inceput = acum_ns(), t0 = 0, c0 = 0;
    static long cadre_ = 0, cadre0 = 0;
    static double durata = secunde * 1e9;
    static std::string nume_ = ce;
    static bool joc_ = ce == "joc";
    desktop::dupa_prezentare = [] {
        cadre_++;
        // The player steps 2 px to and fro: every play frame differs from the
        // one before, as in play, so every one reaches the screen.
        if (joc_) player.x ^= 2;
        double t = acum_ns();
        if (t0 == 0 && t - inceput >= 1e9) {
            t0 = t;
            c0 = cpu_ns();
            cadre0 = cadre_;
        } else if (t0 != 0 && t - t0 >= durata) {
            double c = cpu_ns() - c0, w = t - t0;
            std::printf("  %-10s %7.1f frames/s  %.3f CPU s per wall s (%.0f %% of a core)  %.2f ms CPU per frame\n",
                        nume_.c_str(), (cadre_ - cadre0) / (w / 1e9), c / w, 100 * c / w,
                        c / 1e6 / (cadre_ - cadre0));
            std::fflush(stdout);
            _exit(0);
        }
    };
    if (ce == "meniu") {
        for (;;) cadru_meniu();
    }
    if (ce == "gameover") {
        // The game-over screen of a game lost at 7 catches by ANA.
        nimerit[10] = '0';
        nimerit[11] = '7';
        std::snprintf(nume, sizeof nume, "%s", "ANA");
        for (;;) verifica(cadru_gameover());
    }
    _stare s;
    pune_scena_grea(s);
    for (;;) verifica(cadru_joc(s));
}

}  // namespace

int main(int argc, char** argv)
{
    std::string mod = argc > 1 ? argv[1] : "";
    // The folder of this program, where its companions are built.
    char cale[4096];
    ssize_t n = readlink("/proc/self/exe", cale, sizeof cale - 1);
    std::string bin = n > 0 ? std::string(cale, (size_t)n) : std::string(argv[0]);
    bin = bin.substr(0, bin.rfind('/'));
    if (chdir(DOSAR_PROIECT) != 0) {
        std::perror(DOSAR_PROIECT);
        return 1;
    }
    if (mod == "cadre") return cadre(argc > 2 ? std::atoi(argv[2]) : 400);
    if (mod == "un-cadru") return un_cadru(argc > 2 ? std::atoi(argv[2]) : 20, argc > 3 && std::string(argv[3]) == "simplu");
    if (mod == "porniri") return porniri(argc > 2 ? std::atoi(argv[2]) : 21, bin, argc > 3 ? argv[3] : nullptr);
    if (mod == "ritm" && argc > 2) return ritm(argv[2], argc > 3 ? std::atof(argv[3]) : 5);
    std::fprintf(stderr, "usage: prinde-bench cadre [N] | un-cadru N [simplu] | porniri [N] | ritm meniu|joc|gameover [S]\n");
    return 2;
}

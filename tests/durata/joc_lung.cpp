// A long game on the scripted platform: play frames with every ghost, every
// power-up and ten cooldown pickups roaming, the player out of their reach.
// Prints the resident memory at the start and at the end, and its growth.
//   build/tests/joc_lung [frames]      (100000 unless told)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "clase.h"
#include "main.h"
#include "scenariu.h"
#include "start.h"

namespace fs = std::filesystem;

// VmRSS from /proc/self/status, in kB.
static long rezident()
{
    std::ifstream f("/proc/self/status");
    std::string cheie;
    while (f >> cheie) {
        if (cheie == "VmRSS:") {
            long kb;
            f >> kb;
            return kb;
        }
        f.ignore(1 << 20, '\n');
    }
    return -1;
}

int main(int argc, char** argv)
{
    const long cadre = argc > 1 ? std::atol(argv[1]) : 100000;
    const std::string dosar = intra_in_dosar_de_joc(DOSAR_PROIECT, "prinde-cubul-lung");
    if (dosar.empty()) return 2;
    try {
        pornire();
    } catch (const ProgramTerminat& p) {
        return 2;
    }

    _stare s;
    pregateste(s);
    std::strcpy(nume, "LUNG");
    // Every pickup already placed: no count is left to place another.
    s.nrf = 200;
    s.nr_power = 20;
    s.nr_cooldown = 10;
    for (int& m : s.m5) m = 0;
    for (int& m : s.m10) m = 0;
    for (int i = 0; i < 200; i++) fantoma[i].seteaza();
    for (int i = 0; i < 20; i++) power_up[i].seteaza();
    for (int i = 0; i < 10; i++) cooldown[i].seteaza();
    // Far outside the field: nothing ever touches the player or is caught.
    player.coordonate(-1000, -1000);

    long pierdute = 0, la_pornire = rezident(), inceput = 0;
    for (long k = 0; k < cadre; k++) {
        // The script is fed a thousand frames at a time, so it never grows.
        if (k % 1000 == 0) scenariu::script().cadre(1000);
        // The first frame touches the screen's 3 MB and the text's glyphs
        // for the first time: the growth counts from after it.
        if (k == 1) inceput = rezident();
        try {
            if (cadru_joc(s) != continua) pierdute++;
        } catch (const ProgramTerminat&) {
            return 2;
        }
    }
    long sfarsit = rezident();
    std::printf("frames %ld (of which lost %ld), ghosts %d, power-ups %d, cooldowns %d\n", cadre, pierdute, s.nrf,
                s.nr_power, s.nr_cooldown);
    std::printf("VmRSS before the first frame: %ld kB\nVmRSS after the first frame: %ld kB\nVmRSS at the end: %ld kB\n",
                la_pornire, inceput, sfarsit);
    std::printf("growth after the first frame: %.3f %%\n", 100.0 * (sfarsit - inceput) / inceput);
    fs::current_path("/");
    fs::remove_all(dosar);
    return pierdute == 0 ? 0 : 1;
}

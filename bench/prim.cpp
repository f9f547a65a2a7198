// The game up to its first presented frame, the main menu: the real program
// but that, right after that present, it writes the monotonic time (ns) to
// the file descriptor named by PRINDE_BENCH_FD and ends.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ceas.h"
#include "clase.h"
#include "main.h"
#include "platforma_desktop.h"

int main(int argc, char** argv)
{
    desktop::dupa_prezentare = [] {
        double t = acum_ns();
        const char* fd = std::getenv("PRINDE_BENCH_FD");
        std::string text = std::to_string((long long)t) + "\n";
        if (fd && write(std::atoi(fd), text.data(), text.size()) < 0) _exit(3);
        _exit(0);
    };
    // As the desktop program asks, each present waits for the refresh.
    setenv("SDL12COMPAT_SYNC_TO_VBLANK", "1", 0);
    return SDL_main(argc, argv);
}

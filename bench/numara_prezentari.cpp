// Preloaded into the real program (LD_PRELOAD) by tools/bench: counts its
// presents from outside the game's code. Every SDL_Flip that returns adds one
// to a 64-bit counter kept in the file named by PRINDE_NUMARATOR (made by the
// caller, at least 8 bytes), which the caller reads while the game runs.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

std::uint64_t* numarator()
{
    const char* cale = std::getenv("PRINDE_NUMARATOR");
    if (!cale) return nullptr;
    int fd = open(cale, O_RDWR);
    if (fd < 0) return nullptr;
    void* p = mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return p == MAP_FAILED ? nullptr : static_cast<std::uint64_t*>(p);
}

}  // namespace

extern "C" int SDL_Flip(SDL_Surface* ecran)
{
    using flip_t = int (*)(SDL_Surface*);
    static flip_t adevarat = reinterpret_cast<flip_t>(dlsym(RTLD_NEXT, "SDL_Flip"));
    static std::uint64_t* n = numarator();
    int r = adevarat(ecran);
    if (n) __atomic_add_fetch(n, 1, __ATOMIC_RELAXED);
    return r;
}

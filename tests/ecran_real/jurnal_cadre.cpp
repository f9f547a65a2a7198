// Preloaded into the real program (LD_PRELOAD) by the "ritm_uman" case: a
// journal of its frames, from outside the game's code, in the file named by
// PRINDE_JURNAL_CADRE, one line an event:
//   f T HASH   a present: T the monotonic clock in microseconds, HASH the
//              name entry's name (x 350-989, y 260-319) as presented
//   d T        an event drain begins (the game's frame: one a drain)
//   k T SYM    a key's press, as the game's event drain takes it
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

std::FILE* jurnal()
{
    static std::FILE* f = [] {
        const char* cale = std::getenv("PRINDE_JURNAL_CADRE");
        std::FILE* j = cale ? std::fopen(cale, "w") : nullptr;
        if (j) std::setvbuf(j, nullptr, _IOLBF, 0);
        return j;
    }();
    return f;
}

long long acum_us()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

// FNV-1a over the name's rows.
std::uint64_t amprenta_numelui(SDL_Surface* s)
{
    std::uint64_t h = 1469598103934665603ull;
    if (!s || s->w < 990 || s->h < 320) return 0;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return 0;
    int bpp = s->format->BytesPerPixel;
    for (int y = 260; y < 320; y++) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + 350 * bpp;
        for (int i = 0; i < 640 * bpp; i++) h = (h ^ p[i]) * 1099511628211ull;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return h;
}

}  // namespace

extern "C" int SDL_Flip(SDL_Surface* ecran)
{
    using flip_t = int (*)(SDL_Surface*);
    static flip_t adevarat = reinterpret_cast<flip_t>(dlsym(RTLD_NEXT, "SDL_Flip"));
    if (std::FILE* j = jurnal())
        std::fprintf(j, "f %lld %llu\n", acum_us(), (unsigned long long)amprenta_numelui(ecran));
    return adevarat(ecran);
}

extern "C" int SDL_PollEvent(SDL_Event* e)
{
    using poll_t = int (*)(SDL_Event*);
    static poll_t adevarat = reinterpret_cast<poll_t>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
    // A drain ends at the first call that finds nothing left.
    static bool in_golire = false;
    std::FILE* j = jurnal();
    if (j && !in_golire) std::fprintf(j, "d %lld\n", acum_us());
    int r = adevarat(e);
    in_golire = r != 0;
    if (j && r && e && e->type == SDL_KEYDOWN) std::fprintf(j, "k %lld %d\n", acum_us(), (int)e->key.keysym.sym);
    return r;
}

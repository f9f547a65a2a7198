// The real platform for the benchmarks: SDL's event queue, input state,
// sleeps and exit, with the present either done (SDL_Flip, at the game's
// pace) or skipped, and a hook run after each present.
#ifndef PLATFORMA_BENCH_H
#define PLATFORMA_BENCH_H

#include <functional>

namespace bench {
extern bool prezinta_cu_adevarat;        // SDL_Flip at each present
extern std::function<void()> dupa_prezentare;
}  // namespace bench

#endif

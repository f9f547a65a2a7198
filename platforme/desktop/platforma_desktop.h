// What the desktop platform offers beyond platforma.h: hooks for the
// benchmarks, which run the game on this platform. The game leaves them as
// they are.
#ifndef PLATFORMA_DESKTOP_H
#define PLATFORMA_DESKTOP_H

#include <functional>

namespace desktop {
// Whether a present shows the frame and keeps the game's pace (true); false
// leaves both out, so only the drawing is timed.
extern bool arata_cadrul;
// Called after each present, when set.
extern std::function<void()> dupa_prezentare;
}  // namespace desktop

#endif

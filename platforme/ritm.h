// The game's pace: 60 presents per second on a monotonic clock, whatever the
// display's refresh.
//
// Sprites move a fixed number of pixels per frame, so the game's speed is its
// frame rate. The present also waits for the display's refresh where the
// driver honours that, which alone keeps a 60 Hz display at 60; on a faster
// display, or where the refresh is not waited for, the game would run too
// fast. _ritm is the pure part of the cure: told the time just after each
// present, it says how long to sleep before the next frame begins;
// asteapta_randul, at the end, does the sleeping on the real clock.
//
// It keeps a schedule of target times 1/60 s apart, computed from an anchor
// and a frame count so the long-run average stays exact. A present that comes
// more than a small lead ahead of its target waits for it; one that comes
// about on time, or late, never waits. A 60 Hz display, whose presents come
// on time give or take the scheduler's jitter, therefore never waits and
// never misses a refresh: a present on time to within 1 % of a frame pulls
// the schedule onto itself, so a display a hair over 60 Hz never builds up a
// lead and the refresh and the timer never race.
//
// Late presents: one more than two frames late (a long sleep, a very slow
// frame), or more than a whole frame late where presents had been coming
// early (a slow frame on a fast display), starts the schedule again from
// itself, and the next frame still waits its whole turn there. Any other late
// present drops the frames it missed and keeps the schedule's phase, so a
// late wake-up after a 60 Hz refresh does not shift it. The game never runs
// fast to make up lost time.
#ifndef RITM_H
#define RITM_H

#include <time.h>

#include <cerrno>
#include <cstdint>

struct _ritm {
    static constexpr std::int64_t secunda = 1000000000;  // ns
    static constexpr std::int64_t pe_secunda = 60;       // the game's rate
    static constexpr std::int64_t perioada = secunda / pe_secunda;
    // How far ahead of its target a present may come without waiting: the
    // scheduler's jitter around a 60 Hz refresh.
    static constexpr std::int64_t avans = perioada / 8;
    // A present this close ahead of its target counts as on time.
    static constexpr std::int64_t cedare = perioada / 100;
    // A present this late comes after a stop (a sleep, a very slow frame),
    // and the schedule starts again from it.
    static constexpr std::int64_t oprire = 2 * perioada;
    // So does one this late where presents were coming early (a fast
    // display): a slow frame there is not made up by fast ones. (Up to a
    // frame late, the next frame may skip its wait: a busy machine's uneven
    // frames still average 60.)
    static constexpr std::int64_t abatere = perioada;

    bool pornit = false;
    std::int64_t ancora = 0;  // the time of frame 0 of the schedule, ns
    std::int64_t cadru = 0;   // the frame the next present belongs to
    bool devreme = false;     // the last present came early and waited

    // The time the next present is due: ancora + cadru / 60 s, exactly.
    std::int64_t tinta() const { return ancora + (cadru * secunda + pe_secunda / 2) / pe_secunda; }

    // acum: the monotonic time just after a present, ns. Returns how long to
    // sleep before the next frame begins, ns.
    std::int64_t dupa_prezentare(std::int64_t acum)
    {
        std::int64_t intarziat = acum - tinta();
        if (!pornit || intarziat > oprire || (devreme && intarziat > abatere)) {
            // The first present, or one after a long stop (a sleep, a very
            // slow frame), or a slow frame where presents were coming early:
            // the schedule starts again here. Where presents were coming
            // early, the next frame still waits its turn.
            bool tot_devreme = pornit && devreme;
            pornit = true;
            ancora = acum;
            cadru = 1;
            if (!tot_devreme) return 0;
        }
        std::int64_t avansul = tinta() - acum;
        devreme = avansul > avans;
        if (devreme) {
            cadru++;
            return avansul - avans;
        }
        // On time to within 1 % of a frame: the schedule moves onto this
        // present, so a display a hair over 60 Hz never builds up a lead.
        if (avansul > 0 && avansul <= cedare) ancora -= avansul;
        // The next present belongs to the first frame due after now: one that
        // came late drops the frames it missed, and the game goes on at 60
        // instead of running fast to catch up.
        std::int64_t dupa = (acum - ancora) * pe_secunda / secunda + 1;
        cadru = cadru + 1 > dupa ? cadru + 1 : dupa;
        return 0;
    }
};

// Called just after each present: sleeps on the monotonic clock until the
// game's next frame is due, when the present came early.
inline void asteapta_randul(_ritm& ritm)
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::int64_t acum = (std::int64_t)t.tv_sec * _ritm::secunda + t.tv_nsec;
    std::int64_t asteapta = ritm.dupa_prezentare(acum);
    if (asteapta <= 0) return;
    std::int64_t pana = acum + asteapta;
    t = {(time_t)(pana / _ritm::secunda), (long)(pana % _ritm::secunda)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, NULL) == EINTR) {
    }
}

#endif

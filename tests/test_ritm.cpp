// The game's pace (platforme/ritm.h) on a fake clock: a model display, a model
// frame, and the platform's sleep between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "ritm.h"

namespace {

using ns = std::int64_t;
const ns ms = 1000000;
const ns T = _ritm::secunda / 60;

struct Ecran {
    double hz;   // the refresh the present waits for; 0: it does not wait
    ns lucru;    // the game's work in each frame, before its present
    ns cost;     // the present's own cost where it does not wait for a refresh
};

struct Rulare {
    std::vector<ns> afisari;  // when each present returned: its frame shows
    std::vector<ns> somnuri;  // what the pace slept after each present
    int refresh_ratate = 0;   // refreshes that showed no new frame (vsync)

    double pe_secunda(ns de_la) const
    {
        size_t i = 0;
        while (i < afisari.size() && afisari[i] < de_la) i++;
        return (afisari.size() - 1 - i) * 1e9 / (afisari.back() - afisari[i]);
    }
    ns cel_mai_scurt(size_t de_la) const
    {
        ns m = INT64_MAX;
        for (size_t i = de_la + 1; i < afisari.size(); i++) m = std::min(m, afisari[i] - afisari[i - 1]);
        return m;
    }
};

// Plays `secunde` of frames on the display. somn(k): a sleep inside frame k
// (the name entry's 175 ms); trezire(k): how late the program wakes after
// present k returns, before it reads the clock (the scheduler's jitter).
Rulare ruleaza(const Ecran& e, double secunde, std::function<ns(int)> somn = {},
               std::function<ns(int)> trezire = {})
{
    _ritm ritm;
    Rulare r;
    const ns start = 1000 * _ritm::secunda + 123457, refresh = e.hz > 0 ? (ns)std::llround(1e9 / e.hz) : 0;
    ns t = start;
    for (int k = 0; t - start < (ns)(secunde * 1e9); k++) {
        t += e.lucru + (somn ? somn(k) : 0);
        ns intors = refresh ? start + (t - start + refresh - 1) / refresh * refresh : t + e.cost;
        if (refresh && !r.afisari.empty()) r.refresh_ratate += (int)((intors - r.afisari.back()) / refresh - 1);
        r.afisari.push_back(intors);
        t = intors + (trezire ? trezire(k) : 0);
        ns s = ritm.dupa_prezentare(t);
        EXPECT_GE(s, 0);
        r.somnuri.push_back(s);
        t += s;
    }
    return r;
}

// A fixed pseudo-random jitter in [0, sus).
std::function<ns(int)> jitter(ns sus)
{
    return [sus](int k) { return (ns)((std::uint32_t)(k * 2654435761u) % (std::uint32_t)sus); };
}

int numara_somnuri(const Rulare& r)
{
    int n = 0;
    for (ns s : r.somnuri) n += s > 0;
    return n;
}

TEST(RitmTest, ADisplayAt60HzNeverWaitsNorMissesARefresh)
{
    struct Caz {
        double hz;
        ns lucru;
        std::function<ns(int)> trezire;
    } cazuri[] = {
        {60.0, 3 * ms, {}},
        {60.0, 3 * ms, jitter(2 * ms)},
        {59.94, 3 * ms, jitter(1 * ms)},
        {60.05, 3 * ms, jitter(1 * ms)},
        {60.0, 12 * ms, jitter(1 * ms)},
        // Now and then the program wakes 10 ms late after a refresh.
        {60.0, 3 * ms, [](int k) { return k % 97 == 50 ? 10 * ms : (ns)(k % 5) * 100000; }},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(testing::Message() << c.hz << " Hz, " << c.lucru / ms << " ms of work");
        Rulare r = ruleaza({c.hz, c.lucru, 0}, 120, {}, c.trezire);
        EXPECT_EQ(numara_somnuri(r), 0);
        EXPECT_EQ(r.refresh_ratate, 0);
        EXPECT_NEAR(r.pe_secunda(0), c.hz, 0.01);
    }
}

TEST(RitmTest, FasterDisplaysAndUnsyncedPresentsRunAtExactly60)
{
    Ecran ecrane[] = {
        {63, 3 * ms, 0}, {75, 3 * ms, 0}, {120, 3 * ms, 0}, {144, 3 * ms, 0}, {240, 3 * ms, 0},
        {0, 3 * ms, 1 * ms},   // the refresh not waited for
        {0, 10 * ms, 4 * ms},  // nor here, with a heavier frame
        {144, 9 * ms, 0},
    };
    for (const Ecran& e : ecrane) {
        SCOPED_TRACE(testing::Message() << e.hz << " Hz, " << e.lucru / ms << " ms of work");
        Rulare r = ruleaza(e, 3600, {}, jitter(ms / 2));
        // The long-run average is exact: one hour, 216,000 frames.
        EXPECT_NEAR((double)r.afisari.size(), 216000, 1.5);
        // Never two frames in a burst, once the first present has set the
        // schedule going.
        EXPECT_GE(r.cel_mai_scurt(1), T - (e.hz > 0 ? (ns)(1e9 / e.hz) : _ritm::avans) - ms / 2);
        EXPECT_GT(numara_somnuri(r), (int)r.somnuri.size() * 3 / 4);
    }
}

TEST(RitmTest, AFrameSlowerThanTheGamesRateNeverWaits)
{
    Rulare r = ruleaza({0, 20 * ms, 1 * ms}, 60, {}, jitter(ms));
    EXPECT_EQ(numara_somnuri(r), 0);
    EXPECT_NEAR(r.pe_secunda(0), 1e9 / (21.5 * ms), 1.0);
}

// A frame that sleeps 175 ms (the name entry's pause) or runs 40 ms late: the
// schedule goes on from it, and the game does not then run fast to make up
// the lost frames.
TEST(RitmTest, AfterASleepOrASlowFrameTheGameDoesNotRunFastToCatchUp)
{
    const int oprit = 300;
    for (ns lung : {175 * ms, 40 * ms}) {
        for (double hz : {144.0, 0.0, 60.0}) {
            SCOPED_TRACE(testing::Message() << lung / ms << " ms sleep, " << hz << " Hz");
            Rulare r = ruleaza({hz, 3 * ms, 1 * ms}, 10, [&](int k) { return k == oprit ? lung : 0; }, jitter(ms / 2));
            ASSERT_GT(r.afisari[oprit] - r.afisari[oprit - 1], lung);
            // Every frame after the sleep a whole period or about after the last.
            ns refresh = hz > 0 ? (ns)(1e9 / hz) : _ritm::avans + ms / 2;
            EXPECT_GE(r.cel_mai_scurt(oprit), T - refresh);
            // And from there on, 60 a second.
            EXPECT_NEAR(r.pe_secunda(r.afisari[oprit]), 60, 0.2);
            if (hz == 60.0) {
                EXPECT_EQ(numara_somnuri(r), 0);
                // Only the refreshes the sleep itself took went without a frame.
                EXPECT_EQ(r.refresh_ratate, (3 * ms + lung) * 60 / _ritm::secunda);
            }
        }
    }
}

// Uneven frames on a fast display (every fifth one 12-20 ms late, as on a
// busy machine): the frames after one make up at most that one frame, and the
// game keeps exactly 60 a second.
TEST(RitmTest, FramesLateByLessThanAFrameKeepTheAverage)
{
    auto somn = [](int k) { return k % 5 == 2 ? 12 * ms + (k % 9) * ms : 0; };
    for (double hz : {144.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << hz << " Hz");
        Rulare r = ruleaza({hz, 3 * ms, 1 * ms}, 60, somn, jitter(ms / 2));
        EXPECT_NEAR((double)r.afisari.size(), 3600, 1.5);
        // In any stretch of up to 10 frames, at most one frame more than
        // 60 a second would show, besides the stretch's own end.
        double peste = 0;
        for (size_t i = 1; i < r.afisari.size(); i++)
            for (size_t j = i + 1; j < r.afisari.size() && j <= i + 10; j++)
                peste = std::max(peste, (double)(j - i) - (double)(r.afisari[j] - r.afisari[i]) / T);
        EXPECT_LE(peste, 2.0);
    }
}

// A stretch the machine could not keep up (16-22 ms frames), then a fast one:
// the frames it lost are not made up. (Only the frame that was due when the
// fast stretch began may come early: the schedule keeps its phase, so that a
// late wake-up on a 60 Hz display never sets the timer racing the refresh.)
TEST(RitmTest, AfterSlowFramesTheFastOnesDoNotMakeUpTheLostTime)
{
    const int lent = 120;
    Rulare r = ruleaza({0, 4 * ms, 1 * ms}, 10, [](int k) { return k < lent ? 11 * ms + (k % 7) * ms : 0; },
                       jitter(ms / 2));
    for (int k = 0; k < lent; k++) EXPECT_EQ(r.somnuri[k], 0);
    int scurte = 0;
    for (size_t k = lent + 1; k < r.afisari.size(); k++)
        scurte += r.afisari[k] - r.afisari[k - 1] < T - _ritm::avans - ms / 2;
    EXPECT_LE(scurte, 1);
    EXPECT_NEAR(r.pe_secunda(r.afisari[lent]), 60, 0.2);
}

}  // namespace

// One copy of the game saving its record, for the writers' race: in the
// folder given, it reads the record as at start-up, ends a game at the
// given score and writes the record the given number of times, as the
// game-over screen, Back to menu and Alt+F4 do.
//   scriitor_record FOLDER SCORE WRITES [TIMES]
// With TIMES it first waits for its standard input to close, so that copies
// started one after the other begin together, and notes in the file TIMES
// each write's start and end on the monotonic clock, in nanoseconds, one
// write a line.
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "clase.h"
#include "record.h"
#include "start.h"

static long long acum()
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

int main(int argc, char** argv)
{
    if ((argc != 4 && argc != 5) || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: scriitor_record FOLDER SCORE WRITES [TIMES]\n");
        return 2;
    }
    int scor = std::atoi(argv[2]), scrieri = std::atoi(argv[3]);
    FILE* timpi = NULL;
    if (argc == 5) {
        timpi = std::fopen(argv[4], "w");
        if (timpi == NULL) return 2;
        char c;
        while (read(0, &c, 1) > 0) {
        }
    }
    citeste_record();
    nimerit[10] = (char)('0' + scor / 10);
    nimerit[11] = (char)('0' + scor % 10);
    ridica_record(nimerit + 10);
    for (int i = 0; i < scrieri; i++) {
        long long inceput = acum();
        scrie_record();
        if (timpi) std::fprintf(timpi, "%lld %lld\n", inceput, acum());
    }
    if (timpi && std::fclose(timpi) != 0) return 2;
    return 0;
}

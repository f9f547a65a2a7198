// One copy of the game saving its record, for the writers' race: in the
// folder given, it reads the record as at start-up, ends a game at the
// given score and writes the record the given number of times, as the
// game-over screen, Back to menu and Alt+F4 do.
//   scriitor_record FOLDER SCORE WRITES
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "clase.h"
#include "record.h"
#include "start.h"

int main(int argc, char** argv)
{
    if (argc != 4 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: scriitor_record FOLDER SCORE WRITES\n");
        return 2;
    }
    int scor = std::atoi(argv[2]), scrieri = std::atoi(argv[3]);
    citeste_record();
    nimerit[10] = (char)('0' + scor / 10);
    nimerit[11] = (char)('0' + scor % 10);
    ridica_record(nimerit + 10);
    for (int i = 0; i < scrieri; i++) scrie_record();
    return 0;
}

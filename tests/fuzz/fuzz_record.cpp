// libFuzzer: any bytes as the record file, read as the game reads it at
// start-up, then valued and raised as at a game's end.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "clase.h"
#include "record.h"
#include "start.h"

static bool alb(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The game reads the record from its working directory; the fuzzer keeps
// its own (corpus and crash files may be given relative to it).
static char dosar[] = "/tmp/prinde-cubul-fuzz-XXXXXX";
static int dosar_fuzzer = -1;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (mkdtemp(dosar) == NULL || mkdir((std::string(dosar) + "/resources").c_str(), 0755) != 0) abort();
    dosar_fuzzer = open(".", O_RDONLY | O_DIRECTORY);
    if (dosar_fuzzer < 0) abort();
    atexit([] {
        unlink((std::string(dosar) + "/resources/highscore.mal").c_str());
        rmdir((std::string(dosar) + "/resources").c_str());
        rmdir(dosar);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* date, size_t n)
{
    if (chdir(dosar) != 0) abort();
    FILE* f = fopen("resources/highscore.mal", "wb");
    if (f == NULL || fwrite(date, 1, n, f) != n || fclose(f) != 0) abort();

    std::memset(high, 0, sizeof high);
    citeste_record();
    if (fchdir(dosar_fuzzer) != 0) abort();

    // White space skipped, then at most 12 bytes up to the next white space.
    size_t p = 0;
    while (p < n && alb(date[p])) p++;
    size_t k = 0;
    while (k < 12 && p + k < n && !alb(date[p + k])) k++;
    if (std::memcmp(high, date + p, k) != 0) abort();
    for (size_t i = k; i < sizeof high; i++)
        if (high[i] != 0) abort();

    // A score in the cells the play loop fills, from the file's first bytes.
    nimerit[10] = n > 0 ? (char)date[0] : '0';
    nimerit[11] = n > 1 ? (char)date[1] : '0';
    char inainte[sizeof high];
    std::memcpy(inainte, high, sizeof high);
    int vechi = valoare_record(high), nou = valoare_record(nimerit + 10);
    ridica_record(nimerit + 10);
    bool ridicat = std::memcmp(high, inainte, sizeof high) != 0;
    if (ridicat && vechi >= nou) abort();
    if (vechi < nou && (high[0] != nimerit[10] || high[1] != nimerit[11])) abort();
    if (std::memcmp(high + 2, inainte + 2, sizeof high - 2) != 0) abort();
    return 0;
}

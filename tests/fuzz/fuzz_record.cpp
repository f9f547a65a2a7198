// libFuzzer: any bytes as the record file, read as the game reads it at
// start-up, then valued and raised as at a game's end. What the record
// should be comes from elsewhere than the game's code: the reading from the
// C library's own word reading (fscanf's %s, which skips the same white
// space and stops at it), the value and the raise from the rules' numbers.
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

// A record text's worth by the rules: its first two bytes, as signed 8-bit
// numbers, less '0' each, as tens and units.
static int valoare(const char* t) { return ((int8_t)t[0] - 48) * 10 + ((int8_t)t[1] - 48); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* date, size_t n)
{
    if (chdir(dosar) != 0) abort();
    FILE* f = fopen("resources/highscore.mal", "wb");
    if (f == NULL || fwrite(date, 1, n, f) != n || fclose(f) != 0) abort();

    std::memset(high, 0, sizeof high);
    citeste_record();

    // The C library's reading of the same file: white space skipped, then
    // its first word (a NUL byte among them), then any word after it. The
    // file holds a record when that word is the only one, of digits but for
    // its first character, which may be any from '0' to '~'; the record is
    // its first 12 bytes. Anything else gives no record. (The inputs are
    // shorter than the 64 KiB past which no file holds one.)
    int de_la = -1, pana_la = -1;
    char dupa = 0;
    f = fopen("resources/highscore.mal", "rb");
    if (f == NULL) abort();
    bool un_cuvant = fscanf(f, " %n%*s%n", &de_la, &pana_la) == 0 && pana_la > de_la;
    bool altul = fscanf(f, " %c", &dupa) == 1;
    fclose(f);
    if (fchdir(dosar_fuzzer) != 0) abort();
    std::string cuvant = un_cuvant ? std::string((const char*)date + de_la, (size_t)(pana_la - de_la)) : "";
    bool record = !altul && (cuvant.empty() || (cuvant[0] >= '0' && cuvant[0] <= '~' &&
                                                cuvant.find_first_not_of("0123456789", 1) == std::string::npos));
    std::string asteptat_citit = record ? cuvant.substr(0, 12) : "";
    if (std::memcmp(high, asteptat_citit.data(), asteptat_citit.size()) != 0) abort();
    for (size_t i = asteptat_citit.size(); i < sizeof high; i++)
        if (high[i] != 0) abort();
    if (valoare_record(high) != valoare(high)) abort();

    // A game lost at a score of 0 to 255 catches, from the input's last
    // byte, in the cells as the play loop fills them: the score's worth is
    // the score itself, and it replaces the record's first two bytes only
    // when higher.
    int scor = n > 0 ? date[n - 1] : 0;
    nimerit[10] = (char)('0' + scor / 10);
    nimerit[11] = (char)('0' + scor % 10);
    if (valoare_record(nimerit + 10) != scor) abort();
    char inainte[sizeof high];
    std::memcpy(inainte, high, sizeof high);
    ridica_record(nimerit + 10);
    bool ridicat = valoare(inainte) < scor;
    char asteptat[sizeof high];
    std::memcpy(asteptat, inainte, sizeof high);
    if (ridicat) {
        asteptat[0] = nimerit[10];
        asteptat[1] = nimerit[11];
    }
    if (std::memcmp(high, asteptat, sizeof high) != 0) abort();
    return 0;
}

// libFuzzer: any bytes as the music file, walked by the MP3 frame-header
// check that guards the mixer's decoder.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "clase.h"
#include "fisiere.h"

static std::string fisier;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char sablon[] = "/tmp/prinde-cubul-fuzz-XXXXXX";
    if (mkdtemp(sablon) == NULL) abort();
    fisier = std::string(sablon) + "/music.mp3";
    atexit([] {
        unlink(fisier.c_str());
        rmdir(fisier.substr(0, fisier.rfind('/')).c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* date, size_t n)
{
    FILE* f = fopen(fisier.c_str(), "wb");
    if (f == NULL || fwrite(date, 1, n, f) != n || fclose(f) != 0) abort();

    int frecventa = 0, canale = 0;
    if (antet_mp3(fisier.c_str(), &frecventa, &canale) == NULL) {
        // An accepted file names a rate of the MPEG tables and one or two
        // channels, or 0 and 0 when its frames change format partway.
        static const int rate[] = {44100, 48000, 32000, 22050, 24000, 16000, 11025, 12000, 8000};
        bool cunoscuta = false;
        for (int r : rate) cunoscuta |= r == frecventa;
        bool schimbat = frecventa == 0 && canale == 0;
        if (!schimbat && (!cunoscuta || (canale != 1 && canale != 2))) abort();
    }
    return 0;
}

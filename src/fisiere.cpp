// The checks a data file passes before its library opens it: a regular
// file, and a picture, font or music file whole and of one kind.
#include "fisiere.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "clase.h"
#include "functii.h"
#include "scriere.h"

// A data file must be a regular file that may be read: anything else ends
// the program as a missing file does. It is opened without waiting, so a
// FIFO or a device in its place never blocks the start.
void fisier_de_date(const char* cale)
{
    int fd = open(cale, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) eroare(cale, motivul(errno));
    struct stat st;
    bool regulat = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    close(fd);
    if (!regulat) eroare(cale, "not a regular file");
}

// Whether a PNG file is whole: its chunks, by their stated lengths, reach
// the closing IEND chunk inside the file. libpng would otherwise report a
// cut file on standard error by itself before SDL_image gives up on it.
// Returns NULL when whole or when the file is no PNG at all (SDL_image then
// says what it is not), else what is wrong.
const char* png_intreg(const char* cale)
{
    static const unsigned char semnatura[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    FILE* f = std::fopen(cale, "rb");
    if (f == NULL) return NULL;
    unsigned char antet[8];
    const char* defect = NULL;
    if (std::fread(antet, 1, 8, f) == 8 && std::memcmp(antet, semnatura, 8) == 0) {
        std::fseek(f, 0, SEEK_END);
        long marime = std::ftell(f);
        long pozitie = 8;
        defect = "cut short";
        // Each chunk: its length, its type, its data and a CRC.
        while (pozitie + 8 <= marime && std::fseek(f, pozitie, SEEK_SET) == 0 && std::fread(antet, 1, 8, f) == 8) {
            if (std::memcmp(antet + 4, "IEND", 4) == 0) {
                defect = NULL;
                break;
            }
            long lungime = (long)antet[0] << 24 | antet[1] << 16 | antet[2] << 8 | antet[3];
            pozitie += 12 + lungime;
        }
    }
    std::fclose(f);
    return defect;
}

static Uint32 sus(const unsigned char* p) { return (Uint32)p[0] << 24 | (Uint32)p[1] << 16 | (Uint32)p[2] << 8 | p[3]; }

// A font cut short still opens, its later tables missing and its glyphs
// drawn wrong: every table the font's directory lists must lie inside the
// file. NULL when they do, or when the file is no TrueType or OpenType font
// at all, which the font library itself refuses.
const char* font_intreg(const char* cale)
{
    std::ifstream f(cale, std::ios::binary | std::ios::ate);
    std::streamoff n = f.tellg();
    f.seekg(0);
    unsigned char antet[12];
    if (!f.read((char*)antet, sizeof antet)) return NULL;
    Uint32 tip = sus(antet);
    if (tip != 0x00010000 && tip != 0x74727565 && tip != 0x4f54544f) return NULL;  // 1.0, "true", "OTTO"
    int tabele = antet[4] << 8 | antet[5];
    for (int i = 0; i < tabele; i++) {
        unsigned char t[16];
        if (!f.read((char*)t, sizeof t)) return "cut short";
        if ((std::streamoff)sus(t + 8) + sus(t + 12) > n) return "cut short";
    }
    return NULL;
}

// Reads an MP3 file's frame headers: the sample rate and channel count its
// MPEG layer III frames share, or 0 and 0 when they change partway. Tags
// before the frames (ID3v2, APEv2) are stepped over; whatever follows the
// last whole frame (an ID3v1 or APE tag, lyrics, a cut last frame) is left
// to the decoder, which skips it. Returns NULL for such a file, else what
// is wrong with it: it cannot be read, or no frame starts where the first
// one should.
const char* antet_mp3(const char* cale, int* frecventa, int* canale)
{
    std::ifstream f(cale, std::ios::binary | std::ios::ate);
    if (!f) return "cannot open the file";
    std::streamoff marime_fisier = f.tellg();
    if (marime_fisier < 0) return "cannot read the file";
    std::vector<unsigned char> d((size_t)marime_fisier);
    f.seekg(0);
    if (!f.read((char*)d.data(), marime_fisier)) return "cannot read the file";
    size_t n = d.size();
    auto la = [&](size_t p, const char* sir) {
        size_t k = std::strlen(sir);
        return p <= n && n - p >= k && std::memcmp(d.data() + p, sir, k) == 0;
    };
    auto mic = [&](size_t p) {  // 32-bit little-endian
        return (size_t)d[p] | (size_t)d[p + 1] << 8 | (size_t)d[p + 2] << 16 | (size_t)d[p + 3] << 24;
    };

    size_t p = 0;
    for (;;) {
        if (la(p, "ID3") && n - p >= 10) {
            size_t marime = (size_t)(d[p + 6] & 0x7f) << 21 | (size_t)(d[p + 7] & 0x7f) << 14 |
                            (size_t)(d[p + 8] & 0x7f) << 7 | (size_t)(d[p + 9] & 0x7f);
            p += 10 + marime + ((d[p + 5] & 0x10) ? 10 : 0);
        } else if (la(p, "APETAGEX") && n - p >= 32) {
            // The header's size counts the items and the footer.
            size_t marime = mic(p + 12);
            p = marime > n - p - 32 ? n : p + 32 + marime;
        } else {
            break;
        }
    }

    static const int kbps_mpeg1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kbps_mpeg2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static const int hz[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};

    int cadre = 0;
    while (p < n && n - p >= 4) {
        unsigned char b1 = d[p + 1], b2 = d[p + 2], b3 = d[p + 3];
        int versiune = (b1 >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        int strat = (b1 >> 1) & 3;     // 1: layer III
        int kbps_index = b2 >> 4, hz_index = (b2 >> 2) & 3;
        if (d[p] != 0xff || (b1 & 0xe0) != 0xe0 || versiune == 1 || strat != 1 || kbps_index == 0 ||
            kbps_index == 15 || hz_index == 3)
            break;  // the frames end here
        int mpeg1 = versiune == 3;
        int rata = hz[mpeg1 ? 0 : versiune == 2 ? 1 : 2][hz_index];
        int canale_cadru = (b3 >> 6) == 3 ? 1 : 2;
        int kbps = (mpeg1 ? kbps_mpeg1 : kbps_mpeg2)[kbps_index];
        size_t lungime = (size_t)((mpeg1 ? 144 : 72) * kbps * 1000 / rata + ((b2 >> 1) & 1));
        if (cadre == 0) {
            *frecventa = rata;
            *canale = canale_cadru;
        } else if (rata != *frecventa || canale_cadru != *canale) {
            *frecventa = *canale = 0;
            return NULL;
        }
        cadre++;
        p += lungime;
    }
    return cadre > 0 ? NULL : "not an MP3 file";
}

// Loads and places every screen object, the music and the click sound.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "clase.h"

static void buton(_buton& b, const char* imagine, const char* imagine_hover, int x, int y)
{
    b.deschide(imagine);
    b.deschide2(imagine_hover);
    b.coordonate(x, y);
}

static void fundal(_fundal& f, const char* imagine)
{
    f.deschide(imagine);
    f.coordonate(0, 0);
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

// Without an audio device the game plays silent: no music, no click.
static void incarca_sunetele()
{
    muzica = NULL;
    clic = NULL;
    int frecventa_mixer, canale_mixer;
    Uint16 format;
    if (Mix_QuerySpec(&frecventa_mixer, &format, &canale_mixer) == 0) return;

    // The mixer's MP3 decoder corrupts memory on a file whose rate or
    // channel count differs from the mixer's: such music is not played.
    const char* cale = "resources/sounds/music.mp3";
    fisier_de_date(cale);
    int frecventa = 0, canale = 0;
    const char* defect = antet_mp3(cale, &frecventa, &canale);
    if (defect != NULL) eroare(cale, defect);
    if (frecventa == frecventa_mixer && canale == canale_mixer) {
        muzica = Mix_LoadMUS(cale);
        if (muzica == NULL) eroare(cale, Mix_GetError());
    } else if (frecventa == 0) {
        std::fprintf(stderr, "prinde-cubul: warning: %s changes its rate or channels partway, the mixer plays %d Hz with %d: no music\n",
                     cale, frecventa_mixer, canale_mixer);
    } else {
        std::fprintf(stderr, "prinde-cubul: warning: %s is %d Hz with %d channel(s), the mixer plays %d Hz with %d: no music\n",
                     cale, frecventa, canale, frecventa_mixer, canale_mixer);
    }

    // A cut WAV file would load as a shorter, clipped click: refuse it. The
    // environment may override this SDL switch.
    setenv("SDL_WAVE_TRUNCATION", "strict", 0);
    fisier_de_date("resources/sounds/button.wav");
    SDL_RWops* flux = SDL_RWFromFile("resources/sounds/button.wav", "rb");
    if (flux == NULL) eroare("resources/sounds/button.wav", SDL_GetError());
    clic = Mix_LoadWAV_RW(flux, 1);
    if (clic == NULL) eroare("resources/sounds/button.wav", Mix_GetError());
}

void init()
{
    buton(meniu, "resources/poze/b_meniu.png", "resources/poze/Tb_meniu.png", 312, 437);
    fundal(wallpaper, "resources/poze/wallpaper.png");
    fundal(text_instructiuni, "resources/poze/text_instructiuni.png");
    buton(start, "resources/poze/start.png", "resources/poze/Tstart.png", 312, 250);
    buton(instructiuni, "resources/poze/instructiuni.png", "resources/poze/Tinstructiuni.png", 312, 343);
    buton(iesire, "resources/poze/iesire.png", "resources/poze/Tiesire.png", 312, 531);
    buton(pauza, "resources/poze/pauza.png", "resources/poze/Tpauza.png", 0, 0);
    buton(highscores, "resources/poze/highscores.png", "resources/poze/Thighscores.png", 312, 437);
    buton(inapoi, "resources/poze/inapoi.png", "resources/poze/Tinapoi.png", 625, 687);
    fundal(gameover, "resources/poze/gameover.png");
    buton(restart, "resources/poze/restart.png", "resources/poze/Trestart.png", 312, 531);
    fundal(joc, "resources/poze/joc.png");

    player.deschide("resources/poze/player.png");
    player.coordonate(200, 500);
    catch_me.deschide("resources/poze/tinta.png");

    // Each picture is decoded once and the elements of one kind share it:
    // nothing draws on them, and they live until the program ends.
    fantoma[0].deschide("resources/poze/fantoma.png");
    for (int i = 1; i < 200; i++) fantoma[i].sup = fantoma[0].sup;
    power_up[0].deschide("resources/poze/power_up.png");
    for (int i = 1; i < 20; i++) power_up[i].sup = power_up[0].sup;
    cooldown[0].deschide("resources/poze/cooldown.png");
    for (int i = 1; i < 20; i++) cooldown[i].sup = cooldown[0].sup;

    incarca_sunetele();

    textColor.unused = 0;
    textColor.r = 255;
    textColor.g = 255;
    textColor.b = 255;
}

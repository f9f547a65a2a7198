// Records what the mixer plays of the looping music, as the game sets it up
// (22050 Hz, 16-bit stereo, 4096-sample buffer, Mix_PlayMusic(..., -1)), and
// measures each loop: where the music restarts against where its bars say it
// should, and how long the sound drops below -40 dBFS around the restart.
//
//   bucla-muzica FILE.mp3 LOOP_SECONDS [LOOPS [RAW_OUT]]
//
// LOOP_SECONDS is the music's length in bars times the bar's length. Run it
// with SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY=0
// so the mixer runs as fast as it can; the samples are taken after the mix
// (Mix_SetPostMix), exactly what the device would get.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const int frecventa = 22050;
std::vector<Sint16> inregistrare;  // mono: the mean of both channels
size_t de_inregistrat = 0;
volatile bool gata = false;

void dupa_mix(void*, Uint8* flux, int lungime)
{
    const Sint16* s = (const Sint16*)flux;
    for (int i = 0; i + 1 < lungime / 2 && !gata; i += 2) {
        inregistrare.push_back((Sint16)((s[i] + s[i + 1]) / 2));
        if (inregistrare.size() >= de_inregistrat) gata = true;
    }
}

double db(double v) { return v > 0 ? 20 * std::log10(v / 32768.0) : -200; }

// RMS of n samples from a.
double rms(size_t a, size_t n)
{
    double s = 0;
    for (size_t i = a; i < a + n; i++) s += (double)inregistrare[i] * inregistrare[i];
    return std::sqrt(s / n);
}

// Sum of squared differences between the window at a and the one at b.
double diferenta(size_t a, size_t b, size_t n)
{
    double s = 0;
    for (size_t i = 0; i < n; i += 2) {
        double d = (double)inregistrare[a + i] - inregistrare[b + i];
        s += d * d;
    }
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bucla-muzica FILE.mp3 LOOP_SECONDS [LOOPS [RAW_OUT]]\n");
        return 2;
    }
    double bucla = std::atof(argv[2]);
    int bucle = argc > 3 ? std::atoi(argv[3]) : 3;
    size_t n_bucla = (size_t)std::lround(bucla * frecventa);
    de_inregistrat = n_bucla * bucle + frecventa * 2;
    inregistrare.reserve(de_inregistrat + 8192);

    if (SDL_Init(SDL_INIT_AUDIO) < 0 || Mix_OpenAudio(frecventa, AUDIO_S16LSB, 2, 4096) < 0) {
        std::fprintf(stderr, "bucla-muzica: no audio: %s\n", SDL_GetError());
        return 1;
    }
    Mix_Music* m = Mix_LoadMUS(argv[1]);
    if (!m) {
        std::fprintf(stderr, "bucla-muzica: %s: %s\n", argv[1], Mix_GetError());
        return 1;
    }
    Mix_SetPostMix(dupa_mix, NULL);
    Mix_PlayMusic(m, -1);
    while (!gata) SDL_Delay(5);
    Mix_HaltMusic();
    Mix_CloseAudio();

    if (argc > 4) {
        FILE* f = std::fopen(argv[4], "wb");
        if (f) {
            std::fwrite(inregistrare.data(), 2, inregistrare.size(), f);
            std::fclose(f);
        }
    }

    // Where the music first sounds: the first 5 ms above -40 dBFS.
    const size_t fer = frecventa / 200;
    size_t inceput = 0;
    while (inceput + fer < inregistrare.size() && db(rms(inceput, fer)) < -40) inceput += fer;

    std::printf("Music loop, as the mixer plays it (%s, bars say %.3f s a loop)\n", argv[1], bucla);
    std::printf("  first sound at %.1f ms\n", inceput * 1000.0 / frecventa);
    // A 1.5 s stretch from the first loop, looked for near each later loop's
    // expected place: the shift is how late that loop restarts.
    size_t ref = inceput + frecventa / 2, lung = frecventa * 3 / 2, cautare = frecventa / 5;
    for (int k = 1; k < bucle; k++) {
        size_t asteptat = ref + k * n_bucla, cel_mai_bun = asteptat - cautare;
        double min = -1;
        for (size_t b = asteptat - cautare; b <= asteptat + cautare && b + lung < inregistrare.size(); b++) {
            double d = diferenta(ref, b, lung);
            if (min < 0 || d < min) min = d, cel_mai_bun = b;
        }
        double intarziere = ((double)cel_mai_bun - (double)asteptat) * 1000.0 / frecventa;
        // The drop-out: 5 ms windows below -40 dBFS within 300 ms before the
        // restart.
        size_t restart = inceput + k * n_bucla + (size_t)std::lround(intarziere * frecventa / 1000.0);
        int sub = 0;
        double minim = 0;
        for (size_t a = restart - frecventa * 3 / 10; a < restart + frecventa / 10; a += fer) {
            double v = db(rms(a, fer));
            if (v < -40) sub++;
            if (v < minim) minim = v;
        }
        std::printf("  loop %d: restarts %+.1f ms against the bars; %d ms below -40 dBFS around it "
                    "(quietest 5 ms: %.1f dBFS, level 0.5 s before: %.1f dBFS)\n",
                    k + 1, intarziere, sub * 5, minim, db(rms(restart - frecventa / 2, frecventa / 10)));
    }
    return 0;
}

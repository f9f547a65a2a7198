// Reads the game's screen for the real-display tests that play it: where
// each sprite stands (every place where all of its opaque pixels show, as
// the game blits them over anything) and which texts are drawn (every glyph
// pixel of a mask from randeaza_text white, as the game draws its text last,
// over every sprite). One capture answers every question, so the answers
// agree with one another.
//
// Usage: cauta_pe_ecran SHOT [QUESTION]...
//   SHOT                  a PPM (P6) file, or "x" for $DISPLAY's root window now
//   salveaza FILE.ppm     write the shot there (for a failure's evidence)
//   sprite NAME IMG.png   prints "NAME X Y X Y ...": the top-left corner of
//                         every place where the picture's opaque pixels show
//   text NAME MASK.pgm X Y
//                         prints "NAME 1" when every glyph pixel of the mask
//                         shows white with the mask at X Y, else "NAME 0"
// Exit: 0 answered, 1 a file or the display could not be read, 2 bad use.
#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct _imagine {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;  // w * h * 3
    const unsigned char* la(int x, int y) const { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
};

// One number of a PNM header, past white space and comments.
bool numar_pnm(std::FILE* f, int& n)
{
    int c = std::fgetc(f);
    while (c == '#' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        if (c == '#')
            while (c != '\n' && c != EOF) c = std::fgetc(f);
        c = std::fgetc(f);
    }
    if (c < '0' || c > '9') return false;
    n = 0;
    while (c >= '0' && c <= '9') {
        n = n * 10 + (c - '0');
        c = std::fgetc(f);
    }
    return true;  // the one white-space byte after the number is consumed
}

// A binary PNM of 8-bit samples: P6 (RGB) or P5 (grey, spread to RGB).
bool citeste_pnm(const char* cale, _imagine& im)
{
    std::FILE* f = std::fopen(cale, "rb");
    if (f == nullptr) {
        std::perror(cale);
        return false;
    }
    char magie[2] = {};
    int maxim = 0;
    bool bun = std::fread(magie, 1, 2, f) == 2 && magie[0] == 'P' && (magie[1] == '5' || magie[1] == '6') &&
               numar_pnm(f, im.w) && numar_pnm(f, im.h) && numar_pnm(f, maxim) && maxim == 255 && im.w > 0 &&
               im.h > 0;
    if (bun) {
        int canale = magie[1] == '6' ? 3 : 1;
        std::vector<unsigned char> date(static_cast<size_t>(im.w) * im.h * canale);
        bun = std::fread(date.data(), 1, date.size(), f) == date.size();
        if (canale == 3) {
            im.rgb.swap(date);
        } else {
            im.rgb.resize(date.size() * 3);
            for (size_t i = 0; i < date.size(); i++) im.rgb[3 * i] = im.rgb[3 * i + 1] = im.rgb[3 * i + 2] = date[i];
        }
    }
    std::fclose(f);
    if (!bun) std::fprintf(stderr, "cauta_pe_ecran: %s: not an 8-bit binary PGM or PPM\n", cale);
    return bun;
}

bool scrie_ppm(const char* cale, const _imagine& im)
{
    std::FILE* f = std::fopen(cale, "wb");
    if (f == nullptr) {
        std::perror(cale);
        return false;
    }
    std::fprintf(f, "P6\n%d %d\n255\n", im.w, im.h);
    bool bun = std::fwrite(im.rgb.data(), 1, im.rgb.size(), f) == im.rgb.size();
    return std::fclose(f) == 0 && bun;
}

// The bits of a mask, as a shift and a width.
void biti(unsigned long masca, int& deplasare, int& latime)
{
    deplasare = 0;
    latime = 0;
    if (masca == 0) return;
    while (!(masca & 1)) {
        masca >>= 1;
        deplasare++;
    }
    while (masca & 1) {
        masca >>= 1;
        latime++;
    }
}

unsigned char canal(unsigned long pixel, int deplasare, int latime)
{
    if (latime == 0) return 0;
    unsigned long v = (pixel >> deplasare) & ((1ul << latime) - 1);
    return static_cast<unsigned char>(latime >= 8 ? v >> (latime - 8) : v * 255 / ((1ul << latime) - 1));
}

// The root window of $DISPLAY as it shows now.
bool captureaza(_imagine& im)
{
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        std::fprintf(stderr, "cauta_pe_ecran: cannot open display\n");
        return false;
    }
    Window radacina = DefaultRootWindow(d);
    XWindowAttributes a;
    XGetWindowAttributes(d, radacina, &a);
    XImage* x = XGetImage(d, radacina, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (x == nullptr) {
        std::fprintf(stderr, "cauta_pe_ecran: cannot read the root window\n");
        XCloseDisplay(d);
        return false;
    }
    int dr, lr, dg, lg, db, lb;
    biti(x->red_mask, dr, lr);
    biti(x->green_mask, dg, lg);
    biti(x->blue_mask, db, lb);
    im.w = a.width;
    im.h = a.height;
    im.rgb.resize(static_cast<size_t>(im.w) * im.h * 3);
    unsigned char* p = im.rgb.data();
    for (int y = 0; y < im.h; y++) {
        for (int xx = 0; xx < im.w; xx++) {
            unsigned long v = XGetPixel(x, xx, y);
            *p++ = canal(v, dr, lr);
            *p++ = canal(v, dg, lg);
            *p++ = canal(v, db, lb);
        }
    }
    XDestroyImage(x);
    XCloseDisplay(d);
    return true;
}

// A sprite's opaque pixels: where they lie in the picture and their colour.
struct _punct {
    int x, y;
    unsigned char r, g, b;
};
struct _sprite {
    int w = 0, h = 0;
    std::vector<_punct> opace;
};

bool citeste_sprite(const char* cale, _sprite& s)
{
    SDL_Surface* p = IMG_Load(cale);
    if (p == nullptr) {
        std::fprintf(stderr, "cauta_pe_ecran: %s: %s\n", cale, IMG_GetError());
        return false;
    }
    s.w = p->w;
    s.h = p->h;
    SDL_LockSurface(p);
    int bpp = p->format->BytesPerPixel;
    for (int y = 0; y < p->h; y++) {
        for (int x = 0; x < p->w; x++) {
            const Uint8* a = static_cast<const Uint8*>(p->pixels) + y * p->pitch + x * bpp;
            Uint32 v = 0;
            std::memcpy(&v, a, bpp);
            Uint8 r, g, b, al;
            SDL_GetRGBA(v, p->format, &r, &g, &b, &al);
            if (al == 255) s.opace.push_back({x, y, r, g, b});
        }
    }
    SDL_UnlockSurface(p);
    SDL_FreeSurface(p);
    if (s.opace.size() < 16) {
        std::fprintf(stderr, "cauta_pe_ecran: %s: too few opaque pixels to be found\n", cale);
        return false;
    }
    // A spread of pixels first, so a wrong place is told at once: every
    // 37th pixel of the list, then the rest.
    std::vector<_punct> ordine;
    std::vector<bool> luat(s.opace.size());
    for (size_t i = 0; i < s.opace.size(); i += 37) {
        ordine.push_back(s.opace[i]);
        luat[i] = true;
    }
    for (size_t i = 0; i < s.opace.size(); i++)
        if (!luat[i]) ordine.push_back(s.opace[i]);
    s.opace.swap(ordine);
    return true;
}

// Within a few levels: the capture and the blit agree exactly on opaque
// pixels, but a little slack costs nothing against a whole sprite's match.
bool aproape(const unsigned char* p, const _punct& q)
{
    return std::abs(p[0] - q.r) <= 4 && std::abs(p[1] - q.g) <= 4 && std::abs(p[2] - q.b) <= 4;
}

std::vector<std::pair<int, int>> cauta(const _imagine& ecran, const _sprite& s)
{
    std::vector<std::pair<int, int>> gasite;
    for (int y = 0; y + s.h <= ecran.h; y++) {
        for (int x = 0; x + s.w <= ecran.w; x++) {
            bool tot = true;
            for (const _punct& q : s.opace) {
                if (!aproape(ecran.la(x + q.x, y + q.y), q)) {
                    tot = false;
                    break;
                }
            }
            if (tot) gasite.push_back({x, y});
        }
    }
    return gasite;
}

bool text_aratat(const _imagine& ecran, const _imagine& masca, int x0, int y0)
{
    for (int y = 0; y < masca.h; y++) {
        for (int x = 0; x < masca.w; x++) {
            if (masca.la(x, y)[0] < 128) continue;
            int ex = x0 + x, ey = y0 + y;
            if (ex < 0 || ey < 0 || ex >= ecran.w || ey >= ecran.h) return false;
            const unsigned char* p = ecran.la(ex, ey);
            if (p[0] < 250 || p[1] < 250 || p[2] < 250) return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: cauta_pe_ecran SHOT|x [salveaza F.ppm] [sprite NAME IMG.png] [text NAME MASK.pgm X Y]...\n");
        return 2;
    }
    _imagine ecran;
    if (std::strcmp(argv[1], "x") == 0 ? !captureaza(ecran) : !citeste_pnm(argv[1], ecran)) return 1;
    std::string raspuns;
    for (int i = 2; i < argc;) {
        std::string intrebare = argv[i];
        if (intrebare == "salveaza" && i + 1 < argc) {
            if (!scrie_ppm(argv[i + 1], ecran)) return 1;
            i += 2;
        } else if (intrebare == "sprite" && i + 2 < argc) {
            _sprite s;
            if (!citeste_sprite(argv[i + 2], s)) return 1;
            raspuns += argv[i + 1];
            for (auto& g : cauta(ecran, s)) raspuns += " " + std::to_string(g.first) + " " + std::to_string(g.second);
            raspuns += "\n";
            i += 3;
        } else if (intrebare == "text" && i + 4 < argc) {
            _imagine masca;
            if (!citeste_pnm(argv[i + 2], masca)) return 1;
            bool da = text_aratat(ecran, masca, std::atoi(argv[i + 3]), std::atoi(argv[i + 4]));
            raspuns += std::string(argv[i + 1]) + (da ? " 1\n" : " 0\n");
            i += 5;
        } else {
            std::fprintf(stderr, "cauta_pe_ecran: bad question at \"%s\"\n", argv[i]);
            return 2;
        }
    }
    std::fputs(raspuns.c_str(), stdout);
    return 0;
}

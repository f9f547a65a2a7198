// What the browser tests read of the game between frames, linked only into
// the tests' build of the page (tools/web-build: build-web/pagina-teste/),
// never into the page that ships; carlige.js, beside it, reads it there.
#include <emscripten.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "clase.h"
#include "focus.h"
#include "joc.h"
#include "limba.h"

// Where the player, the cube and the first ghost stand, the score line (and
// as drawn, in the game's language), the name typed so far, whether the name
// entry is open, the record, the screen (focus.h's ecran) and its focused
// button (-1: none shows), as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* prinde_cubul_stare()
{
    static char json[400];
    std::snprintf(json, sizeof json,
                  "{\"jucator\":[%d,%d],\"cub\":[%d,%d],\"fantoma\":[%d,%d,%d],"
                  "\"nimerit\":\"%.21s\",\"linie\":\"%.60s\",\"nume\":\"%.*s\",\"tastare\":%s,"
                  "\"record\":\"%.12s\",\"ecran\":%d,\"focus\":%d}",
                  player.x, player.y, catch_me.x, catch_me.y, fantoma[0].x, fantoma[0].y, fantoma[0].directie,
                  nimerit, linia_scorului(), dimnume, nume, nume_in_tastare() ? "true" : "false", high,
                  (int)ecran_curent(), focus_index(ecran_curent()));
    return json;
}

// The score line as the game would draw it for a count of prins and, with
// cu_nume, the name ANA typed; the game's own cells and name are put back
// (its next frame makes its line again).
extern "C" EMSCRIPTEN_KEEPALIVE const char* prinde_cubul_linia(int prins, int cu_nume)
{
    static std::string linie;
    char celule[2] = {nimerit[10], nimerit[11]}, numele[sizeof nume];
    std::memcpy(numele, nume, sizeof nume);
    nimerit[10] = (char)('0' + prins / 10);
    nimerit[11] = (char)('0' + prins % 10);
    std::memset(nume, 0, sizeof nume);
    if (cu_nume) std::strcpy(nume, "ANA");
    linie = linia_scorului();
    nimerit[10] = celule[0];
    nimerit[11] = celule[1];
    std::memcpy(nume, numele, sizeof nume);
    return linie.c_str();
}

// The instructions page: one picture and a Back button.
#include "clase.h"
#include "platforma.h"

void instr()
{
    for (;;) {
        text_instructiuni.deseneaza();
        inapoi.miscare();
        inapoi.deseneaza();
        goleste_evenimente();
        if (alt_f4()) {
            close_sdl();
            plat_iesire(0);
        }
        if (inapoi.click()) return;
        prezinta();
    }
}

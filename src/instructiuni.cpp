// The instructions page: one picture and a Back button.
#include "instructiuni.h"

#include "clase.h"
#include "ecrane.h"
#include "focus.h"
#include "functii.h"
#include "platforma.h"

void instr()
{
    for (;;) {
        pe_ecran(ec_instructiuni);
        ecranul(ec_instructiuni).fundal->deseneaza();
        inapoi.miscare();
        inapoi.deseneaza();
        goleste_evenimente();
        if (alt_f4()) inchide();
        if (inapoi.click()) return;
        prezinta();
    }
}

// The sound: its switch and sign, the sounds of play, and the music suited
// to the settings and the window.
#include "sunet.h"

#include "clase.h"
#include "focus.h"
#include "functii.h"
#include "platforma.h"
#include "setari.h"

void comuta_sunetul()
{
    salveaza_sunetul(!setari.sunet);
    potriveste_muzica();
    stare_sunet.semn = 1;
    stare_sunet.semn_pana_la = plat_ceas() + semn_durata;
}

int sunet_pornit() { return setari.sunet; }

void deseneaza_semnul_sunetului()
{
    _stare_sunet& s = stare_sunet;
    if (!s.semn) return;
    if ((Sint32)(plat_ceas() - s.semn_pana_la) >= 0) {
        s.semn = 0;
        return;
    }
    SDL_Surface* semn = semn_sunet[setari.sunet ? 1 : 0];
    if (semn != NULL) blit_surface(semn, screen, semn_x, semn_y);
}

void suna(Mix_Chunk* sunet)
{
    if (sunet != NULL && setari.sunet) plat_sunet(sunet);
}

void potriveste_muzica()
{
    _stare_sunet& s = stare_sunet;
    if (muzica == NULL) return;
    bool in_joc = ecran_curent() == ec_joc || ecran_curent() == ec_pauza;
    int oprita = !setari.sunet || fereastra.ascunsa || (fereastra.fara_focus && in_joc);
    if (!s.muzica_pornita) {
        if (oprita) return;
        Mix_PlayMusic(muzica, -1);
        s.muzica_pornita = 1;
    } else if (oprita != s.muzica_oprita) {
        if (oprita)
            Mix_PauseMusic();
        else
            Mix_ResumeMusic();
    }
    s.muzica_oprita = oprita;
}

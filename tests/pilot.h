// Helpers for scripted games: acting at a given present, and the moves that
// make a catch or a loss happen on the next frame.
#ifndef PILOT_H
#define PILOT_H

#include <functional>
#include <map>

#include "clase.h"
#include "scenariu.h"
#include "start.h"

// Runs the actions at the presents of the given numbers (from 0).
class Pilot {
public:
    Pilot()
    {
        scenariu::la_prezentare = [this] {
            auto it = actiuni_.find(scenariu::prezentari);
            if (it != actiuni_.end()) it->second();
            if (mereu_) mereu_();
        };
    }
    ~Pilot() { scenariu::la_prezentare = nullptr; }
    Pilot& la(int prezentare, std::function<void()> f)
    {
        actiuni_[prezentare] = std::move(f);
        return *this;
    }
    Pilot& mereu(std::function<void()> f)
    {
        mereu_ = std::move(f);
        return *this;
    }

private:
    std::map<int, std::function<void()>> actiuni_;
    std::function<void()> mereu_;
};

// A roaming sprite at (x, y), heading in the given direction.
inline void aseaza(_fantoma& f, int x, int y, int directie)
{
    f.x = x;
    f.y = y;
    f.directie = directie;
}

// Ghosts and pickups out of the way, standing still.
inline void parcheaza(_fantoma& f, int x, int y) { aseaza(f, x, y, 4); }

// The cube onto the player: caught on the next frame.
inline void pune_cubul_pe_jucator()
{
    catch_me.x = player.x;
    catch_me.y = player.y;
}

// Ghost i onto the player: the next frame's touch ends the game.
inline void pune_fantoma_pe_jucator(int i) { aseaza(fantoma[i], player.x, player.y, 0); }

#endif

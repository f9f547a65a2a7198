// Where the game keeps its record: in its data folder when it runs from a
// checkout, in the user's own data folder when it runs installed.
#ifndef DOSARE_H
#define DOSARE_H

#include <string>

// The record file's path for a game whose data folder is dosar_date.
// "resources/highscore.mal" (relative: the game runs in its data folder)
// when the game is not installed and dosar_date/resources is writable;
// otherwise $XDG_DATA_HOME/prinde-cubul/highscore.mal, by default
// $HOME/.local/share/prinde-cubul/highscore.mal, its missing folders made
// (mode 0700). When that folder cannot be made, one warning on standard
// error; the path is returned all the same (the record then reads as none,
// and its write reports its own failure).
std::string cale_record_pentru(const std::string& dosar_date, bool instalat);

#endif

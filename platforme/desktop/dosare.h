// Where the game keeps its record and its settings: in its data folder when
// it runs from a checkout, in the user's own folders when it runs installed.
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

// The settings file's path, chosen alike: "resources/setari.cfg" beside the
// record in a checkout; otherwise $XDG_CONFIG_HOME/prinde-cubul/setari.cfg,
// by default $HOME/.config/prinde-cubul/setari.cfg. Nothing is made here:
// the folders are made when the settings are first written.
std::string cale_setari_pentru(const std::string& dosar_date, bool instalat);

#endif

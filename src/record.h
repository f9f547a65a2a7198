// The record: its value, its raise, and its file's reading and write that
// leaves the file whole.
#ifndef RECORD_H
#define RECORD_H

#include <string>

// The record (high) and its file's path (cale_record) are globals:
// clase.h declares them.

// A record's or a score's value: its first two characters as a two-digit
// number.
int valoare_record(const char* text);

// A score's or a record's text as the player reads it: two score
// characters whose tens lie past '9' (100 catches and more) as the number
// they count (":3" reads "103"); anything else as it stands. Whatever
// follows the two characters is kept.
std::string scor_de_citit(const char* text);

// A score (its two characters, tens and units) strictly higher than the
// record replaces the record's first two characters.
void ridica_record(const char* scor);

// What the reading of a record file found.
enum citire_record {
    record_citit = 1,         // a record, or an empty or blank file: no record yet
    record_lipsa = 0,         // no file there
    record_nu_e_fisier = -1,  // a folder, a FIFO, a device
    record_necitit = -2,      // a file that may not be opened or read (errno says why)
    record_strain = -3,       // a file that holds no record: not one the game writes
};

// Reads a record file into text (13 cells): its word, at most 12 bytes,
// when the file holds a record (one word of digits, the first possibly a
// tens character past '9', amid white space); the other cells zero, and all
// of them when the file gives no record. Never blocks, never reads more than
// the file's first 64 KiB.
citire_record citeste_record_din(const char* cale, char* text);

// Reads the record file into high; anything that gives no record but a
// missing, empty or blank file says so in one warning.
void citeste_record();

// Writes the record and a newline, as one step that leaves the file whole.
// Writers on one machine take turns; each keeps the better of the file's
// record and the game's, and the game's record becomes what was written. A
// file that could not be read is never written over; one that holds no
// record is first kept aside (renamed NAME.bad, or NAME.bad.2 ... when
// taken); a link is written through only to a record file. On failure the
// file stays as it was and one warning says why.
void scrie_record();

#endif

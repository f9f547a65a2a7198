// The record: its value, its raise, and its file's reading and write that
// leaves the file whole.
#ifndef RECORD_H
#define RECORD_H

// The record (high) and its file's path (cale_record) are globals:
// clase.h declares them.

// A record's or a score's value: its first two characters as a two-digit
// number.
int valoare_record(const char* text);

// A score (its two characters, tens and units) strictly higher than the
// record replaces the record's first two characters.
void ridica_record(const char* scor);

// Reads a record file into text (13 cells): white space skipped, then the
// first word, at most 12 bytes; the other cells zero. Never blocks. 1 when a
// regular file was read, 0 when there is none that may be read (text empty),
// -1 when the path names something other than a regular file, -2 when the
// file's reading failed (text empty, errno says why).
int citeste_record_din(const char* cale, char* text);

// Reads the record file into high; anything but a regular file, or a file
// whose reading fails, reads as no record, with a warning.
void citeste_record();

// Writes the record and a newline, as one step that leaves the file whole.
// Writers on one machine take turns; each keeps the better of the file's
// record and the game's, and the game's record becomes what was written. On
// failure the file stays as it was and one warning says why.
void scrie_record();

#endif

// The record file: its reading, and its write that leaves it whole.
#ifndef RECORD_H
#define RECORD_H

// The record: the first word of the record file, at most 12 characters; the
// other cells zero.
extern char high[13];
// Where the record file lives: "resources/highscore.mal" unless the platform
// chooses another place before the game starts.
extern const char* cale_record;

// Reads a record file into text (13 cells): white space skipped, then the
// first word, at most 12 bytes; the other cells zero. Never blocks. 1 when a
// regular file was read, 0 when there is none that may be read (text empty),
// -1 when the path names something other than a regular file.
int citeste_record_din(const char* cale, char* text);

// Reads the record file into high; anything but a regular file reads as no
// record, with a warning.
void citeste_record();

// Writes the record and a newline, as one step that leaves the file whole.
// Writers on one machine take turns; each keeps the better of the file's
// record and the game's, and the game's record becomes what was written. On
// failure the file stays as it was and one warning says why.
void scrie_record();

#endif

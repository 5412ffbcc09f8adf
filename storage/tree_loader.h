#pragma once
// The loader of tree files of the current format (storage/tree_file_format.h).
#include "storage/body_cursor.h"
#include "storage/tree_file_format.h"

#include <string>
#include <string_view>

class Rod;

// Fills `tree` (new, holding its file name) from its file: a save of that file that was
// interrupted is repaired first (storage/tree_pair.h); every key of the format, stores and
// portraits registered only when their stored copy is in the companion folder (copied then into
// the working folder, which is emptied first), persons, parents, partnerships and group
// members linked by number. Media whose copy is missing are left out and answered, with the
// last line read.
//
// Nothing read is trusted: a file cut short, a number that is not one, a count below zero
// raise EDamagedTreeFile (EInOutError when the file cannot be read), and the caller discards
// the tree; no placeholder is left behind. So do a link naming a person or medium the file does
// not hold and a person number given twice. A partnership of one person with itself is dropped.
//
// With `readWhatCan` a damaged file is read as far as it can be instead, as a lenient reader
// takes it: a line that is no key is passed over, a flag other than "1" is clear, a key read
// twice keeps its later value, a creation time that cannot be read is the open's, a link to a
// person the file does not hold is left out, a person without a number, with one that is no
// number or with one a person before it has gets a free one (links by that number reach the
// first), another value that is no number leaves its field as it was (a medium whose number it
// is is left out), a list whose count is no number, or a number its lines do not match (they run
// past the next key, or what follows them is not the next record of the store), is read as long
// as its lines have the list's shape; zeroed bytes or the file's end stop the reading, and what
// was read before stays. The report notes each of them (LoadReport::damage).
LoadReport loadCurrentFormat(Rod& tree, TreeFileEnvironment& env, bool readWhatCan = false);

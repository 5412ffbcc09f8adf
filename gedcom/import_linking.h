#pragma once
// The linking step of the GEDCOM import, once every record is read: persons get their numbers
// and completed surnames, children their parents, couples their partnerships.
class ImportParser;
class LexAn;
class Rod;
struct ImportOptions;

// Answers the number of partnerships made. Problems go to the import log: a cross-reference
// that names no person, a family whose husband is its wife (refused whole), a child link to the
// family's own husband or wife (that link dropped), a second family giving a child another
// parent (the first stays), two families of one parent each that give a child its father and
// its mother (joined, as the child keeps both), a family of children without parents (the
// tree cannot make them siblings), a parent link that would make a person its own ancestor
// (dropped), and a person without a death who would be older than `options.maxAge` by the
// earliest of its birth, weddings and children's births (marked dead at an unknown date).
int linkImportedFamilies(Rod& tree, ImportParser& parser, const ImportOptions& options, LexAn& log);

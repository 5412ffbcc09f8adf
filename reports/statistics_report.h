#pragma once
// The statistics report of a tree as text lines for the fixed-width font of the statistics page:
// counts, generations, ages, first names and further facts. Every label comes from section
// "statistika" of the language file; persons are named by their display name with the identifier.
#include <string>
#include <vector>

class DisplaySettings;
class LifeToday;
class Rod;
class TextSource;

// The whole report; the living are those `life` says can be alive, their ages run to its today,
// and so do the marriages whose partners can both be alive.
std::vector<std::string> treeStatisticsLines(const Rod& tree, TextSource& texts,
                                             const DisplaySettings& display, const LifeToday& life);

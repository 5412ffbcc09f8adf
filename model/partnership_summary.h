#pragma once
// The short narrative of one partnership: the couple's common children and, for a marriage, the
// wedding with its place, officiant and witnesses, how and when the marriage ended and how long
// it lasted. Every sentence comes from language section "shrnutiSvatby" with its Czech default.
#include <string>
#include <vector>

class DisplaySettings;
class Svatba;
class TextSource;
class LifeToday;

// `lines` is emptied first. When the couple has a common child, partner 1's children list is
// left sorted by birth. A marriage lasts to `life`'s today only while both partners can be alive.
void writePartnershipSummary(std::vector<std::string>& lines, Svatba& partnership, TextSource& texts,
                             const DisplaySettings& settings, const LifeToday& life);

/*
 * Builds the statistics report as a list of text lines. It starts with a title carrying the tree
 * name, then counts of persons, men and women, each with its living count, and the generation
 * count. Then come three blocks for men, women and everyone, each of eight lines drawn from
 * figures that blockFigures computes in one pass. Last come the further facts appended by the
 * query helpers and a closing note. Every label is looked up in section "statistika" together with
 * its built-in default text, and empty lines separate the sections in the order they are pushed.
 */
#include "reports/statistics_report.h"

#include "model/clovek.h"
#include "model/date_texts.h"
#include "model/display_settings.h"
#include "model/life_today.h"
#include "model/rod.h"
#include "model/text_source.h"
#include "reports/statistics_queries.h"
#include "system/numbers.h"

namespace {

// Every label of the report goes through here, so all keys share the one section and each call
// carries its own default text beside the key.
std::string label(TextSource& texts, const char* key, const char* defaultText)
{
    return texts.langText("statistika", key, defaultText);
}

// Formats the label, the total and, in parentheses, the living count with its own label; for
// example 120 persons of whom 35 can be alive give the label, " 120 (35 ", the living label and
// ")".
std::string countLine(TextSource& texts, const char* key, const char* defaultText, int all, int living)
{
    return label(texts, key, defaultText) + " " + intToStr(all) + " (" + intToStr(living) + " " +
           label(texts, "nazivu", "naživu") + ")";
}

// The eight lines of one block: extreme ages of the dead and the living, the three means and the
// commonest first name of the chosen sexes.
void writeBlock(const Rod& tree, std::vector<std::string>& lines, TextSource& texts,
                const DisplaySettings& display, const Datum& today, const BlockFigures& figures, bool men,
                bool women)
{
    // One row of the four extremes: the two flags pick which AgeExtremes pointer to use, and the
    // two key pairs give the line for a found person and the line for none.
    struct Extreme {
        bool oldest;
        bool living;
        const char* key;
        const char* defaultText;
        const char* noneKey;
        const char* noneDefault;
    };
    const Extreme extremes[] = {
        {true, false, "nejvyssiVekZesnuli", "Nejvyšší věk ze zesnulých:", "nejvyssiVekZesnuliNelze",
         "Nejvyšší věk ze zesnulých: (nelze určit)"},
        {false, false, "nejnizsiVekZesnuli", "Nejnižší věk ze zesnulých:", "nejnizsiVekZesnuliNelze",
         "Nejnižší věk ze zesnulých: (nelze určit)"},
        {true, true, "nejstarsiZijici", "Nejstarší žijící:", "nejstarsiZijiciNelze",
         "Nejstarší žijící: (nelze určit)"},
        {false, true, "nejmladsiZijici", "Nejmladší žijící:", "nejmladsiZijiciNelze",
         "Nejmladší žijící: (nelze určit)"},
    };
    const AgeExtremes& ages = figures.ages;
    for (const Extreme& e : extremes) {
        // oldest and living selects oldestLiving, oldest alone oldestDead, living alone
        // youngestLiving, and neither youngestDead.
        const Clovek* p = e.oldest ? (e.living ? ages.oldestLiving : ages.oldestDead)
                                   : (e.living ? ages.youngestLiving : ages.youngestDead);
        // When the figures hold no person for this extreme, the fixed cannot-determine line stands
        // in, so the block still has exactly eight lines.
        if (!p) {
            lines.push_back(label(texts, e.noneKey, e.noneDefault));
            continue;
        }
        // The age runs from birth to today for the living and to the recorded death for the dead,
        // so a living person's age grows with the date the LifeToday gives.
        lines.push_back(label(texts, e.key, e.defaultText) + " " +
                        p->displayName(display.showBirthSurname(), display.showBirth(), true) + "; " +
                        label(texts, "vek", "věk") + ": " +
                        ageOrIntervalText(p->birth, e.living ? today : recordedDeath(*p), texts));
    }
    lines.push_back(label(texts, "prumernaDelka", "Průměrná délka života:") + " " +
                    durationText(figures.meanAgeAtDeath, texts));
    lines.push_back(label(texts, "prumernyVekSnatek", "Průměrný věk při 1. sňatku:") + " " +
                    durationText(figures.meanAgeAtFirstWedding, texts));
    lines.push_back(label(texts, "prumernyVekDite", "Průměrný věk při 1. dítěti:") + " " +
                    durationText(figures.meanAgeAtFirstChild, texts));
    // Unlike the other seven lines, the first name is counted from the whole tree, filtered only
    // by the men and women flags, not from the precomputed figures.
    lines.push_back(label(texts, "nejcastejsiJmeno", "Nejčastější jméno:") + " " +
                    commonestFirstName(tree, men, women, texts));
}

} // namespace

std::vector<std::string> treeStatisticsLines(const Rod& tree, TextSource& texts,
                                             const DisplaySettings& display, const LifeToday& life)
{
    const Datum& today = life.today();
    // One call fills all three blocks; their living counts also feed the count lines below, so the
    // counts and the blocks agree on who is living.
    BlockFigures men, women, all;
    blockFigures(tree, life, men, women, all);
    std::vector<std::string> lines;
    lines.push_back(label(texts, "statistika", "Statistika Lipovetau") + " - " + tree.treeName);
    lines.emplace_back();
    // The living are those who can be alive today, as everywhere the report speaks of them.
    lines.push_back(countLine(texts, "pocetOsob", "Počet osob:", tree.countPersons(true, true), all.living));
    lines.push_back(countLine(texts, "pocetMuzu", "Počet mužů:", tree.countMen(true, true), men.living));
    lines.push_back(countLine(texts, "pocetZen", "Počet žen:", tree.countWomen(true, true), women.living));
    lines.emplace_back();
    // The number of generations comes from the tree itself, not from the block figures.
    lines.push_back(label(texts, "pocetGeneraci", "Počet generací:") + " " + intToStr(tree.maxGenerations()));
    lines.emplace_back();
    lines.push_back(label(texts, "muzi", "MUŽI:"));
    // The flags pass the block's sexes on to commonestFirstName: men only here, women only next,
    // and both for the block of everyone.
    writeBlock(tree, lines, texts, display, today, men, true, false);
    lines.emplace_back();
    lines.push_back(label(texts, "zeny", "ŽENY"));
    writeBlock(tree, lines, texts, display, today, women, false, true);
    lines.emplace_back();
    lines.push_back(label(texts, "vsichni", "VŠICHNI"));
    writeBlock(tree, lines, texts, display, today, all, true, true);
    lines.emplace_back();
    lines.push_back(label(texts, "dalsiZajimavosti", "DALŠÍ ZAJÍMAVOSTI:"));
    lines.push_back(mostChildrenText(tree, texts, display));
    lines.emplace_back();
    // These two helpers append their own lines straight into the list; family records also take
    // the LifeToday, so marriages of partners who can both be alive count up to today.
    writeCalendarExtremes(tree, lines, texts);
    writeFamilyRecords(tree, lines, texts, display, life);
    lines.emplace_back();
    lines.push_back(
        label(texts, "poznamka",
              "(pozn.: Statistiky mohou být vztaženy pouze k lidem, kteří mají vyplněné potřebné údaje.)"));
    return lines;
}

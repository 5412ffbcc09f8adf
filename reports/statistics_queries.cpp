/*
 * Answers the statistics report's questions about a tree by walking the person chain. blockFigures
 * computes each person's age, age at first wedding and age at first child only once. It adds them
 * to the block of that person's sex and to the block of everybody. Each single-figure query runs
 * that whole walk and then picks one value from it. The calendar extremes and the family records
 * turn their findings into lines, with labels from the language file.
 */
#include "reports/statistics_queries.h"

#include "model/clovek.h"
#include "model/date_texts.h"
#include "model/display_settings.h"
#include "model/life_today.h"
#include "model/person_prefetch.h"
#include "model/rod.h"
#include "model/svatba.h"
#include "model/text_source.h"
#include "model/uk_clovek.h"
#include "reports/calendar_counts.h"
#include "reports/first_name_tally.h"
#include "reports/statistics_dates.h"
#include "system/numbers.h"
#include "system/prefetch.h"

#include <unordered_map>

namespace {

std::string label(TextSource& texts, const char* key, const char* defaultText)
{
    return texts.langText("statistika", key, defaultText);
}

std::string caption(const Clovek& p, const DisplaySettings& display)
{
    return p.displayName(display.showBirthSurname(), display.showBirth(), true);
}

// The place of the largest (smallest) count, January or Monday first, with the number of places
// sharing it.
struct Extreme {
    int value;
    int ties;
};

// Needs n >= 1, as counts[0] seeds the result. A new extreme resets ties to 1. For counts {3, 5,
// 5} with largest set, the result is value 5 and ties 2.
Extreme extremeOf(const int* counts, int n, bool largest)
{
    Extreme e{counts[0], 1};
    for (int i = 1; i < n; ++i) {
        if (largest ? counts[i] > e.value : counts[i] < e.value)
            e = {counts[i], 1};
        else if (counts[i] == e.value)
            ++e.ties;
    }
    return e;
}

// Names every place whose count equals value, in order. A run of 12 names months, any other length
// names weekdays. For births by month {5, 2, 5, ...} with value 5, the line reads "text January,
// March (5)." in the language's month names.
std::string calendarLine(const std::string& text, const int* counts, int n, int value, TextSource& texts)
{
    std::string line = text + " ";
    bool first = true;
    for (int i = 0; i < n; ++i)
        if (counts[i] == value) {
            if (!first)
                line += ", ";
            line += n == 12 ? monthInText(i + 1, texts) : weekdayInText(i + 1, texts);
            first = false;
        }
    return line + " (" + intToStr(value) + ").";
}

// One record of the family records: a value in days (-1 while none) and who holds it.
struct Record {
    int64_t days = -1;
    const Clovek* person = nullptr;
    const Svatba* partnership = nullptr;

    // -1 means no value, both in the record and in the offer. An equal value does not replace the
    // holder, so the one met first stays.
    void offerSmaller(int64_t d, const Clovek* p, const Svatba* s = nullptr)
    {
        if (d != -1 && (days == -1 || d < days))
            *this = {d, p, s};
    }
    // An empty record holds -1, so any value of 0 or more replaces it. An offer of -1 never beats
    // it.
    void offerLarger(int64_t d, const Clovek* p, const Svatba* s = nullptr)
    {
        if (d > days)
            *this = {d, p, s};
    }
};

} // namespace

namespace {

// Only a strictly larger (smaller) age replaces the one found, so the first met wins among equals.
struct ExtremeAges {
    AgeExtremes persons;
    int64_t oldestDead = 0, youngestDead = 0, oldestLiving = 0, youngestLiving = 0;

    // The living and the dead are ranked apart, each with its own pair of holders and ages. A
    // holder that is still null takes any age.
    void offer(const Clovek* p, bool living, int64_t age)
    {
        const Clovek*& oldest = living ? persons.oldestLiving : persons.oldestDead;
        const Clovek*& youngest = living ? persons.youngestLiving : persons.youngestDead;
        int64_t& oldestAge = living ? oldestLiving : oldestDead;
        int64_t& youngestAge = living ? youngestLiving : youngestDead;
        if (!oldest || age > oldestAge) {
            oldest = p;
            oldestAge = age;
        }
        if (!youngest || age < youngestAge) {
            youngest = p;
            youngestAge = age;
        }
    }
};

// A sum of days over the persons that gave a value; the mean truncates, -1 without any.
struct Mean {
    int64_t sum = 0, n = 0;
    void add(int64_t days)
    {
        if (days != -1) {
            sum += days;
            ++n;
        }
    }
    // Integer division truncates: sum 10 over 3 persons gives 3.
    int64_t value() const { return n == 0 ? -1 : sum / n; }
};

struct Block {
    int living = 0;
    ExtremeAges ages;
    Mean death, wedding, child;

    BlockFigures figures() const
    {
        return {living, ages.persons, death.value(), wedding.value(), child.value()};
    }
};

} // namespace

// One walk serves the three blocks: each person's values, and whether the person can be alive,
// are computed once and go to the block of its sex and to the block of everybody.
void blockFigures(const Rod& tree, const LifeToday& life, BlockFigures& men, BlockFigures& women,
                  BlockFigures& all)
{
    const StatDate today(life.today());
    Block m, w, a;
    for (const Clovek* p = tree.firstPerson; p; p = p->chainNext) {
        prefetchPerson(p->chainNext);
        // Sex 1 feeds the men's block and sex 0 the women's block. Any other value counts only in
        // the block of everybody.
        Block* own = p->sex == 1 ? &m : p->sex == 0 ? &w : nullptr;
        const bool living = life.canBeAlive(*p);
        const int64_t age = ageInDays(*p, living, today);
        int64_t wedding = -1, child = -1;
        // Without a birth year neither interval is tried, so such a person adds nothing to the
        // wedding and child means.
        if (!Datum::isUnknown(p->birth.year)) {
            const StatDate birth(p->birth);
            if (const Svatba* s = firstWeddingOf(*p))
                wedding = daysBetween(StatDate(s->wedding), birth);
            if (const Clovek* c = firstChildOf(*p))
                child = daysBetween(StatDate(c->birth), birth);
        }
        // The same values go to the person's own block and to the block of everybody, so
        // everybody's block also holds persons of neither sex.
        for (Block* b : {own, &a}) {
            if (!b)
                continue;
            if (living)
                ++b->living;
            // Only persons with an age are ranked, and only those who cannot be alive feed the
            // mean age at death.
            if (age != -1) {
                b->ages.offer(p, living, age);
                if (!living)
                    b->death.add(age);
            }
            b->wedding.add(wedding);
            b->child.add(child);
        }
    }
    men = m.figures();
    women = w.figures();
    all = a.figures();
}

namespace {

// Runs the whole walk for all three blocks even though it returns one of them. With neither sex
// chosen it returns empty figures: null persons and -1 means.
BlockFigures figuresOf(const Rod& tree, bool men, bool women, const LifeToday& life)
{
    BlockFigures m, w, a;
    blockFigures(tree, life, m, w, a);
    if (men && women)
        return a;
    if (men)
        return m;
    if (women)
        return w;
    return {};
}

// Without a known today nobody's dates reach beyond a life: the alive flag alone decides.
const LifeToday& noDay()
{
    // Built once and shared by every call.
    static const LifeToday unknown{Datum(), 0, 0};
    return unknown;
}

} // namespace

const Clovek* oldestPerson(const Rod& tree, bool men, bool women, bool living, const LifeToday& life)
{
    const AgeExtremes e = figuresOf(tree, men, women, life).ages;
    return living ? e.oldestLiving : e.oldestDead;
}

const Clovek* youngestPerson(const Rod& tree, bool men, bool women, bool living, const LifeToday& life)
{
    const AgeExtremes e = figuresOf(tree, men, women, life).ages;
    return living ? e.youngestLiving : e.youngestDead;
}

// The dead have no use for today; the other two means do not look at it.
int64_t meanAgeAtDeath(const Rod& tree, bool men, bool women)
{
    return figuresOf(tree, men, women, noDay()).meanAgeAtDeath;
}

int64_t meanAgeAtFirstWedding(const Rod& tree, bool men, bool women)
{
    return figuresOf(tree, men, women, noDay()).meanAgeAtFirstWedding;
}

int64_t meanAgeAtFirstChild(const Rod& tree, bool men, bool women)
{
    return figuresOf(tree, men, women, noDay()).meanAgeAtFirstChild;
}

std::string commonestFirstName(const Rod& tree, bool men, bool women, TextSource& texts)
{
    const std::vector<FirstNameCount> names = tallyFirstNames(tree, men, women);
    if (names.empty())
        return texts.langText("ruzne", "nelzeUrcit", "(nelze určit)");
    // Only a larger count replaces the best one, so among equal counts the earliest entry of the
    // tally wins.
    const FirstNameCount* best = &names.front();
    for (const FirstNameCount& n : names)
        if (n.count > best->count)
            best = &n;
    return best->name + " (" + intToStr(best->count) + "x)";
}

std::string mostChildrenText(const Rod& tree, TextSource& texts, const DisplaySettings& display)
{
    // Two walks are made: the first finds the largest child count, and the second collects
    // everybody who reaches it. An empty tree also ends with most at 0.
    int most = 0;
    for (const Clovek* p = tree.firstPerson; p; p = p->chainNext)
        most = std::max(most, p->children.count());
    if (most == 0)
        return label(texts, "maxPocetDetiNelze", "Maximální počet dětí nelze určit, nikdo neměl žádné dítě.");
    std::vector<const Clovek*> holders;
    for (const Clovek* p = tree.firstPerson; p; p = p->chainNext)
        if (p->children.count() == most)
            holders.push_back(p);
    std::string text = label(texts, "maxPocetDetiJe", "Maximální počet dětí je") + " " + intToStr(most) +
                       ". " +
                       (holders.size() == 1 ? label(texts, "melaJeTato", "Měla je tato osoba:")
                                            : label(texts, "melyJeTyto", "Měly je tyto osoby:")) +
                       " ";
    for (size_t i = 0; i < holders.size(); ++i) {
        if (i > 0)
            text += "; ";
        text += caption(*holders[i], display);
    }
    return text + ".";
}

void writeCalendarExtremes(const Rod& tree, std::vector<std::string>& lines, TextSource& texts)
{
    // A month row and its weekday row share a label key, so each label appears on up to two lines.
    const CalendarCounts c = countCalendar(tree);
    struct Row {
        const char* key;
        const char* defaultText;
        const int* counts;
        int n;
        bool largest;
    };
    const Row rows[] = {
        {"nejviceSeNarodilo", "Nejvíce lidí se narodilo", c.birthsByMonth, 12, true},
        {"nejviceSeNarodilo", "Nejvíce lidí se narodilo", c.birthsByWeekday, 7, true},
        {"nejmeneSeNarodilo", "Nejméně lidí se narodilo", c.birthsByMonth, 12, false},
        {"nejmeneSeNarodilo", "Nejméně lidí se narodilo", c.birthsByWeekday, 7, false},
        {"nejviceZemrelo", "Nejvíce lidí zemřelo", c.deathsByMonth, 12, true},
        {"nejviceZemrelo", "Nejvíce lidí zemřelo", c.deathsByWeekday, 7, true},
        {"nejmeneZemrelo", "Nejméně lidí zemřelo", c.deathsByMonth, 12, false},
        {"nejmeneZemrelo", "Nejméně lidí zemřelo", c.deathsByWeekday, 7, false},
        {"nejviceSvateb", "Nejvíce svateb bylo", c.weddingsByMonth, 12, true},
        {"nejviceSvateb", "Nejvíce svateb bylo", c.weddingsByWeekday, 7, true},
        {"nejmeneSvateb", "Nejméně svateb bylo", c.weddingsByMonth, 12, false},
        {"nejmeneSvateb", "Nejméně svateb bylo", c.weddingsByWeekday, 7, false},
    };
    for (const Row& r : rows) {
        const Extreme e = extremeOf(r.counts, r.n, r.largest);
        // The most needs a count above 0; the fewest is no news when every place shares it.
        if (r.largest ? e.value > 0 : e.ties < r.n)
            lines.push_back(calendarLine(label(texts, r.key, r.defaultText), r.counts, r.n, e.value, texts));
    }
    // The empty line is added even when no row qualified.
    lines.emplace_back();
}

void writeFamilyRecords(const Rod& tree, std::vector<std::string>& lines, TextSource& texts,
                        const DisplaySettings& display, const LifeToday& life)
{
    Record youngestMother, youngestFather, oldestMother, oldestFather;
    Record youngestGrandmother, youngestGrandfather, oldestGrandmother, oldestGrandfather;
    Record youngestBride, youngestGroom, oldestBride, oldestGroom;
    Record shortestMarriage, longestMarriage;

    // Every birth read once, in chain order: the walk below meets each child and grandchild
    // several times, and a big tree's persons lie all over memory.
    std::unordered_map<const Clovek*, StatDate> births;
    // Prefills, in chain order, a map from each person to its read birth, so the nested walk below
    // looks dates up instead of reading them again.
    births.reserve(size_t(tree.personCount()));
    for (const Clovek* p = tree.firstPerson; p; p = p->chainNext) {
        if (p->chainNext)
            ask(&p->chainNext->birth);
        births.emplace(p, StatDate(p->birth));
    }
    // A person missing from the map has its birth read on the spot.
    auto birthOf = [&](const Clovek* p) {
        auto it = births.find(p);
        return it != births.end() ? it->second : StatDate(p->birth);
    };

    for (const Clovek* p = tree.firstPerson; p; p = p->chainNext) {
        // Only a person with a known birth year and at least one child can hold a parent or
        // grandparent record.
        if (Datum::isUnknown(p->birth.year) || p->children.count() == 0)
            continue;
        const bool woman = p->sex == 0;
        const StatDate birth(p->birth), death(recordedDeath(*p));
        // A parent (grandparent) counts for a descendant's birth when no death is recorded, or
        // when it came after that birth: this asks nothing of today, so one born a thousand
        // years ago without a recorded death still holds the record of that birth.
        auto present = [&](const StatDate& descendantBirth) {
            return p->alive || isLater(death, descendantBirth);
        };
        for (const UkClovek* ce : p->children.items<UkClovek>()) {
            const Clovek* child = ce->person();
            if (!child)
                continue;
            const StatDate childBirth = birthOf(child);
            if (present(childBirth)) {
                // The child's birth minus the parent's birth is the parent's age at that birth. A
                // -1 from a missing or impossible date is ignored by both offers.
                const int64_t d = daysBetween(childBirth, birth);
                (woman ? youngestMother : youngestFather).offerSmaller(d, p);
                (woman ? oldestMother : oldestFather).offerLarger(d, p);
            }
            // Grandchildren are walked even when the parent does not count as present at the
            // child's birth, because presence is checked again for each grandchild.
            for (const UkClovek* ge : child->children.items<UkClovek>()) {
                const Clovek* grandchild = ge->person();
                if (!grandchild)
                    continue;
                const StatDate grandchildBirth = birthOf(grandchild);
                if (!present(grandchildBirth))
                    continue;
                const int64_t d = daysBetween(grandchildBirth, birth);
                (woman ? youngestGrandmother : youngestGrandfather).offerSmaller(d, p);
                (woman ? oldestGrandmother : oldestGrandfather).offerLarger(d, p);
            }
        }
    }

    // A partnership is met once from each partner who lists it. Equal offers never replace a
    // holder, so meeting it again changes no record.
    for (const Clovek* p = tree.firstPerson; p; p = p->chainNext)
        for (const UkSvatba* e : p->partnerships.items<UkSvatba>()) {
            const Svatba* s = e->partnership;
            // Only partnerships with a wedding whose year is known can give a bride, groom or
            // marriage record.
            if (!s || !s->hasWedding() || Datum::isUnknown(s->wedding.year))
                continue;
            if (const Clovek* bride = s->partnerOfSex(0)) {
                const int64_t d = daysBetween(s->wedding, bride->birth);
                youngestBride.offerSmaller(d, bride);
                oldestBride.offerLarger(d, bride);
            }
            if (const Clovek* groom = s->partnerOfSex(1)) {
                const int64_t d = daysBetween(s->wedding, groom->birth);
                youngestGroom.offerSmaller(d, groom);
                oldestGroom.offerLarger(d, groom);
            }
            // Marriage length runs from the wedding to the end date that Svatba::endDate gives for
            // this today.
            const int64_t length = daysBetween(s->endDate(life), s->wedding);
            shortestMarriage.offerSmaller(length, nullptr, s);
            longestMarriage.offerLarger(length, nullptr, s);
        }

    struct Line {
        const Record& record;
        const char* key;
        const char* defaultText;
    };
    // Each line names its holder and its duration. Records that never got a value (days below 0)
    // are skipped, and the empty line closes a group only when the group wrote something.
    auto group = [&](std::initializer_list<Line> records, const char* valueKey, const char* valueDefault) {
        bool wrote = false;
        for (const Line& l : records) {
            if (l.record.days < 0)
                continue;
            std::string who;
            // Marriage records name the man and the woman joined by " & ", and a missing partner
            // leaves that side empty.
            if (l.record.partnership) {
                const Clovek* man = l.record.partnership->partnerOfSex(1);
                const Clovek* woman = l.record.partnership->partnerOfSex(0);
                who = (man ? caption(*man, display) : std::string()) + " & " +
                      (woman ? caption(*woman, display) : std::string());
            } else {
                // A person record with a value always has its person, because offerSmaller and
                // offerLarger set the value and the person together.
                who = caption(*l.record.person, display);
            }
            lines.push_back(label(texts, l.key, l.defaultText) + " " + who + "; " +
                            label(texts, valueKey, valueDefault) + " " + durationText(l.record.days, texts));
            wrote = true;
        }
        if (wrote)
            lines.emplace_back();
    };
    group({{youngestBride, "nejmladsiNevesta", "Nejmladší nevěsta:"},
           {youngestGroom, "nejmladsiZenich", "Nejmladší ženich:"},
           {oldestBride, "nejstarsiNevesta", "Nejstarší nevěsta:"},
           {oldestGroom, "nejstarsiZenich", "Nejstarší ženich:"}},
          "vekPriSvatbe", "věk při svatbě:");
    group({{youngestMother, "nejmladsiMatka", "Nejmladší matka:"},
           {youngestFather, "nejmladsiOtec", "Nejmladší otec:"},
           {oldestMother, "nejstarsiMatka", "Nejstarší matka:"},
           {oldestFather, "nejstarsiOtec", "Nejstarší otec:"}},
          "vekPriDiteti", "věk při narození dítěte:");
    group({{youngestGrandmother, "nejmladsiBabicka", "Nejmladší babička:"},
           {youngestGrandfather, "nejmladsiDeda", "Nejmladší děda:"},
           {oldestGrandmother, "nejstarsiBabicka", "Nejstarší babička:"},
           {oldestGrandfather, "nejstarsiDeda", "Nejstarší děda:"}},
          "vekPriVnouceti", "věk při narození vnoučete:");
    group({{shortestMarriage, "nejkratsiManzelstvi", "Nejkratší manželství:"},
           {longestMarriage, "nejdelsiManzelstvi", "Nejdelší manželství:"}},
          "delkaManzelstvi", "délka manželství:");
}

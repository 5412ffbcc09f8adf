/*
 * Turns the parts of tree dates into day counts, orderings and calendar places for the statistics.
 * Each Datum is read once into a StatDate. ageInDays uses the tree's rough rule of 365-day years
 * and 30-day months. daysBetween checks the month and day against the real calendar and subtracts
 * proleptic Gregorian day numbers. isLater keeps daysBetween from measuring reversed intervals,
 * and firstWeddingOf and firstChildOf use it to keep their earliest entry.
 */
#include "reports/statistics_dates.h"

#include "model/clovek.h"
#include "model/life_today.h"
#include "model/svatba.h"
#include "model/uk_clovek.h"
#include "system/datetime.h"

namespace {

// Days since 1 March of year 0 in the proleptic Gregorian calendar, for any year a text can
// hold: no range of years is refused.
int64_t dayNumber(int64_t y, int64_t m, int64_t d)
{
    // January and February count as the last months of the previous year, so a leap day falls at
    // the end of a counting year: for 1 January 2000 this gives year 1999 and doy (153*10+2)/5 =
    // 306.
    y -= m <= 2;
    // This is a floor division by 400 for negative years too: y = -1 gives era -1 and yoe 399.
    // Trace for 1 March 2000: era 5, yoe 0, doy 0, so the result is 5*146097 = 730485.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

// The proleptic Gregorian rule: 2000 is a leap year and 1900 is not.
bool leap(int64_t y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Expects m in 1..12; daysBetween checks validMonth before it calls this.
int64_t monthLength(int64_t y, int m)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : lengths[m - 1];
}

bool validMonth(int m)
{
    return m >= 1 && m <= 12;
}

} // namespace

// key is declared before readable, so it is already constructed when tryDatumKey fills it while
// readable is initialized.
StatDate::StatDate(const Datum& date) : readable(tryDatumKey(date, key)) { }

int64_t ageInDays(const Clovek& person, bool canBeAlive, const StatDate& today)
{
    const StatDate birth(person.birth);
    const StatDate end = canBeAlive ? today : StatDate(recordedDeath(person));
    if (!birth.readable || !end.readable || !birth.key.yearKnown || !end.key.yearKnown)
        return -1;
    const DatumKey& a = birth.key;
    const DatumKey& b = end.key;
    // Each part counts only when both dates know it, and the day counts only when the months count
    // too. Born 1900-05-10 and died 1950-03-20 gives 50*365 - 2*30 + 10 = 18200.
    int64_t days = (int64_t(b.year) - a.year) * 365;
    if (a.monthKnown && b.monthKnown) {
        days += (int64_t(b.month) - a.month) * 30;
        if (a.dayKnown && b.dayKnown)
            days += int64_t(b.day) - a.day;
    }
    // A death before the birth is a slip in the dates: such a person has no age to rank or count.
    return days < 0 ? -1 : days;
}

int64_t daysBetween(const Datum& a, const Datum& b)
{
    return daysBetween(StatDate(a), StatDate(b));
}

int64_t daysBetween(const StatDate& x, const StatDate& y)
{
    // An end before the start is a slip in the dates, as for an age: no interval to rank or count.
    if (!x.readable || !y.readable || !x.key.yearKnown || !y.key.yearKnown || isLater(y, x))
        return -1;
    if (!x.key.monthKnown || !y.key.monthKnown)
        return (int64_t(x.key.year) - y.key.year) * 365;
    if (!validMonth(x.key.month) || !validMonth(y.key.month))
        return -1;
    // When either day is unknown, both dates count from the first of their months. So 1950-03-20
    // minus 1949-03 becomes 1950-03-01 minus 1949-03-01, which is 365.
    int64_t dx = 1, dy = 1;
    if (x.key.dayKnown && y.key.dayKnown) {
        dx = x.key.day;
        dy = y.key.day;
        if (dx < 1 || dx > monthLength(x.key.year, x.key.month) || dy < 1 ||
            dy > monthLength(y.key.year, y.key.month))
            return -1;
    }
    return dayNumber(x.key.year, x.key.month, dx) - dayNumber(y.key.year, y.key.month, dy);
}

bool isLater(const Datum& a, const Datum& b)
{
    return isLater(StatDate(a), StatDate(b));
}

bool isLater(const StatDate& x, const StatDate& y)
{
    if (!x.readable || !y.readable)
        return false;
    const bool known[3][2] = {{x.key.yearKnown, y.key.yearKnown},
                              {x.key.monthKnown, y.key.monthKnown},
                              {x.key.dayKnown, y.key.dayKnown}};
    const int values[3][2] = {{x.key.year, y.key.year}, {x.key.month, y.key.month}, {x.key.day, y.key.day}};
    // Compares year, then month, then day, and the first known level that differs decides. 1900 is
    // later than 1899 even with the months unknown. 1900 is not later than 1900-05, because the
    // month is missing at the level that would decide.
    for (int level = 0; level < 3; ++level) {
        if (!known[level][0] || !known[level][1])
            return false;
        if (values[level][0] != values[level][1])
            return values[level][0] > values[level][1];
    }
    return false;
}

int calendarMonth(const Datum& date)
{
    const StatDate d(date);
    return d.readable && d.key.monthKnown && validMonth(d.key.month) ? d.key.month : 0;
}

int calendarWeekday(const Datum& date)
{
    const int n = date.weekdayNumber();
    return n >= 1 && n <= 7 ? n : 0;
}

const Svatba* firstWeddingOf(const Clovek& person)
{
    const Svatba* best = nullptr;
    StatDate bestDate{Datum()};
    for (const UkSvatba* e : person.partnerships.items<UkSvatba>()) {
        const Svatba* s = e->partnership;
        if (!s || Datum::isUnknown(s->wedding.year))
            continue;
        const StatDate date(s->wedding);
        // bestDate is read only after best is set. A date replaces the one held only when the held
        // one is strictly later. So when the order cannot be decided (the years match and a month
        // is missing), the entry met first stays.
        if (!best || isLater(bestDate, date)) {
            best = s;
            bestDate = date;
        }
    }
    return best;
}

const Clovek* firstChildOf(const Clovek& person)
{
    const Clovek* best = nullptr;
    StatDate bestDate{Datum()};
    for (const UkClovek* e : person.children.items<UkClovek>()) {
        const Clovek* c = e->person();
        if (!c || Datum::isUnknown(c->birth.year))
            continue;
        const StatDate date(c->birth);
        if (!best || isLater(bestDate, date)) {
            best = c;
            bestDate = date;
        }
    }
    return best;
}

/*
 * Turns dates, and spans between two dates or a count of days, into Czech texts. Each word is read
 * through `TextSource` with a built-in Czech default passed along. Complete dates are measured in
 * calendar days by `intervalText`, and partial ones in whole years by `knownYearsBetween`.
 * `countText` then picks the form for one, for two to four, or for five and more. The `Datum`
 * methods at the end format one date: long text, weekday, zodiac sign, GEDCOM forms and short list
 * forms.
 */
#include "model/date_texts.h"

#include "model/datum.h"
#include "model/text_source.h"
#include "system/datetime.h"
#include "system/numbers.h"

#include <cmath>

namespace {

// Every date word lives in the "datum" section; `defaultText` is handed to the reader together
// with the key.
std::string word(TextSource& texts, const char* key, const char* defaultText)
{
    return texts.readText("datum", key, defaultText);
}

// Pairs an ASCII key of the language file with the default text, which carries the diacritics.
struct KeyAndDefault {
    const char* key;
    const char* defaultText;
};

// Indexed by month - 1, so callers check the range 1..12 before reading.
const KeyAndDefault kMonthsGenitive[12] = {
    {"ledna", "ledna"},   {"unora", "února"},   {"brezna", "března"},       {"dubna", "dubna"},
    {"kvetna", "května"}, {"cervna", "června"}, {"cervence", "července"},   {"srpna", "srpna"},
    {"zari", "září"},     {"rijna", "října"},   {"listopadu", "listopadu"}, {"prosince", "prosince"},
};

const KeyAndDefault kMonthsIn[12] = {
    {"vLednu", "v lednu"},       {"vUnoru", "v únoru"},         {"vBreznu", "v březnu"},
    {"vDubnu", "v dubnu"},       {"vKvetnu", "v květnu"},       {"vCervnu", "v červnu"},
    {"vCervenci", "v červenci"}, {"vSrpnu", "v srpnu"},         {"vZari", "v září"},
    {"vRijnu", "v říjnu"},       {"vListopadu", "v listopadu"}, {"vProsinci", "v prosinci"},
};

// Monday first.
const KeyAndDefault kWeekdaysIn[7] = {
    {"vPondeli", "v pondělí"},   {"vUtery", "v úterý"}, {"veStredu", "ve středu"},
    {"veCtvrtek", "ve čtvrtek"}, {"vPatek", "v pátek"}, {"vSobotu", "v sobotu"},
    {"vNedeli", "v neděli"},
};

// Monday first.
const KeyAndDefault kWeekdayNames[7] = {
    {"pondeli", "pondělí"}, {"utery", "úterý"},   {"streda", "středa"}, {"ctvrtek", "čtvrtek"},
    {"patek", "pátek"},     {"sobota", "sobota"}, {"nedele", "neděle"},
};

const char* const kGedcomMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Given back whenever a date's parts cannot be read as numbers or do not form a real calendar day.
constexpr const char* kCannotCompute = "?";

// Only the singular key differs between callers, e.g. "1den" for figures and "jedenDen" for words;
// the plural keys are shared.
std::string days(TextSource& texts, long long n, const char* oneKey, const char* oneDefault)
{
    return countText(n, word(texts, oneKey, oneDefault), word(texts, "234dny", "dny"),
                     word(texts, "56...dni", "dní"));
}

std::string months(TextSource& texts, long long n, const char* oneKey, const char* oneDefault)
{
    return countText(n, word(texts, oneKey, oneDefault), word(texts, "234mesice", "měsíce"),
                     word(texts, "56...mesicu", "měsíců"));
}

std::string years(TextSource& texts, long long n, const char* oneKey, const char* oneDefault)
{
    return countText(n, word(texts, oneKey, oneDefault), word(texts, "234roky", "roky"),
                     word(texts, "56...let", "let"));
}

// The parts of a complete date as numbers and its calendar day; false when the date is not
// complete, a part is no number or there is no such day.
struct CalendarDay {
    int year = 0, month = 0, day = 0;
    TDateTime value = 0;
};

// Stops at the first failing step, so `result` may be left partly filled when this returns false.
bool toCalendarDay(const Datum& date, CalendarDay& result)
{
    return date.isComplete() && tryStrToInt(date.year, result.year) &&
           tryStrToInt(date.month, result.month) && tryStrToInt(date.day, result.day) &&
           tryEncodeDate(result.year, result.month, result.day, result.value);
}

// "y, m a d" with parts that are 0 left out.
std::string yearsMonthsDays(TextSource& texts, long long y, long long m, long long d, bool inFigures)
{
    // Example with y=2, m=1, d=25 in figures: "2 roky, 1 měsíc a 25 dní". With y=0 and m=0, d
    // alone is written without " a ".
    std::string s;
    if (y != 0)
        s += inFigures ? years(texts, y, "1rok", "1 rok") : years(texts, y, "jedenRok", "jeden rok");
    if (y != 0 && m != 0)
        s += ", ";
    if (m != 0)
        s +=
            inFigures ? months(texts, m, "1mesic", "1 měsíc") : months(texts, m, "jedenMesic", "jeden měsíc");
    if (!s.empty() && d != 0)
        s += " " + word(texts, "a", "a") + " ";
    if (d != 0)
        s += inFigures ? days(texts, d, "1den", "1 den") : days(texts, d, "jedenDen", "jeden den");
    return s;
}

// Every month counts as 30 days, so some pairs of dates (31 January to 1 February) come out as
// no years, months or days at all: the head then stands alone, not before an empty "()".
std::string withParenthesis(const std::string& head, const std::string& inner)
{
    return inner.empty() ? head : head + " (" + inner + ")";
}

} // namespace

std::string undeterminedText(TextSource& texts)
{
    return texts.readText("ruzne", "nelzeUrcit", "(nelze určit)");
}

// The singular text carries its own number or word, so 1 gives `one` as it stands. 3 gives "3 " +
// word234 and 5 gives "5 " + word56. Zero and negative counts also take word56.
std::string countText(long long n, const std::string& one, const std::string& word234,
                      const std::string& word56)
{
    if (n == 1)
        return one;
    if (n >= 2 && n <= 4)
        return intToStr(n) + " " + word234;
    return intToStr(n) + " " + word56;
}

std::string monthGenitive(int month, TextSource& texts)
{
    if (month < 1 || month > 12)
        return "chyba: neexistující měsíc";
    const KeyAndDefault& m = kMonthsGenitive[month - 1];
    return word(texts, m.key, m.defaultText);
}

std::string monthInText(int month, TextSource& texts)
{
    if (month < 1 || month > 12)
        return "(chyba: nelze určit)";
    const KeyAndDefault& m = kMonthsIn[month - 1];
    return word(texts, m.key, m.defaultText);
}

std::string weekdayInText(int weekday, TextSource& texts)
{
    if (weekday < 1 || weekday > 7)
        return "(chyba: nelze určit)";
    const KeyAndDefault& w = kWeekdaysIn[weekday - 1];
    return word(texts, w.key, w.defaultText);
}

// Zero years is a span under a year, told as "velice krátce" rather than "0 let".
std::string yearsText(long long n, TextSource& texts)
{
    if (n == 0)
        return word(texts, "veliceKratce", "velice krátce");
    return years(texts, n, "jedenRok", "jeden rok");
}

std::string intervalText(const Datum& from, const Datum& to, TextSource& texts)
{
    CalendarDay a, b;
    if (!toCalendarDay(from, a) || !toCalendarDay(to, b))
        return kCannotCompute;
    // The whole-day difference of the two calendar days makes the head, e.g. "790 dní". The parts
    // below are counted separately and go in the parentheses.
    long long n = (long long)(b.value) - (long long)(a.value);
    if (n == 0)
        return word(texts, "necelyDen", "necelý den");
    std::string head = days(texts, n, "jedenDen", "jeden den");
    // Borrowing counts a month as 30 days. Example: 15.3.1900 to 10.5.1902 gives d=-5→25 and
    // m=2→1, so "2 roky, 1 měsíc a 25 dní".
    long long y = b.year - a.year, m = b.month - a.month, d = b.day - a.day;
    if (d < 0) {
        d += 30;
        --m;
    }
    if (m < 0) {
        m += 12;
        --y;
    }
    return withParenthesis(head, yearsMonthsDays(texts, y, m, d, true));
}

// Needs both years as numbers. The month, and then the day, lower the count only when both dates
// know them. Example: 10.5.1900 to ?.3.1950 gives 50 - 1 = 49.
bool knownYearsBetween(const Datum& from, const Datum& to, long long& years)
{
    int y1, y2, m1, m2, d1, d2;
    if (!datePartNumber(from.year, y1) || !datePartNumber(to.year, y2))
        return false;
    years = (long long)y2 - y1;
    // The anniversary not yet reached by what both dates know takes the last year away.
    if (datePartNumber(from.month, m1) && datePartNumber(to.month, m2) &&
        (m2 < m1 || (m2 == m1 && datePartNumber(from.day, d1) && datePartNumber(to.day, d2) && d2 < d1)))
        --years;
    return true;
}

// Gives "" rather than an error text for an end before the start, a date with completeness 0, or
// years that cannot be read. Only two complete dates get the day count.
std::string lengthText(const Datum& from, const Datum& to, TextSource& texts)
{
    if (to.isBefore(from))
        return {};
    if (from.isComplete() && to.isComplete())
        return intervalText(from, to, texts);
    long long years = 0;
    if (from.completeness() == 0 || to.completeness() == 0 || !knownYearsBetween(from, to, years))
        return {};
    return yearsText(years, texts);
}

// Unlike `lengthText`, unusable dates give a visible text. An unknown year gives "(nelze určit)";
// unreadable years with known ones give "?".
std::string ageOrIntervalText(const Datum& from, const Datum& to, TextSource& texts)
{
    // An end before the start is a slip in the dates, as for `lengthText`: no age below nothing.
    if (Datum::isUnknown(from.year) || Datum::isUnknown(to.year) || to.isBefore(from))
        return undeterminedText(texts);
    if (Datum::isUnknown(from.month) || Datum::isUnknown(from.day) || Datum::isUnknown(to.month) ||
        Datum::isUnknown(to.day)) {
        long long years;
        if (!knownYearsBetween(from, to, years))
            return kCannotCompute;
        return yearsText(years, texts);
    }
    return intervalText(from, to, texts);
}

// -1 is the "unknown" value that `ageInDays` gives for an unknown year. The split uses 365.25-day
// years and 30-day months.
std::string durationText(int64_t n, TextSource& texts)
{
    if (n == -1)
        return undeterminedText(texts);
    if (n == 0)
        return word(texts, "necelyDen", "necelý den");
    std::string head = days(texts, n, "jedenDen", "jeden den");
    // Example n=400: y=1, rest=trunc(34.75)=34, m=1, d=4, so "400 dní (jeden rok, jeden měsíc a 4
    // dny)".
    long long y = (long long)std::trunc(double(n) / 365.25);
    long long rest = (long long)std::trunc(double(n) - double(y) * 365.25);
    long long m = rest / 30, d = rest % 30;
    return withParenthesis(head, yearsMonthsDays(texts, y, m, d, false));
}

// --- texts of one date ---------------------------------------------------------------------

std::string Datum::longText(TextSource& texts) const
{
    // Completeness 0 is told as undeterminable. At 1 the year is told, with the month in front
    // when it reads as 1..12. Above that, day, month in the genitive and year are told.
    switch (completeness()) {
    case 0:
        return undeterminedText(texts);
    case 1: {
        // A known month is told with the year: "v květnu 1860".
        int m;
        if (datePartNumber(month, m) && m >= 1 && m <= 12)
            return monthInText(m, texts) + " " + year;
        return word(texts, "vRoce", "v roce") + " " + year;
    }
    default: {
        int m;
        // A month that is no number gives "?". A number outside 1..12 reaches `monthGenitive`,
        // which gives its own error text.
        if (!tryStrToInt(month, m))
            return kCannotCompute;
        return day + ". " + monthGenitive(m, texts) + " " + year;
    }
    }
}

std::string Datum::weekdayName(TextSource& texts) const
{
    // 0 gives "?". A negative number gives "error" when a part is empty and "?" otherwise.
    int n = weekdayNumber(); // Monday 1 .. Sunday 7
    if (n == 0)
        return "?";
    if (n < 0) {
        if (day.empty() || month.empty() || year.empty())
            return "error";
        return kCannotCompute;
    }
    const KeyAndDefault& w = kWeekdayNames[n - 1];
    return word(texts, w.key, w.defaultText);
}

std::string Datum::zodiacSign(TextSource& texts) const
{
    if (!isComplete())
        return undeterminedText(texts);
    CalendarDay c;
    if (!toCalendarDay(*this, c))
        return kCannotCompute;
    int m = c.month, d = c.day;
    // Each test relies on the ones before having failed. For instance, `m == 4` on the next test
    // only catches 21–30 April. Example: 22 June fails the May test and meets `m == 6`, giving
    // Rak.
    if ((m == 3 && d >= 21) || (m == 4 && d <= 20))
        return word(texts, "skopec", "Skopec (21.3.-20.4., Mars)");
    if (m == 4 || (m == 5 && d <= 20))
        return word(texts, "byk", "Býk (21.4.-20.5., Venuše)");
    if (m == 5 || (m == 6 && d <= 21))
        return word(texts, "blizenci", "Blíženci (21.5.-21.6., Merkur)");
    if (m == 6 || (m == 7 && d <= 22))
        return word(texts, "rak", "Rak (22.6.-22.7., Měsíc)");
    if (m == 7 || (m == 8 && d <= 23))
        return word(texts, "lev", "Lev (23.7.-23.8., Slunce)");
    if (m == 8 || (m == 9 && d <= 23))
        return word(texts, "panna", "Panna (24.8.-23.9., Merkur)");
    if (m == 9 || (m == 10 && d <= 23))
        return word(texts, "vahy", "Váhy (24.9.-23.10., Venuše)");
    if (m == 10 || (m == 11 && d <= 22))
        return word(texts, "stir", "Štír (24.10.-22.11., Mars)");
    if (m == 11 || (m == 12 && d <= 22))
        return word(texts, "strelec", "Střelec (23.11.-22.12., Jupiter)");
    if (m == 12 || (m == 1 && d <= 20))
        return word(texts, "kozoroh", "Kozoroh (23.12.-20.1., Saturn)");
    if (m == 1 || (m == 2 && d <= 19))
        return word(texts, "vodnar", "Vodnář (21.1.-19.2., Saturn a Uran)");
    return word(texts, "ryby", "Ryby (20.2.-20.3., Jupiter a Neptun)");
}

// Matches the text that `intToStr` gives, so a month stored as "5" gives "MAY". Any month text
// that matches no such number gives "N/A".
std::string Datum::gedcomMonth() const
{
    for (int m = 1; m <= 12; ++m)
        if (month == intToStr(m))
            return kGedcomMonths[m - 1];
    return "N/A";
}

// A complete date gives "12 MAY 1860" and an unknown month gives the year alone. Otherwise the
// month is put before the year, whatever the day holds.
std::string Datum::gedcomText() const
{
    if (isComplete())
        return day + " " + gedcomMonth() + " " + year;
    if (isUnknown(month))
        return year;
    return gedcomMonth() + " " + year;
}

std::string Datum::listText() const
{
    // Unknown parts become blanks two or four wide, so the dots keep their places: "  . 5. 1900".
    return (isUnknown(day) ? "  " : day) + ". " + (isUnknown(month) ? "  " : month) + ". " +
           (isUnknown(year) ? "    " : year);
}

std::string Datum::shortText() const
{
    std::string s;
    if (!isUnknown(day))
        s += day + ".";
    if (!isUnknown(month))
        s += month + ".";
    if (!isUnknown(year))
        s += year;
    return s;
}

std::string Datum::dayMonthText() const
{
    // Pads to two digits with a dot after each: day 5, month 3 gives "05.03.".
    auto twoDigits = [](int n) { return (n <= 9 ? "0" : "") + intToStr(n) + "."; };
    return twoDigits(strToInt(day)) + twoDigits(strToInt(month));
}

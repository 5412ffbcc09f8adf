/*
 * Renders one person as lines of plain text: the summary page, the fill-in form and the short note
 * of which tabs hold something. The summary is built by small writers called in a fixed order:
 * dates, parents, children, siblings, partners, then residences, education and occupations. Most
 * of these writers add a header only before their first item and a blank line only after their
 * last, so an empty section leaves no trace. The end of a life or a marriage is asked of
 * LifeToday, so the lengths count to today only for persons who can be alive. The form, by
 * contrast, writes every label whether or not it has a value.
 */
#include "model/person_texts.h"

#include "model/casove_obdobi.h"
#include "model/clovek.h"
#include "model/date_texts.h"
#include "model/display_settings.h"
#include "model/life_today.h"
#include "model/svatba.h"
#include "model/text_source.h"
#include "model/uk_clovek.h"
#include "system/numbers.h"
#include "system/text.h"

namespace {

using Lines = std::vector<std::string>;

// Sex 0 is read as a woman throughout these texts, both for the feminine verb endings and for
// showing the birth surname.
bool isWoman(const Clovek& person)
{
    return person.sex == 0;
}

// "narozen" or "narozena", "zemřel" or "zemřela".
std::string withFemaleEnding(const Clovek& person, TextSource& texts, const char* key,
                             const char* defaultText)
{
    // The ending comes from the shared section "ruzne" and is appended to the base word: "narozen"
    // plus "a" gives "narozena".
    std::string s = texts.langText("shrnutiOsoby", key, defaultText);
    if (isWoman(person))
        s += texts.langText("ruzne", "zenskaKoncovka", "a");
    return s;
}

std::string fullName(const Clovek& person, const DisplaySettings& settings)
{
    return person.fullName(settings.showBirthSurname(), false);
}

std::string displayName(const Clovek& person, const DisplaySettings& settings)
{
    return person.displayName(settings.showBirthSurname(), settings.showBirth(), true);
}

// A header before the first name of a list and a blank line after the last.
void writePersonList(const Prvky& list, const char* key, const char* defaultText, Lines& lines,
                     TextSource& texts, const DisplaySettings& settings)
{
    // The header is held back until the first entry that names a person. Entries with no person
    // are skipped, so a list made only of such entries writes nothing at all.
    bool any = false;
    for (UkClovek* entry : list.items<UkClovek>()) {
        if (!entry->person())
            continue;
        if (!any)
            lines.push_back(texts.langText("shrnutiOsoby", key, defaultText));
        any = true;
        lines.push_back("   " + fullName(*entry->person(), settings));
    }
    if (any)
        lines.push_back("");
}

void writePeriods(const Prvky& periods, const char* key, const char* defaultText, Lines& lines,
                  TextSource& texts)
{
    bool any = false;
    for (CasoveObdobi* period : periods.items<CasoveObdobi>()) {
        // A period whose text is empty is not shown, and it does not open the section by itself.
        if (period->text.empty())
            continue;
        if (!any)
            lines.push_back(texts.langText("shrnutiOsoby", key, defaultText));
        any = true;
        lines.push_back("   " + period->displayText());
    }
    if (any)
        lines.push_back("");
}

void writePartners(const Clovek& person, Lines& lines, TextSource& texts, const DisplaySettings& settings,
                   const LifeToday& life)
{
    bool any = false;
    for (UkSvatba* entry : person.partnerships.items<UkSvatba>()) {
        const Svatba& s = *entry->partnership;
        const Clovek* other = s.otherPartner(&person);
        // When otherPartner returns the person itself, there is no one else to name, and the line
        // keeps only its indent.
        if (other == &person)
            other = nullptr;
        // The header is written before the first partnership even when that partnership names no
        // other partner.
        if (!any)
            lines.push_back(texts.langText("shrnutiOsoby", "partneri", "partneři:"));
        any = true;
        std::string line = "   " + (other ? fullName(*other, settings) : std::string());
        // Both the date in parentheses and the length need a wedding with at least one known part.
        // The divorce date is added only when it too is known, giving a line like "   name
        // (wedding - divorce)".
        bool wedded = s.hasWedding() && s.wedding.completeness() > 0;
        if (wedded) {
            line += " (" + s.wedding.longText(texts);
            if (s.isDivorced() && s.divorce.completeness() > 0)
                line += " - " + s.divorce.longText(texts);
            line += ")";
        }
        lines.push_back(line);
        // Empty for an end typed before the wedding: a slip, not a length to tell.
        const std::string length = wedded ? lengthText(s.wedding, s.endDate(life), texts) : std::string();
        if (!length.empty())
            lines.push_back("      " +
                            texts.langText("shrnutiOsoby", "delkaManzelstvi", "délka manželství:") + " " +
                            length);
    }
    if (any)
        lines.push_back("");
}

void writeDates(const Clovek& person, Lines& lines, TextSource& texts, const LifeToday& life)
{
    bool any = false;
    // The birth line needs any known part of the birth date. The zodiac line needs a complete
    // birth date, because a sign depends on the day and the month.
    if (person.birth.completeness() > 0) {
        std::string line =
            withFemaleEnding(person, texts, "narozen", "narozen") + ": " + person.birth.longText(texts);
        if (!person.birthPlace.empty())
            line += ", " + person.birthPlace;
        lines.push_back(line);
        any = true;
    }
    if (person.birth.isComplete()) {
        lines.push_back(person.birthSignText(texts));
        any = true;
    }
    // The death is told only for a person marked dead; a date stored for a person still marked
    // alive is ignored, as recordedDeath does.
    if (!person.alive && person.death.completeness() > 0) {
        std::string line =
            withFemaleEnding(person, texts, "zemrel", "zemřel") + " " + person.death.longText(texts);
        if (!person.deathPlace.empty())
            line += ", " + person.deathPlace;
        if (!person.deathCause.empty())
            line += " (" + person.deathCause + ")";
        lines.push_back(line);
        any = true;
    }
    // Empty for a death typed before the birth: a slip, not a life to measure.
    if (const std::string length = lengthText(person.birth, life.lifeEnd(person), texts); !length.empty()) {
        // For a person who can still be alive, this is the age reached so far.
        lines.push_back("   " + texts.langText("shrnutiOsoby", "delkaZivota", "délka života") + ": " +
                        length);
        any = true;
    }
    if (any)
        lines.push_back("");
}

} // namespace

// A member of Clovek, defined here so that it can share withFemaleEnding with the summary, which
// writes this line for a complete birth.
std::string Clovek::birthSignText(TextSource& texts) const
{
    return withFemaleEnding(*this, texts, "narozen", "narozen") + " " +
           texts.langText("shrnutiOsoby", "veZnameni", "ve znamení:") + " " + birth.zodiacSign(texts);
}

void writePersonSummary(const Clovek& person, Lines& lines, TextSource& texts,
                        const DisplaySettings& settings, const LifeToday& life)
{
    lines.clear();
    lines.push_back(fullName(person, settings));
    // The birth surname is shown only for a woman, and only when it is known and differs from her
    // current surname.
    if (isWoman(person) && !person.birthSurname.empty() && person.birthSurname != person.surname)
        lines.push_back(texts.langText("shrnutiOsoby", "rodnePrijmeni", "rodné příjmení:") + " " +
                        person.birthSurname);
    lines.push_back("");

    writeDates(person, lines, texts, life);

    bool parents = false;
    if (person.father) {
        lines.push_back(texts.langText("shrnutiOsoby", "otec", " otec:") + " " +
                        fullName(*person.father, settings));
        parents = true;
    }
    if (person.mother) {
        lines.push_back(texts.langText("shrnutiOsoby", "matka", "matka:") + " " +
                        fullName(*person.mother, settings));
        parents = true;
    }
    // One blank line closes the parents, and only when at least one of them was written.
    if (parents)
        lines.push_back("");

    writePersonList(person.children, "deti", "děti:", lines, texts, settings);
    writePersonList(person.siblings(), "sourozenci", "sourozenci:", lines, texts, settings);
    writePartners(person, lines, texts, settings, life);
    writePeriods(person.residences, "bydliste", "bydliště:", lines, texts);
    writePeriods(person.educations, "vzdelani", "vzdělání:", lines, texts);
    writePeriods(person.occupations, "povolani", "povolání:", lines, texts);
    lines.push_back("");
}

void writePersonForm(const Clovek& person, Lines& lines, bool blank, TextSource& texts,
                     const DisplaySettings& settings)
{
    // Every form label comes from section "vyplneniFormulare".
    auto label = [&](const char* key, const char* defaultText) {
        return texts.langText("vyplneniFormulare", key, defaultText);
    };
    // Unlike the summary, every period is listed, even one with empty text. Two blank lines follow
    // to leave room for writing by hand.
    auto periods = [&](const char* key, const char* defaultText, const Prvky& list) {
        lines.push_back(label(key, defaultText));
        for (CasoveObdobi* period : list.items<CasoveObdobi>())
            lines.push_back(period->displayText());
        lines.push_back("");
        lines.push_back("");
    };
    // The first value goes on the label's line and the second goes alone on the next line,
    // followed by a blank line.
    auto pair = [&](const char* key, const char* defaultText, const std::string& first,
                    const std::string& second) {
        lines.push_back(label(key, defaultText) + " " + first);
        lines.push_back(second);
        lines.push_back("");
    };

    lines.clear();
    lines.push_back("");
    lines.push_back(label("jmenoAPrijmeni", "JMÉNO A PŘÍJMENÍ:") + " " + fullName(person, settings));
    lines.push_back(label("rodnePrijmeni", "Rodné příjmení:") + " " + person.birthSurname);
    lines.push_back("");
    lines.push_back(label("IDCislo", "Identifikační číslo:") + " " +
                    (blank ? std::string() : intToStr(person.number)));
    lines.push_back("");
    std::string sex = label("pohlavi", "Pohlaví:");
    // With `blank` only the sex value and the number are left out; every other field still prints
    // whatever the person holds.
    if (!blank)
        sex += " " + Clovek::sexText(texts, person.sex);
    lines.push_back(sex);
    lines.push_back("");
    lines.push_back(label("datumNarozeni", "Datum narození:") + " " + person.birth.listText());
    lines.push_back(label("mistoNarozeni", "Místo narození:") + " " + person.birthPlace);
    lines.push_back("");
    // The death date stays empty while the person is marked alive, whatever date is stored. The
    // place, burial and cause print regardless.
    lines.push_back(label("datumUmrti", "Datum úmrtí:") + " " +
                    (person.alive ? std::string() : person.death.listText()));
    lines.push_back(label("mistoUmrti", "Místo úmrtí:") + " " + person.deathPlace);
    lines.push_back(label("mistoPohrbeni", "Místo pohřbení:") + " " + person.burial);
    lines.push_back(label("pricinaUmrti", "Příčina úmrtí:") + " " + person.deathCause);
    lines.push_back("");
    lines.push_back(label("otec", "Otec:") +
                    (person.father ? displayName(*person.father, settings) : std::string()));
    lines.push_back("");
    lines.push_back(label("matka", "Matka:") +
                    (person.mother ? displayName(*person.mother, settings) : std::string()));
    lines.push_back("");
    lines.push_back(label("svatby", "Svatby:"));
    lines.push_back("");
    for (UkSvatba* entry : person.partnerships.items<UkSvatba>()) {
        const Svatba& s = *entry->partnership;
        // Only partnerships with a wedding are listed; a partnership without one does not appear
        // on the form.
        if (!s.hasWedding())
            continue;
        lines.push_back(label("partner", "Partner:") + " " + s.otherPartnerName(&person, settings));
        lines.push_back(label("datumSvatby", "Datum svatby:") + " " + s.wedding.listText());
        lines.push_back(label("mistoSvatby", "Místo svatby:") + " " + s.place);
        lines.push_back(label("oddavajiciKnez", "Oddávající kněz:") + " " + s.officiant);
        lines.push_back(label("svedkove", "Svědkové:") + " " + s.witnesses);
        lines.push_back(label("datumRozvodu", "Datum rozvodu:") + " " +
                        (s.isDivorced() ? s.divorce.listText() : std::string()));
        lines.push_back("");
    }
    // An empty block is always written after the listed marriages, so one more marriage can be
    // filled in by hand.
    lines.push_back(label("partner", "Partner:"));
    lines.push_back(label("datumSvatby", "Datum svatby:"));
    lines.push_back(label("mistoSvatby", "Místo svatby:"));
    lines.push_back(label("oddavajiciKnez", "Oddávající kněz:"));
    lines.push_back(label("svedkove", "Svědkové:"));
    lines.push_back(label("datumRozvodu", "Datum rozvodu:"));
    lines.push_back("");
    lines.push_back(label("deti", "Děti:"));
    // Entries with no person are skipped. Names here use displayName, which includes the
    // identifier, unlike the summary's fullName.
    for (UkClovek* child : person.children.items<UkClovek>())
        if (child->person())
            lines.push_back(displayName(*child->person(), settings));
    lines.push_back("");
    lines.push_back("");
    periods("bydliste", "Bydliště:", person.residences);
    periods("vzdelani", "Vzdělání:", person.educations);
    periods("povolani", "Povolání:", person.occupations);
    pair("email", "Email:", person.email1, person.email2);
    pair("telefon", "Telefon:", person.phone1, person.phone2);
    pair("www", "WWW:", person.web1, person.web2);
    lines.push_back(label("dalsiPoznamky", "Další poznámky:"));
    lines.push_back("");
}

std::string tabContentsText(const Clovek& person, TextSource& texts)
{
    // The key also serves as its own default text, so the labels read "Fotky", "Dok.", "Soub." and
    // "Text" by default.
    auto label = [&](const char* key) { return texts.langText("ruzne", key, key); };
    std::string s;
    if (person.photos.count() > 0)
        s += label("Fotky") + " " + intToStr(person.photos.count()) + "x;";
    if (person.documents.count() > 0)
        s += " " + label("Dok.") + " " + intToStr(person.documents.count()) + "x;";
    if (person.files.count() > 0)
        s += " " + label("Soub.") + " " + intToStr(person.files.count()) + "x;";
    if (!person.furtherTexts().empty())
        s += " " + label("Text") + ";";
    // Every part after the photos starts with a space and every part ends with ';'. With only one
    // document the text is " Dok. 1x;": trim makes it "Dok. 1x;" and the last ';' is dropped,
    // giving " (Dok. 1x)". With 2 photos and further texts the result is " (Fotky 2x; Text)".
    s = trim(s);
    if (!s.empty() && s.back() == ';')
        s.pop_back();
    return s.empty() ? s : " (" + s + ")";
}

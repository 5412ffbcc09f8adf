/*
 * Produces one text line per person of the tree, walking the chain from firstPerson through
 * chainNext. Each line holds the chosen columns in enum order, and each value is followed by the
 * separator, so a line ends with a separator and a person with no chosen column gives an empty
 * line. Most values are the raw fields. Dates go through dateText, parents and partners appear as
 * identifiers, and the lists of periods are joined with a comma and a space.
 */
#include "reports/text_export.h"

#include "model/casove_obdobi.h"
#include "model/clovek.h"
#include "model/datum.h"
#include "model/rod.h"
#include "model/svatba.h"

namespace {

std::string identifierOf(const Clovek* person)
{
    // A missing parent or partner gives an empty field instead of being dereferenced.
    return person ? person->identifier : std::string();
}

std::string joined(const Prvky& periods)
{
    std::string out;
    // A comma and a space go before every period but the first, so a single period has no
    // separator and none gives an empty string.
    for (CasoveObdobi* e : periods.items<CasoveObdobi>())
        out += (out.empty() ? "" : ", ") + e->displayText();
    return out;
}

std::string partnerIdentifiers(const Clovek& person)
{
    std::string out;
    bool first = true;
    for (UkSvatba* e : person.partnerships.items<UkSvatba>()) {
        if (!first)
            out += ",";
        // Partner identifiers are joined by a bare comma; a partnership with no other partner
        // still adds its empty entry, giving for example "A,,B".
        out += identifierOf(e->partnership->otherPartner(&person));
        first = false;
    }
    return out;
}

// The known parts as the date's own compact form has them, except where a part would be read
// as its neighbour: a known day keeps its unknown month in sight ("2.1823" would read as
// February 1823 beside "3.1900" for March), and a known month with neither day nor year keeps
// its unknown day ("3." alone would read as a day).
std::string dateText(const Datum& date)
{
    const bool day = !Datum::isUnknown(date.day);
    const bool month = !Datum::isUnknown(date.month);
    const bool year = !Datum::isUnknown(date.year);
    // A known day with an unknown month keeps a question mark for the month: day 2 and year 1823
    // give "2.?.1823", and day 2 alone gives "2.?.".
    if (day && !month)
        return date.day.str() + ".?." + (year ? date.year.str() : std::string());
    // A month alone, for example 3, gives "?.3."; every other mix of parts, including all unknown,
    // keeps shortText.
    if (!day && month && !year)
        return "?." + date.month.str() + ".";
    return date.shortText();
}

std::string valueOf(const Clovek& p, TextColumn column)
{
    switch (column) {
    case TextColumn::FirstName:
        return p.firstName;
    case TextColumn::Surname:
        return p.surname;
    case TextColumn::BirthSurname:
        return p.birthSurname;
    case TextColumn::Sex:
        // A sex of 1 is written as "1", and any other value as "0".
        return p.sex == 1 ? "1" : "0";
    case TextColumn::Identifier:
        return p.identifier;
    case TextColumn::BirthDate:
        return dateText(p.birth);
    case TextColumn::BirthPlace:
        return p.birthPlace;
    case TextColumn::DeathDate:
        return dateText(p.death);
    case TextColumn::DeathPlace:
        return p.deathPlace;
    case TextColumn::Burial:
        return p.burial;
    case TextColumn::DeathCause:
        return p.deathCause;
    case TextColumn::FatherId:
        return identifierOf(p.father);
    case TextColumn::MotherId:
        return identifierOf(p.mother);
    case TextColumn::PartnerIds:
        return partnerIdentifiers(p);
    case TextColumn::Residences:
        return joined(p.residences);
    case TextColumn::Educations:
        return joined(p.educations);
    case TextColumn::Occupations:
        return joined(p.occupations);
    case TextColumn::Religion:
        return p.religion;
    case TextColumn::Baptism:
        return p.baptism;
    case TextColumn::Nationality:
        return p.nationality;
    case TextColumn::Citizenship:
        return p.citizenship;
    case TextColumn::Email:
        return p.email1;
    case TextColumn::Phone:
        return p.phone1;
    case TextColumn::Web:
        return p.web1;
    }
    // Reached only for a value outside the enumerators, which gives an empty field.
    return {};
}

} // namespace

std::vector<std::string> textExportLines(const Rod& tree, const TextExportChoice& choice)
{
    std::vector<std::string> lines;
    for (const Clovek* p = tree.firstPerson; p; p = p->chainNext) {
        std::string line;
        // The columns are tested in enum order, so the file's column order is fixed whatever order
        // they were ticked in.
        for (int c = 0; c < textColumnCount; ++c)
            if (choice.columns[size_t(c)])
                line += valueOf(*p, TextColumn(c)) + choice.separator;
        lines.push_back(std::move(line));
    }
    return lines;
}

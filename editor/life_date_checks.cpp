// The checks of the current person's birth and death dates and of the selected partnership's
// wedding and divorce dates, with their messages: a date that cannot be true loses the part just
// edited.
#include "editor/date_boxes.h"
#include "editor/person_editor.h"
#include "model/clovek.h"
#include "model/life_checks.h"
#include "model/svatba.h"
#include "toolkit/dialogs.h"

namespace {

// Pairs a key of the language file's "chyby" section with the Czech text used when that key is
// missing; it becomes the second half of a refusal message, naming the part that is changed back.
struct PartNote {
    const char* key;
    const char* text;
};

// Each table is indexed by partIndex: the day note at 0, the month note at 1 and the year note at
// 2.
constexpr PartNote birthNotes[] = {{"menimDenNarozeni", "Měním den narození."},
                                   {"menimMesicNarozeni", "Měním měsíc narození."},
                                   {"menimRokNarozeni", "Měním rok narození."}};
constexpr PartNote deathNotes[] = {{"menimDenSmrt", "Měním den úmrtí."},
                                   {"menimMesicSmrt", "Měním měsíc úmrtí."},
                                   {"menimRokSmrt", "Měním rok úmrtí."}};
constexpr PartNote weddingNotes[] = {{"menimDenSvatby", "Měním den svatby."},
                                     {"menimMesicSvatby", "Měním měsíc svatby."},
                                     {"menimRokSvatby", "Měním rok svatby."}};
constexpr PartNote divorceNotes[] = {{"menimDenRozvodu", "Měním den rozvodu."},
                                     {"menimMesicRozvodu", "Měním měsíc rozvodu."},
                                     {"menimRokRozvodu", "Měním rok rozvodu."}};

// 'd' gives 0 and 'm' gives 1. Any other character, 'r' included, gives 2, so an unexpected part
// gets the year note.
int partIndex(char part)
{
    return part == 'd' ? 0 : part == 'm' ? 1 : 2;
}

// The partnership counterpart of passLifeCheck. An empty check passes. A failed one counts the
// refusal, takes back the edited part, shows the check's message followed by the part's note, and
// refills the partner list from its first entry.
bool passPartnershipCheck(PersonEditor& m, const DateCheck& check, Datum& date, const PartNote& note,
                          char part)
{
    if (!check)
        return true;
    ++m.refusedEntries;
    m.takeBackRefusedEntry(date, part);
    ShowMessage(m.langText("chyby", check->key, check->defaultText) + " " +
                m.langText("chyby", note.key, note.text));
    // The first partnership is shown afterwards, with the reset part as "?".
    m.fillPartnerList(0);
    return false;
}

} // namespace

// Gathers the five settings every life check is measured against, in the order LifeLimits takes
// them.
LifeLimits PersonEditor::lifeLimits() const
{
    return {settings.minParentChildAge, settings.maxAge, settings.minYear, settings.maxYear,
            settings.checkFatherDeathBeforeBirth};
}

// With no current person there is nothing to check, so the entry passes. The model check is told
// whether the edited part is the year ('r').
bool PersonEditor::checkBirthDate(char part)
{
    if (!currentPerson)
        return true;
    return passLifeCheck(::checkBirthDate(*currentPerson, lifeLimits(), part == 'r'), currentPerson->birth,
                         birthNotes[partIndex(part)].key, birthNotes[partIndex(part)].text, part);
}

bool PersonEditor::checkDeathDate(char part)
{
    if (!currentPerson)
        return true;
    return passLifeCheck(::checkDeathDate(*currentPerson, lifeLimits(), part == 'r'), currentPerson->death,
                         deathNotes[partIndex(part)].key, deathNotes[partIndex(part)].text, part);
}

// A refusal first raises refusedEntries, then takes back the entry, then shows the check's text
// joined to the part's note by a space, and finally refreshes the page, list and heading.
bool PersonEditor::passLifeCheck(const DateCheck& check, Datum& date, const char* noteKey,
                                 const char* noteText, char part)
{
    if (!check)
        return true;
    ++refusedEntries;
    takeBackRefusedEntry(date, part);
    ShowMessage(langText("chyby", check->key, check->defaultText) + " " +
                langText("chyby", noteKey, noteText));
    {
        // The refill puts the restored date into its boxes. ShowingPerson keeps their change
        // handlers from treating this as typing, which would check the date again.
        ShowingPerson showing(*this);
        showBasicPage();
    }
    // The heading and the list followed every keystroke of the part; they show what is stored.
    if (&date == &currentPerson->birth)
        sortPersonListAfterEditOf(currentPerson);
    updateHeading();
    return false;
}

// Only the first call for a date stores its value. Later keystrokes in the same date keep that
// first copy, so a refusal can restore the date as it was before any typing in it.
void PersonEditor::noteDateBeforeEdit(const Datum& date, const Datum& before)
{
    if (editedDate == &date)
        return;
    editedDate = &date;
    dateBeforeEdit = before;
}

// Maps a date field to the stored date it shows. The result is null without a current person, and
// for wedding or divorce also without a selected partnership.
Datum* PersonEditor::shownDate(DateField field)
{
    if (!currentPerson)
        return nullptr;
    Svatba* s = nullptr;
    switch (field) {
    case DateField::birth:
        return &currentPerson->birth;
    case DateField::death:
        return &currentPerson->death;
    case DateField::wedding:
        s = currentPartnership();
        return s ? &s->wedding : nullptr;
    case DateField::divorce:
        s = currentPartnership();
        return s ? &s->divorce : nullptr;
    }
    return nullptr;
}

// For the date under edit, the whole date returns to its saved copy. For any other date only the
// refused part becomes "?": a refused year leaves the day and month as they are.
void PersonEditor::takeBackRefusedEntry(Datum& date, char part)
{
    if (editedDate == &date)
        date.assign(dateBeforeEdit);
    else
        storedDatePart(date, part) = "?";
}

// Restores only the one part from the saved copy, and only when this date is the one under edit;
// otherwise nothing changes.
void PersonEditor::takeBackUnlistedPart(Datum& date, char part)
{
    if (editedDate == &date)
        storedDatePart(date, part) = storedDatePart(dateBeforeEdit, part);
}

// The check passes when there is no current person or no selected partnership.
bool PersonEditor::checkWeddingDate(char part)
{
    Svatba* s = currentPartnership();
    if (!currentPerson || !s)
        return true;
    return passPartnershipCheck(*this, ::checkWeddingDate(*currentPerson, *s, lifeLimits(), part == 'r'),
                                s->wedding, weddingNotes[partIndex(part)], part);
}

bool PersonEditor::checkDivorceDate(char part)
{
    Svatba* s = currentPartnership();
    if (!currentPerson || !s)
        return true;
    return passPartnershipCheck(*this, ::checkDivorceDate(*currentPerson, *s, lifeLimits(), part == 'r'),
                                s->divorce, divorceNotes[partIndex(part)], part);
}

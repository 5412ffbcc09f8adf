// The share of filled fields of a person, refreshed when a field that counts in it is left or a
// family command gives or takes a parent.
#include "editor/person_editor.h"
#include "model/clovek.h"
#include "model/uk_clovek.h"

#include <vector>

void PersonEditor::refreshPercentFilled(Clovek* person)
{
    refreshPercentFilled(std::vector<Clovek*>{person});
}

void PersonEditor::refreshPercentFilled(const std::vector<Clovek*>& persons)
{
    if (!tree())
        return;
    bool changed = false;
    for (Clovek* person : persons)
        if (person) {
            const int32_t before = person->percentFilled;
            changed |= person->updatePercentFilled() != before;
        }
    if (changed)
        showShares();
}

void PersonEditor::showShares()
{
    // Only the list sorted by the share moves; any other order just shows the new figure.
    if (personList.hasView() && personList.chosenSortKey() == PersonSortKey::byPercent)
        personList.sort(PersonSortKey::byPercent);
    paintPersonList();
}

void PersonEditor::runFamilyCommand(void (PersonEditor::*command)())
{
    // A father or a mother counts in the share of filled fields. Whoever a family command gives
    // a parent or takes one from is the person shown or one of its children, before the command
    // (a child removed) or after it (a parent or a child created and shown).
    std::vector<Clovek*> relinked;
    auto addShownFamily = [this, &relinked] {
        if (!currentPerson)
            return;
        relinked.push_back(currentPerson);
        for (UkClovek* e : currentPerson->children.items<UkClovek>())
            relinked.push_back(e->person());
    };
    addShownFamily();
    (this->*command)();
    addShownFamily();
    refreshPercentFilled(relinked);
}

// The parents, children, siblings and partnership controls of the basic-data page hooked to
// their handlers.
#include "editor/person_editor.h"
#include "model/rod.h"

#include <initializer_list>

// Hooks the family controls of the basic-data page; the parent buttons and the create, assign and
// remove child buttons all go through runFamilyCommand rather than calling their handlers
// directly.
void PersonEditor::bindFamilyEvents()
{
    ZakladniSheet& z = zakladniSheet;
    z.otecCB.OnChange = [this] { otecCBChange(); };
    z.matkaCB.OnChange = [this] { matkaCBChange(); };
    // The filled-percentage is refreshed on leaving either parent box, but only while a person is
    // shown.
    z.otecCB.OnExit = [this] {
        if (currentPerson)
            refreshPercentFilled(currentPerson);
    };
    // Copies the handler set just above, so this assignment must stay after it, or the mother box
    // would get an empty handler.
    z.matkaCB.OnExit = z.otecCB.OnExit;
    z.otecCB.OnEnter = [this] { otecCBEnter(); };
    z.matkaCB.OnEnter = [this] { matkaCBEnter(); };
    z.otecBT.OnClick = [this] { runFamilyCommand(&PersonEditor::otecBTClick); };
    z.matkaBT.OnClick = [this] { runFamilyCommand(&PersonEditor::matkaBTClick); };
    // A click on a child row only enables or disables the remove-child button, so the sibling list
    // needs no click handler.
    z.detiLIST.OnClick = [this] { detiLISTClick(); };
    z.detiLIST.OnDblClick = [this] { detiLISTDblClick(); };
    z.sourozenciLIST.OnDblClick = [this] { sourozenciLISTDblClick(); };
    // Enter (key code 13) on a row jumps to that person, as a double click does.
    z.detiLIST.OnKeyDown = [this](int& key, TShiftState) {
        if (key == 13)
            detiLISTDblClick();
    };
    z.sourozenciLIST.OnKeyDown = [this](int& key, TShiftState) {
        if (key == 13)
            sourozenciLISTDblClick();
    };
    z.vytvorDiteBT.OnClick = [this] { runFamilyCommand(&PersonEditor::vytvorDiteBTClick); };
    z.priradDiteBT.OnClick = [this] { runFamilyCommand(&PersonEditor::priradDiteBTClick); };
    z.odeberDiteBT.OnClick = [this] { runFamilyCommand(&PersonEditor::odeberDiteBTClick); };
    z.vytvorSourozenceBT.OnClick = [this] { runFamilyCommand(&PersonEditor::vytvorSourozenceBTClick); };
}

// Hooks the partnership controls of the basic-data page: the partnership list, its buttons and
// check boxes, and the wedding and divorce fields.
void PersonEditor::bindPartnershipEvents()
{
    ZakladniSheet& z = zakladniSheet;
    z.vytvorSvatbuBT.OnClick = [this] { vytvorSvatbuBTClick(); };
    z.partneriLIST.OnClick = [this] { showPartnership(); };
    z.partneriLIST.OnDblClick = [this] { partneriLISTDblClick(); };
    z.nahoruSvatbaBT.OnClick = [this] { nahoruSvatbaBTClick(); };
    z.doluSvatbaBT.OnClick = [this] { doluSvatbaBTClick(); };
    z.shrnutiSvatbyBT.OnClick = [this] { shrnutiSvatbyBTClick(); };
    z.zmenPartneraBT.OnClick = [this] { zmenPartneraBTClick(); };
    z.smazSvatbuBT.OnClick = [this] { smazSvatbuBTClick(); };
    z.oddaniCHECK.OnClick = [this] { oddaniCHECKClick(); };
    z.rozvedeniCHECK.OnClick = [this] { rozvedeniCHECKClick(); };
    z.svatbaMistoCB.OnChange = [this] { svatbaMistoCBChange(); };
    z.svatbaMistoCB.OnEnter = [this, &z] { fillValueList(z.svatbaMistoCB, &Rod::distinctWeddingPlaces); };
    z.oddavajiciKnezED.OnChange = [this] { oddavajiciKnezEDChange(); };
    z.svedkoveED.OnChange = [this] { svedkoveEDChange(); };
    // The wedding date and the divorce date share the same handlers, and the captured flag tells
    // them which date to work on; the part codes 'd', 'm' and 'r' name the day, month and year, as
    // the life dates do.
    for (bool divorce : {false, true}) {
        TComboBox& day = divorce ? z.rozvodDenCB : z.svatbaDenCB;
        TComboBox& month = divorce ? z.rozvodMesicCB : z.svatbaMesicCB;
        TEdit& year = divorce ? z.rozvodRokED : z.svatbaRokED;
        TButton& unknown = divorce ? z.nastavNeznamyRozvodBT : z.nastavNeznamouSvatbuBT;
        day.OnChange = [this, divorce] { partnershipDayMonthChange(divorce, 'd'); };
        month.OnChange = [this, divorce] { partnershipDayMonthChange(divorce, 'm'); };
        year.OnChange = [this, divorce] { partnershipYearChange(divorce); };
        // Only the day box has an enter handler.
        day.OnEnter = [this, divorce] { partnershipDayEnter(divorce); };
        day.OnExit = [this, divorce] { partnershipDateExit(divorce, 'd'); };
        month.OnExit = [this, divorce] { partnershipDateExit(divorce, 'm'); };
        year.OnExit = [this, divorce] { partnershipDateExit(divorce, 'r'); };
        unknown.OnClick = [this, divorce] { setPartnershipDateUnknown(divorce); };
    }
    z.svatbaAsi.OnMouseUp = [this](TMouseButton, TShiftState, int, int) { svatbaAsiMouseUp(); };
    // The nine text and date fields of the partnership pass their key presses, with the field
    // itself, to port.fieldKeyDown; the about box and the unknown-date buttons are not among them.
    for (TWinControl* field : std::initializer_list<TWinControl*>{
             &z.svatbaDenCB, &z.svatbaMesicCB, &z.svatbaRokED, &z.svatbaMistoCB, &z.oddavajiciKnezED,
             &z.svedkoveED, &z.rozvodDenCB, &z.rozvodMesicCB, &z.rozvodRokED})
        field->OnKeyDown = [this, field](int& key, TShiftState) { port.fieldKeyDown(*field, key); };
}

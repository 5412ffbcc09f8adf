#pragma once
// The settings of the main window as the model reads them when it names persons in lists, and
// when it tells who can still be alive today.
#include "model/datum.h"
#include "model/display_settings.h"
#include "model/life_today.h"
#include "shell/settings.h"
#include "system/datetime.h"

class ListDisplay : public DisplaySettings {
public:
    explicit ListDisplay(const Nastaveni& s) : s_(s) { }
    bool showBirthSurname() const override { return s_.showBirthSurname; }
    bool showBirth() const override { return s_.showBirth; }

private:
    const Nastaveni& s_;
};

inline LifeToday lifeToday(const Nastaveni& s)
{
    return LifeToday(Datum(today()), s.maxAge, s.minParentChildAge);
}

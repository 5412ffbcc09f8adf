/*
 * Answers questions about one partnership record: who the other partner is, when the marriage
 * ended and how the other partner is named. The person-side entries for a record are ordered by
 * their orderKey, and the stable sort keeps entries of equal key in their given order.
 */
#include "model/svatba.h"

#include "model/clovek.h"
#include "model/display_settings.h"
#include "model/life_today.h"

#include <algorithm>

Clovek* Svatba::otherPartner(const Clovek* person) const
{
    // A person who is neither partner gets partner 1.
    return person == partner1 ? partner2 : partner1;
}

Clovek* Svatba::partnerOfSex(uint8_t sex) const
{
    // When neither partner has the sex, partner 2 is returned whatever its sex.
    return partner1 && partner1->sex == sex ? partner1 : partner2;
}

bool Svatba::hasBothPartners() const
{
    return partner1 && partner2 && partner1 != partner2;
}

Datum Svatba::endDate(const LifeToday& life) const
{
    if (isDivorced())
        return divorce;
    if (!isMarried() || !hasBothPartners())
        return Datum();
    const bool alive1 = life.canBeAlive(*partner1), alive2 = life.canBeAlive(*partner2);
    if (alive1 && alive2)
        return life.today();
    // A partner past the oldest age with no death recorded died on a day nobody knows.
    const Datum death1 = recordedDeath(*partner1), death2 = recordedDeath(*partner2);
    // Only partner 1 is past the oldest age, so partner 1's death ends the marriage.
    if (alive2)
        return death1;
    if (alive1)
        return death2;
    return death1.isAfter(death2) ? death2 : death1;
}

std::string Svatba::otherPartnerName(const Clovek* person, const DisplaySettings& settings) const
{
    const Clovek* other = otherPartner(person);
    // A record naming the same person twice yields "" rather than that person's own name.
    if (!other || other == person)
        return "";
    return other->displayName(settings.showBirthSurname(), settings.showBirth(), true);
}

bool UkSvatba::sortsBefore(const Prvek* other) const
{
    // Assumes `other` is a UkSvatba; the cast is not checked.
    return orderKey < static_cast<const UkSvatba*>(other)->orderKey;
}

bool UkSvatba::sortsAfter(const Prvek* other) const
{
    return orderKey > static_cast<const UkSvatba*>(other)->orderKey;
}

bool UkSvatba::sortElements(std::vector<Prvek*>& elements) const
{
    std::stable_sort(elements.begin(), elements.end(),
                     [](const Prvek* a, const Prvek* b) { return a->sortsBefore(b); });
    return true;
}

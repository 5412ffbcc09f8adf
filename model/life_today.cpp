#include "model/life_today.h"

#include "model/clovek.h"
#include "model/date_texts.h"
#include "model/svatba.h"
#include "model/uk_clovek.h"

bool LifeToday::longerAgoThanALife(const Datum& date) const
{
    long long years = 0;
    return knownYearsBetween(date, today_, years) && years > maxAge_;
}

bool LifeToday::canBeAlive(const Clovek& person) const
{
    if (!person.alive || longerAgoThanALife(person.birth))
        return false;
    for (UkSvatba* e : person.partnerships.items<UkSvatba>())
        if (e->partnership && e->partnership->hasWedding() && longerAgoThanALife(e->partnership->wedding))
            return false;
    for (UkClovek* e : person.children.items<UkClovek>())
        if (e->person() && longerAgoThanALife(e->person()->birth))
            return false;
    return true;
}

bool LifeToday::marriageLasts(const Svatba& partnership) const
{
    return partnership.isMarried() && partnership.hasBothPartners() && canBeAlive(*partnership.partner1) &&
           canBeAlive(*partnership.partner2);
}

Datum LifeToday::lifeEnd(const Clovek& person) const
{
    return canBeAlive(person) ? today_ : recordedDeath(person);
}

Datum recordedDeath(const Clovek& person)
{
    return person.alive ? Datum() : person.death;
}

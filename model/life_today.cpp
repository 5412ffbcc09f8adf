#include "model/life_today.h"

#include "model/clovek.h"
#include "model/date_texts.h"
#include "model/svatba.h"
#include "model/uk_clovek.h"
#include "system/datetime.h"

#include <algorithm>
#include <climits>

ChildrenByNumber::ChildrenByNumber(const std::vector<Clovek*>& byNumber) : start_(byNumber.size() + 1, 0)
{
    for (const Clovek* p : byNumber)
        for (const Clovek* parent : {p->father, p->mother})
            if (parent)
                ++start_[size_t(parent->number) + 1];
    for (size_t i = 1; i < start_.size(); ++i)
        start_[i] += start_[i - 1];
    children_.resize(size_t(start_.back()));
    std::vector<int32_t> next(start_.begin(), start_.end() - 1);
    for (const Clovek* p : byNumber)
        for (const Clovek* parent : {p->father, p->mother})
            if (parent)
                children_[size_t(next[size_t(parent->number)]++)] = p;
    // The earliest born child first, as a tree's sorted lists have it.
    for (size_t at = 0; at + 1 < start_.size(); ++at) {
        const auto first = children_.begin() + start_[at], end = children_.begin() + start_[at + 1];
        auto earliest = end;
        int best = INT_MAX;
        for (auto c = first; c != end; ++c)
            if (int year = 0; datePartNumber((*c)->birth.year, year) && year < best) {
                best = year;
                earliest = c;
            }
        if (earliest != end)
            std::iter_swap(first, earliest);
    }
}

template<class Each> void ChildrenByNumber::forEach(const Clovek& parent, Each each, int limit) const
{
    const auto at = size_t(parent.number);
    if (parent.number < 0 || at + 1 >= start_.size())
        return;
    for (auto i = size_t(start_[at]); i < size_t(start_[at + 1]) && limit-- > 0; ++i)
        each(*children_[i]);
}

namespace {

constexpr int kSiblingsRead = 8;

// The fewest whole years that can lie between `date` and `today`: the date read as late as its
// known parts and its "about, ± N" allow. A year without its month may end in December, and one
// about 1900 ± 10 may be 1910; counting from the first of January would end lives that may last.
bool fewestYearsSince(const Datum& date, const Datum& today, long long& years)
{
    int year = 0, todayYear = 0;
    if (!datePartNumber(date.year, year) || !datePartNumber(today.year, todayYear))
        return false;
    long long latest = year;
    if (date.about)
        latest += std::max(date.tolerance, 0);
    int month = 12, day = 0, todayMonth = 0, todayDay = 0;
    if (!datePartNumber(date.month, month))
        month = 12;
    if (!datePartNumber(date.day, day))
        day = daysInMonth(static_cast<int>(latest), month);
    years = todayYear - latest;
    if (!datePartNumber(today.month, todayMonth) || !datePartNumber(today.day, todayDay) ||
        todayMonth < month || (todayMonth == month && todayDay < day))
        --years;
    return true;
}

// Keeps the date that lies furthest beyond the oldest age. `laterBirth` is how many years after
// the date the person can have been born at the latest: none after the person's own dates and
// those of a child or partner who died, one after a parent's death (a father may die before the
// birth), a whole life after a partner's birth (the partner lived to meet the person) and one
// more after a date of a parent's life (the parent can have a child until death). A child's known
// birth comes the least parent age after its parent's, as the editor's own check asks: it is
// that many years before it for the person's own child, that many years less for a sibling.
class FurthestSign {
public:
    FurthestSign(const Datum& today, int maxAge) : today_(today), maxAge_(maxAge) { }

    void take(LifeSign::Kind kind, const Datum& date, const Clovek* relative, int laterBirth)
    {
        long long years = 0;
        if (!fewestYearsSince(date, today_, years))
            return;
        const long long beyond = years - laterBirth - maxAge_;
        if (beyond > 0 && beyond > beyond_) {
            beyond_ = beyond;
            sign_ = LifeSign{kind, &date, relative};
        }
    }
    const std::optional<LifeSign>& sign() const { return sign_; }

private:
    const Datum& today_;
    int maxAge_;
    long long beyond_ = 0;
    std::optional<LifeSign> sign_;
};

template<class EachChild>
std::optional<LifeSign> furthestSign(const Datum& today, int maxAge, int minParentAge, const Clovek& person,
                                     EachChild eachChild)
{
    using Kind = LifeSign::Kind;
    FurthestSign own(today, maxAge);
    own.take(Kind::birth, person.birth, nullptr, 0);
    // A known birth is the strongest evidence the tree has of a life: within the oldest age, a
    // wedding, a child's birth or a relative's date that says otherwise is the slip, not the birth.
    if (int year = 0; datePartNumber(person.birth.year, year))
        return own.sign();
    for (const UkSvatba* e : person.partnerships.items<UkSvatba>())
        if (e->partnership && e->partnership->hasWedding())
            own.take(Kind::wedding, e->partnership->wedding, nullptr, 0);
    eachChild(person,
              [&](const Clovek& child) { own.take(Kind::childBirth, child.birth, &child, -minParentAge); });
    if (own.sign())
        return own.sign();

    FurthestSign family(today, maxAge);
    eachChild(person, [&](const Clovek& child) {
        if (!child.alive)
            family.take(Kind::childDeath, child.death, &child, 0);
    });
    for (const UkSvatba* e : person.partnerships.items<UkSvatba>()) {
        const Clovek* partner = e->partnership ? e->partnership->otherPartner(&person) : nullptr;
        if (!partner || partner == &person)
            continue;
        if (!partner->alive)
            family.take(Kind::partnerDeath, partner->death, partner, 0);
        family.take(Kind::partnerBirth, partner->birth, partner, maxAge);
    }
    for (const Clovek* parent : {person.father, person.mother}) {
        if (!parent)
            continue;
        if (!parent->alive)
            family.take(Kind::parentDeath, parent->death, parent, 1);
        // A parent's weddings and other children come after the parent's birth: they tell
        // something only when the birth does not.
        int year = 0;
        if (datePartNumber(parent->birth.year, year)) {
            family.take(Kind::parentBirth, parent->birth, parent, maxAge + 1);
            continue;
        }
        for (const UkSvatba* e : parent->partnerships.items<UkSvatba>())
            if (e->partnership && e->partnership->hasWedding())
                family.take(Kind::parentWedding, e->partnership->wedding, parent, maxAge + 1);
        // The earliest born come first; the few first are enough, where a family of thousands
        // read whole for each of its children would take the square of its size.
        eachChild(
            *parent,
            [&](const Clovek& sibling) {
                if (&sibling != &person)
                    family.take(Kind::siblingBirth, sibling.birth, &sibling, maxAge + 1 - minParentAge);
            },
            kSiblingsRead);
    }
    return family.sign();
}

} // namespace

bool LifeToday::longerAgoThanALife(const Datum& date) const
{
    long long years = 0;
    return fewestYearsSince(date, today_, years) && years > maxAge_;
}

std::optional<LifeSign> LifeToday::signBeyondALife(const Clovek& person) const
{
    return furthestSign(today_, maxAge_, minParentAge_, person,
                        [](const Clovek& parent, auto each, int limit = INT_MAX) {
                            for (const UkClovek* e : parent.children.items<UkClovek>()) {
                                if (limit-- <= 0)
                                    break;
                                if (e->person())
                                    each(*e->person());
                            }
                        });
}

std::optional<LifeSign> LifeToday::signBeyondALife(const Clovek& person,
                                                   const ChildrenByNumber& children) const
{
    return furthestSign(
        today_, maxAge_, minParentAge_, person,
        [&](const Clovek& parent, auto each, int limit = INT_MAX) { children.forEach(parent, each, limit); });
}

bool LifeToday::canBeAlive(const Clovek& person) const
{
    return person.alive && !signBeyondALife(person);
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

#pragma once
// Whether a person can still be alive today. A recorded death says no, whether its date is known
// or not; so does any date of the person's own life or of the nearest family that puts the
// person beyond the oldest age the settings allow: a tree typed or imported without its deaths
// would otherwise tell a marriage of the year 1035 as lasting to this day. Every page, summary
// and anniversary that tells a marriage as lasting, or counts it up to today, asks here, and so
// does the GEDCOM import before it marks a person dead.
#include "model/datum.h"

#include <cstdint>
#include <optional>
#include <vector>

class Clovek;
class Svatba;

// A date that puts a person beyond the oldest age, and whose it is.
struct LifeSign {
    enum class Kind : uint8_t {
        birth,
        wedding,
        childBirth,
        childDeath,
        partnerBirth,
        partnerDeath,
        parentBirth,
        parentWedding,
        parentDeath,
        siblingBirth
    };
    Kind kind = Kind::birth;
    const Datum* date = nullptr;
    // The family member the date belongs to; null for the person's own birth and weddings.
    const Clovek* relative = nullptr;
};

// Each person's children by the person's number, read from the children's parent links: what a
// tree holds before its child lists are made (a GEDCOM import links the parents first).
class ChildrenByNumber {
public:
    explicit ChildrenByNumber(const std::vector<Clovek*>& byNumber);

    // The first `limit` children of the parent, the earliest born one first.
    template<class Each> void forEach(const Clovek& parent, Each each, int limit) const;

private:
    std::vector<int32_t> start_;
    std::vector<const Clovek*> children_;
};

class LifeToday {
public:
    // `maxAge` and `minParentAge`: the settings' oldest age and least age of a parent at a
    // child's birth, in years.
    LifeToday(const Datum& today, int maxAge, int minParentAge)
        : today_(today), maxAge_(maxAge), minParentAge_(minParentAge)
    {
    }

    const Datum& today() const { return today_; }
    bool canBeAlive(const Clovek& person) const;
    // Where the person's life ends as far as the tree knows: today while the person can be
    // alive, else the recorded death.
    Datum lifeEnd(const Clovek& person) const;
    // A marriage, not divorced, whose two partners can both be alive.
    bool marriageLasts(const Svatba& partnership) const;
    // More than the oldest age before today, even read as late as its known parts and its
    // about ± N allow.
    bool longerAgoThanALife(const Datum& date) const;
    // The date that puts the person furthest beyond the oldest age, whatever the alive flag
    // says: a known birth of the person's own alone decides; without one, the person's weddings
    // and children's births first, then the nearest family's dates; none when the person can be
    // alive. Every date is read as late as it may be, and a parent as born at least the least
    // parent age before a child's known birth. The second form reads the children from the
    // parent links instead of the child lists.
    std::optional<LifeSign> signBeyondALife(const Clovek& person) const;
    std::optional<LifeSign> signBeyondALife(const Clovek& person, const ChildrenByNumber& children) const;

private:
    Datum today_;
    int maxAge_;
    int minParentAge_;
};

// The death the tree records: unknown while the person is marked alive, whatever date is stored.
Datum recordedDeath(const Clovek& person);

#pragma once
// Whether a person can still be alive today. A recorded death says no, whether its date is known
// or not; so does a birth, a wedding or a child's birth that lies more than the oldest age the
// settings allow before today, for a tree typed or imported without its deaths would otherwise
// tell a marriage of the year 1035 as lasting to this day. Every page, summary and anniversary
// that tells a marriage as lasting, or counts it up to today, asks here.
#include "model/datum.h"

class Clovek;
class Svatba;

class LifeToday {
public:
    LifeToday(const Datum& today, int maxAge) : today_(today), maxAge_(maxAge) { }

    const Datum& today() const { return today_; }
    bool canBeAlive(const Clovek& person) const;
    // Where the person's life ends as far as the tree knows: today while the person can be
    // alive, else the recorded death.
    Datum lifeEnd(const Clovek& person) const;
    // A marriage, not divorced, whose two partners can both be alive.
    bool marriageLasts(const Svatba& partnership) const;
    // More than the oldest age before today, as far as the known parts tell.
    bool longerAgoThanALife(const Datum& date) const;

private:
    Datum today_;
    int maxAge_;
};

// The death the tree records: unknown while the person is marked alive, whatever date is stored.
Datum recordedDeath(const Clovek& person);

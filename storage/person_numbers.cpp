/*
 * Tracks which person numbers a tree file has used, and queues persons whose number is missing or
 * repeated. check marks each number as taken. wait records why and takes the person's number away.
 * numberWaiting, called once links are made, gives each queued person the tree's lowest free
 * number and adds a damage note.
 */
#include "storage/person_numbers.h"

#include "model/clovek.h"
#include "model/rod.h"

#include <algorithm>

std::optional<TreeDamage> PersonNumbers::check(const Clovek& person)
{
    const int n = person.number;
    if (n < 0)
        return TreeDamage::noNumber;
    // Numbers are nearly always below the count of persons; a damaged one may be any.
    constexpr int smallNumbers = 1 << 24;
    bool twice;
    if (n < smallNumbers) {
        if (size_t(n) >= seen_.size())
            seen_.resize(std::max(size_t(n) + 1, seen_.size() * 2));
        twice = seen_[size_t(n)];
        seen_[size_t(n)] = true;
    } else {
        twice = !bigSeen_.insert(n).second;
    }
    if (!twice) [[likely]]
        return std::nullopt;
    return TreeDamage::numberTwice;
}

void PersonNumbers::wait(Clovek& person, int line, TreeDamage why, std::string key, std::string text)
{
    waiting_.push_back(
        Waiting{&person, line, why, std::move(key), person.number < 0 ? -1 : person.number, std::move(text)});
    // Set only after `read` keeps the original, so no link by number reaches this person.
    person.number = -1;
}

void PersonNumbers::numberWaiting(Rod& tree, std::vector<DamageNote>& damage)
{
    for (Waiting& w : waiting_) {
        tree.giveFreeNumber(w.person);
        damage.push_back(
            DamageNote{w.line, w.why, std::move(w.key),
                       w.why == TreeDamage::numberTwice ? std::to_string(w.read) : std::move(w.text),
                       w.person, false, DamageOutcome::freeNumber});
    }
    waiting_.clear();
}

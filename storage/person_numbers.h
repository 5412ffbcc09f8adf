#pragma once
// The person numbers a tree file gives, as both loaders take them. The first person read with a
// number keeps it. One read with a number a person before it has, or with none, waits without a
// number (-1) while the links by number are made, so every link reaches the first person that
// has it; then it gets the lowest free number and is noted. No tree a loader reads is thus saved
// with a number twice or none, which the next open would refuse.
#include "storage/tree_file_format.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class Clovek;
class Rod;

class PersonNumbers {
public:
    // What is wrong with the number `person` was read with: numberTwice, noNumber, or nothing
    // for the first person of its number, which is remembered as taken.
    std::optional<TreeDamage> check(const Clovek& person);
    // `person` waits without a number; `line` is its block's line in the file, `key` the file's
    // name of the number, `text` a value read that is no number.
    void wait(Clovek& person, int line, TreeDamage why, std::string key, std::string text = {});

    struct Waiting {
        Clovek* person;
        int line;
        TreeDamage why;
        std::string key;
        // The number read, -1 for none.
        int read;
        std::string text;
    };
    const std::vector<Waiting>& waiting() const { return waiting_; }
    // Each waiting person gets the lowest free number of `tree` and a note in `damage`.
    void numberWaiting(Rod& tree, std::vector<DamageNote>& damage);

private:
    // Small numbers by the number, others in the set.
    std::vector<bool> seen_;
    std::unordered_set<int> bigSeen_;
    std::vector<Waiting> waiting_;
};

/*
 * Keeps the undo history as a list of records with a cursor on the newest one in effect: record
 * cuts the redo tail before appending and trims the oldest records, and forget removes records
 * naming a freed person or partnership.
 */
#include "model/action_list.h"

void ActionList::record(std::unique_ptr<Action> action)
{
    // This must run before the append; otherwise the new record would land after the undone steps,
    // and redo could still replay them.
    dropRedo();
    Action* added = records_.append(std::move(action));
    cursor_ = added;
    while (records_.count() > maxRecords)
        remove(first());
}

void ActionList::remove(Action* action)
{
    if (!records_.contains(action))
        return;
    // The cursor moves off first so that it never points at the record about to be destroyed.
    if (action == cursor_)
        cursor_ = static_cast<Action*>(action->prev);
    records_.remove(action);
}

Action* ActionList::stepBack()
{
    Action* step = cursor_;
    if (step)
        cursor_ = static_cast<Action*>(step->prev);
    return step;
}

Action* ActionList::stepForward()
{
    Action* step = cursor_ ? static_cast<Action*>(cursor_->next) : first();
    if (step)
        cursor_ = step;
    return step;
}

void ActionList::moveForward()
{
    Action* step = cursor_ ? static_cast<Action*>(cursor_->next) : first();
    if (step)
        cursor_ = step;
}

void ActionList::moveBack()
{
    if (cursor_)
        cursor_ = static_cast<Action*>(cursor_->prev);
}

void ActionList::dropRedo()
{
    if (!cursor_) {
        clear();
        return;
    }
    while (cursor_->next)
        records_.remove(cursor_->next);
}

void ActionList::clear()
{
    records_.clear();
    cursor_ = nullptr;
}

template<class Match> bool ActionList::removeWhere(Match match)
{
    bool removed = false;
    for (Action* a = first(); a;) {
        // The next record is read before remove destroys this one.
        Action* following = static_cast<Action*>(a->next);
        if (match(*a)) {
            remove(a);
            removed = true;
        }
        a = following;
    }
    return removed;
}

bool ActionList::forget(const Clovek* person)
{
    // A null person matches nothing and returns false.
    return person && removeWhere([person](const Action& a) { return a.refersTo(person); });
}

bool ActionList::forget(const Svatba* partnership)
{
    return partnership && removeWhere([partnership](const Action& a) { return a.refersTo(partnership); });
}

/*
 * Keeps, per working folder, the media names whose working copy and stored copy had equal contents
 * at a save, each with the versions of both files then. A later save asks storedCopyOf and gets
 * the stored copy only while both versions are unchanged and the working file is not kept
 * separate. Companion folders are held once in a list that entries refer to by index.
 */
#include "storage/working_copies.h"

#include "system/files.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

// One instance per folder, made on first request and kept until the program ends. The lock guards
// only the map. The reference stays valid because each instance is held through a unique_ptr.
WorkingCopies& WorkingCopies::of(const std::string& workingFolder)
{
    // A running copy has one working folder; tests make many.
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<WorkingCopies>> folders;
    const std::lock_guard hold(lock);
    std::unique_ptr<WorkingCopies>& copies = folders[workingFolder];
    if (!copies)
        copies.reset(new WorkingCopies(workingFolder));
    return *copies;
}

// Skipped when either copy is missing or the working file is kept separate; an earlier entry for
// the name is replaced.
void WorkingCopies::remember(const std::string& name, const std::string& companionFolder, const Equal& equal)
{
    if (!equal.working.exists() || !equal.stored.exists() || isKeptSeparate(joinPath(folder_, name)))
        return;
    auto at = std::find(companions_.begin(), companions_.end(), companionFolder);
    if (at == companions_.end())
        at = companions_.insert(companions_.end(), companionFolder);
    known_[name] = Known{equal, static_cast<size_t>(at - companions_.begin())};
}

void WorkingCopies::remember(const std::vector<Stored>& stored, const std::string& companionFolder)
{
    for (const Stored& s : stored)
        remember(s.name, companionFolder, Equal{s.working, fileVersionOf(joinPath(companionFolder, s.name))});
}

// An empty pair when the name is unknown, either version has changed, or the working file is now
// kept separate.
std::pair<std::string, FileVersion> WorkingCopies::storedCopyOf(const std::string& name,
                                                                const FileVersion& working) const
{
    const auto it = known_.find(name);
    if (it == known_.end() || !working.exists() || working != it->second.equal.working)
        return {};
    std::string path = joinPath(companions_[it->second.companion], name);
    const FileVersion stored = fileVersionOf(path);
    if (stored != it->second.equal.stored || isKeptSeparate(joinPath(folder_, name)))
        return {};
    return {std::move(path), stored};
}

// Companions are cleared together with the entries, whose indices point into them.
void WorkingCopies::forget()
{
    known_.clear();
    companions_.clear();
}

/*
 * Lets undo tests run a replay without a window by having each EditorPort callback only store what
 * it was given in public fields that the test reads afterwards. The field writers for text, flag,
 * about flag and date also move focus to their key. List fills, the basic page, memos, the
 * portrait, percent refreshes and sorts add a line to log, so a test can check the order of calls.
 * Questions go into questions and are answered from the answers queue. tree_ is a reference, so
 * the Rod must outlive the editor.
 */
#pragma once
// A person editor for the undo tests: it keeps what the replay shows (the page, the person, each
// field's control value and the focus), answers the questions from a queue and deletes the shown
// person on a yes, as the main window does.
#include "model/clovek.h"
#include "model/datum.h"
#include "model/editor_port.h"
#include "model/rod.h"
#include "model_helpers.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class FakeEditor : public EditorPort {
public:
    // Once attached, the tree reports its undo and redo work to this fake until another editor is
    // attached.
    explicit FakeEditor(Rod& tree) : tree_(tree) { tree.attachEditor(this); }

    void updateUndoButtons() override
    {
        ++buttonUpdates;
        // Takes the tree's state at the moment of the call, so these flags show the buttons as of
        // the last update, not as they are now.
        undoEnabled = tree_.canUndo();
        redoEnabled = tree_.canRedo();
    }
    void setUndoReplaying(bool r) override
    {
        replaying = r;
        // Stays true after setUndoReplaying(false), so a test can still see that a replay took
        // place once it has finished.
        replayingWasSet |= r;
    }
    void showEditorPage(EditorPage p) override { page = p; }
    void showPersonOfStep(Clovek* p) override
    {
        shown = p;
        log.push_back("show");
    }
    void showPartnershipOfStep(Svatba* s) override { partnership = s; }
    void putFieldText(const std::string& key, const std::string& text, bool) override
    {
        fields[key] = text;
        focus = key;
    }
    void putFieldFlag(const std::string& key, bool value) override
    {
        flags[key] = value;
        focus = key;
    }
    void putAboutFlag(const std::string& key, bool about, int tolerance) override
    {
        flags[key] = about;
        // Both the flag and the text go under one key: tolerance 5 gives the text "+- 5", and the
        // flag holds the about value.
        fields[key] = "+- " + std::to_string(tolerance);
        focus = key;
    }
    void putDate(const std::string& key, const Datum& d, const Datum*) override
    {
        // Joins the three parts with dots, so Datum("1", "6", "2020") is stored as "1.6.2020". The
        // second date pointer is ignored.
        fields[key] = d.day + "." + d.month + "." + d.year;
        focus = key;
    }
    void focusField(const std::string& key) override { focus = key; }
    void putMemoLines(const std::string& key, const std::vector<std::string>& lines) override
    {
        memos[key] = lines;
        // A memo does not move focus; only the log shows that it was written.
        log.push_back("memo exit " + key);
    }
    void showUserCaption(int field, const std::string& caption) override
    {
        // Captions go under "ruser" plus the field number, so field 3 is stored as "ruser3".
        fields["ruser" + std::to_string(field)] = caption;
    }
    void showBasicPage() override { log.push_back("basic page"); }
    void fillPartnerList(int row) override { log.push_back("partners " + std::to_string(row)); }
    void fillResidenceList(int row) override { log.push_back("residences " + std::to_string(row)); }
    void fillEducationList(int row) override { log.push_back("educations " + std::to_string(row)); }
    void fillOccupationList(int row) override { log.push_back("occupations " + std::to_string(row)); }
    void showPortrait() override { log.push_back("portrait"); }
    void refreshPercentFilled(Clovek* p) override
    {
        // Runs the person's real update, so the person's stored percentage changes just as it does
        // in the program.
        p->updatePercentFilled();
        log.push_back("percent");
    }
    void paintPersonList() override { }
    void sortPersonList() override { log.push_back("sort"); }
    TextSource& texts() override { return texts_; }
    bool askYesNo(const std::string& question) override
    {
        questions.push_back(question);
        return nextAnswer();
    }
    bool confirmDeletePerson() override
    {
        // The recorded question names the shown person's first name, or "?" when no person is
        // shown.
        questions.push_back("delete " + (shown ? shown->firstName.str() : std::string("?")));
        if (!nextAnswer())
            return false;
        // Only a yes removes the person. Clearing shown afterwards keeps tests from reading a
        // person the tree no longer holds.
        tree_.removePerson(shown);
        shown = nullptr;
        return true;
    }
    std::string workingFolderPath() override { return folder; }

    bool nextAnswer()
    {
        // An empty queue answers no, so a test that queues no answers never confirms a question.
        if (answers.empty())
            return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }

    EditorPage page = EditorPage::furtherData;
    Clovek* shown = nullptr;
    Svatba* partnership = nullptr;
    std::string focus;
    std::map<std::string, std::string> fields;
    std::map<std::string, bool> flags;
    std::map<std::string, std::vector<std::string>> memos;
    std::vector<std::string> log;
    std::vector<std::string> questions;
    std::deque<bool> answers;
    std::string folder;
    bool replaying = false;
    bool replayingWasSet = false;
    bool undoEnabled = false;
    bool redoEnabled = false;
    int buttonUpdates = 0;

private:
    Rod& tree_;
    FakeTexts texts_;
};

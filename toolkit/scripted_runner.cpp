/*
 * Replays a test's scripted answers in place of a person. The builder methods queue Answer records
 * in order, and each runner call that would wait for a person takes the front answer through
 * take(), failing the test with TestScriptFailure when nothing is queued or the front answer
 * belongs to another kind of dialog. Construction installs the runner on Application and
 * destruction puts the earlier runner back. Window captions, message boxes and print jobs are
 * recorded for the test to inspect, and unusedAnswers lists what was queued but never taken.
 */
#include "toolkit/scripted_runner.h"

#include "toolkit/dialogs.h"
#include "toolkit/form.h"
#include "toolkit/menus.h"
#include "toolkit/stdctrls.h"
#include "toolkit/useractions.h"

#include <algorithm>
#include <filesystem>

// previous_ is read before setRunner replaces it, so the destructor can restore the runner that
// was active before this one.
ScriptedRunner::ScriptedRunner() : previous_(Application.installedRunner())
{
    Application.setRunner(this);
}

ScriptedRunner::~ScriptedRunner()
{
    // Restores only while this runner is still installed, so a runner installed after this one is
    // not overwritten by previous_.
    if (Application.installedRunner() == this)
        Application.setRunner(previous_);
}

// Gives the wording used in failure messages; the fallback after the switch covers values that
// match no case.
const char* ScriptedRunner::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Modal:
        return "modal window";
    case Kind::Message:
        return "question";
    case Kind::File:
        return "file dialog";
    case Kind::Print:
        return "print dialog";
    case Kind::Colour:
        return "colour dialog";
    case Kind::Popup:
        return "pop-up menu";
    }
    return "dialog";
}

// An empty window name accepts any modal form, because runModal compares the name only when it is
// not empty.
ScriptedRunner& ScriptedRunner::modal(const std::string& window, std::function<void(TForm&)> act)
{
    answers_.push_back({Kind::Modal, window, std::move(act), 0, true});
    return *this;
}

namespace {
// Searches depth first through nested TWinControl children and returns the first button whose Name
// matches, or nullptr.
TButton* findButtonByName(TWinControl& root, const std::string& name)
{
    for (TControl* c : root.Controls()) {
        if (auto* b = dynamic_cast<TButton*>(c); b && b->Name == name)
            return b;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TButton* found = findButtonByName(*w, name))
                return found;
    }
    return nullptr;
}
} // namespace

ScriptedRunner& ScriptedRunner::press(const std::string& window, const std::string& buttonName)
{
    // The queued action fails the test when the form has no such button or when user::click
    // refuses the press.
    return modal(window, [buttonName](TForm& form) {
        TButton* button = findButtonByName(form, buttonName);
        if (!button)
            throw TestScriptFailure("window \"" + form.Caption + "\" has no button " + buttonName);
        if (!user::click(*button))
            throw TestScriptFailure("button " + buttonName + " of \"" + form.Caption +
                                    "\" cannot be pressed");
    });
}

// The id is checked against the box's buttons only later, when the box is shown.
ScriptedRunner& ScriptedRunner::answer(int id)
{
    Answer a{Kind::Message, {}, nullptr, 0, true};
    a.value = id;
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedRunner& ScriptedRunner::file(const std::string& path)
{
    Answer a{Kind::File, {}, nullptr, 0, true};
    // An empty path queues a cancelled dialog; value stays 0, meaning no answer to a replace
    // question.
    a.confirm = !path.empty();
    a.match = path; // for a file answer the text is the chosen path
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedRunner& ScriptedRunner::replaceFile(const std::string& path, int id)
{
    file(path);
    // A value of 0 is left by file(), so any nonzero id marks that the script answered the
    // question.
    answers_.back().value = id; // the answer to the question before replacing
    return *this;
}

ScriptedRunner& ScriptedRunner::confirmPrint(bool confirm, int copies)
{
    // A copies value of 0 or less leaves the dialog at one copy.
    Answer a{Kind::Print, {}, nullptr, copies, true};
    a.confirm = confirm;
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedRunner& ScriptedRunner::colour(int colour)
{
    Answer a{Kind::Colour, {}, nullptr, 0, true};
    a.value = colour;
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedRunner& ScriptedRunner::cancelColour()
{
    Answer a{Kind::Colour, {}, nullptr, 0, true};
    a.confirm = false;
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedRunner& ScriptedRunner::popupChoice(const std::string& itemName)
{
    // An empty itemName makes popup return nullptr, as if the menu were dismissed.
    Answer a{Kind::Popup, itemName, nullptr, 0, true};
    answers_.push_back(std::move(a));
    return *this;
}

ScriptedRunner::Answer ScriptedRunner::take(Kind kind, const std::string& what)
{
    if (answers_.empty())
        throw TestScriptFailure(std::string(kindName(kind)) + " shown with no scripted answer: \"" + what +
                                "\"");
    // The answer is removed before its kind is checked, so a mismatch still consumes it.
    Answer a = std::move(answers_.front());
    answers_.pop_front();
    if (a.kind != kind)
        throw TestScriptFailure(std::string(kindName(kind)) + " \"" + what +
                                "\" shown where the script expected a " + kindName(a.kind));
    return a;
}

void ScriptedRunner::runModal(TForm& form)
{
    // The caption falls back to Name, and the script's window name may match either one.
    const std::string caption = form.Caption.empty() ? form.Name : form.Caption;
    windows_.push_back(caption);
    Answer a = take(Kind::Modal, caption);
    if (!a.match.empty() && a.match != form.Caption && a.match != form.Name)
        throw TestScriptFailure("modal window \"" + caption + "\" shown where the script expected \"" +
                                a.match + "\"");
    a.act(form);
    // The scripted action must leave a ModalResult that tryCloseModal accepts, or the window
    // counts as still open.
    if (!form.tryCloseModal())
        throw TestScriptFailure("modal window \"" + caption + "\" still open after its scripted answer");
}

int ScriptedRunner::messageBox(const std::string& text, const std::string& caption, int flags)
{
    messages_.push_back({caption, text, flags});
    // The low four bits select the button set. For example, MB_YESNO | MB_ICONWARNING gives
    // MB_YESNO. A plain MB_OK box is recorded and returns IDOK without consuming an answer.
    const int buttons = flags & 0xF;
    if (buttons == MB_OK)
        return IDOK;
    Answer a = take(Kind::Message, caption + ": " + text);
    std::vector<int> allowed;
    switch (buttons) {
    case MB_OKCANCEL:
        allowed = {IDOK, IDCANCEL};
        break;
    case MB_ABORTRETRYIGNORE:
        allowed = {IDABORT, IDRETRY, IDIGNORE};
        break;
    case MB_YESNOCANCEL:
        allowed = {IDYES, IDNO, IDCANCEL};
        break;
    case MB_YESNO:
        allowed = {IDYES, IDNO};
        break;
    case MB_RETRYCANCEL:
        allowed = {IDRETRY, IDCANCEL};
        break;
    // Other button sets leave allowed empty, so every answer for them fails.
    default:
        break;
    }
    if (std::find(allowed.begin(), allowed.end(), a.value) == allowed.end())
        throw TestScriptFailure("answer " + std::to_string(a.value) + " is not a button of \"" + text + "\"");
    return a.value;
}

bool ScriptedRunner::execute(TCommonDialog& dialog)
{
    const std::string what = dialog.Title.empty() ? dialog.Name : dialog.Title;
    // Save dialogs come through this branch too, told apart by saving().
    if (auto* open = dynamic_cast<TOpenDialog*>(&dialog)) {
        windows_.push_back(what);
        Answer a = take(Kind::File, what);
        if (!a.confirm)
            return false;
        // The screen's save dialog asks before it lets a person pick an existing file only when
        // told to; a save that replaces a file without that question loses what it held.
        std::error_code error;
        // The error_code overload reports failure instead of throwing; an unreadable path then
        // counts as not replacing.
        const bool replaces = open->saving() && std::filesystem::exists(a.match, error);
        // Imitates the screen's replace question: it is recorded as a message, and only IDYES goes
        // on to set FileName.
        if (replaces && open->OverwritePrompt && a.value != 0) {
            const std::string name = std::filesystem::path(a.match).filename().string();
            messages_.push_back(
                {what, "Soubor " + name + " již existuje.\nChcete jej nahradit?", MB_YESNO | MB_ICONWARNING});
            if (a.value != IDYES)
                return false;
        } else if (replaces && !open->OverwritePrompt && a.value == 0) {
            throw TestScriptFailure("the save dialog \"" + what + "\" replaces " + a.match +
                                    " without asking");
        }
        open->FileName = a.match;
        return true;
    }
    if (auto* print = dynamic_cast<TPrintDialog*>(&dialog)) {
        windows_.push_back(what);
        Answer a = take(Kind::Print, what);
        // Copies is reset on every call, so a cancelled or zero-copy answer leaves 1.
        print->Copies = 1; // as the screen's dialog opens
        if (a.confirm && a.value > 0)
            print->Copies = a.value;
        return a.confirm;
    }
    if (auto* colourDialog = dynamic_cast<TColorDialog*>(&dialog)) {
        windows_.push_back(what);
        Answer a = take(Kind::Colour, what);
        // A cancelled answer leaves Color as it was.
        if (a.confirm)
            colourDialog->Color = a.value;
        return a.confirm;
    }
    throw TestScriptFailure("dialog of unknown kind: " + what);
}

// The position is ignored; only the queued item name decides the result.
TMenuItem* ScriptedRunner::popup(TPopupMenu& menu, int, int)
{
    Answer a = take(Kind::Popup, menu.Name);
    if (a.match.empty())
        return nullptr;
    TMenuItem* item = menu.Items.findByName(a.match);
    if (!item)
        throw TestScriptFailure("pop-up menu " + menu.Name + " has no item " + a.match);
    return item;
}

void ScriptedRunner::print(const PrintJob& job)
{
    // Jobs are only recorded for the test, nothing is printed.
    printed_.push_back(job);
}

std::vector<std::string> ScriptedRunner::messageTexts() const
{
    std::vector<std::string> out;
    for (const Message& m : messages_)
        out.push_back(m.text);
    return out;
}

std::vector<std::string> ScriptedRunner::unusedAnswers() const
{
    std::vector<std::string> out;
    for (const Answer& a : answers_)
        out.push_back(std::string(kindName(a.kind)) + (a.match.empty() ? "" : " " + a.match));
    return out;
}

// Records are emptied but queued answers stay, so a script can continue across the clear.
void ScriptedRunner::clearRecords()
{
    messages_.clear();
    printed_.clear();
    windows_.clear();
}

/*
 * Implements the editing, selection and state rules of the standard controls. EditLine holds a
 * one-line text and its selection; TEdit and TComboBox pass typing, pasting and Backspace to it
 * and fire OnChange only when it reports a change. TMemo keeps its text in Lines and rebuilds that
 * list on each edit a person makes through personEdit, which raises a flag so that the
 * Lines.OnChange callback keeps Modified and the selection instead of clearing them as a change by
 * code does. Positions count code points, and a selection is clamped to its text before it is
 * used. TRichEdit printing builds one PrintJob and hands it to the application's runner.
 */
#include "toolkit/stdctrls.h"

#include "system/text.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/keys.h"

#include <algorithm>

namespace {
int length(const std::string& s)
{
    // Counts code points, not bytes, so every selection position here counts characters.
    return static_cast<int>(utf8Length(s));
}

void clampSelection(TextSelection& sel, const std::string& text)
{
    const int n = length(text);
    // Start goes into 0..n first, then length so that start + length never passes n: text "abc"
    // with {5, 2} becomes {3, 0}.
    sel.start = std::clamp(sel.start, 0, n);
    sel.length = std::clamp(sel.length, 0, n - sel.start);
}

std::string selected(const std::string& text, const TextSelection& sel)
{
    return utf8Substr(text, static_cast<size_t>(sel.start), static_cast<size_t>(sel.length));
}

// The text with the selection replaced by `insert`; the caret ends after it.
std::string replaceSelection(const std::string& text, TextSelection& sel, const std::string& insert)
{
    // Clamped first, so a stale selection cannot cut past the text; afterwards the caret sits
    // after the insert: "abcd" with {1, 2} and insert "X" gives "aXd" with {2, 0}.
    clampSelection(sel, text);
    std::string out = utf8Substr(text, 0, static_cast<size_t>(sel.start));
    out += insert;
    out += utf8Substr(text, static_cast<size_t>(sel.start) + static_cast<size_t>(sel.length));
    sel.start += length(insert);
    sel.length = 0;
    return out;
}

// Characters of `text`, each as its own UTF-8 string; CR LF stays one piece.
std::vector<std::string> characters(const std::string& text)
{
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t from = pos;
        char32_t cp = nextCodePoint(text, pos);
        // A CR LF pair comes out as one piece, so typeChar can reject it whole rather than as two
        // line ends.
        if (cp == U'\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
        out.push_back(text.substr(from, pos - from));
    }
    return out;
}

// Backspace on a selection: the selection goes; otherwise the character before the caret.
std::string backspace(const std::string& text, TextSelection& sel)
{
    clampSelection(sel, text);
    if (sel.length == 0) {
        if (sel.start == 0)
            return text;
        // The character before the caret becomes a one-character selection, so deletion reuses
        // replaceSelection; at start 0 the text comes back unchanged, which callers read as no
        // change.
        --sel.start;
        sel.length = 1;
    }
    return replaceSelection(text, sel, {});
}
} // namespace

// ---- EditLine

bool EditLine::set(const std::string& text)
{
    if (text == text_)
        return false;
    text_ = text;
    // A new text resets the selection to {0, 0}.
    sel_ = {};
    return true;
}

void EditLine::setSelStart(int start)
{
    sel_.start = start;
    sel_.length = 0;
    // Clamping after the assignment sends a start beyond the text to its end.
    clampSelection(sel_, text_);
}

void EditLine::setSelLength(int len)
{
    sel_.length = len;
    clampSelection(sel_, text_);
}

void EditLine::selectAll()
{
    sel_ = {0, length(text_)};
}

std::string EditLine::selText() const
{
    return selected(text_, sel_);
}

bool EditLine::replaceSelection(const std::string& insert)
{
    std::string next = ::replaceSelection(text_, sel_, insert);
    // Compared with the old text, so an empty insert over an empty selection reports false,
    // although the selection may have been clamped.
    if (next == text_)
        return false;
    text_ = std::move(next);
    return true;
}

bool EditLine::typeChar(const std::string& ch, int maxLength)
{
    if (ch == "\r" || ch == "\n" || ch == "\r\n")
        return false;
    clampSelection(sel_, text_);
    // The selected characters will be replaced, so they do not count against the limit: with
    // maxLength 5, five characters and two selected, typing is allowed.
    if (maxLength > 0 && length(text_) - sel_.length >= maxLength)
        return false;
    return replaceSelection(ch);
}

bool EditLine::paste(const std::string& text, int maxLength)
{
    clampSelection(sel_, text_);
    // -1 means no limit; otherwise the characters still free once the selection is gone: maxLength
    // 10, 8 characters, 3 selected gives room 5.
    const int room = maxLength > 0 ? std::max(0, maxLength - (length(text_) - sel_.length)) : -1;
    std::string kept;
    kept.reserve(text.size());
    int count = 0;
    for (size_t pos = 0; pos < text.size() && (room < 0 || count < room);) {
        const size_t from = pos;
        const char32_t cp = nextCodePoint(text, pos);
        // Line ends are dropped without using any room.
        if (cp == U'\r' || cp == U'\n')
            continue;
        kept.append(text, from, pos - from);
        ++count;
    }
    // When nothing is kept (only line ends, or no room) the selection is left as it was.
    return !kept.empty() && replaceSelection(kept);
}

bool EditLine::backspace()
{
    std::string next = ::backspace(text_, sel_);
    if (next == text_)
        return false;
    text_ = std::move(next);
    return true;
}

// ---- TEdit

TEditLineControl::TEditLineControl(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name))
{
    Color = clWindow;
}

TEdit::TEdit(TWinControl* parent, std::string name) : TEditLineControl(parent, std::move(name)) { }

void TEdit::changed()
{
    if (OnChange)
        OnChange();
}

void TEdit::setText(const std::string& text)
{
    if (line_.set(text))
        changed();
}

void TEdit::setSelText(const std::string& text)
{
    if (line_.replaceSelection(text))
        changed();
}

void TEdit::userType(const std::string& text)
{
    if (ReadOnly)
        return;
    // Each character is a separate edit, so OnChange fires once per accepted character; those over
    // MaxLength and line ends are skipped and the loop goes on.
    for (const std::string& ch : characters(text))
        if (line_.typeChar(ch, MaxLength))
            changed();
}

void TEdit::userPaste(const std::string& text)
{
    if (!ReadOnly && line_.paste(text, MaxLength))
        changed();
}

void TEdit::userBackspace()
{
    if (!ReadOnly && line_.backspace())
        changed();
}

// ---- TMemo

TMemo::TMemo(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name))
{
    Color = clWindow;
    // The callback captures this; the destructor clears it before the members are destroyed.
    Lines.OnChange = [this] { linesChanged(); };
}

TMemo::~TMemo()
{
    Lines.OnChange = nullptr;
}

void TMemo::linesChanged()
{
    // Only a change by code resets Modified and the selection; changes made inside personEdit keep
    // both.
    if (!personEditing_) {
        Modified = false;
        sel_ = {};
    }
    if (OnChange)
        OnChange();
}

std::string TMemo::Text() const
{
    std::string out;
    // Line ends are joined as CR LF, so in Text positions each line end counts as two characters.
    for (int i = 0; i < Lines.Count(); ++i) {
        if (i)
            out += "\r\n";
        out += Lines[i];
    }
    return out;
}

void TMemo::setText(const std::string& text)
{
    Lines.setText(text);
}

void TMemo::setSelStart(int start)
{
    sel_.start = start;
    sel_.length = 0;
    clampSelection(sel_, Text());
}

void TMemo::setSelLength(int len)
{
    sel_.length = len;
    clampSelection(sel_, Text());
}

void TMemo::personEdit(const std::string& next)
{
    // A line end typed last leaves an empty line that the lines must keep.
    TextSelection keep = sel_;
    personEditing_ = true;
    // Modified is set before Assign, so OnChange handlers fired by it already see it set.
    Modified = true;
    // The guard clears personEditing_ even when Assign or an OnChange handler throws.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{personEditing_};
    TStringList lines;
    lines.setText(next);
    if (next.size() >= 2 && next.compare(next.size() - 2, 2, "\r\n") == 0)
        lines.Add("");
    Lines.Assign(lines);
    sel_ = keep;
}

void TMemo::userType(const std::string& text)
{
    if (ReadOnly)
        return;
    // One edit however long the text (a paste): each line end a CR LF, what does not fit
    // within MaxLength left out.
    std::string current = Text();
    clampSelection(sel_, current);
    // Same room rule as EditLine::paste, measured against the whole joined text.
    const int room = MaxLength > 0 ? std::max(0, MaxLength - (length(current) - sel_.length)) : -1;
    std::string typed;
    typed.reserve(text.size() + text.size() / 8);
    int count = 0;
    for (size_t pos = 0; pos < text.size() && (room < 0 || count < room);) {
        const size_t from = pos;
        const char32_t cp = nextCodePoint(text, pos);
        if (cp == U'\r' || cp == U'\n') {
            // A CR LF pair, a lone CR and a lone LF each become one CR LF, counted as two
            // characters to match Text.
            if (cp == U'\r' && pos < text.size() && text[pos] == '\n')
                ++pos;
            typed += "\r\n";
            count += 2;
        } else {
            typed.append(text, from, pos - from);
            ++count;
        }
    }
    if (!typed.empty())
        personEdit(replaceSelection(current, sel_, typed));
}

void TMemo::userBackspace()
{
    if (ReadOnly)
        return;
    std::string current = Text();
    std::string next = backspace(current, sel_);
    if (next != current)
        personEdit(next);
}

void TMemo::SelectAll()
{
    sel_ = {0, length(Text())};
}

void TMemo::keyDefault(int& key, TShiftState)
{
    // Enter becomes a typed line end and is consumed only when WantReturns is set; otherwise the
    // key is left unchanged.
    if (key == VK_RETURN && WantReturns) {
        userType("\r\n");
        key = 0;
    }
}

TRichEdit::TRichEdit(TWinControl* parent, std::string name) : TMemo(parent, std::move(name)) { }

void TRichEdit::Print(const std::string& jobName, int copies)
{
    // The whole memo is a single text, so no page break is added.
    PrintEach(jobName, {Lines.lines()}, copies);
}

void TRichEdit::PrintEach(const std::string& jobName, const std::vector<std::vector<std::string>>& texts,
                          int copies)
{
    if (texts.empty())
        return;
    PrintJob job;
    job.copies = copies;
    job.title = jobName;
    for (const auto& text : texts) {
        // Each text after the first records where its lines start: texts of 3 and 2 lines give
        // newPageAt {3} and 5 lines in all.
        if (&text != &texts.front())
            job.newPageAt.push_back(job.lines.size());
        job.lines.insert(job.lines.end(), text.begin(), text.end());
    }
    job.fontName = Font.Name;
    job.fontSize = Font.Size;
    job.margin = BorderWidth;
    Application.runner().print(job);
}

// ---- TComboBox

TComboBox::TComboBox(TWinControl* parent, std::string name) : TEditLineControl(parent, std::move(name))
{
    Items.OnChange = [this] { itemsChanged(); };
}

TComboBox::~TComboBox()
{
    Items.OnChange = nullptr;
}

void TComboBox::itemsChanged()
{
    // When the items shrink below the chosen index, the index is dropped; only a drop-down list
    // also clears its text, because its text must be an item.
    if (itemIndex_ >= Items.Count()) {
        itemIndex_ = -1;
        if (Style == csDropDownList)
            line_.set({});
    }
}

void TComboBox::changedByPerson()
{
    // Any edit by a person unlinks the text from the chosen item.
    itemIndex_ = -1;
    if (OnChange)
        OnChange();
}

void TComboBox::setText(const std::string& text)
{
    if (Style == csDropDownList) {
        int i = Items.IndexOf(text);
        // An item that is not found leaves the text and index unchanged.
        if (i >= 0)
            setItemIndex(i);
        return;
    }
    line_.set(text);
    line_.setSelStart(0);
    itemIndex_ = -1;
    // Other styles link the index to the first item that equals the text byte for byte.
    for (int i = 0; i < Items.Count(); ++i)
        if (Items[i] == text) {
            itemIndex_ = i;
            break;
        }
}

void TComboBox::setItemIndex(int index)
{
    // An index out of range becomes -1, which also empties the text.
    if (index < -1 || index >= Items.Count())
        index = -1;
    itemIndex_ = index;
    line_.set(index >= 0 ? Items[index] : std::string());
    line_.setSelStart(0);
}

void TComboBox::setSelText(const std::string& text)
{
    if (Style != csDropDownList && line_.replaceSelection(text))
        changedByPerson();
}

void TComboBox::userType(const std::string& text)
{
    if (Style == csDropDownList) {
        // Typing in a drop-down list picks the first item that starts with the letters.
        for (int i = 0; i < Items.Count(); ++i)
            if (sameText(utf8Substr(Items[i], 0, utf8Length(text)), text)) {
                if (i != itemIndex_)
                    userPick(i);
                return;
            }
        return;
    }
    for (const std::string& ch : characters(text))
        if (line_.typeChar(ch, MaxLength))
            changedByPerson();
}

void TComboBox::userPaste(const std::string& text)
{
    if (Style != csDropDownList && line_.paste(text, MaxLength))
        changedByPerson();
}

void TComboBox::userBackspace()
{
    if (Style != csDropDownList && line_.backspace())
        changedByPerson();
}

void TComboBox::userPick(int index)
{
    if (index < 0 || index >= Items.Count())
        return;
    setItemIndex(index);
    SelectAll(); // the picked text stands selected, so typing replaces it
    if (OnClick)
        OnClick();
    if (OnChange)
        OnChange();
}

void TComboBox::keyDefault(int& key, TShiftState shift)
{
    if (shift.alt || (key != VK_UP && key != VK_DOWN) || Items.Count() == 0)
        return;
    // With no item chosen, either arrow picks the first item; at either end the clamp keeps the
    // index, so nothing fires, but the key is still consumed.
    int next = itemIndex_ < 0 ? 0 : itemIndex_ + (key == VK_DOWN ? 1 : -1);
    next = std::clamp(next, 0, Items.Count() - 1);
    if (next != itemIndex_)
        userPick(next);
    key = 0;
}

// ---- buttons

TButton::TButton(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) { }

void TButton::Click()
{
    // The window's ModalResult is set before TWinControl::Click, so the click handler runs with it
    // already set.
    if (ModalResult != mrNone)
        if (TForm* f = form())
            f->ModalResult = ModalResult;
    TWinControl::Click();
}

TSpeedButton::TSpeedButton(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name))
{
    TabStop = false;
}

TCheckBox::TCheckBox(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) { }

void TCheckBox::setChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    // OnClick fires only on a real change.
    Click();
}

TRadioButton::TRadioButton(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) { }

void TRadioButton::setChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    // Unchecking neither touches the other buttons nor fires OnClick.
    if (!checked)
        return;
    if (TWinControl* p = Parent())
        for (TControl* c : p->Controls())
            if (auto* r = dynamic_cast<TRadioButton*>(c); r && r != this)
                r->checked_ = false;
    Click();
}

TRadioGroup::TRadioGroup(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) { }

void TRadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= Items.Count())
        index = -1;
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    // OnClick fires only when the clamped index differs.
    Click();
}

void TRadioGroup::keyDefault(int& key, TShiftState)
{
    if (Items.Count() == 0)
        return;
    // With no item chosen, Down or Right gives 0, and Up or Left gives max(-2, 0), which is 0.
    int next = itemIndex_;
    if (key == VK_DOWN || key == VK_RIGHT)
        next = std::min(itemIndex_ + 1, Items.Count() - 1);
    else if (key == VK_UP || key == VK_LEFT)
        next = std::max(itemIndex_ - 1, 0);
    else
        return;
    setItemIndex(next);
    key = 0;
}

TGroupBox::TGroupBox(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name))
{
    TabStop = false;
}

TPanel::TPanel(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name))
{
    TabStop = false;
}

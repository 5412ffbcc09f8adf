// The photo, document and file tabs: the current person's media of one kind as a list in one of
// its sort orders, the current record's name, year and comment beside its preview, and the
// buttons that open, save elsewhere, insert, assign from the tree and remove. Media edits are
// never undo steps.
#include "editor/media_pool.h"
#include "editor/person_editor.h"
#include "forms/vymaz_foto_form.h"
#include "model/clovek.h"
#include "model/media_lists.h"
#include "model/rod.h"
#include "system/exceptions.h"
#include "system/fileio.h"
#include "system/files.h"
#include "system/process.h"
#include "system/system_reasons.h"
#include "toolkit/dialogs.h"
#include "toolkit/keys.h"

#include <cerrno>

namespace {

// Gathers the controls of one media tab, so each handler serves photos, documents and files alike.
// controlsOf builds a fresh set on each call, and its members refer to the sheets' own controls.
struct MediaTabControls {
    TListBox& list;
    TRadioGroup& sort;
    TEdit& name;
    TEdit& year;
    TEdit& stored; // the stored copy's name, or the file's type
    TMemo& comment;
    // Null on the file tab. showMediaDetails, enableMediaDetails and saveMediaToDisk branch on
    // this to tell the picture tabs from the file tab.
    TImage* preview; // none for files
    TButton& open;
    TButton& save;
    TButton& remove;
    TButton& insert;
    TButton& assign;
    const char* section; // of the language file
};

// Photo and document have their own cases. MediaKind::File, or any other value, falls past the
// switch to the file tab.
MediaTabControls controlsOf(PersonEditor& h, MediaKind kind)
{
    switch (kind) {
    case MediaKind::Photo: {
        FotkySheet& f = h.fotkySheet;
        return {f.seznamFotoLIST,     f.seradFotoRADIO,   f.nazevFotoED,    f.rokFotoED,
                f.nazevSouboruFotoED, f.komentarFotoMEMO, &f.fotoIMG,       f.otevriFotoVProhlizeciBT,
                f.ulozFotoNaDiskBT,   f.vymazFotoBT,      f.vlozNoveFotoBT, f.priradVlozeneFotoBT,
                "kartaFotkyAObrazky"};
    }
    case MediaKind::Document: {
        DokumentySheet& d = h.dokumentySheet;
        return {d.seznamDokLIST,     d.seradDokRADIO,   d.nazevDokED,    d.rokDokED,
                d.nazevSouboruDokED, d.komentarDokMEMO, &d.dokumentIMG,  d.otevriDokVProhlizeciBT,
                d.ulozDokNaDiskBT,   d.vymazDokBT,      d.vlozNovyDokBT, d.priradVlozeneDokBT,
                "kartaDokumenty"};
    }
    case MediaKind::File:
        break;
    }
    DoplnujiciSheet& s = h.doplnujiciSheet;
    return {s.seznamSouborLIST,
            s.seradSouborRADIO,
            s.nazevSouborED,
            s.rokSouborED,
            s.typSouborED,
            s.komentarSouborMEMO,
            nullptr,
            s.otevriSouborBT,
            s.ulozNaDiskSouborBT,
            s.vymazSouborBT,
            s.vlozNovySouborBT,
            s.priradVlozeneSouboryBT,
            "kartaDoplnujiciTextyASoubory"};
}

// The read-only edit beside the name: the stored copy's name, or the file's type.
std::string storedText(MediaKind kind, const MediaRecord& record)
{
    switch (kind) {
    case MediaKind::Photo:
        // The name is built from the record number: number 12 shows as foto12.jpg, or as
        // dokument12.jpg on the document tab.
        return "foto" + std::to_string(record.number) + ".jpg";
    case MediaKind::Document:
        return "dokument" + std::to_string(record.number) + ".jpg";
    case MediaKind::File:
        break;
    }
    // On the file tab the record is read as a Soubor so its type can be shown.
    return static_cast<const Soubor&>(record).type;
}

// fillMediaList builds the rows in the given sort mode. They then replace the box's items in a
// single assign.
void fillListBox(TListBox& box, MediaKind kind, const Prvky& list, int mode)
{
    TStringList texts;
    fillMediaList(kind, list, texts, mode);
    box.Items.Assign(texts);
}

// Refills the tab a medium of the kind is shown on; the file tab with its texts.
void refillTab(PersonEditor& h, MediaKind kind)
{
    // The file tab shares its page with the texts, so the whole page is shown again.
    if (kind == MediaKind::File)
        h.showTextsAndFiles();
    else
        h.showMediaTab(kind);
}

} // namespace

// Each kind gets its own set of handlers, each capturing its kind. The name and year edits share
// port.fieldKeyDown for their keys.
void PersonEditor::bindMediaTabEvents()
{
    for (MediaKind kind : {MediaKind::Photo, MediaKind::Document, MediaKind::File}) {
        MediaTabControls c = controlsOf(*this, kind);
        c.list.OnClick = [this, kind] { mediaListClick(kind); };
        c.sort.OnClick = [this, kind] { mediaSortClick(kind); };
        c.name.OnChange = [this, kind] { mediaNameOrYearChange(kind, false); };
        c.year.OnChange = [this, kind] { mediaNameOrYearChange(kind, true); };
        for (TEdit* edit : {&c.name, &c.year})
            edit->OnKeyDown = [this, edit](int& key, TShiftState) { port.fieldKeyDown(*edit, key); };
        c.comment.OnExit = [this, kind] { mediaCommentExit(kind); };
        c.open.OnClick = [this, kind] { openMedia(kind); };
        c.save.OnClick = [this, kind] { saveMediaToDisk(kind); };
        c.remove.OnClick = [this, kind] { removeMedia(kind); };
        c.insert.OnClick = [this, kind] { insertMedia(kind); };
        c.assign.OnClick = [this, kind] { assignMedia(kind); };
    }
    TListBox& files = doplnujiciSheet.seznamSouborLIST;
    // Only the file list opens on a double-click, and only when a row is selected and a current
    // file exists.
    files.OnDblClick = [this, &files] {
        if (files.ItemIndex() >= 0 && currentFile)
            openMedia(MediaKind::File);
    };
}

// Returns a reference to the member pointer, so callers can set or clear the tab's current record
// through it.
MediaRecord*& PersonEditor::currentMedia(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Photo:
        return currentPhoto;
    case MediaKind::Document:
        return currentDocument;
    case MediaKind::File:
        break;
    }
    return currentFile;
}

void PersonEditor::showPhotosTab()
{
    showMediaTab(MediaKind::Photo);
}

void PersonEditor::showDocumentsTab()
{
    showMediaTab(MediaKind::Document);
}

// The sort mode read from the radio group decides both the order of the person's list and the
// order of the rows, which keeps row numbers and list positions in step.
void PersonEditor::showMediaTab(MediaKind kind)
{
    if (!currentPerson)
        return;
    MediaTabControls c = controlsOf(*this, kind);
    Prvky& list = personMedia(*currentPerson, kind);
    MediaRecord*& current = currentMedia(kind);
    if (current && indexOfMedia(kind, list, current) < 0)
        current = nullptr; // no longer the person's
    // With no current record, the list is sorted and its first entry becomes current. For example,
    // when the current photo was removed elsewhere, the first photo in the chosen order is shown.
    if (!current && list.first()) {
        sortMediaRefs(kind, list, c.sort.ItemIndex());
        current = mediaRecordOf(kind, list.first());
    }
    fillListBox(c.list, kind, list, c.sort.ItemIndex());
    // -1 leaves no row selected when the person has no record of this kind.
    c.list.setItemIndex(current ? indexOfMedia(kind, list, current) : -1);
    showMediaDetails(kind);
}

void PersonEditor::showMediaDetails(MediaKind kind)
{
    // Putting the record's texts into the edits runs their change handlers, which must not take
    // them for the person's typing.
    ShowingPerson showing(*this);
    MediaTabControls c = controlsOf(*this, kind);
    const MediaRecord* current = currentMedia(kind);
    enableMediaDetails(kind, current != nullptr);
    c.name.setText(current ? current->name : "");
    c.year.setText(current ? current->year : "");
    c.stored.setText(current ? storedText(kind, *current) : "");
    c.comment.Lines.Clear();
    if (current)
        c.comment.Lines.Assign(current->comment);
    // Cleared after the fill, so that mediaCommentExit stores the memo only once the person has
    // typed in it.
    c.comment.Modified = false;
    if (c.preview) {
        // The preview is read from the stored copy in the working folder, not from the file the
        // person first inserted.
        if (current)
            loadImageScaled(joinPath(port.workingFolderPath(), mediaStoredPath(kind, *current)), *c.preview);
        else
            c.preview->Picture.Clear();
    }
}

// Insert and assign are left alone, because they do not need a current record. Only the controls
// that act on one record follow `enabled`.
void PersonEditor::enableMediaDetails(MediaKind kind, bool enabled)
{
    MediaTabControls c = controlsOf(*this, kind);
    for (TControl* control :
         std::initializer_list<TControl*>{&c.name, &c.year, &c.comment, &c.remove, &c.save, &c.open})
        control->Enabled = enabled;
    if (c.preview)
        c.preview->Visible = enabled;
}

void PersonEditor::mediaListClick(MediaKind kind)
{
    if (!currentPerson)
        return;
    MediaTabControls c = controlsOf(*this, kind);
    // The selected row indexes the person's list directly, because the box was filled from that
    // list in its current order. A null entry leaves the current record unchanged.
    Prvek* entry = personMedia(*currentPerson, kind).at(c.list.ItemIndex());
    if (!entry)
        return;
    currentMedia(kind) = mediaRecordOf(kind, entry);
    showMediaDetails(kind);
}

void PersonEditor::mediaSortClick(MediaKind kind)
{
    if (!currentPerson)
        return;
    MediaTabControls c = controlsOf(*this, kind);
    Prvky& list = personMedia(*currentPerson, kind);
    // Sorting reorders the person's list itself; the box is then refilled and the selection
    // follows the current record to its new row.
    sortMediaRefs(kind, list, c.sort.ItemIndex());
    fillListBox(c.list, kind, list, c.sort.ItemIndex());
    const MediaRecord* current = currentMedia(kind);
    c.list.setItemIndex(current ? indexOfMedia(kind, list, current) : -1);
}

void PersonEditor::mediaNameOrYearChange(MediaKind kind, bool year)
{
    MediaRecord* current = currentMedia(kind);
    if (showingPerson || !current || !currentPerson)
        return;
    MediaTabControls c = controlsOf(*this, kind);
    if (year)
        current->year = c.year.Text();
    else
        current->name = c.name.Text();
    const int mode = c.sort.ItemIndex();
    Prvky& list = personMedia(*currentPerson, kind);
    // A name edit under sort 0, or a year edit under sort 1, can move the record, so the list is
    // sorted and refilled. Any other edit rewrites only the record's own row.
    if ((mode == 0 && !year) || (mode == 1 && year)) {
        sortMediaRefs(kind, list, mode);
        fillListBox(c.list, kind, list, mode);
        c.list.setItemIndex(indexOfMedia(kind, list, current));
    } else {
        const int row = indexOfMedia(kind, list, current);
        // The row is checked against the box, so a record not found (-1) or a shorter box changes
        // nothing.
        if (row >= 0 && row < c.list.Items.Count())
            c.list.Items.setString(row, mediaListText(kind, *current, mode));
    }
}

void PersonEditor::mediaCommentExit(MediaKind kind)
{
    MediaRecord* current = currentMedia(kind);
    MediaTabControls c = controlsOf(*this, kind);
    // Only typing makes the memo's lines the record's comment: a visit stores nothing.
    if (current && c.comment.Modified)
        current->comment.Assign(c.comment.Lines);
    // The flag is cleared even when there is no current record, so an old edit is not stored
    // later.
    c.comment.Modified = false;
}

void PersonEditor::openMedia(MediaKind kind)
{
    const MediaRecord* current = currentMedia(kind);
    if (!current)
        return;
    const std::string path = joinPath(port.workingFolderPath(), mediaStoredPath(kind, *current));
    // The working copy may be a second name of the saved one; what the desktop's program writes
    // into it in place must reach the saved tree only through a save.
    if (!separateFile(path)) {
        // The message adds the system reason text for the current errno under the path.
        ShowMessage(langText("chyby", "souborNelzeOtevrit", "Soubor se nepodařilo otevřít:") + " " + path +
                    "\n" + systemReasonText(errno));
        return;
    }
    shellOpen(path);
}

// Picture tabs save the picture shown in the preview. The file tab copies the stored file itself.
void PersonEditor::saveMediaToDisk(MediaKind kind)
{
    const MediaRecord* current = currentMedia(kind);
    if (!current)
        return;
    MediaTabControls c = controlsOf(*this, kind);
    if (c.preview)
        savePictureToDisk(c.preview->Picture);
    else
        saveFileToDisk(static_cast<const Soubor&>(*current));
}

void PersonEditor::insertMedia(MediaKind kind)
{
    if (!tree() || !currentPerson)
        return;
    // Files use the file dialog; photos and documents share the picture dialog.
    TOpenDialog& dialog = kind == MediaKind::File ? static_cast<TOpenDialog&>(window.OpenSouborDialog1)
                                                  : static_cast<TOpenDialog&>(window.OpenPictureDialog1);
    if (dialog.Execute()) {
        const std::string source = dialog.FileName;
        MediaRecord* record = nullptr;
        try {
            if (kind == MediaKind::File) {
                record = tree()->addFile(source, port.workingFolderPath());
            } else {
                const PictureFileKind picture = pictureFileKind(source);
                const bool bitmap = picture == PictureFileKind::Bitmap;
                // An unrecognised picture kind gives no record and no message.
                if (picture == PictureFileKind::Other)
                    record = nullptr;
                else if (kind == MediaKind::Photo)
                    record = bitmap ? tree()->addPhotoFromBitmap(source, port.workingFolderPath())
                                    : tree()->addPhotoFromJpeg(source, port.workingFolderPath());
                else
                    record = bitmap ? tree()->addDocumentFromBitmap(source, port.workingFolderPath())
                                    : tree()->addDocumentFromJpeg(source, port.workingFolderPath());
            }
        } catch (const EInvalidGraphic&) {
            // This handler comes before the general Exception handler, so a picture that cannot be
            // read gets its own message.
            tellPictureNotRead(source);
        } catch (const Exception&) {
            tellFileNotInserted(source);
        }
        // A new record becomes current and is appended to the person's list, so the refilled tab
        // shows it selected. updateTabContentsLabel runs even when the dialog was cancelled.
        if (record) {
            currentMedia(kind) = record;
            personMedia(*currentPerson, kind).append(newMediaEntry(kind, record));
            refillTab(*this, kind);
        }
    }
    updateTabContentsLabel();
}

void PersonEditor::removeMedia(MediaKind kind)
{
    MediaRecord* current = currentMedia(kind);
    if (!tree() || !currentPerson || !current)
        return;
    MediaTabControls c = controlsOf(*this, kind);
    // Indexed by the kind's numeric value, so the order photo, document, file must match
    // MediaKind.
    static const char* const questions[] = {
        "Počet osob, které mají přiřazenu tuto fotografii:",
        "Počet osob, které mají přiřazen tento dokument:", "Počet osob, které mají přiřazen tento soubor:"};
    VymazFotoFORM->infoLB.Caption = langText(c.section, "pocetOsob", questions[static_cast<int>(kind)]) +
                                    " " + std::to_string(countMediaUsers(*current));
    // Both buttons remove something: Esc leaves the question as the close box does.
    TVymazFotoFORM& question = *VymazFotoFORM;
    const TKeyEvent escapeLeaves = [&question](int& key, TShiftState) {
        if (key == VK_ESCAPE) {
            key = 0;
            question.ModalResult = mrCancel;
        }
    };
    // The same handler is set on the form and on both buttons, so Esc cancels whichever has focus.
    // Setting the key to 0 consumes it.
    question.OnKeyDown = question.OdstranBT.OnKeyDown = question.VymazBT.OnKeyDown = escapeLeaves;
    const int answer = question.ShowModal();
    // Yes removes only this person's link to the record. No deletes the record from the tree
    // through deleteMediaFromTree. Any other answer changes nothing. After a removal the current
    // record is cleared, and the refill then selects the first remaining entry.
    if (answer == mrYes || answer == mrNo) {
        if (answer == mrYes) {
            Prvky& links = personMedia(*currentPerson, kind);
            links.remove(links.at(indexOfMedia(kind, links, current)));
        } else {
            deleteMediaFromTree(*tree(), kind, current);
        }
        currentMedia(kind) = nullptr;
        refillTab(*this, kind);
    }
    updateTabContentsLabel();
}

void PersonEditor::assignMedia(MediaKind kind)
{
    if (!tree() || !currentPerson)
        return;
    // When the tree holds no media of this kind, a message replaces the pool.
    if (!treeMediaStore(*tree(), kind).first()) {
        static const char* const keys[] = {"zadneFotografie", "zadneDokumenty", "zadneSoubory"};
        static const char* const texts[] = {"V lipovetau zatím nejsou vloženy žádné fotografie ani obrázky!",
                                            "V lipovetau zatím nejsou vloženy žádné dokumenty!",
                                            "V lipovetau zatím nejsou vloženy žádné soubory!"};
        const int i = static_cast<int>(kind);
        ShowMessage(langText(controlsOf(*this, kind).section, keys[i], texts[i]));
    } else {
        // After the pool has run, the current record is cleared, so the refilled tab picks the
        // first entry of the person's list.
        MediaPool(*this, kind).run();
        currentMedia(kind) = nullptr;
        refillTab(*this, kind);
    }
    updateTabContentsLabel();
}

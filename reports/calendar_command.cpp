// Prehledy, the anniversary calendar: the choice of anniversaries, the file in the working
// folder, the request to save it elsewhere, and the file opened.
#include "model/anniversaries.h"
#include "model/datum.h"
#include "model/rod.h"
#include "model/text_source.h"
#include "reports/anniversary_calendar.h"
#include "reports/report_commands.h"
#include "shell/list_display.h"
#include "shell/report_dialogs.h"
#include "system/codec.h"
#include "system/datetime.h"
#include "system/files.h"
#include "system/process.h"
#include "toolkit/application.h"
#include "toolkit/dialogs.h"

void ReportCommands::Kalendar1Click()
{
    Rod* tree = window_.currentTree();
    // Stops when no tree is open or the entry being typed cannot be finished.
    if (!tree || !window_.finishTypedEntry())
        return;
    const std::optional<CalendarChoices> choices = askCalendarChoices();
    if (!choices)
        return;

    // One clock reading serves both the LifeToday and the calendar year, so the two agree even
    // across midnight on New Year's Eve.
    const TDateTime now = ::now();
    Prvky anniversaries;
    const Nastaveni& settings = window_.programSettings();
    TextSource& texts = window_.texts();
    tree->collectCalendarAnniversaries(anniversaries, *choices,
                                       LifeToday(Datum(now), settings.maxAge, settings.minParentChildAge),
                                       texts, ListDisplay(settings), settings.showNumber);
    // Sorted by the elements' own ordering before the lines are made.
    anniversaries.sort();
    const std::string file = joinPath(window_.workingFolderPath(), "kalendar.txt");
    try {
        // A year that is not a number makes std::stoi throw, and the catch below reports it like a
        // write failure.
        writeUtf8TextLines(file, calendarLines(anniversaries, std::stoi(Datum(now).year)));
    } catch (const std::exception& e) {
        Application.ShowException(e);
        // On failure neither the message nor the file is shown.
        return;
    }
    ShowMessage(texts.langText("kalendar", "hotovo", "Kalendář byl vytvořen. Uložte si jej prosím."));
    shellOpen(file);
}

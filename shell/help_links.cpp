// Commands that lead out of the program: the help file, the shown person's web pages and mail
// addresses, and the about box.
#include "forms/o_programu_form.h"
#include "model/clovek.h"
#include "shell/hlavni.h"
#include "system/files.h"
#include "system/process.h"
#include "system/text.h"
#include "toolkit/dialogs.h"

#include <cctype>
#include <string_view>

namespace {

// Whether the address is a web page's as it is written: "http://" or "https://" in any case.
// Any other scheme ("file:", "smb:") would hand the desktop a file or a share to open, so such
// an address is taken as a page's name and gets "http://" in front.
bool isWebAddress(const std::string& address)
{
    const auto beginsWith = [&address](std::string_view scheme) {
        if (address.size() < scheme.size())
            return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i])
                return false;
        return true;
    };
    return beginsWith("http://") || beginsWith("https://");
}

void openWebPage(MainFrame& m, const std::string& address)
{
    if (address.empty())
        return;
    // Without a browser set up the opener only fails, which a person would never learn of.
    if (!openLink(isWebAddress(address) ? address : "http://" + address))
        ShowMessage(
            m.langText("chyby", "webNelzeOtevrit",
                       "Stránku se nepodařilo otevřít, patrně není nastaven žádný webový prohlížeč."));
}

// The mail link of the address alone: after "?" a mail link carries headers and files to
// attach, which a tree from someone else must not slip in, and a "%" could spell such a "?".
std::string mailLinkOf(std::string_view address)
{
    std::string link = "mailto:";
    for (const char c : address)
        if (c == '%')
            link += "%25";
        else
            link += c;
    return link;
}

void writeMailTo(MainFrame& m, const std::string& typed)
{
    const std::string_view address = std::string_view(typed).substr(0, typed.find('?'));
    if (utf8Length(address) < 6 || address.find('@') == std::string_view::npos)
        return;
    if (!openLink(mailLinkOf(address)))
        ShowMessage(m.langText("chyby", "postaNelzeOtevrit",
                               "E-mail se nepodařilo otevřít, patrně není nastaven žádný poštovní program."));
}

} // namespace

void MainFrame::Napoveda2Click()
{
    openHelp();
}

void MainFrame::openHelp()
{
    const std::string path = programFolder + "help/kinvelor.hlp";
    if (fileExists(path))
        shellOpen(path);
    else
        ShowMessage(langText("chyby", "napovedaNenalezena",
                             "Soubor s nápovědou nenalezen, patrně používáte verzi programu bez nápovědy."));
}

void MainFrame::otevriWWW1BTClick()
{
    if (const Clovek* person = shownPerson())
        openWebPage(*this, person->web1);
}

void MainFrame::otevriWWW2BTClick()
{
    if (const Clovek* person = shownPerson())
        openWebPage(*this, person->web2);
}

void MainFrame::napis1BTClick()
{
    if (const Clovek* person = shownPerson())
        writeMailTo(*this, person->email1);
}

void MainFrame::napis2BTClick()
{
    if (const Clovek* person = shownPerson())
        writeMailTo(*this, person->email2);
}

void MainFrame::OProgramu1Click()
{
    oProgramu->startCredits();
    struct Stop {
        ToProgramu& box;
        ~Stop() { box.stopCredits(); }
    } stop{*oProgramu};
    oProgramu->ShowModal();
}

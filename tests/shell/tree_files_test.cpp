// The main window's working folder and wait window.
#include "app/main_window.h"
#include "forms/cekej_form.h"
#include "model/clovek.h"
#include "model/rod.h"
#include "system/fileio.h"
#include "system/files.h"
#include "temp_folder.h"
#include "toolkit/application.h"
#include "toolkit/scripted_runner.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The window works in `program` as its program folder, with a "save" folder and a working folder.
void useProgramFolder(Thlavni& main, const TempFolder& program)
{
    main.programFolder = program.path();
    main.workingFolder = program / "temp/";
    std::filesystem::create_directories(program / "save");
    main.resetWorkingFolder();
}

// Saves a new tree of `persons` persons, each with a portrait, as `file`.
bool savedWithPortraits(Thlavni& main, const TempFolder& program, const std::string& file, int persons)
{
    main.session.adopt(std::make_unique<Rod>(file));
    for (int i = 0; i < persons; ++i) {
        auto* p = new Clovek;
        p->hasPortrait = 1;
        main.session.tree()->addNewPerson(std::unique_ptr<Clovek>(p));
        program.write("temp/hlavy/hlava" + std::to_string(p->number) + ".jpg", "face");
        main.editor.currentPerson = p;
    }
    return main.saveTree();
}

} // namespace

TEST(HlavniTreeFiles, WaitWindowDrivesTheFormCreatedAfterTheMainWindow)
{
    Application.reset();
    {
        Thlavni main;
        static_cast<PersonEditorPort&>(main).advanceWaitProgress(
            3); // no wait window yet: nothing to show, nothing breaks
        TcekejFORM wait;
        static_cast<MainWindowPort&>(main).showWaitWindow();
        EXPECT_TRUE(wait.Visible);
        EXPECT_EQ(wait.waitBAR.Position(), 0);
        static_cast<PersonEditorPort&>(main).advanceWaitProgress(100);
        static_cast<PersonEditorPort&>(main).advanceWaitProgress(1);
        EXPECT_EQ(wait.waitBAR.Position(), 0);
        static_cast<PersonEditorPort&>(main).advanceWaitProgress(205);
        EXPECT_EQ(wait.waitBAR.Position(), 3);
        static_cast<MainWindowPort&>(main).hideWaitWindow();
        EXPECT_FALSE(wait.Visible);
    }
    Application.reset();
}

TEST(HlavniTreeFiles, ResetWorkingFolderMakesItEmptyWithItsSubfolders)
{
    TempFolder program;
    Application.reset();
    {
        Thlavni main;
        main.programFolder = program.path();
        main.workingFolder = program / "temp/";
        main.resetWorkingFolder();
        program.write("temp/foto/foto0.jpg", "x");
        main.resetWorkingFolder();
        EXPECT_FALSE(fileExists(program / "temp/foto/foto0.jpg"));
        for (const char* sub : {"hlavy", "foto", "dokumenty", "soubory"})
            EXPECT_TRUE(directoryExists(program / "temp/" + sub)) << sub;
    }
    Application.reset();
}

TEST(HlavniTreeFiles, SaveAndLoadGoThroughTheOpenTree)
{
    TempFolder program;
    Application.reset();
    {
        ScriptedRunner script;
        Thlavni main;
        useProgramFolder(main, program);
        main.session.adopt(std::make_unique<Rod>(program / "save/strom.rod"));
        auto* p = new Clovek;
        p->firstName = "Jan";
        main.session.tree()->addNewPerson(std::unique_ptr<Clovek>(p));
        main.editor.currentPerson = p;
        EXPECT_TRUE(main.saveTree());
        EXPECT_EQ(main.settings.recentFiles[0], program / "save/strom.rod");
        EXPECT_TRUE(script.messages().empty());

        // A portrait gone from the working folder: the tree is saved all the same, and the
        // window names what was missing in one message.
        p->hasPortrait = 1;
        EXPECT_TRUE(main.saveTree());
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_NE(script.messages()[0].text.find(program / "temp/hlavy/hlava0.jpg nenalezen!"),
                  std::string::npos);
        p->hasPortrait = 0;
        EXPECT_TRUE(main.saveTree());
        script.clearRecords();

        main.editor.currentPerson = nullptr;
        ASSERT_EQ(main.session.open(program / "save/strom.rod"), TreeSession::Opening::opened);
        ASSERT_EQ(main.session.tree()->personCount(), 1);
        EXPECT_EQ(main.session.tree()->activePerson()->firstName, "Jan");

        // A tree without a file name asks for one; cancelling that saves nothing.
        main.session.adopt(std::make_unique<Rod>());
        script.cancelFile();
        EXPECT_FALSE(main.saveTree());
        EXPECT_TRUE(script.messages().empty());
    }
    Application.reset();
}

// Pictures whose working copies a full disk refuses are named with the reason, in a box that
// fits the screen; the tree keeps them all, and the next save keeps their stored copies.
TEST(HlavniTreeFiles, AWorkingCopyThatCannotBeMadeIsNamedWithItsReason)
{
    TempFolder program;
    Application.reset();
    {
        ScriptedRunner script;
        Thlavni main;
        useProgramFolder(main, program);
        const std::string file = program / "save/strom.rod";
        constexpr int persons = 40;
        ASSERT_TRUE(savedWithPortraits(main, program, file, persons));
        main.editor.currentPerson = nullptr;
        {
            FailingWrites full("temp/hlavy/");
            ASSERT_EQ(main.session.open(file), TreeSession::Opening::opened);
        }
        ASSERT_EQ(script.messages().size(), 1u);
        std::vector<std::string> lines;
        std::istringstream told(script.messages()[0].text);
        for (std::string line; std::getline(told, line);)
            lines.push_back(line);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_LE(lines.size(), 28u);
        EXPECT_EQ(lines.back(), "… a dalších " + std::to_string(persons - (lines.size() - 1)));
        EXPECT_EQ(lines[0].rfind("Nepodařilo se zapsat: " + program / "temp/hlavy/hlava", 0), 0u) << lines[0];
        EXPECT_TRUE(lines[0].ends_with(".jpg (na disku není dost místa)")) << lines[0];
        EXPECT_EQ(main.session.tree()->personCount(), persons);

        script.clearRecords();
        main.editor.currentPerson = main.session.tree()->firstPerson;
        ASSERT_TRUE(main.saveTree());
        EXPECT_TRUE(script.messages().empty());
        EXPECT_EQ(listFolder(program / "save/strom/hlavy").size(), size_t(persons));
    }
    Application.reset();
}

// A pipe at a picture's name is opened by nothing that would wait for it: the open names it with
// its reason once, the saves keep the tree's other pictures, and one put into the working folder
// is named at the save with the last saved copy kept.
TEST(HlavniTreeFiles, APictureThatCannotBeReadIsNamedWithItsReasonAndNothingWaitsForIt)
{
    TempFolder program;
    Application.reset();
    {
        ScriptedRunner script;
        Thlavni main;
        useProgramFolder(main, program);
        const std::string file = program / "save/strom.rod";
        ASSERT_TRUE(savedWithPortraits(main, program, file, 2));
        const std::string stored = program / "save/strom/hlavy/hlava0.jpg";
        std::filesystem::remove(stored);
        ASSERT_EQ(::mkfifo(stored.c_str(), 0600), 0);
        main.editor.currentPerson = nullptr;
        ASSERT_EQ(main.session.open(file), TreeSession::Opening::opened);
        ASSERT_EQ(script.messageTexts(),
                  std::vector<std::string>{"Nepodařilo se přečíst: " + stored + " (je to roura, ne soubor)"});

        script.clearRecords();
        main.editor.currentPerson = main.session.tree()->firstPerson;
        ASSERT_TRUE(main.saveTree());
        EXPECT_TRUE(script.messages().empty());
        const std::string working = program / "temp/hlavy/hlava1.jpg";
        std::filesystem::remove(working);
        ASSERT_EQ(::mkfifo(working.c_str(), 0600), 0);
        ASSERT_TRUE(main.saveTree());
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_NE(script.messages()[0].text.find("\nNepodařilo se přečíst: " + working +
                                                 " (je to roura, ne soubor)"),
                  std::string::npos)
            << script.messages()[0].text;
        EXPECT_EQ(readFileBytes(program / "save/strom/hlavy/hlava1.jpg"), "face");
    }
    Application.reset();
}

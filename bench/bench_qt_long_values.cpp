// One long value in the main window on the real Qt widgets, offscreen: a first name, or a line
// of the further texts without a blank, of 1 KB or 10 MB (the benchmark's argument, in bytes),
// as a GEDCOM import brings it in half a second. Timed: the person list painted with that name
// in its selected row, and the person shown on the further-texts page until the event loop has
// nothing left to do. A row shows what fits and a page what its width holds: 10 MB must cost
// about what 1 KB does, well within a second.
#include "app/main_window.h"
#include "bench/main_window.h"
#include "bench/qt_bench.h"
#include "model/clovek.h"
#include "model/rod.h"
#include "toolkit/qt/qt_renderer.h"
#include "toolkit/scripted_runner.h"
#include "toolkit/useractions.h"

#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Letters alone, Czech and others, `bytes` long or a little longer: no blank, no hyphen, nowhere
// a line may break between words (as a GEDCOM note of a million CONC lines gives it).
std::string longValue(size_t bytes)
{
    const std::string piece = "ŽluťoučkýkůňúpělďábelskéódyΩμέγα";
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes)
        text += piece;
    return text;
}

// The main window shown with a tree of a few persons, one of them holding the long value.
struct Window {
    QtRenderer renderer;
    // A window nobody waits for fails the run instead of waiting for a person.
    ScriptedRunner script;
    Thlavni main;
    Clovek* holder = nullptr;
    Clovek* other = nullptr;

    Window()
    {
        // Not the program's start (settings, tips): the window alone.
        main.startupPending = false;
        Rod& tree = bench::newTreeIn(main);
        std::vector<Clovek*> persons;
        for (const char* name : {"Jan", "Eva", "Petr"}) {
            auto person = std::make_unique<Clovek>();
            person->firstName = name;
            person->surname = "Novák";
            persons.push_back(person.get());
            tree.appendPerson(std::move(person));
        }
        holder = persons[0];
        other = persons[1];
        bench::listEveryPerson(main);
        main.enableControls(true, true);
        main.layout().Show();
        main.editor.showPersonOfStep(other);
        renderer.syncAll();
        bench::settle();
    }
    QWidget* widget(const char* name) { return renderer.window(main.layout())->findChild<QWidget*>(name); }
};

void PaintAListRowOfALongName(benchmark::State& state)
{
    Window w;
    w.holder->firstName = longValue(size_t(state.range(0)));
    w.main.editor.showPersonOfStep(w.holder);
    w.renderer.syncAll();
    bench::settle();
    QWidget* grid = w.widget("scrolling");
    if (!grid) {
        state.SkipWithError("no grid widget");
        return;
    }
    for (auto _ : state) {
        w.main.personList.paint();
        grid->repaint();
    }
}

void ShowTheFurtherTextsOfALongLine(benchmark::State& state)
{
    Window w;
    w.holder->setFurtherTexts({"Před dlouhým řádkem", longValue(size_t(state.range(0))), "Za ním"});
    user::selectTab(w.main.layout().pages, w.main.layout().doplnujiciSheet.sheet);
    w.renderer.syncAll();
    bench::settle();
    for (auto _ : state) {
        state.PauseTiming();
        w.main.editor.showPersonOfStep(w.other);
        w.renderer.syncAll();
        bench::settle();
        state.ResumeTiming();
        w.main.editor.showPersonOfStep(w.holder);
        w.renderer.syncAll();
        bench::settle();
    }
    if (w.main.layout().doplnujiciSheet.doplnujiciTextyMEMO.Text().size() < size_t(state.range(0)))
        state.SkipWithError("the memo lost text");
}

BENCHMARK(PaintAListRowOfALongName)
    ->Arg(1'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ShowTheFurtherTextsOfALongLine)
    ->Arg(1'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnQt(argc, argv);
}

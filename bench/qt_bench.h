#pragma once
// What the benchmarks of the real Qt widgets share: their run inside the application object, on
// Qt's offscreen platform unless another is asked for, and a wait until the event loop has
// nothing left to do.
#include <QApplication>

#include <benchmark/benchmark.h>

namespace bench {

inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The main of a benchmark of the real widgets.
inline int runOnQt(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench

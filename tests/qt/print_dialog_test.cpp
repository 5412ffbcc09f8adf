// The screen's print dialog shows the count of copies only on request: the one printer behind
// every print dialog must not carry a count chosen for one job into the next dialog.
#include "qt_fixture.h"
#include "toolkit/dialogs.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTimer>

namespace {

// Answers the next print dialog as a person would: reads the copies it opened with, sets
// `copies` in its box and confirms.
void answerPrintDialog(int copies, int& opened)
{
    QTimer::singleShot(0, [copies, &opened] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* box = dialog->findChild<QSpinBox*>("copies");
        ASSERT_NE(box, nullptr);
        opened = box->value();
        box->setValue(copies);
        dialog->accept();
    });
}

} // namespace

TEST_F(QtTest, EveryPrintDialogOpensWithOneCopyWhateverTheLastJobTook)
{
    QtRenderer renderer;
    TPrintDialog blankForms("PrintDialog1");
    TPrintDialog allForms("PrintDialog1");
    int opened = 0;
    answerPrintDialog(3, opened);
    ASSERT_TRUE(blankForms.Execute());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(blankForms.Copies, 3);
    PrintJob job;
    job.lines = {"formulář"};
    renderer.print(job);

    answerPrintDialog(1, opened);
    ASSERT_TRUE(allForms.Execute());
    EXPECT_EQ(opened, 1);
    answerPrintDialog(2, opened);
    ASSERT_TRUE(blankForms.Execute());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(blankForms.Copies, 2);
}

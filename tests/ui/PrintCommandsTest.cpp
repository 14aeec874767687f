// The print commands of the main window: preview, printing, Print Setup,
// Export PDF and the input sheets, with a scripted user.
#include "../support/ScratchFolder.h"
#include "../support/ScriptedAsk.h"
#include "MainFRM.h"
#include "uGlobalSettings.h"
#include "uPrintJob.h"
#include "uProjectDocument.h"
#include "uWires.h"

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

using namespace corvadel;

namespace {

// Answers the printer dialog by printing into a PDF file.
class TPdfPrinterAsk : public test::TScriptedAsk
{
public:
    QString PdfPath;
    int Copies = 1;
    bool Collate = false;
    // Set before the base answer is consulted, so it records copies left over from an earlier
    // dialog even when this one is cancelled.
    int CopiesOffered = 0; // what the printer held when the dialog opened

    // When the base scripted answer is false, the printer is left untouched and false is returned.
    // Otherwise the output goes to PdfPath with the test's copy count and collation, so an
    // accepted print writes a file the test can read.
    bool Printer(QWidget *parent, QPrinter &printer) override
    {
        CopiesOffered = printer.copyCount();
        if (!test::TScriptedAsk::Printer(parent, printer))
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfPath);
        printer.setCopyCount(Copies);
        printer.setCollateCopies(Collate);
        return true;
    }
};

class PrintCommands : public ::testing::Test
{
protected:
    // The main window takes two callbacks. The four-argument one does nothing here; the second
    // records each error listing, so tests can count how many were shown.
    PrintCommands()
        : Window(Settings, Ask,
            { [](QWidget *, const TWireConfigurationList &, const TGlobalSetting &, int) {},
                [this](QWidget *, const QString &listing) { ErrorListings << listing; } })
    {
        // Every accepted print dialog writes to this one file in the scratch folder.
        Ask.PdfPath = QString::fromStdString(Folder.Path("printed.pdf"));
        Window.show();
    }

    TWireConfigurationList &Project() { return Window.Document().Project(); }
    QAction *Action(const char *name) { return Window.findChild<QAction *>(QLatin1String(name)); }
    void Open(const char *example)
    {
        // Examples are loaded from the source tree. The ASSERT leaves only this helper.
        ASSERT_TRUE(Window.OpenFile(QStringLiteral(CORVADEL_SOURCE_DIR "/examples/%1").arg(QLatin1String(example))));
    }

    // Triggers the command and returns the page count of the preview it
    // opens (closing it), or -1 when none opened.
    int PreviewPages(const char *action)
    {
        int pages = -1;
        // The zero-delay timer is queued before the trigger and runs inside the preview's modal
        // event loop. It reads the page count and then rejects the dialog, so exec returns. When
        // no modal preview is active, `pages` stays -1.
        QTimer::singleShot(0, [&pages] {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            pages = dialog->findChild<QPrintPreviewWidget *>()->pageCount();
            dialog->reject();
        });
        Action(action)->trigger();
        // When no preview opened, the timer is still pending after the trigger. Running it here,
        // before returning, keeps it from firing later in the test and from writing to the `pages`
        // local after it is gone.
        QApplication::processEvents();
        return pages;
    }

    test::ScratchFolder Folder;
    TGlobalSetting Settings;
    TPdfPrinterAsk Ask;
    // Declared before Window, because Window's error callback appends to it.
    QStringList ErrorListings;
    TfrmMain Window;
};

TEST_F(PrintCommands, NeedASequence)
{
    // With an empty project there is nothing to print, but Print Setup and the blank input sheets
    // need no sequence.
    for (const char *name : { "print", "print_preview", "export_pdf" })
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
    for (const char *name : { "print_setup", "input_simple", "input_box" })
        EXPECT_TRUE(Action(name)->isEnabled()) << name;
    Open("wye.xml");
    for (const char *name : { "print", "print_preview", "export_pdf" })
        EXPECT_TRUE(Action(name)->isEnabled()) << name;
    // Export PDF is reached with Ctrl+E, and its text ends in an ellipsis character.
    EXPECT_EQ(Action("export_pdf")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(Action("export_pdf")->text(), QString::fromUtf8("Export PDF\u2026"));
}

TEST_F(PrintCommands, PreviewShowsTheWholeJobAfterACalculation)
{
    Open("intersection.xml");
    const int pages = PreviewPages("print_preview");
    // The preview holds every page of the print job for the same project and settings. More than
    // three pages shows it is the whole job.
    EXPECT_EQ(pages, static_cast<int>(TPrintJob::Pages(Project(), Settings).Pages.size()));
    EXPECT_GT(pages, 3);
    // The preview ran the calculation, so sequence 1 now has results.
    EXPECT_FALSE(Project().FindByNumber(1)->Results.Empty());
}

TEST_F(PrintCommands, PreviewLeavesTheChosenCopiesAsTheyWere)
{
    Open("simple.xml");
    // There are two answers: the first accepts Print Setup, the second the later Print dialog.
    Ask.PrinterAnswers = { true, true };
    Ask.Copies = 3;
    Action("print_setup")->trigger();
    EXPECT_GT(PreviewPages("print_preview"), 0);
    Action("print")->trigger();
    // The preview ran in between, and Print is still offered the 3 copies chosen in Print Setup.
    EXPECT_EQ(Ask.CopiesOffered, 3);
}

TEST_F(PrintCommands, InputSheetsPreviewOnePage)
{
    // No project is open; each blank input sheet is a single page.
    for (const char *name : { "input_simple", "input_wye", "input_h", "input_delta", "input_hybrid", "input_box" })
        EXPECT_EQ(PreviewPages(name), 1) << name;
}

TEST_F(PrintCommands, AFailedCalculationShowsTheErrorsAndPrintsNothing)
{
    Open("simple.xml");
    // A span length of 0 makes the calculation fail. The change is made as one edit scoped to
    // sequence 1.
    Window.Document().Edit(QStringLiteral("break"), TStepScope::OfSequence(1),
        [](TWireConfigurationList &project) { project.FindByNumber(1)->Spans.SetLengthOf(1, 0); });
    EXPECT_EQ(PreviewPages("print_preview"), -1);
    Ask.PrinterAnswers = { true };
    Action("print")->trigger();
    const std::string pdf = Folder.Path("exported.pdf");
    Ask.FileNames = { QString::fromStdString(pdf) };
    Action("export_pdf")->trigger();
    // Preview, Print and Export PDF each showed an error listing, one per command.
    EXPECT_EQ(ErrorListings.size(), 3);
    // Neither printed.pdf nor exported.pdf was written.
    EXPECT_EQ(Folder.FileCount(), 0);
}

TEST_F(PrintCommands, PrintGoesToTheChosenPrinterOnlyWhenTheDialogIsAccepted)
{
    Open("wye.xml");
    Ask.PrinterAnswers = { false };
    Action("print")->trigger();
    EXPECT_EQ(Folder.FileCount(), 0);
    // Cancelling the printer dialog also skips the calculation.
    EXPECT_TRUE(Project().FindByNumber(1)->Results.Empty()) << "a cancelled print calculates nothing";
    Ask.PrinterAnswers = { true };
    Ask.Copies = 2;
    Ask.Collate = true;
    Action("print")->trigger();
    // The accepted dialog sends the job into printed.pdf, which begins with the PDF signature.
    EXPECT_TRUE(test::ScratchFolder::ReadBytes(Folder.Path("printed.pdf")).starts_with("%PDF"));
}

TEST_F(PrintCommands, ExportPdfWritesTheJobAndAsksBeforeOverwriting)
{
    Open("wye.xml");
    const std::string pdf = Folder.Path("exported.pdf");
    Ask.FileNames = { QString::fromStdString(pdf) };
    Action("export_pdf")->trigger();
    EXPECT_TRUE(test::ScratchFolder::ReadBytes(pdf).starts_with("%PDF"));
    // Overwriting the exported file with known text shows below whether a later export touched it.
    Folder.Write("exported.pdf", "kept");
    Ask.FileNames = { QString::fromStdString(pdf) };
    // "No" answers the question asked before overwriting, so the file keeps "kept".
    Ask.Answers = { QMessageBox::No };
    Action("export_pdf")->trigger();
    EXPECT_EQ(Folder.Read("exported.pdf"), "kept");
    // An empty name stands for a cancelled file dialog. Nothing is written then either.
    Ask.FileNames = { QString() };
    Action("export_pdf")->trigger();
    EXPECT_EQ(Folder.Read("exported.pdf"), "kept");
}

TEST_F(PrintCommands, ExportIntoAFolderThatCannotBeWrittenSaysSo)
{
    Open("wye.xml");
    const std::string pdf = Folder.Path("no/such/folder/out.pdf");
    Ask.FileNames = { QString::fromStdString(pdf) };
    Action("export_pdf")->trigger();
    // The error message names the path that could not be written.
    EXPECT_TRUE(Ask.LastText().contains(QString::fromStdString(pdf))) << Ask.LastText().toStdString();
}

TEST(PrintCopies, CollatedCopiesAreWholeJobsOneAfterTheOther)
{
    // The copy count moves between the two fields of the plan: collated gives {3, 1} and
    // uncollated {1, 3}. A count of 0 becomes {1, 1}.
    EXPECT_EQ(TPrintJob::CopyPlan(3, true), (TCopyPlan { 3, 1 }));
    EXPECT_EQ(TPrintJob::CopyPlan(3, false), (TCopyPlan { 1, 3 }));
    EXPECT_EQ(TPrintJob::CopyPlan(0, true), (TCopyPlan { 1, 1 }));
}

} // namespace

// The project detail dialog on its own and through New and its command.
#include "../support/ScriptedAsk.h"
#include "../support/WhenModal.h"
#include "KorvelEditComp.h"
#include "MainFRM.h"
#include "ProjectDetailFRM.h"
#include "uGlobalSettings.h"
#include "uProjectDocument.h"
#include "uWires.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace corvadel;
using corvadel::test::TScriptedAsk;
using corvadel::test::TWhenModal;

namespace {

// Thirty characters are typed one key at a time. Both fields keep only the first 25, "a" to "y".
TEST(ProjectDetail, NameAndAuthorTakeAtMost25TypedCharacters)
{
    TTARVOParameters parameters;
    TWireConfigurationList project(parameters);
    TfrmProjectDetail dialog(project);
    for (const char *name : { "edtProjectName", "edtAuthor" }) {
        SCOPED_TRACE(name);
        auto *edit = dialog.findChild<TKorvelEdit *>(QLatin1String(name));
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, QStringLiteral("abcdefghijklmnopqrstuvwxyz0123"));
        EXPECT_EQ(edit->text(), "abcdefghijklmnopqrstuvwxy");
    }
}

TEST(ProjectDetail, CommentsRoundTripThroughCrLf)
{
    TTARVOParameters parameters;
    TWireConfigurationList project(parameters);
    // Stored comments use CRLF line ends, including an empty line in the middle.
    project.Comments = "North approach\r\nspan over lane 2\r\n\r\nchecked";
    // The modified flag is cleared, so the check after Store reflects only what Store did.
    project.ClearModified();
    TfrmProjectDetail dialog(project);
    auto *memo = dialog.findChild<QPlainTextEdit *>("memComments");
    // The memo shows the comments with plain LF line ends.
    EXPECT_EQ(memo->toPlainText(), "North approach\nspan over lane 2\n\nchecked");
    // Store turns LF back into CRLF. Text that comes back the same does not mark the project
    // modified.
    dialog.Store(project);
    EXPECT_EQ(project.Comments, "North approach\r\nspan over lane 2\r\n\r\nchecked");
    EXPECT_FALSE(project.IsModified()); // nothing changed

    memo->setPlainText(QStringLiteral("one\ntwo"));
    dialog.Store(project);
    EXPECT_EQ(project.Comments, "one\r\ntwo");
    EXPECT_TRUE(project.IsModified());
}

TEST(ProjectDetail, TheDateKeepsItsTimeOfDayAndTheLastRevisionIsOnlyShown)
{
    TTARVOParameters parameters;
    TWireConfigurationList project(parameters);
    project.ProjectDate = { 2026, 3, 14, 15, 9, 26 };
    project.LastRevision = { 2026, 11, 2, 8, 0, 0 };
    TfrmProjectDetail dialog(project);
    auto *revision = dialog.findChild<QLineEdit *>("edtLastRevision");
    // The last revision is shown month first, then day, each with two digits, and cannot be
    // edited.
    EXPECT_EQ(revision->text(), "11/02/2026");
    EXPECT_TRUE(revision->isReadOnly());
    auto *date = dialog.findChild<QDateEdit *>("dtProjectDate");
    EXPECT_TRUE(date->calendarPopup());
    // Only the date is changed in the control.
    date->setDate(QDate(2026, 4, 1));
    dialog.Store(project);
    // Store takes the new date but keeps the old time of day, and leaves the last revision as it
    // was.
    EXPECT_EQ(project.ProjectDate, (TDateTime { 2026, 4, 1, 15, 9, 26 }));
    EXPECT_EQ(project.LastRevision, (TDateTime { 2026, 11, 2, 8, 0, 0 }));
}

// The main window is built with no result callbacks. It is shown and made active, so its modal
// dialogs and simulated input reach a window that has focus.
class ProjectDetailCommand : public ::testing::Test
{
protected:
    ProjectDetailCommand()
        : Window(Settings, Ask, {})
    {
        Window.show();
        QApplication::setActiveWindow(&Window);
    }
    // Sets the texts directly rather than typing them, then confirms with the Ok button.
    static void FillAndConfirm(QDialog &dialog)
    {
        dialog.findChild<TKorvelEdit *>("edtProjectName")->setText(QStringLiteral("Elm and 5th"));
        dialog.findChild<TKorvelEdit *>("edtAuthor")->setText(QStringLiteral("R. Ortiz"));
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }
    // Reads the status bar label named "sbPanel" followed by the index.
    QString Panel(int i) { return Window.findChild<QLabel *>(QStringLiteral("sbPanel%1").arg(i))->text(); }

    TGlobalSetting Settings;
    TScriptedAsk Ask;
    TfrmMain Window;
};

TEST_F(ProjectDetailCommand, OkStoresTheDetailsAsOneUndoableStep)
{
    {
        // The braces end `when` before the checks, once the dialog has closed.
        TWhenModal when(FillAndConfirm);
        Window.findChild<QAction *>("project_detail")->trigger();
    }
    EXPECT_EQ(Window.Document().Project().ProjectName, "Elm and 5th");
    // Status panel 0 shows the author, panel 1 the project name, and panel 4 the modified state.
    EXPECT_EQ(Panel(0), "R. Ortiz");
    EXPECT_EQ(Panel(1), "Elm and 5th");
    EXPECT_EQ(Panel(4), "Modified");
    // A single undo removes everything the dialog stored, and the status bar follows.
    Window.Document().UndoStack().undo();
    EXPECT_EQ(Window.Document().Project().ProjectName, "");
    EXPECT_EQ(Panel(1), "");
}

TEST_F(ProjectDetailCommand, CancelStoresNothing)
{
    {
        TWhenModal when([](QDialog &dialog) {
            dialog.findChild<TKorvelEdit *>("edtProjectName")->setText(QStringLiteral("Not this"));
            // The dialog is rejected after an edit, so the test shows that the edit is dropped,
            // not just never made.
            dialog.reject();
        });
        Window.findChild<QAction *>("project_detail")->trigger();
    }
    EXPECT_EQ(Window.Document().Project().ProjectName, "");
    EXPECT_FALSE(Window.Document().IsModified());
}

TEST_F(ProjectDetailCommand, NewAsksForTheDetailsWhenTheSettingSaysSo)
{
    // With this setting on, New opens the detail dialog, so `when` has to be in place before the
    // trigger.
    Settings.AutomaticProjectDetail = true;
    {
        TWhenModal when(FillAndConfirm);
        Window.findChild<QAction *>("new")->trigger();
    }
    EXPECT_EQ(Window.Document().Project().Author, "R. Ortiz");
    EXPECT_EQ(Panel(0), "R. Ortiz");
}

} // namespace

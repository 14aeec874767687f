// Every way a modified project is closed asks the one question, and the keys
// of the command table reach their commands.
#include "../support/Examples.h"
#include "../support/ScratchFolder.h"
#include "../support/ScriptedAsk.h"
#include "KorvelEditComp.h"
#include "MainFRM.h"
#include "uGlobalSettings.h"
#include "uProjectDocument.h"
#include "uWires.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

using namespace corvadel;
using corvadel::test::Example;
using corvadel::test::TScriptedAsk;

namespace {

// The exact question every close path must show; it is compared whole, so any change to the
// window's wording fails every case of the table below.
const QString SaveQuestion = QStringLiteral("The project has been modified. Do you want to save your changes?");
// The fixture types 12 as the maximum SAG, so this element turns up in the copy of box.xml only
// once a Save has written that edit; SavedOnDisk searches the file's text for it.
const std::string SavedSAG = "<SEQUENCE_MAX_SAG>12</SEQUENCE_MAX_SAG>";

// A copy of box.xml opened after a copy of wye.xml (so the WYE stands second
// in the recent files), with its maximum SAG typed as 12.
class ClosingWindow : public ::testing::Test
{
public: // the table of close paths works on it
    // Members are built in declaration order, and Folder, Settings and Ask are declared before
    // Window, so they already exist when Window's constructor is handed Settings and Ask.
    ClosingWindow()
        : Window(Settings, Ask, {})
    {
        // The examples are copied into the scratch folder so that saves write the copies;
        // legacy.sws is there only for the Import path.
        for (const char *name : { "wye.xml", "box.xml", "legacy.sws" })
            std::filesystem::copy_file(Example(name).toStdString(), Folder.Path(name));
        // Shown and made active so the key clicks of the Exit path and of the shortcut tests reach
        // the window's actions.
        Window.show();
        QApplication::setActiveWindow(&Window);
        // EXPECT rather than ASSERT: a failed open is recorded, but the test body still runs.
        EXPECT_TRUE(Window.OpenFile(Path("wye.xml")));
        EXPECT_TRUE(Window.OpenFile(Path("box.xml")));
    }

    // The scratch path as a QString, the form the window's file calls and the scripted file dialog
    // take.
    QString Path(const char *name) const { return QString::fromStdString(Folder.Path(name)); }
    // Reached through the document each time, so after New, Open or Import it gives the project
    // that replaced box.xml.
    TWireConfigurationList &Project() { return Window.Document().Project(); }
    // Actions are found by object name, the same names the shortcut table below uses.
    void Trigger(const char *action) { Window.findChild<QAction *>(QLatin1String(action))->trigger(); }
    // Types into a field and leaves it, as a user does.
    void Enter(const char *field, const QString &text)
    {
        auto *edit = Window.findChild<TKorvelEdit *>(QLatin1String(field));
        edit->setFocus();
        // Select all and Backspace empty the field first, so the typed text replaces the old value
        // instead of adding to it.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        // Moving the focus away is what commits the text as an edit; until then the document stays
        // unmodified, as AFieldLeftTypedInIsCommittedAndOfferedForSaving checks.
        Window.findChild<QWidget *>("tvSpanWireList")->setFocus();
    }
    // What the title bar's close button sends; true when the window took it.
    bool CloseButton()
    {
        QCloseEvent close;
        // Sent to the window handle rather than the widget, so it takes the route of a request
        // from the window system instead of a direct QWidget::close call.
        QApplication::sendEvent(Window.windowHandle(), &close);
        return close.isAccepted();
    }
    // True only when the scratch copy of box.xml contains the typed 12, that is when a Save has
    // gone through.
    bool SavedOnDisk() const { return Folder.Read("box.xml").find(SavedSAG) != std::string::npos; }

    test::ScratchFolder Folder;
    TGlobalSetting Settings;
    TScriptedAsk Ask;
    // Declared last, so it is destroyed first, while the Settings and Ask it was given still
    // exist.
    TfrmMain Window;
};

// One way of closing a modified project: Request performs it, and Done tells whether it went
// through.
struct TClosePath {
    const char *Name;
    std::function<void(ClosingWindow &)> Request;
    // The request went through: the project closed or was replaced, or the window closed.
    std::function<bool(ClosingWindow &)> Done;
};

// Eight paths, each combined below with three answers, make twenty-four cases; the Open, Import,
// Drop and RecentFile rows replace box.xml with another file, the Exit and CloseButton rows close
// the window.
const TClosePath ClosePaths[] = {
    { "Close", [](ClosingWindow &w) { w.Window.CloseProject(); },
        [](ClosingWindow &w) { return w.Project().Empty(); } },
    { "New", [](ClosingWindow &w) { w.Trigger("new"); }, [](ClosingWindow &w) { return w.Project().Empty(); } },
    { "Open",
        [](ClosingWindow &w) {
            // The file the open dialog will return, so the Open command loads the copy of wye.xml.
            w.Ask.FileNames = { w.Path("wye.xml") };
            w.Trigger("open");
        },
        [](ClosingWindow &w) { return w.Project().FileName == w.Folder.Path("wye.xml"); } },
    { "Import",
        [](ClosingWindow &w) {
            // Done expects legacy.xml, so the imported project takes the .sws file's name with an
            // .xml extension.
            w.Ask.FileNames = { w.Path("legacy.sws") };
            w.Trigger("import");
        },
        [](ClosingWindow &w) { return w.Project().FileName == w.Folder.Path("legacy.xml"); } },
    { "Exit", [](ClosingWindow &w) { QTest::keyClick(&w.Window, Qt::Key_Q, Qt::ControlModifier); },
        [](ClosingWindow &w) { return !w.Window.isVisible(); } },
    { "CloseButton", [](ClosingWindow &w) { w.CloseButton(); },
        [](ClosingWindow &w) { return !w.Window.isVisible(); } },
    { "Drop",
        [](ClosingWindow &w) {
            QMimeData data;
            data.setUrls({ QUrl::fromLocalFile(w.Path("wye.xml")) });
            // The drag-enter goes first, as in a real drag, so the window can accept the URLs
            // before the drop arrives.
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&w.Window, &enter);
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&w.Window, &drop);
        },
        [](ClosingWindow &w) { return w.Project().FileName == w.Folder.Path("wye.xml"); } },
    { "RecentFile", [](ClosingWindow &w) { w.Window.findChild<QMenu *>("recent_files")->actions().at(1)->trigger(); },
        [](ClosingWindow &w) { return w.Project().FileName == w.Folder.Path("wye.xml"); } },
};

// Each case gets a fresh ClosingWindow plus a (path, answer) pair.
class ClosePathAnswers : public ClosingWindow,
                         public ::testing::WithParamInterface<std::tuple<TClosePath, QMessageBox::StandardButton>>
{
};

TEST_P(ClosePathAnswers, AskToSaveAndDoAsAnswered)
{
    const auto &[path, answer] = GetParam();
    // Typing 12 and leaving the field makes the project modified, which is what brings up the
    // question.
    Enter("edtMaxSAG", "12");
    ASSERT_TRUE(Window.Document().IsModified());
    Ask.Answers = { answer };
    path.Request(*this);
    // Exactly one question: a path that asked twice, or not at all, fails here before the answer's
    // effects are checked.
    ASSERT_EQ(Ask.Asked.size(), 1u);
    EXPECT_EQ(Ask.Asked[0].Text, SaveQuestion);
    EXPECT_EQ(Ask.Asked[0].Buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_EQ(Ask.Asked[0].Default, QMessageBox::Save);
    // Save writes the 12 to the copy; Discard and Cancel leave the file on disk as it was copied.
    EXPECT_EQ(SavedOnDisk(), answer == QMessageBox::Save);
    // Save and Discard both let the request through; only Cancel stops it.
    EXPECT_EQ(path.Done(*this), answer != QMessageBox::Cancel);
    // A cancelled request leaves everything as before: the window open, box.xml still the project,
    // the typed 12 still in memory and still unsaved.
    if (answer == QMessageBox::Cancel) {
        EXPECT_TRUE(Window.isVisible());
        EXPECT_EQ(Project().FileName, Folder.Path("box.xml"));
        EXPECT_DOUBLE_EQ(Project().First()->MaxSAG, 12);
        EXPECT_TRUE(Window.Document().IsModified());
    }
}

// Combine forms every path with every answer; the name generator gives names such as Open_Discard,
// made only of letters and an underscore as gtest requires.
INSTANTIATE_TEST_SUITE_P(Table, ClosePathAnswers,
    ::testing::Combine(::testing::ValuesIn(ClosePaths),
        ::testing::Values(QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel)),
    [](const auto &info) {
        const QMessageBox::StandardButton answer = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).Name) + "_"
            + (answer == QMessageBox::Save           ? "Save"
                    : answer == QMessageBox::Discard ? "Discard"
                                                     : "Cancel");
    });

// The field is typed in but never left, so the close itself must commit the pending text before it
// asks.
TEST_F(ClosingWindow, AFieldLeftTypedInIsCommittedAndOfferedForSaving)
{
    auto *edit = Window.findChild<TKorvelEdit *>("edtMaxSAG");
    edit->setFocus();
    edit->selectAll();
    // No Backspace here: the selected text is replaced by the first typed key.
    QTest::keyClicks(edit, "12");
    // Not modified yet, which proves the 12 is still only in the field.
    ASSERT_FALSE(Window.Document().IsModified());
    Ask.Answers = { QMessageBox::Save };
    // Save answered, so the close goes through and the committed 12 reaches the file.
    EXPECT_TRUE(Window.close());
    EXPECT_EQ(Ask.LastText(), SaveQuestion);
    EXPECT_TRUE(SavedOnDisk());
}

TEST_F(ClosingWindow, ASaveThatDoesNotHappenKeepsTheProjectOpen)
{
    Trigger("new");
    // A sequence added to a new project gives something to save but no file name, so Save must
    // show the file dialog.
    Trigger("add_simple"); // a project without a name: Save asks for one
    Ask.Answers = { QMessageBox::Save };
    // An empty name is a cancelled save dialog: no save happens and the close is refused.
    Ask.FileNames = { "" };
    EXPECT_FALSE(Window.close());
    EXPECT_EQ(Ask.FileDialogsShown, 1);
    EXPECT_TRUE(Window.isVisible());
    // The added sequence is still in the project that stayed open.
    EXPECT_EQ(Project().Count(), 1);

    Ask.Answers = { QMessageBox::Save };
    // A folder that does not exist makes the write fail; the error message names the path and the
    // close is refused with the project still modified.
    Ask.FileNames = { QStringLiteral("/nonexistent-folder/x.xml") };
    EXPECT_FALSE(Window.close());
    EXPECT_TRUE(Ask.LastText().contains("/nonexistent-folder/x.xml")) << Ask.LastText().toStdString();
    EXPECT_TRUE(Window.isVisible());
    EXPECT_TRUE(Window.Document().IsModified());
}

TEST_F(ClosingWindow, CloseRequestsWhileTheQuestionStandsAreRefused)
{
    Enter("edtMaxSAG", "12");
    bool taken = true;
    // WhileAsking runs while the question is up; it sends a second close and records whether that
    // one was accepted.
    Ask.WhileAsking = [&] { taken = CloseButton(); };
    Ask.Answers = { QMessageBox::Cancel };
    // Ctrl+Q is the Exit key, and the Cancel answer keeps the window open.
    QTest::keyClick(&Window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(taken);
    EXPECT_EQ(Ask.Asked.size(), 1u) << "the second request asks nothing";
    EXPECT_TRUE(Window.isVisible());
    // The typed 12 survives both the refused inner close and the cancelled outer one.
    EXPECT_DOUBLE_EQ(Project().First()->MaxSAG, 12);

    // Refused also when the first request came from the button itself, and
    // the answer to the question still holds.
    taken = true;
    Ask.WhileAsking = [&] { taken = CloseButton(); };
    Ask.Answers = { QMessageBox::Discard };
    // This time the button is the first request; Discard lets it close the window while the nested
    // request is still refused.
    EXPECT_TRUE(CloseButton());
    EXPECT_FALSE(taken);
    // Two questions in all: one for each round, none for the nested requests.
    EXPECT_EQ(Ask.Asked.size(), 2u);
    EXPECT_FALSE(Window.isVisible());
    EXPECT_FALSE(SavedOnDisk());
}

TEST_F(ClosingWindow, AnEmptiedProjectHasNothingToSaveAndIsAskedAbout)
{
    // Yes answers the confirmation that remove_sequence asks before removing.
    Ask.Answers = { QMessageBox::Yes };
    Trigger("remove_sequence");
    ASSERT_TRUE(Project().Empty());
    Ask.Answers = { QMessageBox::Cancel };
    // An emptied project gets its own two-button question instead of the save question; Cancel
    // keeps the window open.
    EXPECT_FALSE(Window.close());
    EXPECT_EQ(Ask.LastText(), "Project has not been saved, do you want to close it anyway?");
    EXPECT_EQ(Ask.Asked.back().Buttons, QMessageBox::Yes | QMessageBox::Cancel);
    Ask.Answers = { QMessageBox::Yes };
    EXPECT_TRUE(Window.close());
}

// Every key of the command table, as the user presses it.
struct TShortcut {
    const char *Action;
    QKeyCombination Keys;
};

// redo appears twice because one action carries two keys; the next test requires each action and
// key pair exactly once across the whole window.
const TShortcut Shortcuts[] = {
    { "new", Qt::CTRL | Qt::Key_N },
    { "open", Qt::CTRL | Qt::Key_O },
    { "save", Qt::CTRL | Qt::Key_S },
    { "save_as", Qt::CTRL | Qt::SHIFT | Qt::Key_S },
    { "print", Qt::CTRL | Qt::Key_P },
    { "export_pdf", Qt::CTRL | Qt::Key_E },
    { "exit", Qt::CTRL | Qt::Key_Q },
    { "undo", Qt::CTRL | Qt::Key_Z },
    { "redo", Qt::CTRL | Qt::SHIFT | Qt::Key_Z },
    { "redo", Qt::CTRL | Qt::Key_Y },
    { "calculate", Qt::Key_F9 },
};

// Each side becomes strings such as "save_as Ctrl+Shift+S"; sorting both makes order irrelevant,
// so only a missing, extra or doubled key shows.
TEST_F(ClosingWindow, TheKeysOfTheCommandTableAreTheseEachOnce)
{
    QStringList expected, given;
    for (const TShortcut &shortcut : Shortcuts)
        expected << QLatin1String(shortcut.Action) + ' ' + QKeySequence(shortcut.Keys).toString();
    for (const QAction *action : Window.findChildren<QAction *>())
        for (const QKeySequence &keys : action->shortcuts())
            given << action->objectName() + ' ' + keys.toString();
    expected.sort();
    given.sort();
    // Compared as joined strings, so a failure prints both full lists.
    EXPECT_EQ(given.join(", ").toStdString(), expected.join(", ").toStdString());
}

class ShortcutKeys : public ClosingWindow, public ::testing::WithParamInterface<TShortcut>
{
};

TEST_P(ShortcutKeys, PressedInTheWindowRunTheirCommand)
{
    const TShortcut &shortcut = GetParam();
    // The edit gives undo a step; for redo it is first undone, so that redo has a step to take
    // back.
    Enter("edtMaxSAG", "12"); // a step to undo
    if (QLatin1String(shortcut.Action) == QLatin1String("redo"))
        Trigger("undo");
    auto *action = Window.findChild<QAction *>(QLatin1String(shortcut.Action));
    // Asserted so that a disabled action fails here rather than looking like a key that does
    // nothing.
    ASSERT_TRUE(action->isEnabled());
    // Whatever the command asks is declined.
    Ask.Answers = { QMessageBox::Cancel };
    Ask.FileNames = { "", "" };
    Ask.PrinterAnswers = { false };
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::keyClick(&Window, shortcut.Keys.key(), shortcut.Keys.keyboardModifiers());
    // Exactly one: if two actions shared the key, Qt would treat it as ambiguous and trigger
    // neither.
    EXPECT_EQ(triggered.count(), 1) << "an ambiguous key runs nothing";
}

INSTANTIATE_TEST_SUITE_P(Table, ShortcutKeys, ::testing::ValuesIn(Shortcuts), [](const auto &info) {
    // For example "save_as_Ctrl+Shift+S" becomes "save_as_Ctrl_Shift_S"; the keys keep the two
    // redo cases apart as redo_Ctrl_Shift_Z and redo_Ctrl_Y.
    std::string name = std::string(info.param.Action) + "_" + QKeySequence(info.param.Keys).toString().toStdString();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace

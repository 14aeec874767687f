// The main window driven through its real widgets with a scripted user.
#include "../support/Examples.h"
#include "../support/ScratchFolder.h"
#include "../support/ScriptedAsk.h"
#include "KorvelEditComp.h"
#include "MainFRM.h"
#include "uGlobalSettings.h"
#include "uIniFile.h"
#include "uProjectDocument.h"
#include "uStatusPanel.h"
#include "uWires.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace corvadel;
using corvadel::test::Example;
using corvadel::test::TScriptedAsk;

namespace {

// The exact question asked when a modified window is closed; the close tests compare the last
// asked text against it, so any change to that wording in the window must be made here too.
const QString SaveQuestion = QStringLiteral("The project has been modified. Do you want to save your changes?");

// Builds one TfrmMain per test around a default setting object and a scripted asker, so every
// message box and file dialog takes its answer from Ask's queues. The two lambdas stand in for the
// result and error windows: one counts result openings in ResultShown, the other collects each
// error listing in ErrorListings. The parameterised fixtures below derive from it to reuse its
// helpers.
class MainWindow : public ::testing::Test
{
protected:
    // Window takes references to Settings and Ask and captures this in the lambdas, so it depends
    // on being declared after all four members it uses; C++ builds members in declaration order,
    // whatever order the initialiser list shows.
    MainWindow()
        : Window(Settings, Ask,
            { [this](QWidget *, const TWireConfigurationList &, const TGlobalSetting &, int) { ++ResultShown; },
                [this](QWidget *, const QString &listing) { ErrorListings << listing; } })
    {
        // Shown and made active because QApplication::focusWidget reports focus only inside the
        // active window; without this, the focus assertion in TypeInto fails and key clicks do not
        // reach the fields.
        Window.show();
        QApplication::setActiveWindow(&Window);
    }

    // Reads the model behind the window's document, so assertions check stored data rather than
    // widget text.
    TWireConfigurationList &Project() { return Window.Document().Project(); }
    // Looks up the sequence the detail pages currently show by the number the window reports, then
    // dereferences it with no check, so call it only while some sequence is shown.
    TWireConfiguration &Shown() { return *Project().FindByNumber(Window.CurrentSequence()); }
    // Widgets are found by object name, and findChild returns nullptr for a name the form lacks,
    // so every name passed here must match the form exactly.
    TKorvelEdit *Field(const char *name) { return Window.findChild<TKorvelEdit *>(QLatin1String(name)); }
    QCheckBox *Box(const char *name) { return Window.findChild<QCheckBox *>(QLatin1String(name)); }
    // Status bar panels are QLabels named sbPanel1, sbPanel2 and so on; the tests below read panel
    // 3 as the file name ("<new>" when unsaved) and panel 4 as the "Modified" mark.
    QString Panel(int i) { return Window.findChild<QLabel *>(QStringLiteral("sbPanel%1").arg(i))->text(); }
    void Trigger(const char *action) { Window.findChild<QAction *>(QLatin1String(action))->trigger(); }
    // An ASSERT inside a void helper only returns from the helper; gtest still records the
    // failure, but the calling test goes on running.
    void Open(const char *example) { ASSERT_TRUE(Window.OpenFile(Example(example))); }

    // Types into the field as a user does, leaving the focus in it.
    void TypeInto(TKorvelEdit *field, const QString &text)
    {
        // Focus must really land in the field, or the keystrokes below would go elsewhere and a
        // later focus change would commit nothing.
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field);
        // Emptied first, as a user would: the filter looks at the whole text.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        // keyClicks sends one key event per character, so the text reaches the field through the
        // same input path a user's typing takes.
        QTest::keyClicks(field, text);
    }
    // Types and leaves the field for the next one.
    void Enter(TKorvelEdit *field, const QString &text)
    {
        // Focus passes to the tree because the field commits its text when it loses focus, and
        // focusing the tree changes no field.
        TypeInto(field, text);
        Window.findChild<QWidget *>("tvSpanWireList")->setFocus();
    }
    // The tree's single top-level node; each sequence is one of its children, in number order,
    // labelled "number - identification".
    QTreeWidgetItem *Root() { return Window.findChild<QTreeWidget *>("tvSpanWireList")->topLevelItem(0); }

    TGlobalSetting Settings;
    TScriptedAsk Ask;
    int ResultShown = 0;
    QStringList ErrorListings;
    // Declared last so it is built after, and destroyed before, the members it refers to.
    TfrmMain Window;
};

// Checks the state the fixture's constructor leaves, before any action runs or any file is opened.
TEST_F(MainWindow, NewProjectShowsNewInTheCaptionAndNoDetailPages)
{
    EXPECT_EQ(Window.windowTitle(), "TARVO - Corvadel  [<new>]");
    EXPECT_EQ(Panel(3), "<new>");
    EXPECT_TRUE(Window.findChild<QWidget *>("pgDetail")->isHidden());
    EXPECT_FALSE(Window.findChild<QAction *>("calculate")->isEnabled());
    EXPECT_FALSE(Window.findChild<QAction *>("print")->isEnabled()); // nothing to print
}

// One row per sequence type. Lengths and Angles are counts: fields 1 up to that count are visible
// and the rest hidden. Distances lists the expected pole-to-pole labels. BasePoles, Boxes and
// Enabled are compared as whole strings built by the test.
struct TTypeCase {
    // Used as an index into the adds table in ShowsTheFieldsOfItsType, whose entry 0 is empty, so
    // that table assumes the type constants fall on positions 1 to 6 in the order the actions are
    // listed.
    int Type;
    int Lengths;
    int Angles;
    QStringList Distances;
    QString BasePoles; // pole numbers with a base elevation field
    QString Boxes; // junction check boxes shown
    QString Enabled; // of those, the ones that can be clicked
};

class MainWindowTypes : public MainWindow, public ::testing::WithParamInterface<TTypeCase>
{
};

TEST_P(MainWindowTypes, ShowsTheFieldsOfItsType)
{
    const TTypeCase &c = GetParam();
    const char *adds[] = { "", "add_simple", "add_wye", "add_h", "add_delta", "add_hybrid", "add_box" };
    // Adding a sequence of the row's type makes it the shown one, so its detail page is the one
    // inspected.
    Trigger(adds[c.Type]);
    // Eight length and eight angle fields exist whatever the type. For stWYE, for example, edtL1
    // to edtL3 and edtA1 to edtA2 show and the rest hide; streaming n names the field number in
    // any failure.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(!Field(qPrintable(QStringLiteral("edtL%1").arg(n)))->isHidden(), n <= c.Lengths) << n;
        EXPECT_EQ(!Field(qPrintable(QStringLiteral("edtA%1").arg(n)))->isHidden(), n <= c.Angles) << n;
    }
    int shownDistances = 0;
    // Seven distance fields exist in all; only how many are visible is counted here, and their
    // labels are checked next.
    for (const char *name : { "edtPD1", "edtPD2", "edtPD3", "edtPD4", "edtPDX", "edtPDY", "edtPDZ" })
        shownDistances += !Field(name)->isHidden();
    EXPECT_EQ(shownDistances, c.Distances.size());
    QStringList labels;
    // Labels are picked by their text, not their object names: any visible label on the detail
    // page that starts with "Pole " and contains " - ". The row's labels must all be among them,
    // and the visible-field count above catches extras.
    for (QLabel *label : Window.findChild<QWidget *>("pgDetail")->findChildren<QLabel *>())
        if (!label->isHidden() && label->text().startsWith("Pole ") && label->text().contains(" - "))
            labels << label->text();
    for (const QString &label : c.Distances)
        EXPECT_TRUE(labels.contains(label)) << label.toStdString();
    QString poles;
    // Collects the numbers of the poles whose base elevation field is visible, as a digit string
    // such as "123" for a WYE; the string is compared whole, so a missing pole and an extra pole
    // both fail.
    for (int p = 1; p <= 5; ++p)
        if (!Field(qPrintable(QStringLiteral("edtElPole%1").arg(p)))->isHidden())
            poles += QString::number(p);
    EXPECT_EQ(poles, c.BasePoles);
    QString shown, enabled;
    // Each letter names a pair, check box cb<letter> and field edt<letter>. Hidden boxes are
    // skipped, so the shown and enabled strings keep the TUVYCDG order, and the row's strings must
    // follow it. For every shown box, its field is visible exactly when the box is checked.
    for (const QChar letter : QStringLiteral("TUVYCDG")) {
        QCheckBox *box = Box(qPrintable(QStringLiteral("cb") + letter));
        if (box->isHidden())
            continue;
        shown += letter;
        if (box->isEnabled())
            enabled += letter;
        EXPECT_EQ(Field(qPrintable(QStringLiteral("edt") + letter))->isHidden(), !box->isChecked())
            << letter.toLatin1();
    }
    EXPECT_EQ(shown, c.Boxes);
    EXPECT_EQ(enabled, c.Enabled);
    // The warp box is visible only on a box sequence.
    EXPECT_EQ(Box("cbWarp")->isHidden(), c.Type != stBox);
}

// Reading a row: stH shows boxes T, U, V and C but only U and C can be clicked; stSimple shows T
// with nothing clickable, so its Enabled string is empty.
INSTANTIATE_TEST_SUITE_P(Table, MainWindowTypes,
    ::testing::Values(TTypeCase { stSimple, 1, 0, { "Pole 1 - 2" }, "12", "T", "" },
        TTypeCase { stWYE, 3, 2, { "Pole 1 - 2", "Pole 1 - 3", "Pole 2 - 3" }, "123", "TU", "" },
        TTypeCase { stH, 5, 4, { "Pole 1 - 2", "Pole 1 - 3", "Pole 3 - 4", "Pole 2 - 4", "Pole 1 - 4", "Pole 2 - 3" },
            "1234", "TUVC", "UC" },
        TTypeCase { stDelta, 6, 6, { "Pole 1 - 2", "Pole 1 - 3", "Pole 2 - 3" }, "123", "UVCD", "UVCD" },
        TTypeCase { stHybrid, 7, 6,
            { "Pole 1 - 2", "Pole 1 - 3", "Pole 3 - 4", "Pole 4 - 5", "Pole 2 - 5", "Pole 1 - 4", "Pole 2 - 3" },
            "12345", "TUVYCD", "UVCD" },
        TTypeCase { stBox, 8, 8, { "Pole 1 - 2", "Pole 1 - 3", "Pole 3 - 4", "Pole 2 - 4", "Pole 1 - 4", "Pole 2 - 3" },
            "1234", "TUVCDG", "TUVCDG" }));

struct TCommitCase {
    const char *Field;
    QString Typed;
    // Reads the committed value back from the shown sequence; the table's captureless lambdas
    // convert to this plain function pointer.
    double (*Read)(const TWireConfiguration &);
    double Expected;
};

class MainWindowCommit : public MainWindow, public ::testing::WithParamInterface<TCommitCase>
{
};

// box.xml opens unmodified, with panel 4 empty. After one field is typed into and left, the model
// holds the parsed value, the document counts as modified, and panel 4 says so.
TEST_P(MainWindowCommit, LeavingAFieldStoresItAndMarksTheProject)
{
    const TCommitCase &c = GetParam();
    Open("box.xml");
    EXPECT_EQ(Panel(4), "");
    Enter(Field(c.Field), c.Typed);
    EXPECT_DOUBLE_EQ(c.Read(Shown()), c.Expected);
    EXPECT_TRUE(Window.Document().IsModified());
    EXPECT_EQ(Panel(4), "Modified");
}

// Elevation fields store under keys in the sequence's Elevations: edtElPole1 under "P1",
// edtElPavement under "PV" and edtC under "C". The rest land in plain members.
INSTANTIATE_TEST_SUITE_P(Table, MainWindowCommit,
    ::testing::Values(
        TCommitCase { "edtL3", "60", [](const TWireConfiguration &s) { return s.Spans.FindByNumber(3)->Length; }, 60 },
        TCommitCase {
            "edtA1", "50.5", [](const TWireConfiguration &s) { return s.Spans.FindByNumber(1)->Angle; }, 50.5 },
        TCommitCase {
            "edtElPole1", "101.25", [](const TWireConfiguration &s) { return s.Elevations.ValueOf("P1"); }, 101.25 },
        TCommitCase {
            "edtElPavement", "99", [](const TWireConfiguration &s) { return s.Elevations.ValueOf("PV"); }, 99 },
        TCommitCase { "edtC", "-1.5", [](const TWireConfiguration &s) { return s.Elevations.ValueOf("C"); }, -1.5 },
        TCommitCase { "edtMaxSAG", "12", [](const TWireConfiguration &s) { return s.MaxSAG; }, 12 },
        TCommitCase { "edtMinimumSAG", "2", [](const TWireConfiguration &s) { return s.MinSAG; }, 2 },
        TCommitCase { "edtMinClearance", "17", [](const TWireConfiguration &s) { return s.MinClearance; }, 17 },
        TCommitCase { "edtWireWeight", "0.6", [](const TWireConfiguration &s) { return s.WireWeight; }, 0.6 }));

// The trailing slash typed does not reach the stored identification, and the tree node label is
// rebuilt as "1 - " plus the stored text.
TEST_F(MainWindow, IdentificationRenamesTheTreeNode)
{
    Open("box.xml");
    Enter(Window.findChild<TKorvelEdit *>("edtID"), "Main St-2_b/");
    EXPECT_EQ(Shown().Identification, "Main St-2_b");
    EXPECT_EQ(Root()->child(0)->text(0), "1 - Main St-2_b");
}

// A box click is a single undoable edit, and undoing it makes the document clean again. Removing
// the only sequence asks first; answering Yes leaves an empty project that still counts as
// modified.
TEST_F(MainWindow, CheckBoxesAndRemoveMarkTheProject)
{
    Open("box.xml");
    Box("cbWarp")->click();
    EXPECT_TRUE(Shown().BoxWarp);
    EXPECT_TRUE(Window.Document().IsModified());
    // Undoing back to the opened state clears the modified mark, so here IsModified follows the
    // undo stack's clean index.
    Window.Document().UndoStack().undo();
    EXPECT_FALSE(Window.Document().IsModified());

    Ask.Answers = { QMessageBox::Yes };
    Trigger("remove_sequence");
    EXPECT_TRUE(Project().Empty());
    EXPECT_TRUE(Window.Document().IsModified());
}

// The field displays two decimals, so 0.273 reads "0.27". Focusing and leaving it without typing
// must not write the rounded text back; if it did, WireWeight would become 0.27 and the project
// would turn modified.
TEST_F(MainWindow, UntouchedFieldKeepsAllItsDecimals)
{
    Open("box.xml");
    // Edit takes a command text, a scope and a function applied to the project; here it sets a
    // value with more decimals than the field displays.
    Window.Document().Edit(
        "weight", TStepScope::OfSequence(1), [](TWireConfigurationList &p) { p.First()->SetWireWeight(0.273); });
    // Marks this state clean, so any write caused by the focus change below shows up as
    // IsModified.
    Window.Document().UndoStack().setClean();
    EXPECT_EQ(Field("edtWireWeight")->text(), "0.27");
    Field("edtWireWeight")->setFocus();
    Window.findChild<QWidget *>("tvSpanWireList")->setFocus();
    // CommitFocused is called directly and must succeed while leaving the model untouched.
    EXPECT_TRUE(Window.CommitFocused());
    EXPECT_DOUBLE_EQ(Shown().WireWeight, 0.273);
    EXPECT_FALSE(Window.Document().IsModified());
}

class MainWindowBadText : public MainWindow, public ::testing::WithParamInterface<QString>
{
};

// box.xml has L3 at 50. Each text fails to parse; the message quotes it, the length stays 50, the
// field shows "50.00" again, and nothing counts as modified.
TEST_P(MainWindowBadText, IsReportedAndTheModelKeepsItsValue)
{
    Open("box.xml");
    Enter(Field("edtL3"), GetParam());
    EXPECT_TRUE(Ask.LastText().contains("'" + GetParam() + "'")) << Ask.LastText().toStdString();
    EXPECT_DOUBLE_EQ(Shown().Spans.FindByNumber(3)->Length, 50);
    EXPECT_EQ(Field("edtL3")->text(), "50.00");
    EXPECT_FALSE(Window.Document().IsModified());
}

// Each text uses only digits, points or minus signs, yet none forms a whole number.
INSTANTIATE_TEST_SUITE_P(Table, MainWindowBadText, ::testing::Values("1-2", ".", "-"));

// The message is the field's caption, a colon, then the quoted text and the fixed reason.
struct TNamedFailure {
    const char *Field;
    QString Typed;
    QString Message;
};

class MainWindowNamedFailure : public MainWindow, public ::testing::WithParamInterface<TNamedFailure>
{
};

TEST_P(MainWindowNamedFailure, NamesTheFieldAndTheText)
{
    const TNamedFailure &c = GetParam();
    Open("box.xml");
    Enter(Field(c.Field), c.Typed);
    EXPECT_EQ(Ask.LastText(), c.Message);
    EXPECT_FALSE(Window.Document().IsModified());
}

// Captions differ from object names: edtElPole1 is "Pole 1" and edtMinClearance is "Min. clearance
// ground to wire".
INSTANTIATE_TEST_SUITE_P(Table, MainWindowNamedFailure,
    ::testing::Values(TNamedFailure { "edtMaxSAG", "1-2", "Max. SAG: '1-2' is not a valid floating point value" },
        TNamedFailure {
            "edtMinClearance", ".", "Min. clearance ground to wire: '.' is not a valid floating point value" },
        TNamedFailure { "edtL3", "-", "L3: '-' is not a valid floating point value" },
        TNamedFailure { "edtElPole1", "5-", "Pole 1: '5-' is not a valid floating point value" },
        TNamedFailure { "edtC", "-", "C: '-' is not a valid floating point value" }));

// Said when the field is left; the value is kept, as the user may be about
// to change the other one.
TEST_F(MainWindow, MinimumSAGAboveTheMaximumIsSaidWhenTheFieldIsLeft)
{
    Open("box.xml"); // SAGs 3.5 and 6
    // A minimum of 7 over the maximum of 6 brings a warning, and the 7 is still stored.
    Enter(Field("edtMinimumSAG"), "7");
    EXPECT_EQ(Ask.LastText(),
        "Min. SAG 7 ft is above Max. SAG 6 ft: the sequence cannot be calculated until the "
        "maximum is at least the minimum.");
    EXPECT_EQ(Ask.Asked.back().Kind, TMessageKind::Warning);
    EXPECT_DOUBLE_EQ(Shown().MinSAG, 7);
    // Lowering the maximum to 5.5 keeps the pair wrong, so a second warning follows that names the
    // new maximum.
    Enter(Field("edtMaxSAG"), "5.5");
    EXPECT_EQ(Ask.Asked.size(), 2u);
    EXPECT_TRUE(Ask.LastText().startsWith("Min. SAG 7 ft is above Max. SAG 5.5 ft")) << Ask.LastText().toStdString();
    // Raising the maximum first, to 8, makes the later minimum of 8 equal to it; equal values are
    // accepted, so no third message comes.
    Enter(Field("edtMaxSAG"), "8");
    Enter(Field("edtMinimumSAG"), "8");
    EXPECT_EQ(Ask.Asked.size(), 2u) << "equal SAGs are calculated once";

    Trigger("add_box"); // no maximum yet: the minimum comes first
    // The new box sequence has no maximum, so a minimum of 3 draws no warning.
    Enter(Field("edtMinimumSAG"), "3");
    EXPECT_EQ(Ask.Asked.size(), 2u);
}

TEST_F(MainWindow, WiresPageHeadsTheSegmentWeightInPounds)
{
    auto *grid = Window.findChild<QTableWidget *>("sgCompositionList");
    // Column 4 of the wire composition grid holds the segment weight.
    EXPECT_EQ(grid->horizontalHeaderItem(4)->text(), "Weight (lbs)");
}

TEST_F(MainWindow, LengthOfZeroOrLessIsRefused)
{
    Open("box.xml");
    // The empty text, zero and a negative value all bring the same refusal; span 1 keeps its
    // length of 100 and its one signal each time.
    for (const QString typed : { "", "0", "-5" }) {
        Enter(Field("edtL1"), typed);
        EXPECT_EQ(Ask.LastText(), "The length of span 1 must be greater than 0.");
        EXPECT_EQ(Shown().Spans.FindByNumber(1)->Signals.Count(), 1);
        EXPECT_DOUBLE_EQ(Shown().Spans.FindByNumber(1)->Length, 100);
    }
}

// Answers are used in order. Cancel to the first prompt keeps the length at 100. Entering 40
// again, answered Yes, stores 40 and drops the span's only signal.
TEST_F(MainWindow, ShorterLengthAsksBeforeDroppingSignals)
{
    Open("box.xml");
    Ask.Answers = { QMessageBox::Cancel, QMessageBox::Yes };
    Enter(Field("edtL1"), "40");
    EXPECT_TRUE(Ask.LastText().startsWith("1 signal(s) or sign(s) of span 1")) << Ask.LastText().toStdString();
    EXPECT_DOUBLE_EQ(Shown().Spans.FindByNumber(1)->Length, 100);
    Enter(Field("edtL1"), "40");
    EXPECT_DOUBLE_EQ(Shown().Spans.FindByNumber(1)->Length, 40);
    EXPECT_EQ(Shown().Spans.FindByNumber(1)->Signals.Count(), 0);
}

// Add names the action that creates the sequence, Box the check box clicked, and Message the text
// that follows "In this configuration you cannot enter ".
struct TRefusalCase {
    const char *Add;
    const char *Box;
    QString Message;
};

class MainWindowElevations : public MainWindow, public ::testing::WithParamInterface<TRefusalCase>
{
};

TEST_P(MainWindowElevations, RefusedClickIsReportedAndUndoneOnScreen)
{
    const TRefusalCase &c = GetParam();
    Trigger(c.Add);
    // The flags are copied before the click, so the check proves a refused click leaves them byte
    // for byte; the box must also end up unchecked on screen.
    const std::string flags = Shown().Elevations.EnteredFlags;
    Box(c.Box)->click();
    EXPECT_EQ(Ask.LastText(), "In this configuration you cannot enter " + c.Message);
    EXPECT_EQ(Shown().Elevations.EnteredFlags, flags);
    EXPECT_FALSE(Box(c.Box)->isChecked());
}

// Each row clicks, on a freshly added sequence with its default boxes, a box the type will not
// accept next to those.
INSTANTIATE_TEST_SUITE_P(Table, MainWindowElevations,
    ::testing::Values(TRefusalCase { "add_h", "cbU", "both U and C elevations" },
        TRefusalCase { "add_delta", "cbU", "more than 2 elevations." },
        TRefusalCase { "add_hybrid", "cbU", "more than 2 elevations of (U, V, C, D)." },
        TRefusalCase { "add_box", "cbT", "more than 3 elevations." }));

// A new box sequence has C checked, so this click unchecks it. Marking the stack clean after the
// add makes the modified mark come from the click alone, and the flags string is compared whole.
TEST_F(MainWindow, AcceptedElevationClickShowsTheFieldAndMarks)
{
    Trigger("add_box");
    Window.Document().UndoStack().setClean();
    Box("cbC")->click(); // unchecks C
    EXPECT_EQ(Shown().Elevations.EnteredFlags, "NNNNNYY");
    EXPECT_TRUE(Field("edtC")->isHidden());
    EXPECT_TRUE(Window.Document().IsModified());
}

// Three sequences numbered 1 Simple, 2 WYE and 3 H. Removing 2 renumbers H to 2 and leaves
// sequence 1 current; the confirmation names the number and the identification.
TEST_F(MainWindow, RemoveSequenceTwoOfThreeRenumbersAndRebuildsTheTree)
{
    Trigger("add_simple");
    Trigger("add_wye");
    Trigger("add_h");
    // Setting the tree's current node is what makes the window show that sequence.
    Window.findChild<QTreeWidget *>("tvSpanWireList")->setCurrentItem(Root()->child(1));
    EXPECT_EQ(Window.CurrentSequence(), 2);
    Ask.Answers = { QMessageBox::Yes };
    Trigger("remove_sequence");
    EXPECT_EQ(Ask.LastText(), "Do you really want to delete the sequence identified by 2 - WYE?");
    ASSERT_EQ(Root()->childCount(), 2);
    EXPECT_EQ(Root()->child(0)->text(0), "1 - Simple");
    EXPECT_EQ(Root()->child(1)->text(0), "2 - H");
    EXPECT_EQ(Window.CurrentSequence(), 1);
}

// Showing a sequence from code must also move the tree's current node, so the tree and the pages
// agree; the node is matched by its label against the third child.
TEST_F(MainWindow, ShowingASequenceFromCodeSelectsItsNode)
{
    Open("intersection.xml");
    auto *tree = Window.findChild<QTreeWidget *>("tvSpanWireList");
    Window.ShowSequence(3);
    EXPECT_EQ(Window.CurrentSequence(), 3);
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), Root()->child(2)->text(0));
}

// The copy is added as number 2, is named "Copy of " plus the source identification, becomes
// current, and gets a pole plan whose first distance is positive.
TEST_F(MainWindow, DuplicateNamesTheCopyAndLaysOutItsPlan)
{
    Open("box.xml");
    Trigger("duplicate_sequence");
    ASSERT_EQ(Project().Count(), 2);
    const TWireConfiguration &copy = *Project().FindByNumber(2);
    EXPECT_EQ(copy.Identification, "Copy of Civic Center box");
    EXPECT_EQ(Window.CurrentSequence(), 2);
    ASSERT_GT(copy.PoleDistances.Count(), 0);
    EXPECT_GT(copy.PoleDistances.Objects(0)->Distance, 0);
    EXPECT_EQ(Root()->child(1)->text(0), "2 - Copy of Civic Center box");
}

// A valid box sequence opens the result window once with no error listing. A new simple sequence
// has no length, so the next calculate opens the error window instead and ResultShown stays at 1.
TEST_F(MainWindow, CalculateOpensTheResultOrTheErrorWindow)
{
    Open("box.xml");
    Trigger("calculate");
    EXPECT_EQ(ResultShown, 1);
    EXPECT_TRUE(ErrorListings.isEmpty());
    Trigger("add_simple"); // no length: cannot be calculated
    Trigger("calculate");
    EXPECT_EQ(ResultShown, 1);
    ASSERT_EQ(ErrorListings.size(), 1);
    EXPECT_TRUE(ErrorListings.front().contains("No errors"));
}

// Closing an unmodified project asks nothing. After one edit, close asks the save question with
// Save, Discard and Cancel, with Save as the default; Cancel keeps the window open and the project
// whole.
TEST_F(MainWindow, CloseQuestionOnlyWhenSomethingChanged)
{
    Open("box.xml");
    Window.close();
    EXPECT_TRUE(Ask.Asked.empty());
    // close hid the window, so it is shown and made active again before typing.
    Window.show();
    QApplication::setActiveWindow(&Window);
    Enter(Field("edtA1"), "50");
    Ask.Answers = { QMessageBox::Cancel };
    EXPECT_FALSE(Window.close());
    ASSERT_EQ(Ask.Asked.size(), 1u);
    EXPECT_EQ(Ask.LastText(), SaveQuestion);
    EXPECT_EQ(Ask.Asked[0].Buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_EQ(Ask.Asked[0].Default, QMessageBox::Save);
    EXPECT_EQ(Project().Count(), 1);
}

// TypeInto leaves the text in the focused field, not yet committed. Save must commit it first, so
// the file holds 12 and the document is clean. Close likewise commits the 8 before asking.
TEST_F(MainWindow, SaveAndExitCommitTheFocusedFieldFirst)
{
    test::ScratchFolder folder;
    Open("box.xml");
    const QString path = QString::fromStdString(folder.Path("saved.xml"));
    Ask.FileNames = { path };
    // With no file name, save has to ask for a path, which Ask.FileNames supplies.
    Project().FileName.clear();
    TypeInto(Field("edtMaxSAG"), "12");
    Trigger("save");
    EXPECT_DOUBLE_EQ(Shown().MaxSAG, 12);
    EXPECT_FALSE(Window.Document().IsModified());
    EXPECT_NE(ReadFileText(path.toStdString()).find("<SEQUENCE_MAX_SAG>12</SEQUENCE_MAX_SAG>"), std::string::npos);

    TypeInto(Field("edtMaxSAG"), "8");
    Ask.Answers = { QMessageBox::Cancel };
    EXPECT_FALSE(Window.close());
    EXPECT_DOUBLE_EQ(Shown().MaxSAG, 8);
    EXPECT_EQ(Ask.LastText(), SaveQuestion);
}

TEST_F(MainWindow, FailedOpenKeepsTheOpenProject)
{
    test::ScratchFolder folder;
    Open("box.xml");
    Enter(Field("edtA1"), "50");
    const std::string bad = folder.Path("bad.xml");
    // A sequence whose minimum SAG is not a number, and whose closing tags are missing.
    folder.Write("bad.xml", "<XML><TARVO_CONFIGURATIONS><BOX_SEQUENCE><SEQUENCE_MIN_SAG>x</SEQUENCE_MIN_SAG>");
    Ask.FileNames = { QString::fromStdString(bad) };
    Ask.Answers = { QMessageBox::Discard };
    // Discard is queued for the question about the unsaved angle edit.
    Trigger("open");
    EXPECT_TRUE(Ask.LastText().startsWith(
        "Cannot open <" + QString::fromStdString(bad) + ">. The file is not a TARVO file or it is corrupted."))
        << Ask.LastText().toStdString();
    EXPECT_TRUE(Ask.LastText().contains("the file is damaged or cut short")) << "the reader's reason follows";
    // The failed open leaves the open project as it was: its path, the angle of 50 and the
    // modified mark.
    EXPECT_EQ(Project().FileName, Example("box.xml").toStdString());
    EXPECT_DOUBLE_EQ(Shown().Spans.FindByNumber(1)->Angle, 50);
    EXPECT_TRUE(Window.Document().IsModified());
}

// A WYE has spans 1 to 3, so a wire numbered 4 is skipped together with its one signal. The
// project still opens with one sequence, unmodified, and the note says saving will leave them out.
TEST_F(MainWindow, OpenNamesWhatTheFileHeldWithoutAPlace)
{
    test::ScratchFolder folder;
    folder.Write("stray.xml",
        "<XML><TARVO_CONFIGURATIONS><WYE_SEQUENCE><SEQUENCE_NUMBER>1</SEQUENCE_NUMBER>"
        "<WIRE><WIRE_NUMBER>4</WIRE_NUMBER><SIGNAL></SIGNAL></WIRE>"
        "</WYE_SEQUENCE></TARVO_CONFIGURATIONS></XML>");
    Ask.FileNames = { QString::fromStdString(folder.Path("stray.xml")) };
    Trigger("open");
    ASSERT_EQ(Project().Count(), 1);
    EXPECT_TRUE(Ask.LastText().contains("WIRE_NUMBER 4 names no span (spans 1 to 3); the element was skipped, "
                                        "with its 1 signal"))
        << Ask.LastText().toStdString();
    EXPECT_TRUE(Ask.LastText().endsWith("Saving the project writes it without them."));
    EXPECT_FALSE(Window.Document().IsModified());
}

// Sequences numbered with a gap or a repeat open numbered 1 to n, every one
// in the tree, with one warning under no heading of the elements left out.
TEST_F(MainWindow, OpenRenumbersTheSequencesAndSaysSo)
{
    test::ScratchFolder folder;
    // Builds one WYE sequence element with the given number and identification; the cases pair 1
    // with 5 for a gap and 1 with 1 for a repeat.
    const auto wye = [](int number, const char *id) {
        return QStringLiteral("<WYE_SEQUENCE><SEQUENCE_NUMBER>%1</SEQUENCE_NUMBER><SEQUENCE_ID>%2</SEQUENCE_ID>"
                              "</WYE_SEQUENCE>")
            .arg(number)
            .arg(QLatin1String(id))
            .toStdString();
    };
    const struct {
        const char *Name;
        int Second;
        const char *Said;
    } cases[] = {
        { "gap.xml", 5, "were numbered 1, 5 and are now numbered 1, 2, in the order they stand" },
        { "repeat.xml", 1, "were numbered 1, 1 and are now numbered 1, 2, in the order they stand" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        folder.Write(c.Name,
            "<XML><TARVO_CONFIGURATIONS>" + wye(1, "North") + wye(c.Second, "South") + "</TARVO_CONFIGURATIONS></XML>");
        Ask.FileNames = { QString::fromStdString(folder.Path(c.Name)) };
        Ask.Answers = { QMessageBox::Yes };
        // Ctrl+O on the window reaches the open action through its shortcut, as a user's keystroke
        // would. Each case replaces the project opened before it.
        QTest::keyClick(&Window, Qt::Key_O, Qt::ControlModifier);

        ASSERT_EQ(Project().Count(), 2);
        EXPECT_TRUE(Ask.LastText().startsWith(QString::fromStdString(folder.Path(c.Name)) + ": the sequences "))
            << Ask.LastText().toStdString();
        EXPECT_TRUE(Ask.LastText().contains(QLatin1String(c.Said))) << Ask.LastText().toStdString();
        EXPECT_TRUE(Ask.LastText().endsWith("Saving the project writes them renumbered."));
        // Only the renumbering is reported; nothing was skipped, so no part of the message speaks
        // of elements left out.
        EXPECT_FALSE(Ask.LastText().contains("left out")) << Ask.LastText().toStdString();
        ASSERT_EQ(Root()->childCount(), 2);
        EXPECT_EQ(Root()->child(0)->text(0), "1 - North");
        EXPECT_EQ(Root()->child(1)->text(0), "2 - South");
        EXPECT_FALSE(Window.Document().IsModified());
    }
}

TEST_F(MainWindow, CancelledOpenDialogAsksNothing)
{
    Open("box.xml");
    Enter(Field("edtA1"), "50");
    // An empty file name is what a cancelled file dialog gives; no question follows, and the
    // project stays as it was.
    Ask.FileNames = { "" };
    Trigger("open");
    EXPECT_TRUE(Ask.Asked.empty());
    EXPECT_EQ(Project().Count(), 1);
}

TEST_F(MainWindow, FailedSaveNamesThePathAndStaysModified)
{
    Open("box.xml");
    Enter(Field("edtA1"), "50");
    // A path under a folder that does not exist, so the save fails; the error names the path, and
    // the project keeps its modified mark in the model and on panel 4.
    const QString path = QStringLiteral("/nonexistent-folder/x.xml");
    Ask.FileNames = { path };
    Trigger("save_as");
    EXPECT_TRUE(Ask.LastText().contains(path)) << Ask.LastText().toStdString();
    EXPECT_TRUE(Window.Document().IsModified());
    EXPECT_EQ(Panel(4), "Modified");
}

TEST_F(MainWindow, EditsUndoneGiveTheOpenedFileByteForByte)
{
    Open("box.xml");
    const std::string original = ReadFileText(Example("box.xml").toStdString());
    // Text() is the project serialised, and right after opening it equals the file's bytes.
    ASSERT_EQ(Window.Document().Text(), original);
    Enter(Field("edtL3"), "60");
    // Each edit is one command, labelled by the field's caption or the action's name.
    EXPECT_EQ(Window.findChild<QAction *>("undo")->text(), "Undo Change L3");
    Enter(Field("edtA1"), "50");
    Box("cbWarp")->click();
    Trigger("add_delta");
    Trigger("duplicate_sequence");
    const std::string edited = Window.Document().Text();
    QUndoStack &stack = Window.Document().UndoStack();
    EXPECT_EQ(stack.undoText(), "Duplicate Sequence");
    // Undoing all five commands restores the exact original text, a clean state, one sequence and
    // L3 at "50.00".
    while (stack.canUndo())
        stack.undo();
    EXPECT_EQ(Window.Document().Text(), original);
    EXPECT_FALSE(Window.Document().IsModified());
    EXPECT_EQ(Root()->childCount(), 1);
    EXPECT_EQ(Field("edtL3")->text(), "50.00");
    // Redoing all gives back the edited text and three sequences: the box, the delta and the
    // duplicate.
    while (stack.canRedo())
        stack.redo();
    EXPECT_EQ(Window.Document().Text(), edited);
    EXPECT_EQ(Root()->childCount(), 3);
}

TEST_F(MainWindow, RecentFilesListTheLastProjectsOpened)
{
    // Six files are opened but the menu keeps five, newest first: box.xml heads it, wye.xml ends
    // it, and simple.xml, the oldest, is dropped. Items show file names only.
    for (const char *name : { "simple.xml", "wye.xml", "h.xml", "delta.xml", "hybrid.xml", "box.xml" })
        Open(name);
    const QList<QAction *> recent = Window.findChild<QMenu *>("recent_files")->actions();
    ASSERT_EQ(recent.size(), 5);
    EXPECT_EQ(recent.front()->text(), "box.xml");
    EXPECT_EQ(recent.back()->text(), "wye.xml");
}

} // namespace

namespace {

TEST_F(MainWindow, ArrowKeysInTheTreeShowTheSequence)
{
    Trigger("add_simple");
    Trigger("add_box");
    auto *tree = Window.findChild<QTreeWidget *>("tvSpanWireList");
    // Keys go to the tree itself. Up from the second node shows sequence 1 and its type; a second
    // Up reaches the root node, which holds no sequence.
    tree->setFocus();
    tree->setCurrentItem(Root()->child(1));
    QTest::keyClick(tree, Qt::Key_Up);
    EXPECT_EQ(Window.CurrentSequence(), 1);
    EXPECT_EQ(Window.findChild<QLineEdit *>("edtType")->text(), "Simple");
    QTest::keyClick(tree, Qt::Key_Up); // the root node changes nothing shown
    EXPECT_EQ(Window.CurrentSequence(), 1);
}

TEST_F(MainWindow, SaveAsAsksBeforeOverwritingAndDoesNothingWithoutSequences)
{
    test::ScratchFolder folder;
    // With no sequence, Save As opens no file dialog at all, and the dialog counter proves it.
    Trigger("save_as"); // no sequence: no dialog
    EXPECT_EQ(Ask.FileDialogsShown, 0);
    Open("box.xml");
    Enter(Field("edtA1"), "50");
    folder.Write("old.xml", "keep");
    const QString path = QString::fromStdString(folder.Path("old.xml"));
    // The chosen file exists, so the overwrite question comes; answering No leaves its content
    // "keep" and the project modified.
    Ask.FileNames = { path };
    Ask.Answers = { QMessageBox::No };
    Trigger("save_as");
    EXPECT_EQ(Ask.LastText(), "A file <" + path + "> already exists. Do you want overwrite it?");
    EXPECT_EQ(folder.Read("old.xml"), "keep");
    EXPECT_TRUE(Window.Document().IsModified());
}

// Save and Save As to a FIFO, a named one or one a link leads to, tell the
// error naming it; the FIFO stays and the project stays modified.
TEST_F(MainWindow, SavingToSomethingThatIsNoRegularFileIsRefused)
{
    // The project is opened from a copy in the scratch folder, so its own file can later be
    // swapped for a FIFO.
    test::ScratchFolder folder;
    folder.Write("box.xml", test::ScratchFolder::ReadBytes(Example("box.xml").toStdString()));
    ASSERT_TRUE(Window.OpenFile(QString::fromStdString(folder.Path("box.xml"))));
    Enter(Field("edtA1"), "50");
    // A named pipe made with POSIX mkfifo; link.xml is a relative symlink to it in the same
    // folder.
    ASSERT_EQ(::mkfifo(folder.Path("pipe.xml").c_str(), 0644), 0);
    std::filesystem::create_symlink("pipe.xml", folder.Dir / "link.xml");
    for (const char *name : { "pipe.xml", "link.xml" }) {
        SCOPED_TRACE(name);
        Ask.FileNames = { QString::fromStdString(folder.Path(name)) };
        // Yes answers the overwrite question, so any refusal must come from the file's type and
        // not from the user.
        Ask.Answers = { QMessageBox::Yes }; // overwrite what is there
        Trigger("save_as");
        ASSERT_FALSE(Ask.Asked.empty());
        EXPECT_EQ(Ask.Asked.back().Kind, TMessageKind::Error);
        EXPECT_TRUE(Ask.LastText().contains(QString::fromStdString(folder.Path(name)))) << Ask.LastText().toStdString();
        EXPECT_TRUE(Ask.LastText().contains("not a regular file")) << Ask.LastText().toStdString();
        EXPECT_TRUE(Window.Document().IsModified());
    }
    // The file the project came from, become a FIFO since.
    std::filesystem::remove(folder.Dir / "box.xml");
    // A plain Save back to the project's own path is refused the same way, and both FIFOs are
    // still FIFOs afterwards.
    ASSERT_EQ(::mkfifo(folder.Path("box.xml").c_str(), 0644), 0);
    Trigger("save");
    EXPECT_TRUE(Ask.LastText().contains("not a regular file")) << Ask.LastText().toStdString();
    EXPECT_TRUE(std::filesystem::is_fifo(folder.Dir / "box.xml"));
    EXPECT_TRUE(std::filesystem::is_fifo(folder.Dir / "pipe.xml"));
    EXPECT_TRUE(Window.Document().IsModified());
}

// A flood of notes gives one box of a few lines; the list behind it scrolls
// and holds twenty notes of a kind and the count of the rest.
TEST_F(MainWindow, AFloodOfReadNotesGoesToTheDetailsOfOneBox)
{
    test::ScratchFolder folder;
    std::string elements;
    for (int i = 0; i < 5000; ++i)
        elements += "<POLE_ALLOWABLE_MOMENT><POLE_NUMBER>9</POLE_NUMBER><ALLOWABLE_MOMENT>1</ALLOWABLE_MOMENT>"
                    "</POLE_ALLOWABLE_MOMENT>\n";
    folder.Write("flood.xml",
        "<XML>\n<TARVO_CONFIGURATIONS>\n<WYE_SEQUENCE>\n<SEQUENCE_NUMBER>1</SEQUENCE_NUMBER>\n" + elements
            + "</WYE_SEQUENCE>\n</TARVO_CONFIGURATIONS>\n</XML>\n");
    const QString path = QString::fromStdString(folder.Path("flood.xml"));
    ASSERT_TRUE(Window.OpenFile(path));
    ASSERT_EQ(Ask.Asked.size(), 1u);
    const auto &asked = Ask.Asked.front();
    EXPECT_EQ(asked.Kind, TMessageKind::Warning);
    EXPECT_EQ(asked.Text, "Reading <" + path + "> gave more notes than fit here; the details list them.");
    const QStringList lines = asked.Details.split('\n');
    EXPECT_EQ(lines.size(), 1 + 20 + 1 + 1) << "heading, twenty notes, the count, ending";
    EXPECT_EQ(lines[21], QString::fromUtf8("\u2026 and 4980 more like them"));
    EXPECT_EQ(Window.CurrentSequence(), 1) << "the project opened";
}

TEST_F(MainWindow, DroppedProjectFileIsOpened)
{
    // The drag events do not take the mime data; it is allocated here and deleted once the drop
    // has been sent.
    auto *data = new QMimeData;
    data->setUrls({ QUrl::fromLocalFile(Example("wye.xml")) });
    // The enter event must be accepted for the window to take drops; the drop event is then sent
    // straight to the window.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Window, &drop);
    delete data;
    EXPECT_EQ(Project().FileName, Example("wye.xml").toStdString());
    EXPECT_EQ(Window.findChild<QLineEdit *>("edtType")->text(), "WYE");
}

TEST(MainWindowSettings, RecentFilesAndGeometryAreKeptInTheirOwnSection)
{
    test::ScratchFolder folder;
    // A program path inside the scratch folder; the settings file is found from it, as
    // SettingsPath shows below.
    const std::string program = folder.Path("corvadel");
    TScriptedAsk ask;
    {
        // The first window and its settings are destroyed at the end of this block, so everything
        // close writes is done before the file is read.
        TGlobalSetting settings(program);
        TfrmMain window(settings, ask, {});
        window.show();
        ASSERT_TRUE(window.OpenFile(Example("h.xml")));
        // Above the smallest size at which every detail page shows whole.
        window.resize(1100, 700);
        // Closing an unmodified window returns true and writes the recent list and the size.
        EXPECT_TRUE(window.close());
    }
    // The recent files go in the "MAIN WINDOW" section, newest as Recent1.
    const TIniFile ini(TGlobalSetting(program).SettingsPath());
    EXPECT_EQ(ini.ReadString("MAIN WINDOW", "Recent1", ""), Example("h.xml").toStdString());
    TGlobalSetting settings(program);
    // A second window built from the same program path restores the 1100 by 700 size and the one
    // recent entry, and triggering that entry reopens h.xml.
    TfrmMain again(settings, ask, {});
    EXPECT_EQ(again.size(), QSize(1100, 700));
    ASSERT_EQ(again.findChild<QMenu *>("recent_files")->actions().size(), 1);
    again.findChild<QMenu *>("recent_files")->actions().front()->trigger();
    EXPECT_EQ(again.Document().Project().FileName, Example("h.xml").toStdString());
}

} // namespace

namespace {

TEST_F(MainWindow, OldProjectIsImportedAndCountsAsUnsaved)
{
    // Opening the .sws file imports it under a .xml name beside it; that file is not yet written,
    // so the project counts as modified.
    Open("legacy.sws");
    EXPECT_FALSE(Project().Empty());
    EXPECT_EQ(Project().FileName, Example("legacy.xml").toStdString());
    EXPECT_TRUE(Window.Document().IsModified());
}

// Enabling variable wires asks nothing. Disabling asks first: Cancel keeps the flag and re-checks
// the box, and OK disables. The stack then holds two commands, the enable and the disable, none
// from the cancelled try.
TEST_F(MainWindow, DisablingVariableWiresAsksFirst)
{
    Open("box.xml");
    QCheckBox *wires = Box("cbEnableWires");
    wires->click();
    EXPECT_TRUE(Shown().VariableWires);
    Ask.Answers = { QMessageBox::Cancel, QMessageBox::Ok };
    wires->click();
    EXPECT_EQ(Ask.LastText(), "Disabling variable wire weight, the segments will be reset to 0.517 lbs/ft.");
    EXPECT_TRUE(Shown().VariableWires);
    EXPECT_TRUE(wires->isChecked());
    wires->click();
    EXPECT_FALSE(Shown().VariableWires);
    EXPECT_EQ(Window.Document().UndoStack().count(), 2);
}

} // namespace

namespace {

// A picture named after the program lies beside it: a new project shows it
// in the drawing area until a sequence is drawn.
TEST(MainWindowStart, PictureBesideTheProgramGreetsANewProject)
{
    test::ScratchFolder folder;
    const std::string program = folder.Path("corvadel");
    // A 40 by 20 bitmap in one solid colour, saved as corvadel.bmp beside the program path.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.Path("corvadel.bmp")), "BMP"));
    TScriptedAsk ask;
    TGlobalSetting settings(program);
    TfrmMain window(settings, ask, {});
    window.resize(800, 600);
    window.show();
    auto *drawing = window.findChild<QWidget *>("imgSpanWire");
    // Reads the pixel at the centre of the drawing widget; the picture is one colour, so the
    // centre shows it however it is scaled.
    const auto centre
        = [drawing] { return drawing->grab().toImage().pixelColor(drawing->width() / 2, drawing->height() / 2); };
    EXPECT_EQ(centre(), QColor(10, 200, 30));

    ASSERT_TRUE(window.OpenFile(Example("simple.xml")));
    EXPECT_NE(centre(), QColor(10, 200, 30)) << "the sequence's drawing replaces it";
    // The "new" action empties the project, and the picture returns in place of the drawing.
    window.findChild<QAction *>("new")->trigger();
    EXPECT_EQ(centre(), QColor(10, 200, 30));
}

} // namespace

namespace {

// A status panel apart from its neighbours shows what fits of a long text,
// ending in "…", and gives the whole text as its tool tip; the window does
// not grow for it.
TEST_F(MainWindow, StatusPanelsElideLongTextsAndShowThemWholeAsATip)
{
    Open("box.xml");
    // The minimum size is taken before the long name is loaded, so any growth it caused would
    // show.
    const QSize minimum = Window.minimumSizeHint();
    const std::string name = "Reconstruction of the Signalised Intersection of Route Nine and Lakeview Drive";
    corvadel::test::ScratchFolder folder;
    {
        // The long name is written through the model alone, in its own block, and saved to a file
        // that the window then opens.
        TWireConfigurationList project(Settings.Parameters);
        ASSERT_TRUE(project.Open(Example("box.xml").toStdString()));
        project.SetProjectName(name);
        ASSERT_TRUE(project.Save(folder.Path("long.xml")));
    }
    ASSERT_TRUE(Window.OpenFile(QString::fromStdString(folder.Path("long.xml"))));
    auto *panel = Window.findChild<TStatusPanel *>("sbPanel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text().toStdString(), name);
    // QChar(0x2026) is the horizontal ellipsis. The shown text ends in it and fits the panel's
    // contents width, while text() keeps the full name.
    EXPECT_TRUE(panel->ShownText().endsWith(QChar(0x2026))) << panel->ShownText().toStdString();
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->ShownText()), panel->contentsRect().width());
    EXPECT_EQ(panel->frameShadow(), QFrame::Sunken) << "set apart from its neighbours";
    EXPECT_EQ(Window.minimumSizeHint(), minimum);

    // A tool tip event at a point inside the panel; QToolTip::text then gives the tip it showed,
    // which must be the full name.
    QHelpEvent tip(QEvent::ToolTip, QPoint(4, 4), panel->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(panel, &tip);
    EXPECT_EQ(QToolTip::text().toStdString(), name);
}

} // namespace

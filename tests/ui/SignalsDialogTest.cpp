// The signals and signs dialog driven through its widgets, on a 100 ft span.
#include "../support/DialogFixture.h"
#include "../support/SampleSignals.h"
#include "KorvelEditComp.h"
#include "SignalsFRM.h"
#include "uGlobalSettings.h"
#include "uHelpContext.h"
#include "uProjectDocument.h"
#include "uWires.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace corvadel;
using corvadel::test::TScriptedAsk;

namespace {

// The exact texts the dialog is expected to raise; tests compare Ask.LastText() with them
// character for character, so any change to the dialog's wording must be made here too.
const char *const DistanceMessage = "Distance cannot be 0 or greater than the span length.";
const char *const SignalMessage = "Signal Dead Load and Area Factor should be greater than 0.";
const char *const SignMessage = "Sign Area and Weight cannot be 0.";

// Each test builds a fresh fixture, so settings, catalogue and project start the same every time;
// Document, Settings, Ask, Dialog and the widget helpers come from the DialogFixture base.
class SignalsDialog : public test::DialogFixture<TfrmSignals>
{
protected:
    SignalsDialog()
    {
        // The catalogue must be loaded before the dialog opens; the category filters and typical
        // rows checked below, such as S3A and S3A-8AL, come from this file.
        Settings.CodeList.Load(CORVADEL_SOURCE_DIR "/data/CodeList.xml");
        // The single span is 100 ft long, which sets the upper bound of the distance check: 100
        // and above are refused.
        Document.Edit("set up", TStepScope::OfSequenceList(),
            [](TWireConfigurationList &project) { project.AddSequence(stSimple)->Spans.SetLengthOf(1, 100); });
    }

    // Items hung before the dialog opens, then the dialog.
    void Open(std::vector<std::unique_ptr<TBaseSignal>> items = {})
    {
        // With no items no edit is made, so the only project change before the dialog opens is the
        // setup edit.
        if (!items.empty())
            Document.Edit("hang", TStepScope::OfSequence(1), [&](TWireConfigurationList &project) {
                // Each pointer is moved into the first span inside the edit, leaving the vector's
                // entries empty afterwards.
                for (auto &item : items)
                    project.First()->Spans.First()->AddSignal(std::move(item));
            });
        // The dialog opens only after the items are hung, so it loads them when it starts, as the
        // first test checks for the item at 40.
        Show(Document, Settings, Ask, 1, 1);
    }

    // Looked up again on every call, so it reflects the project after each Add, Update, Remove or
    // undo.
    TBaseWire &Span() { return *Document.Project().First()->Spans.First(); }
    // Dereferenced without a check, so call it only with a number that exists; numbers follow
    // distance order, not the order items were added.
    TBaseSignal &Item(int number) { return *Span().Signals.FindByNumber(number); }
    // Returns null for an unknown name, which the field-kind test asserts against.
    TKorvelEdit *Field(const char *name) { return Widget<TKorvelEdit>(QLatin1String(name)); }
    void Set(const char *field, const QString &text) { Field(field)->setText(text); }
    // Emits the signal directly instead of clicking, so the dialog's row handler runs without
    // needing the row to be visible.
    void ClickItem(int row) { Q_EMIT Widget<QTableWidget>("sgSignalList")->cellClicked(row, 0); }
    void PickSignType(int index)
    {
        auto *types = Widget<QComboBox>("cbSignType");
        types->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices; emitting
        // it by hand runs the dialog's sign-type handler.
        Q_EMIT types->activated(index);
    }
    // A custom signal of 30 lbs and 2 sq ft at the distance.
    void FillCustomSignal(const QString &distance)
    {
        Click("btnCustomSignal");
        Set("edtSignalSections", "3");
        Set("edtSignalLensSize", "12");
        Set("edtSignalMaterial", "Steel");
        Set("edtSignalDeadLoad", "30");
        Set("edtSignalHeight", "3");
        Set("edtSignalAreaFactor", "2");
        Set("edtDistance", distance);
    }
    // Returns (StartPoint, Length) pairs; for items at 20, 50 and 50 on the 100 ft span it gives
    // {0,20},{1,30},{2,0},{3,50}, with a zero-length segment between the two items at 50.
    std::vector<std::pair<int, double>> Segments()
    {
        std::vector<std::pair<int, double>> lengths;
        for (const TBaseSegment *segment : Span().Segments)
            lengths.emplace_back(segment->StartPoint, segment->Length);
        return lengths;
    }
};

TEST_F(SignalsDialog, OpensOnTheSpanWithItsCaptionsAndFirstItemLoaded)
{
    Open([] {
        std::vector<std::unique_ptr<TBaseSignal>> items;
        items.push_back(test::SignalHead(40));
        return items;
    }());
    EXPECT_EQ(Dialog->windowTitle(), "Signals and  Signs Distribution in the Span #1");
    EXPECT_EQ(Widget<QLabel>("lblPercent")->text(), "(10.00%):");
    std::vector<int> asked;
    // The help hook only records the context it was asked for; it is reset to nullptr straight
    // after the click so no later test reaches it.
    SetHelpService([&asked](QWidget *, int context) { asked.push_back(context); });
    Click("btnHelp");
    SetHelpService(nullptr);
    EXPECT_EQ(asked, std::vector<int> { hcSignals });
    auto *list = Widget<QTableWidget>("sgSignalList");
    ASSERT_EQ(list->columnCount(), 13);
    EXPECT_EQ(list->horizontalHeaderItem(11)->text(), "Dead Load");
    EXPECT_EQ(list->item(0, 1)->text(), "Signal");
    // Column 8 holds the item's distance, the same value loaded into edtDistance below.
    EXPECT_EQ(list->item(0, 8)->text(), "40");
    EXPECT_TRUE(list->item(0, 0)->isSelected());
    EXPECT_EQ(Field("edtDistance")->text(), "40");
    auto *types = Widget<QComboBox>("cbSignType");
    EXPECT_EQ(types->itemText(0), "Custom Sign");
    EXPECT_EQ(types->itemText(1), "Street Name");
    EXPECT_EQ(Field("edtAreaMulti")->text(), "1");
}

TEST_F(SignalsDialog, EmptySpanShowsOneDisabledRowAndTheCustomCategory)
{
    Open();
    auto *list = Widget<QTableWidget>("sgSignalList");
    // An empty span still shows one row, but the whole list is disabled so that row cannot be
    // picked.
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_FALSE(list->isEnabled());
    // With no item loaded the catalogue filter starts on the custom category, which is why the
    // custom-signal button is visible.
    EXPECT_EQ(Settings.CodeList.CategoryFilter, "SCX");
    EXPECT_TRUE(Widget<QPushButton>("btnCustomSignal")->isVisibleTo(Dialog.get()));
    EXPECT_EQ(Field("edtAreaMulti")->text(), "1.00");
    // Category 3 lists the three-section heads of the catalogue, code last.
    Widget<QListWidget>("lvCategories")->setCurrentRow(2);
    // Picking row 2 switches the filter and hides the custom button, since only the custom
    // category offers it.
    EXPECT_EQ(Settings.CodeList.CategoryFilter, "S3A");
    EXPECT_FALSE(Widget<QPushButton>("btnCustomSignal")->isVisibleTo(Dialog.get()));
    EXPECT_TRUE(Widget<QListWidget>("lvCategories")->item(2)->isSelected());
    auto *typical = Widget<QTableWidget>("sgTypicalSignals");
    EXPECT_EQ(typical->item(0, 6)->text(), "S3A-8AL");
    // Every text of the list is seen whole.
    for (int r = 0; r < typical->rowCount(); ++r)
        for (int c = 0; c + 1 < typical->columnCount(); ++c)
            if (const QTableWidgetItem *cell = typical->item(r, c))
                EXPECT_LE(typical->fontMetrics().horizontalAdvance(cell->text()) + 6, typical->columnWidth(c))
                    << cell->text().toStdString();
    // Clicking a typical row copies that catalogue entry into the custom fields, including its
    // code and category.
    Q_EMIT typical->cellClicked(0, 2);
    EXPECT_EQ(Field("edtSignalDeadLoad")->text(), "30");
    EXPECT_EQ(Field("edtSignalCode")->text(), "S3A-8AL");
    EXPECT_EQ(Field("edtSignalCategory")->text(), "S3A");
}

TEST_F(SignalsDialog, EachFieldTakesItsKindAndLength)
{
    Open();
    struct TFieldCase {
        const char *Name;
        TEditType Type;
        int MaxLength; // 0: no limit
    };
    // Read-only fields still carry a kind and length here, but the typing check below skips them.
    const TFieldCase cases[] = {
        { "edtSignalSections", etInteger, 7 },
        { "edtSignalLensSize", etFloat, 7 },
        { "edtSignalMaterial", etFree, 7 },
        { "edtSignalDeadLoad", etFloat, 7 },
        { "edtSignalHeight", etFloat, 7 },
        { "edtSignalAreaFactor", etFloat, 7 },
        { "edtSignalCode", etFree, 0 },
        { "edtSignalCategory", etFree, 0 },
        { "edtSignArea", etFloat, 7 },
        { "edtSignWeight", etFloat, 7 },
        { "edtSignHanger", etFloat, 7 },
        { "edtSignTotalWeight", etFloat, 7 },
        { "edtSignAreaFactor", etFloat, 7 },
        { "edtSignCode", etAlphaNumeric, 4 },
        { "edtDistance", etFloat, 7 },
        { "edtAreaMulti", etFloat, 5 },
        { "edtLoadMulti", etFloat, 5 },
    };
    for (const TFieldCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TKorvelEdit *field = Field(c.Name);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->EditType(), c.Type);
        EXPECT_EQ(field->MaxLength(), c.MaxLength);
        if (field->isReadOnly())
            continue;
        field->clear();
        // Ten digits are typed key by key so the length limit takes effect; a limit of 7 keeps
        // seven characters, while no limit keeps all ten.
        QTest::keyClicks(field, "1234567890");
        EXPECT_EQ(field->text().size(), c.MaxLength ? c.MaxLength : 10);
    }
}

TEST_F(SignalsDialog, DistanceOfZeroOrFromTheSpanLengthOnIsRefused)
{
    Open();
    // Zero, an empty text, exactly the span length and beyond it are all refused with the same
    // message, and no step is recorded.
    for (const char *distance : { "0", "", "100", "100.5" }) {
        SCOPED_TRACE(distance);
        // Cleared each round so LastText cannot report the message from an earlier distance.
        Ask.Asked.clear();
        FillCustomSignal(distance);
        Click("btnAdd");
        EXPECT_EQ(Ask.LastText(), DistanceMessage);
        EXPECT_TRUE(Span().Signals.Empty());
        EXPECT_FALSE(Stepped());
    }
}

TEST_F(SignalsDialog, ItemsAtTheSameDistanceKeepTheOrderTheyWereAddedIn)
{
    Open();
    FillCustomSignal("50");
    Click("btnAdd");
    Widget<QTabWidget>("pcSignals")->setCurrentIndex(1);
    // The signs page starts with no type chosen, so type 0 (Custom Sign) is picked to make area
    // and weight editable.
    PickSignType(0);
    Set("edtSignArea", "4");
    Set("edtSignWeight", "3");
    Set("edtDistance", "50");
    Click("btnAdd");
    Widget<QTabWidget>("pcSignals")->setCurrentIndex(0);
    // Back on the signals page the custom fields still hold the values typed earlier, so only the
    // distance needs changing.
    Set("edtDistance", "20");
    Click("btnAdd");
    ASSERT_EQ(Span().Signals.Count(), 3);
    // The item added last, at 20, becomes number 1; the signal and sign at 50 keep their adding
    // order as numbers 2 and 3.
    EXPECT_DOUBLE_EQ(Item(1).Distance, 20);
    EXPECT_TRUE(Item(2).IsSignal);
    EXPECT_FALSE(Item(3).IsSignal);
    EXPECT_EQ(Item(3).Number, 3);
    const std::vector<std::pair<int, double>> expected { { 0, 20 }, { 1, 30 }, { 2, 0 }, { 3, 50 } };
    EXPECT_EQ(Segments(), expected);
    EXPECT_EQ(Widget<QTableWidget>("sgSignalList")->item(2, 1)->text(), "Sign");
    // Each Add is one step of the project.
    EXPECT_EQ(Document.UndoStack().count(), Steps + 3);
    EXPECT_TRUE(Document.IsModified());
}

TEST_F(SignalsDialog, CustomSignTotalsFollowTheTypedFace)
{
    Open();
    Widget<QTabWidget>("pcSignals")->setCurrentIndex(1);
    PickSignType(0);
    EXPECT_EQ(Field("edtSignCode")->text(), "X000");
    EXPECT_FALSE(Field("edtSignWeight")->isReadOnly());
    EXPECT_FALSE(Field("edtSignHanger")->isReadOnly());
    for (const auto &[field, text] :
        { std::pair { "edtSignArea", "4" }, { "edtSignWeight", "3" }, { "edtSignHanger", "2" } }) {
        Field(field)->clear();
        QTest::keyClicks(Field(field), QLatin1String(text));
    }
    // Total weight is area times weight plus hanger: 4 × 3 + 2 = 14.
    EXPECT_DOUBLE_EQ(Field("edtSignTotalWeight")->NumericOutput(), 14);
    EXPECT_DOUBLE_EQ(Field("edtSignAreaFactor")->NumericOutput(), 0.4);
    // An emptied field counts as 0 at once.
    Field("edtSignHanger")->clear();
    EXPECT_EQ(Field("edtSignHanger")->text(), "0");
    EXPECT_DOUBLE_EQ(Field("edtSignTotalWeight")->NumericOutput(), 12);
    Set("edtSignHanger", "2");
    Set("edtDistance", "25");
    Click("btnAdd");
    ASSERT_EQ(Span().Signals.Count(), 1);
    EXPECT_FALSE(Item(1).IsSignal);
    EXPECT_EQ(Item(1).Code, "X000");
    EXPECT_EQ(Item(1).SignalType, "Custom Sign");
    // The stored dead load is the total weight, while Weight keeps the per-area value typed in.
    EXPECT_DOUBLE_EQ(Item(1).SimpleDeadLoad, 14);
    EXPECT_DOUBLE_EQ(Item(1).Weight, 3);
    EXPECT_DOUBLE_EQ(Item(1).SimpleAreaFactor, 0.4);
}

TEST_F(SignalsDialog, CatalogueSignTypeFixesWeightAndHangerUntilAnAreaIsTyped)
{
    Open();
    Widget<QTabWidget>("pcSignals")->setCurrentIndex(1);
    // A catalogue type fills weight and hanger and locks weight; with no area yet the total is 0.
    PickSignType(2); // Street Name (Large Overhead): 3 lbs/sq ft, hanger 15, factor 0.12
    EXPECT_EQ(Field("edtSignCode")->text(), "G-STN-L");
    EXPECT_TRUE(Field("edtSignWeight")->isReadOnly());
    EXPECT_DOUBLE_EQ(Field("edtSignArea")->NumericOutput(), 0);
    EXPECT_DOUBLE_EQ(Field("edtSignTotalWeight")->NumericOutput(), 0);
    EXPECT_DOUBLE_EQ(Field("edtSignAreaFactor")->NumericOutput(), 0.12);
    Set("edtSignArea", "4");
    // The same rule holds with the fixed values: 4 × 3 + 15 = 27, and for an area of 4 the area
    // factor becomes 0.4, as with the custom sign.
    EXPECT_DOUBLE_EQ(Field("edtSignTotalWeight")->NumericOutput(), 27);
    EXPECT_DOUBLE_EQ(Field("edtSignAreaFactor")->NumericOutput(), 0.4);
    // A typed type that is no entry leaves weight and hanger read-only.
    Widget<QComboBox>("cbSignType")->setEditText("Custom Sig");
    EXPECT_TRUE(Field("edtSignHanger")->isReadOnly());
    Widget<QComboBox>("cbSignType")->setEditText("Custom Sign");
    EXPECT_FALSE(Field("edtSignHanger")->isReadOnly());
}

TEST_F(SignalsDialog, RefusedItemsChangeNothing)
{
    struct Case {
        const char *Name;
        const char *Field;
        const char *Text;
        QString Message;
    };
    // An empty area factor gets the range message, but an empty multiplier or a lone dot fails
    // parsing first and reports that instead.
    const Case cases[] = {
        { "no dead load", "edtSignalDeadLoad", "0", SignalMessage },
        { "no area factor", "edtSignalAreaFactor", "", SignalMessage },
        { "no load multiplier", "edtLoadMulti", "0", "Multipliers must be greater than 0." },
        { "negative area multiplier", "edtAreaMulti", "-1", "Multipliers must be greater than 0." },
        { "empty multiplier", "edtLoadMulti", "", "'' is not a valid floating point value" },
        { "text that is no number", "edtSignalHeight", ".", "'.' is not a valid floating point value" },
    };
    Open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Ask.Asked.clear();
        FillCustomSignal("30");
        // Both multipliers are reset to valid values each round, so only the field under test is
        // bad.
        Set("edtAreaMulti", "1");
        Set("edtLoadMulti", "1");
        Set(c.Field, QLatin1String(c.Text));
        Click("btnAdd");
        // Exactly one error is raised per refusal, so checking stops at the first bad field.
        ASSERT_EQ(Ask.Asked.size(), 1u);
        EXPECT_EQ(Ask.Asked.front().Kind, TMessageKind::Error);
        EXPECT_EQ(Ask.LastText(), c.Message);
        EXPECT_TRUE(Span().Signals.Empty());
        EXPECT_FALSE(Stepped());
    }
    Widget<QTabWidget>("pcSignals")->setCurrentIndex(1);
    // A sign type chosen but with no area or weight typed is refused before anything is hung.
    PickSignType(1);
    Set("edtDistance", "30");
    Click("btnAdd");
    EXPECT_EQ(Ask.LastText(), SignMessage);
    EXPECT_TRUE(Span().Signals.Empty());
}

TEST_F(SignalsDialog, ListedCatalogueSignalLoadsItsOwnValues)
{
    auto head = test::SignalHead(40);
    // The item differs from the catalogue entry so the test can tell whether the fields show the
    // item's values or the catalogue's.
    head->SetSimpleDeadLoad(52); // heavier than the catalogue's 45
    head->SetLoadMultiplier(1.5);
    std::vector<std::unique_ptr<TBaseSignal>> items;
    items.push_back(std::move(head));
    Open(std::move(items));
    ClickItem(0);
    // Clicking the listed item selects its catalogue category and typical row, yet the fields keep
    // the item's own dead load and multiplier.
    EXPECT_EQ(Settings.CodeList.CategoryFilter, "S3A");
    EXPECT_EQ(Widget<QStackedWidget>("pnSignalDetail")->currentWidget()->objectName(), "pnTypical");
    auto *typical = Widget<QTableWidget>("sgTypicalSignals");
    EXPECT_EQ(typical->item(typical->currentRow(), 6)->text(), "S3A-12AL");
    EXPECT_EQ(Field("edtSignalDeadLoad")->text(), "52");
    EXPECT_EQ(Field("edtLoadMulti")->text(), "1.5");
    // Moved, it keeps its own dead load.
    Set("edtDistance", "60");
    Click("btnUpdate");
    EXPECT_TRUE(Ask.Asked.empty());
    EXPECT_DOUBLE_EQ(Item(1).Distance, 60);
    EXPECT_DOUBLE_EQ(Item(1).SimpleDeadLoad, 52);
    // Weight is dead load times load multiplier: 52 × 1.5 = 78.
    EXPECT_DOUBLE_EQ(Item(1).Weight, 78);
    EXPECT_EQ(Item(1).Code, "S3A-12AL");
}

TEST_F(SignalsDialog, UpdateChecksEveryFieldBeforeWritingAny)
{
    std::vector<std::unique_ptr<TBaseSignal>> items;
    items.push_back(test::SignalHead(40));
    Open(std::move(items));
    const std::string before = Document.Text();
    for (const auto &[field, text, message] : { std::tuple { "edtSignalDeadLoad", "0", SignalMessage },
             { "edtSignalAreaFactor", ".", "'.' is not a valid floating point value" },
             { "edtDistance", "100", DistanceMessage } }) {
        SCOPED_TRACE(field);
        // The item is clicked again each round to reload its stored values, wiping out the bad
        // text from the previous round.
        ClickItem(0);
        // A valid new distance is set with each bad field, so an unchanged document shows that no
        // field at all was written before the check failed.
        Set("edtDistance", "70");
        Set(field, QLatin1String(text));
        Click("btnUpdate");
        EXPECT_EQ(Ask.LastText(), QLatin1String(message));
        EXPECT_EQ(Document.Text(), before);
        EXPECT_FALSE(Stepped());
    }
}

TEST_F(SignalsDialog, MovedPastItsNeighbourTheSegmentsFollow)
{
    std::vector<std::unique_ptr<TBaseSignal>> items;
    items.push_back(test::SignalHead(30));
    items.push_back(test::SignalHead(70));
    Open(std::move(items));
    const std::string before = Document.Text();
    ClickItem(0);
    // Moving from 30 to 40 only shifts the first boundary: segments become 40, 30, 30.
    Set("edtDistance", "40"); // between its neighbours: only the boundary moves
    Click("btnUpdate");
    EXPECT_EQ(Segments(), (std::vector<std::pair<int, double>> { { 0, 40 }, { 1, 30 }, { 2, 30 } }));
    ClickItem(0);
    Set("edtDistance", "80");
    Click("btnUpdate");
    // Moved to 80, past its neighbour at 70, the item is renumbered to 2, and the segments become
    // 70, 10, 20.
    EXPECT_DOUBLE_EQ(Item(1).Distance, 70);
    EXPECT_DOUBLE_EQ(Item(2).Distance, 80);
    EXPECT_EQ(Segments(), (std::vector<std::pair<int, double>> { { 0, 70 }, { 1, 10 }, { 2, 20 } }));
    // The moved item stays selected at its new place.
    EXPECT_EQ(Widget<QTableWidget>("sgSignalList")->currentRow(), 1);
    Document.UndoStack().undo();
    Document.UndoStack().undo();
    // Each Update is one undo step, so two undos bring back the exact text from before.
    EXPECT_EQ(Document.Text(), before);
}

TEST_F(SignalsDialog, RemoveMarksTheProjectAndLoadsTheNextItem)
{
    std::vector<std::unique_ptr<TBaseSignal>> items;
    items.push_back(test::SignalHead(30));
    items.push_back(test::SignalHead(70));
    Open(std::move(items));
    // Marked clean first, so IsModified reports only what Remove does.
    Document.UndoStack().setClean();
    ClickItem(0);
    Click("btnRemove");
    ASSERT_EQ(Span().Signals.Count(), 1);
    EXPECT_DOUBLE_EQ(Item(1).Distance, 70);
    // Removing the item at 30 merges its two segments, leaving 70 and 30 around the item at 70.
    EXPECT_EQ(Segments(), (std::vector<std::pair<int, double>> { { 0, 70 }, { 1, 30 } }));
    EXPECT_EQ(Field("edtDistance")->text(), "70");
    EXPECT_TRUE(Document.IsModified());
    Document.UndoStack().undo();
    EXPECT_EQ(Span().Signals.Count(), 2);
}

TEST_F(SignalsDialog, ClickOnTheSelectedCategoryShowsItsTypicalPaneAgain)
{
    Open();
    Click("btnCustomSignal");
    auto *icons = Widget<QListWidget>("lvCategories");
    const QRect custom = icons->visualItemRect(icons->item(0));
    // A real mouse click is used because the row is already current; setCurrentRow would change
    // nothing, yet the click must still bring back the typical pane.
    QTest::mouseClick(icons->viewport(), Qt::LeftButton, {}, custom.center());
    EXPECT_EQ(Widget<QStackedWidget>("pnSignalDetail")->currentWidget()->objectName(), "pnTypical");
}

TEST_F(SignalsDialog, ListedCustomSignalShowsTheCustomPaneFromTheSignsPage)
{
    Open();
    FillCustomSignal("30");
    Click("btnAdd");
    Widget<QTabWidget>("pcSignals")->setCurrentIndex(1);
    // Clicking a custom signal while the signs page is showing switches back to the signals page
    // and its custom pane.
    ClickItem(0);
    EXPECT_EQ(Widget<QTabWidget>("pcSignals")->currentIndex(), 0);
    EXPECT_EQ(Widget<QStackedWidget>("pnSignalDetail")->currentWidget()->objectName(), "pnCustom");
    EXPECT_EQ(Field("edtSignalCode")->text(), "X000");
    EXPECT_EQ(Field("edtSignalMaterial")->text(), "Steel");
}

TEST_F(SignalsDialog, AddToListKeepsACustomSignalInTheCatalogueInMemory)
{
    Open();
    FillCustomSignal("30");
    Click("btnAddToList");
    // Adding reserves the code, so the second entry gets the next code, X001.
    Click("btnAddToList"); // the code is taken now: the second gets the next one
    const auto listed = Settings.CodeList.TypicalSignals();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].Entry->Code, "X000");
    EXPECT_EQ(listed[1].Entry->Code, "X001");
    // The catalogue weight is taken from the typed dead load of 30.
    EXPECT_DOUBLE_EQ(listed[0].Entry->Weight, 30);
    EXPECT_EQ(Widget<QTableWidget>("sgTypicalSignals")->rowCount(), 2);
    EXPECT_EQ(Widget<QStackedWidget>("pnSignalDetail")->currentWidget()->objectName(), "pnTypical");
    // Entries go into the in-memory catalogue held in Settings, not into the project, so no undo
    // step is recorded.
    EXPECT_FALSE(Stepped()); // the project did not change
}

} // namespace

// The span wire and the allowable moments as the user enters them, and the
// checks and the SAG study in the result window.
#include "../support/Examples.h"
#include "../support/ScriptedAsk.h"
#include "CombinationResultFRM.h"
#include "DisplayResultFRM.h"
#include "KorvelEditComp.h"
#include "MainFRM.h"
#include "uCalculationRun.h"
#include "uDesignChecks.h"
#include "uGlobalSettings.h"
#include "uProjectDocument.h"
#include "uResultGrid.h"
#include "uSagStudyWidget.h"
#include "uWires.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace corvadel;
using corvadel::test::Example;
using corvadel::test::TScriptedAsk;

namespace {

// Returns the same settings so the catalogue is loaded inside member initializers, before the
// window or the project that takes them is built.
TGlobalSetting &WithCatalogue(TGlobalSetting &settings)
{
    settings.CodeList.Load(CORVADEL_SOURCE_DIR "/data/CodeList.xml");
    return settings;
}

class DesignEntry : public ::testing::Test
{
protected:
    // The window gets settings that already hold the catalogue, and two callables that do nothing
    // when the window calls them.
    DesignEntry()
        : Window(WithCatalogue(Settings), Ask,
            { [](QWidget *, const TWireConfigurationList &, const TGlobalSetting &, int) {},
                [](QWidget *, const QString &) {} })
    {
        Window.show();
        QApplication::setActiveWindow(&Window);
        // Opened straight from the examples, since nothing here is saved.
        EXPECT_TRUE(Window.OpenFile(Example("box.xml")));
    }

    // The sequence the window shows, found by its number in the open project.
    TWireConfiguration &Shown() { return *Window.Document().Project().FindByNumber(Window.CurrentSequence()); }
    template<class Widget>
    Widget *Child(const char *name)
    {
        auto *found = Window.findChild<Widget *>(QLatin1String(name));
        // A missing widget is reported by its name; EXPECT is used because ASSERT cannot return
        // from a function that returns a pointer.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void Page(int index) { Child<QTabWidget>("pgDetail")->setCurrentIndex(index); }
    void Enter(const char *name, const QString &text)
    {
        auto *field = Child<TKorvelEdit>(name);
        field->setFocus();
        // Asserted because leaving the field commits the text only if the field really had the
        // focus.
        ASSERT_EQ(QApplication::focusWidget(), field);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        Child<QWidget>("tvSpanWireList")->setFocus();
    }
    void Trigger(const char *action) { Child<QAction>(action)->trigger(); }

    TGlobalSetting Settings;
    TScriptedAsk Ask;
    TfrmMain Window;
};

TEST_F(DesignEntry, ChoosingASpanWireSetsItsWeightInOneStepAndAnotherWeightClearsIt)
{
    // Kept to check that undoing every choice gives the file's text back byte for byte.
    const std::string before = Window.Document().Text();
    const double weight = Shown().WireWeight;
    Page(2);
    auto *combo = Child<QComboBox>("cbSpanWire");
    // Sixteen entries: "(not given)" at row 0 and the fifteen strands after it.
    ASSERT_EQ(combo->count(), 16) << "(not given) and the fifteen strands";
    EXPECT_EQ(combo->currentText(), "(not given)");
    EXPECT_EQ(combo->itemText(3), "3/8\" EHS");
    // Beside each strand in the open list: its grade, breaking strength and weight.
    const QAbstractItemModel &strands = *combo->model();
    ASSERT_EQ(strands.columnCount(), 4);
    EXPECT_EQ(strands.index(3, 1).data().toString(), "EHS");
    // The breaking strength is shown with a thousands separator, the weight with three decimals.
    EXPECT_EQ(strands.index(3, 2).data().toString(), "15,400");
    EXPECT_EQ(strands.index(3, 3).data().toString(), "0.273");
    EXPECT_EQ(strands.headerData(2, Qt::Horizontal).toString(), "Breaking Strength (lbs)");

    combo->setFocus();
    // Three Down presses from "(not given)" choose rows 1, 2 and 3 in turn, each choice its own
    // undo step; row 3 is 3/8" EHS.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(Shown().SpanWire, "EHS-3/8");
    // The weight is stored as 0.273, though the field shows two decimals, "0.27".
    EXPECT_EQ(Shown().WireWeight, 0.273);
    EXPECT_EQ(Child<TKorvelEdit>("edtWireWeight")->text(), "0.27");
    EXPECT_EQ(combo->currentText(), "3/8\" EHS");

    // Three choices on the way, one step each; taken back to the file's bytes.
    Trigger("undo");
    // One undo steps back to the row 2 strand, EHS-5/16; two more reach the empty code and the
    // file's own weight.
    EXPECT_EQ(Shown().SpanWire, "EHS-5/16");
    Trigger("undo");
    Trigger("undo");
    EXPECT_EQ(Shown().SpanWire, "");
    EXPECT_EQ(Shown().WireWeight, weight);
    EXPECT_EQ(Window.Document().Text(), before);
    Trigger("redo");
    Trigger("redo");
    Trigger("redo");
    EXPECT_EQ(Shown().SpanWire, "EHS-3/8");

    // The same weight again keeps the choice; another one clears it.
    Enter("edtWireWeight", "0.273");
    EXPECT_EQ(Shown().SpanWire, "EHS-3/8");
    Enter("edtWireWeight", "0.3");
    EXPECT_EQ(Shown().SpanWire, "");
    EXPECT_EQ(combo->currentText(), "(not given)");
}

TEST_F(DesignEntry, ACodeTheCatalogueLacksIsKeptAndShown)
{
    Window.Document().Edit("test", TStepScope::OfSequence(Shown().Number),
        [this](TWireConfigurationList &) { Shown().SetSpanWire("OLD-9"); });
    Page(2);
    // A code the catalogue lacks is shown by its own text and left in the project, not replaced.
    EXPECT_EQ(Child<QComboBox>("cbSpanWire")->currentText(), "(unknown code OLD-9)");
    EXPECT_EQ(Shown().SpanWire, "OLD-9");
}

TEST_F(DesignEntry, AllowableMomentsAreEnteredBesideTheBaseElevations)
{
    Page(1);
    for (const char *name : { "edtMomentPole1", "edtMomentPole2", "edtMomentPole3", "edtMomentPole4" })
        EXPECT_TRUE(Child<TKorvelEdit>(name)->isVisible()) << name;
    // A Box has four poles, so the fifth field is hidden.
    EXPECT_FALSE(Child<TKorvelEdit>("edtMomentPole5")->isVisible()) << "a Box has four poles";
    // An empty field stands for 0, not given, as the emptied case below shows.
    EXPECT_EQ(Child<TKorvelEdit>("edtMomentPole2")->text(), "") << "not given";

    const int steps = Window.Document().UndoStack().count();
    Enter("edtMomentPole2", "45000");
    EXPECT_EQ(Shown().Poles.FindByNumber(2)->AllowableMoment, 45000);
    // One entry is one undo step, and the document's text places the moment right after its pole's
    // number.
    EXPECT_EQ(Window.Document().UndoStack().count(), steps + 1);
    EXPECT_NE(
        Window.Document().Text().find("<POLE_NUMBER>2</POLE_NUMBER>\r\n<ALLOWABLE_MOMENT>45000</ALLOWABLE_MOMENT>"),
        std::string::npos);

    // A share of a moment below 1 ft-lbs would print as no figure at all.
    for (const char *below : { "-5", "0.5", "0.0001" }) {
        Enter("edtMomentPole2", below);
        EXPECT_EQ(Ask.LastText(),
            QStringLiteral("Allowable Base Moment of Pole 2: %1 is below 1; leave the field empty when not given.")
                .arg(below));
        // Each refused value leaves the earlier 45000 in place.
        EXPECT_EQ(Shown().Poles.FindByNumber(2)->AllowableMoment, 45000);
    }
    Enter("edtMomentPole2", "4-5");
    EXPECT_EQ(Ask.LastText(), "Allowable Base Moment of Pole 2: '4-5' is not a valid floating point value");

    Enter("edtMomentPole2", "");
    // Emptying the field stores 0, and the field shows empty again rather than 0.
    EXPECT_EQ(Shown().Poles.FindByNumber(2)->AllowableMoment, 0) << "emptied: not given";
    EXPECT_EQ(Child<TKorvelEdit>("edtMomentPole2")->text(), "");
    Trigger("undo");
    EXPECT_EQ(Shown().Poles.FindByNumber(2)->AllowableMoment, 45000);
}

class ResultChecks : public ::testing::Test
{
protected:
    TGlobalSetting Settings;
    // Settings is declared first, so the catalogue is loaded before the project is built from its
    // parameters and code list.
    TWireConfigurationList Project { WithCatalogue(Settings).Parameters, &Settings.CodeList };
};

TEST_F(ResultChecks, PoleRowWireLineAndStudyFollowTheShownSequence)
{
    ASSERT_TRUE(Project.Open(Example("wye.xml").toStdString()));
    TWireConfiguration &wye = *Project.First();
    // Set on the model directly, without the document, before the calculation runs.
    wye.SetSpanWire("EHS-1/4");
    ASSERT_TRUE(TCalculationRun::RunCalculation(Project));
    {
        TfrmDisplayResult window(Project, Settings);
        auto *poles = window.findChild<TResultGrid *>("sgPoleResults");
        EXPECT_EQ(poles->rowCount(), 4) << "no allowable moment: no usage row";
        // Only the start is compared, since the rest of the line carries calculated figures.
        EXPECT_EQ(window.findChild<QLabel *>("lblWireCheck")->text().left(26), "Wire: 1/4\" EHS, breaking s");
    }
    const double moment = wye.Results.First()->PoleResults.FindByPoleNumber(2)->BaseMoment;
    // Twice the calculated base moment, so pole 2 uses half of it: 50.0% in column 1, while pole
    // 1, with no allowable moment, has an empty cell.
    wye.Poles.FindByNumber(2)->SetAllowableMoment(moment * 2);
    TfrmDisplayResult window(Project, Settings);
    auto *poles = window.findChild<TResultGrid *>("sgPoleResults");
    ASSERT_EQ(poles->rowCount(), 5);
    EXPECT_EQ(poles->verticalHeaderItem(4)->text(), "Base Moment Used (%)");
    EXPECT_EQ(poles->Cell(4, 0), "");
    EXPECT_EQ(poles->Cell(4, 1), "50.0");

    auto *study = window.findChild<TSagStudyWidget *>("pbSagStudy");
    ASSERT_NE(study, nullptr);
    EXPECT_FALSE(study->Study().has_value()) << "calculated only once the page is open";
    // Opening page 2 is what runs the study; before that it has no value.
    window.findChild<QTabWidget *>("pcResultPages")->setCurrentIndex(2);
    ASSERT_TRUE(study->Study().has_value());
    EXPECT_EQ(study->Study()->Points.size(), 41u);
    // The smallest allowable is the one moment set, twice the base moment.
    EXPECT_EQ(study->Study()->SmallestAllowable, moment * 2);
    window.resize(1000, 800);
    // grab paints the window once at the new size.
    window.grab(); // paints without trouble

    // The window is filled again after the next calculation: so is the study.
    wye.Poles.FindByNumber(2)->SetAllowableMoment(moment * 3);
    ASSERT_TRUE(TCalculationRun::RunCalculation(Project));
    // ShowProject refills the window after the recalculation, and opening the page again
    // recomputes the study with the new threefold moment.
    window.ShowProject(1);
    window.findChild<QTabWidget *>("pcResultPages")->setCurrentIndex(2);
    EXPECT_EQ(study->Study()->SmallestAllowable, moment * 3);
}

TEST_F(ResultChecks, CombinationResultsCheckTheSharedPoles)
{
    ASSERT_TRUE(Project.Open(Example("intersection.xml").toStdString()));
    ASSERT_GT(Project.Combinations.Count(), 0);
    ASSERT_TRUE(TCalculationRun::RunCalculation(Project));
    {
        TfrmCombinationResult window(Project, true, Settings);
        // With no allowable moments, the checks label stays hidden; isVisibleTo is used because
        // the window is never shown.
        EXPECT_FALSE(window.findChild<QLabel *>("lblMomentChecks")->isVisibleTo(&window));
    }
    const TCombination &first = *Project.Combinations.First();
    // An allowable moment of 1 ft-lbs on pole A of the first combination, far below any calculated
    // moment, so the check must report it as exceeded.
    Project.FindByNumber(first.SequenceA)->Poles.FindByNumber(first.PoleA)->SetAllowableMoment(1);
    TfrmCombinationResult window(Project, true, Settings);
    auto *checks = window.findChild<QLabel *>("lblMomentChecks");
    EXPECT_TRUE(checks->isVisibleTo(&window));
    EXPECT_TRUE(checks->text().startsWith(QStringLiteral("Pole %1 of sequence %2 with pole %3 of sequence %4: ")
                                              .arg(first.PoleA)
                                              .arg(first.SequenceA)
                                              .arg(first.PoleB)
                                              .arg(first.SequenceB)))
        << checks->text().toStdString();
    EXPECT_TRUE(checks->text().endsWith("of the smaller allowable base moment, 1.00 ft-lbs; exceeded"));
}

} // namespace

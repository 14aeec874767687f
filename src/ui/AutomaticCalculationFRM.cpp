/*
 * Dialog that lets the user tick which ring lengths and angles are entered and has
 * TAutomaticCalculation work out the rest. The constructor copies the sequence's span values into
 * Original and Working. CopyEdits moves typed text into Working, Recalculate hands Working and the
 * selection code to the engine, and ShowValues writes the result back into the edits.
 * SelectionChanged uses the check lists to decide which edits are enabled and whether the Box's
 * solution choice shows. OK closes only after every edit converts and each changed length is
 * confirmed.
 */
#include "AutomaticCalculationFRM.h"

#include "KorvelEditComp.h"
#include "uAsk.h"
#include "uFormats.h"
#include "uHelpContext.h"
#include "uSpanLength.h"
#include "uTopology.h"
#include "uWires.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace corvadel {

namespace {

// Reads spans 1..SpanCount in order, so index i holds span i+1. A number with no wire gives 0 for
// both values, which keeps later indexing by span aligned. Angles are kept in radians, so 90
// degrees becomes Pi/2.
TPlanValues PlanValuesOf(const TWireConfiguration &sequence)
{
    TPlanValues values;
    for (int number = 1; number <= sequence.Topology().SpanCount(); ++number) {
        const TBaseWire *span = sequence.Spans.FindByNumber(number);
        values.Lengths.push_back(span ? span->Length : 0);
        values.Angles.push_back(span ? span->Angle * Pi / 180 : 0);
    }
    return values;
}

// Short span name used in labels, object names and check items: Name(true, 3) is "A3" and
// Name(false, 2) is "L2".
QString Name(bool angle, int span)
{
    return QStringLiteral("%1%2").arg(angle ? 'A' : 'L').arg(span);
}

} // namespace

TfrmAutomaticCalculation::TfrmAutomaticCalculation(const TWireConfiguration &sequence, TAsk &ask, QWidget *parent)
    : QDialog(parent)
    , Ask(ask)
    , Sequence(sequence)
    , Type(sequence.SequenceType)
    , Original(PlanValuesOf(sequence))
    , Working(Original)
{
    setObjectName(QStringLiteral("frmAutomaticCalculation"));
    setWindowTitle(QStringLiteral("Automatic Calculation"));
    SetHelpContext(this, hcAutomaticCalculation);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    buttons->setObjectName(QStringLiteral("bbButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { RequestHelp(this); });
    auto *column = new QVBoxLayout(this);
    column->addWidget(BuildPage());
    column->addWidget(buttons);
    // ShowValues and SelectionChanged read Items and the check lists, so they must run after
    // BuildPage has made them. With nothing ticked, every edit and Recalculate start disabled.
    ShowValues();
    SelectionChanged();
}

QWidget *TfrmAutomaticCalculation::BuildPage()
{
    auto *page = new QWidget;
    page->setObjectName(Type == stDelta ? QStringLiteral("tsDelta") : QStringLiteral("tsBox"));
    auto *grid = new QGridLayout(page);
    grid->addWidget(
        BuildValueGroup(QStringLiteral(" Wire Lengths "), TAutomaticCalculation::LengthSpans(Type), false), 0, 0);
    grid->addWidget(BuildValueGroup(QStringLiteral(" Angles "), TAutomaticCalculation::AngleSpans(Type), true), 1, 0);
    grid->addWidget(BuildSelectionGroup(), 0, 1, 2, 1);
    auto *actions = new QHBoxLayout;
    // Only a Box gets the radio group. For a Delta, rgDoubleSolutions, rbSolutionA and rbSolutionB
    // stay null, which SelectionChanged and Recalculate test for.
    if (Type == stBox) {
        rgDoubleSolutions = new QGroupBox(QStringLiteral(" Double solutions "));
        rgDoubleSolutions->setObjectName(QStringLiteral("rgDoubleSolutions"));
        auto *choices = new QHBoxLayout(rgDoubleSolutions);
        rbSolutionA = new QRadioButton(QStringLiteral("Solution A"));
        rbSolutionA->setObjectName(QStringLiteral("rbSolutionA"));
        rbSolutionB = new QRadioButton(QStringLiteral("Solution B"));
        rbSolutionB->setObjectName(QStringLiteral("rbSolutionB"));
        choices->addWidget(rbSolutionA);
        choices->addWidget(rbSolutionB);
        rbSolutionA->setChecked(true);
        QSizePolicy keepPlace = rgDoubleSolutions->sizePolicy();
        keepPlace.setRetainSizeWhenHidden(true); // the page does not jump as it comes and goes
        rgDoubleSolutions->setSizePolicy(keepPlace);
        actions->addWidget(rgDoubleSolutions);
    }
    actions->addStretch();
    btnRecalculate = new QPushButton(QStringLiteral("Recalculate"));
    btnRecalculate->setObjectName(QStringLiteral("btnRecalculate"));
    auto *btnReset = new QPushButton(QStringLiteral("Reset"));
    btnReset->setObjectName(QStringLiteral("btnReset"));
    for (QPushButton *button : { btnRecalculate, btnReset }) {
        // Turned off so that these buttons do not become the dialog's default button when they
        // take focus.
        button->setAutoDefault(false);
        actions->addWidget(button);
    }
    connect(btnRecalculate, &QPushButton::clicked, this, &TfrmAutomaticCalculation::Recalculate);
    connect(btnReset, &QPushButton::clicked, this, &TfrmAutomaticCalculation::Reset);
    grid->addLayout(actions, 2, 0, 1, 2);
    return page;
}

QGroupBox *TfrmAutomaticCalculation::BuildValueGroup(const QString &title, const std::vector<int> &spans, bool angles)
{
    auto *group = new QGroupBox(title);
    auto *grid = new QGridLayout(group);
    int row = 0;
    for (const int span : spans) {
        // Items are pushed in the order the span lists give, the lengths group before the angles.
        // SelectionChanged counts each kind separately to match an item to its check-list row, so
        // it relies on this order.
        TItem item { span, angles, new TKorvelEdit, new QLabel(QStringLiteral("(*)")) };
        item.Edit->setObjectName(QStringLiteral("edt") + Name(angles, span));
        item.Edit->SetEditType(etFloat);
        item.Edit->SetMaxLength(10);
        item.Mark->setObjectName(QStringLiteral("lbl") + Name(angles, span) + QStringLiteral("Entered"));
        auto *label = new QLabel(Name(angles, span));
        label->setBuddy(item.Edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(item.Edit, row, 1);
        grid->addWidget(item.Mark, row, 2);
        // Each finished edit is copied at once, so Working follows the typed values even before
        // Recalculate.
        connect(item.Edit, &QLineEdit::editingFinished, this, &TfrmAutomaticCalculation::CopyEdits);
        Items.push_back(item);
        ++row;
    }
    return group;
}

QGroupBox *TfrmAutomaticCalculation::BuildSelectionGroup()
{
    auto *group = new QGroupBox(QStringLiteral(" Select a Combination (Entered):"));
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("The following combinations are valid: ")), 0, 0, 1, 2);
    const QStringList combinations = Type == stDelta
        ? QStringList { "Three Lengths", "Two Lengths + One Angle", "One Length + Two Angles" }
        : QStringList { "Four Lengths + One Angle", "Three Lengths + Two Angles", "Two Lengths + Three Angles" };
    for (int i = 0; i < combinations.size(); ++i)
        grid->addWidget(new QLabel(combinations[i]), i + 1, 0, 1, 2);
    const auto checkList = [this](const char *name, const std::vector<int> &spans, bool angles) {
        auto *list = new QListWidget;
        list->setObjectName(QLatin1String(name));
        for (const int span : spans) {
            auto *item = new QListWidgetItem(Name(angles, span), list);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        list->setMaximumWidth(80);
        // Sizes the list to show every row without scrolling: the row height times the count, plus
        // both frames and a small margin.
        list->setFixedHeight(list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth() + 4);
        connect(list, &QListWidget::itemChanged, this, &TfrmAutomaticCalculation::SelectionChanged);
        return list;
    };
    clbLengths = checkList("clbLengths", TAutomaticCalculation::LengthSpans(Type), false);
    clbAngles = checkList("clbAngles", TAutomaticCalculation::AngleSpans(Type), true);
    grid->addWidget(new QLabel(QStringLiteral("Lengths")), 4, 0);
    grid->addWidget(new QLabel(QStringLiteral("Angles")), 4, 1);
    grid->addWidget(clbLengths, 5, 0);
    grid->addWidget(clbAngles, 5, 1);
    return group;
}

// Packs the check states into a mask where row i sets bit i, so ticking rows 0 and 2 gives 1 + 4 =
// 5.
int TfrmAutomaticCalculation::Bits(const QListWidget *list) const
{
    int bits = 0;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            bits |= 1 << i;
    return bits;
}

// A code of 0 is treated as no usable combination, which disables Recalculate and every edit.
int TfrmAutomaticCalculation::Code() const
{
    return TAutomaticCalculation::SelectionCode(Type, Bits(clbLengths), Bits(clbAngles));
}

void TfrmAutomaticCalculation::SelectionChanged()
{
    const int code = Code();
    btnRecalculate->setEnabled(code != 0);
    const int lengths = Bits(clbLengths), angles = Bits(clbAngles);
    int lengthIndex = 0, angleIndex = 0;
    for (TItem &item : Items) {
        // The bit is the item's position among items of the same kind, so the third angle item
        // tests 1 << 2 = 4 in the angle mask.
        const int bit = 1 << (item.IsAngle ? angleIndex++ : lengthIndex++);
        const bool entered = code != 0 && ((item.IsAngle ? angles : lengths) & bit);
        item.Edit->setEnabled(entered);
        item.Mark->setVisible(entered);
    }
    if (!rgDoubleSolutions)
        return;
    const bool twoSolutions = TAutomaticCalculation::HasTwoSolutions(Type, code);
    // When the group reappears, Solution A is checked again, so a choice left from an earlier
    // selection does not carry over.
    if (twoSolutions && rgDoubleSolutions->isHidden())
        rbSolutionA->setChecked(true);
    rgDoubleSolutions->setVisible(twoSolutions);
}

bool TfrmAutomaticCalculation::CopyEdits()
{
    // Only typed text is taken: a shown value is rounded to two decimals,
    // and reading it back would spoil a figure the solver closed exactly.
    TPlanValues copied = Working;
    for (const TItem &item : Items) {
        if (!item.Edit->isModified())
            continue;
        try {
            // Spans count from 1, so span 3 writes element 2. Angles are typed in degrees and
            // stored as radians, so 180 becomes Pi.
            const double value = item.Edit->NumericOutput();
            (item.IsAngle ? copied.Angles : copied.Lengths)[size_t(item.Span - 1)]
                = item.IsAngle ? value * Pi / 180 : value;
        } catch (const EConvertError &error) {
            Ask.Tell(this, TMessageKind::Error, QString::fromStdString(error.what()));
            return false;
        }
    }
    // Working changes only here, after every modified edit has converted, so one bad entry leaves
    // all the others unapplied too.
    Working = copied;
    // Clearing the flags marks the texts as taken, so the next CopyEdits reads only edits typed
    // since then.
    for (const TItem &item : Items)
        item.Edit->setModified(false);
    return true;
}

void TfrmAutomaticCalculation::ShowValues()
{
    for (const TItem &item : Items) {
        const size_t index = size_t(item.Span - 1);
        // Angles are shown in degrees, so Pi/2 shows as 90.
        item.Edit->SetNumericOutput(item.IsAngle ? Working.Angles[index] * 180 / Pi : Working.Lengths[index]);
    }
}

void TfrmAutomaticCalculation::Recalculate()
{
    // Edits typed but not yet finished are taken first. If one is not a number, the engine is not
    // run.
    if (!CopyEdits())
        return;
    // Lets the engine ask the user on which side of 90 degrees a named angle lies; Yes means 90 or
    // more.
    const auto isRightOrObtuse = [this](const std::string &angle) {
        return Ask.Message(this, TMessageKind::Information,
                   QStringLiteral("Is the angle [%1] greater or equal than 90 degrees?")
                       .arg(QString::fromStdString(angle)),
                   QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes;
    };
    // Solution B counts only when the Box group exists, B is checked and the group is shown. A
    // hidden group means solution A.
    const bool solutionB = rbSolutionB && rbSolutionB->isChecked() && !rgDoubleSolutions->isHidden();
    // The engine leaves the working values alone unless it solved.
    switch (TAutomaticCalculation::Complete(Type, Code(), solutionB, isRightOrObtuse, Working)) {
    case TCompletion::Solved:
        ShowValues();
        return;
    // A parallel case shows its own note and then reaches the general error below, so the user
    // sees two messages. Failed shows only the error.
    case TCompletion::Parallel:
        Ask.Tell(this, TMessageKind::Information,
            QStringLiteral("This configuration can't be calculated because the two unknown sides are parallel."));
        break;
    case TCompletion::Failed:
        break;
    }
    Ask.Tell(this, TMessageKind::Error, QStringLiteral("Incorrect Data. Calculation not valid."));
}

void TfrmAutomaticCalculation::Reset()
{
    // Returns to the values read from the sequence when the dialog opened, dropping both solved
    // and typed values.
    Working = Original;
    ShowValues();
}

bool TfrmAutomaticCalculation::LengthsTaken()
{
    // Each working length is compared with its span's wire. Only spans that have a wire and differ
    // go to ConfirmSpanLength, and the first one declined stops the check.
    for (size_t i = 0; i < Working.Lengths.size(); ++i) {
        const int span = int(i) + 1;
        const TBaseWire *wire = Sequence.Spans.FindByNumber(span);
        if (wire && wire->Length != Working.Lengths[i]
            && !ConfirmSpanLength(this, Ask, Sequence, span, Working.Lengths[i]))
            return false;
    }
    return true;
}

void TfrmAutomaticCalculation::accept()
{
    // The order matters: edits are copied before the lengths are checked, so a length still being
    // typed is confirmed too.
    if (CopyEdits() && LengthsTaken())
        QDialog::accept();
}

} // namespace corvadel

/*
 * Builds the tabbed detail pages of one wire sequence and keeps them in step with the project
 * document. AddField makes each field and records its widget and label in maps keyed by object
 * name; for an editable field it also records its TFieldSpec, keyed by the widget. Finishing an
 * edit runs Commit, which checks the value and applies it as one undoable Document.Edit step on
 * the current sequence. ShowSequence looks up the sequence numbered FSequence, shows only the
 * fields its topology uses, fills them and the span selectors, and refreshes the signal and
 * segment grids. FSequence 0 means no sequence, and FSpan is the span number both grids show.
 */
#include "uDetailPages.h"

#include "KorvelEditComp.h"
#include "uAsk.h"
#include "uCodes.h"
#include "uDesignChecks.h"
#include "uFormParts.h"
#include "uGeometry.h"
#include "uGlobalSettings.h"
#include "uHelpContext.h"
#include "uProjectDocument.h"
#include "uQtText.h"
#include "uResultQuantities.h"
#include "uSpanLength.h"
#include "uTextGrid.h"
#include "uTopology.h"
#include "uWires.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace corvadel {

namespace {

// Seven junction letters. Position i names checkbox Flags[i], the field "edt" plus the letter, and
// character i of the sequence's EnteredFlags, which FlagClicked writes at that same position.
const std::string JunctionLetters = "TUVYCDG";
// BasePoints, BaseFields and BaseCaptions run in parallel, so entry i of each names the same
// point. Entries 1 to 5 of BasePoints also serve as the moment fields' captions.
const char *const BasePoints[] = { "PV", "P1", "P2", "P3", "P4", "P5" };
const char *const BaseFields[]
    = { "edtElPavement", "edtElPole1", "edtElPole2", "edtElPole3", "edtElPole4", "edtElPole5" };
const char *const BaseCaptions[] = { "Pavement", "Pole 1", "Pole 2", "Pole 3", "Pole 4", "Pole 5" };
// Indexed by pole number minus one, so pole 1 uses edtMomentPole1.
const char *const MomentFields[]
    = { "edtMomentPole1", "edtMomentPole2", "edtMomentPole3", "edtMomentPole4", "edtMomentPole5" };
// The first item of the span wire list, whose item data is the empty code.
constexpr const char *NotGiven = "(not given)";
// Pole distance fields in the order the type's distances fill them.
const char *const DistanceFields[][7] = {
    { "edtPD1" },
    { "edtPD1", "edtPD2", "edtPDX" },
    { "edtPD1", "edtPD2", "edtPD3", "edtPDX", "edtPDY", "edtPDZ" },
    { "edtPD1", "edtPD2", "edtPD3", "edtPD4", "edtPDX", "edtPDY", "edtPDZ" },
};
// Every distance field once, so they can all be hidden or reset before the ones for the sequence's
// type are shown.
const char *const AllDistanceFields[] = { "edtPD1", "edtPD2", "edtPD3", "edtPD4", "edtPDX", "edtPDY", "edtPDZ" };

// The text of a value as FloatToStr writes it, used for fields and grid cells alike.
QString General(double value)
{
    return Text(FloatToStr(value));
}

// The field of an elevation point: "edtT" for T, "edtElPole1" for P1.
QString PointField(const std::string &point)
{
    // Base points map through the parallel tables. Any other name, such as a junction letter, just
    // gets the prefix.
    for (int i = 0; i < 6; ++i)
        if (point == BasePoints[i])
            return QLatin1String(BaseFields[i]);
    return QStringLiteral("edt") + QString::fromStdString(point);
}

// How a message names a field: its caption without the colon and unit,
// "Max. SAG" for "Max. SAG (ft.):".
QString FieldName(const QString &caption)
{
    QString name = caption.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    // The unit is cut only when " (" is not at the start and the name ends with ')'. So "Max. SAG
    // (ft.)" becomes "Max. SAG", while a name with no " (" is kept whole.
    if (const qsizetype unit = name.lastIndexOf(QStringLiteral(" (")); unit > 0 && name.endsWith(u')'))
        name.truncate(unit);
    return name.trimmed();
}

// Counts the non-null names of each row, since shorter rows are padded with null pointers, and
// returns the first row whose count equals count. For example, 3 gives edtPD1, edtPD2 and edtPDX.
// A count that no row has, such as 0 or 2, gives null, and callers then fill no distance field.
const char *const *DistanceFieldsFor(int count)
{
    for (const auto &row : DistanceFields) {
        int n = 0;
        while (n < 7 && row[n])
            ++n;
        if (n == count)
            return row;
    }
    return nullptr;
}

} // namespace

TDetailPages::TDetailPages(TProjectDocument &document, TAsk &ask, const TGlobalSetting &settings, QWidget *parent)
    : QTabWidget(parent)
    , Document(document)
    , Ask(ask)
    , Settings(settings)
{
    setObjectName(QStringLiteral("pgDetail"));
    addTab(BuildLengthsPage(), QStringLiteral("Angles and lengths"));
    addTab(BuildElevationsPage(), QStringLiteral("Elevations"));
    addTab(BuildDesignPage(), QStringLiteral("Design Data"));
    addTab(BuildGridPage(cbSSpans, sgSignalList, "cbSSpans", "sgSignalList",
               { "#", "Type", "Distance (ft.)", "Area Factor (sq.ft)", "Weight (lbs.)", "Height (ft.)" },
               { 50, 79, 91, 121, 117, 112 }),
        QStringLiteral("Signals and Signs"));
    addTab(BuildGridPage(cbWSpans, sgCompositionList, "cbWSpans", "sgCompositionList", SegmentHeaders(),
               { 40, 74, 78, 133, 246 }),
        QStringLiteral("Wires"));
    // The help context of page i is hcMainAngles + i, so the contexts depend on the tabs being
    // added in this order.
    for (int page = 0; page < count(); ++page)
        SetHelpContext(widget(page), hcMainAngles + page);
    connect(this, &QTabWidget::currentChanged, this, &TDetailPages::DrawingChanged);
    // Both span selectors share one handler, which sets each to the same index.
    connect(cbSSpans, &QComboBox::activated, this, &TDetailPages::SelectSpan);
    connect(cbWSpans, &QComboBox::activated, this, &TDetailPages::SelectSpan);
    connect(sgCompositionList, &QTableWidget::cellDoubleClicked, this, &TDetailPages::SegmentsDoubleClicked);
}

TKorvelEdit *TDetailPages::AddField(const TFieldSpec &field)
{
    auto *edit = new TKorvelEdit;
    edit->setObjectName(field.Name);
    // Every field starts as a float edit of at most seven characters showing 0.00; callers may
    // widen the length afterwards.
    edit->SetEditType(etFloat);
    edit->SetMaxLength(7);
    edit->setText(QStringLiteral("0.00"));
    // Room for every character the field takes, at any font size.
    edit->setMinimumWidth(FieldWidthFor(*edit, QStringLiteral("-0000.00")));
    edit->setReadOnly(field.Kind == fkShown);
    Fields[field.Name] = edit;
    auto *label = new QLabel(field.Caption);
    label->setBuddy(edit);
    Labels[field.Name] = label;
    // Only editable fields get an entry in FieldKinds and a commit on editingFinished. Commit
    // ignores any widget not found in that map.
    if (field.Kind != fkShown) {
        FieldKinds[edit] = field;
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { Commit(edit); });
    }
    return edit;
}

QWidget *TDetailPages::BuildLengthsPage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    const auto pairGroup = [&](const QString &title, TFieldKind kind, const char *prefix, const char *caption) {
        auto *group = new QGroupBox(title);
        auto *grid = new QGridLayout(group);
        for (int n = 1; n <= 8; ++n) {
            TKorvelEdit *edit = AddField(
                { QStringLiteral("%1%2").arg(prefix).arg(n), QStringLiteral("%1%2").arg(caption).arg(n), kind, n });
            // Fields 1 to 4 fill columns 0 and 1, and fields 5 to 8 fill columns 2 and 3, in row
            // (n - 1) % 4. So n = 6 puts its label in row 1, column 2 and its edit in column 3.
            const int column = n <= 4 ? 0 : 2;
            grid->addWidget(Labels[edit->objectName()], (n - 1) % 4, column);
            grid->addWidget(edit, (n - 1) % 4, column + 1);
        }
        row->addWidget(group);
    };
    pairGroup(QStringLiteral("Span length (ft)"), fkLength, "edtL", "L");
    pairGroup(QStringLiteral("Angles (Degrees)"), fkAngle, "edtA", "A");
    auto *group = new QGroupBox(QStringLiteral("Distance between Poles (ft)"));
    auto *grid = new QGridLayout(group);
    const struct {
        const char *Name;
        int Row;
        int Column;
    } places[] = { { "edtPD1", 0, 0 }, { "edtPD2", 1, 0 }, { "edtPD3", 2, 0 }, { "edtPD4", 3, 0 }, { "edtPDX", 0, 2 },
        { "edtPDY", 2, 2 }, { "edtPDZ", 3, 2 } };
    for (const auto &place : places) {
        // Distance fields are read-only and start with empty captions. ApplyVisibility writes
        // "Pole A - B" into each label it shows.
        TKorvelEdit *edit = AddField({ place.Name, QString(), fkShown });
        grid->addWidget(Labels[place.Name], place.Row, place.Column);
        grid->addWidget(edit, place.Row, place.Column + 1);
    }
    row->addWidget(group);
    return page;
}

QWidget *TDetailPages::BuildElevationsPage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    auto *junctions = new QGroupBox(QStringLiteral("Elevation Difference"));
    auto *grid = new QGridLayout(junctions);
    // Junctions 0 to 3 fill rows 0 to 3 at column 0, and 4 to 6 fill rows 0 to 2 at column 3. Each
    // gets a checkbox, a label and an edit.
    for (int i = 0; i < 7; ++i) {
        const QString letter(QChar(JunctionLetters[size_t(i)]));
        auto *box = new QCheckBox;
        box->setObjectName(QStringLiteral("cb") + letter);
        Flags[i] = box;
        connect(box, &QCheckBox::clicked, this, [this, i](bool checked) { FlagClicked(i, checked); });
        // The letter is the point name that Commit looks up in the sequence's elevations.
        TKorvelEdit *edit = AddField({ QStringLiteral("edt") + letter, letter, fkPoint, 0, letter.toStdString() });
        const int r = i < 4 ? i : i - 4;
        const int c = i < 4 ? 0 : 3;
        grid->addWidget(box, r, c);
        grid->addWidget(Labels[edit->objectName()], r, c + 1);
        grid->addWidget(edit, r, c + 2);
    }
    row->addWidget(junctions);
    auto *bases = new QGroupBox(QStringLiteral("Base Elevation"));
    auto *baseGrid = new QGridLayout(bases);
    for (int i = 0; i < 6; ++i) {
        TKorvelEdit *edit = AddField({ BaseFields[i], BaseCaptions[i], fkPoint, 0, BasePoints[i] });
        const int r = i < 4 ? i : i - 4;
        const int c = i < 4 ? 0 : 2;
        baseGrid->addWidget(Labels[edit->objectName()], r, c);
        baseGrid->addWidget(edit, r, c + 1);
    }
    row->addWidget(bases);
    // Beside the base elevations, pole for pole; an empty field is not given.
    auto *moments = new QGroupBox(QStringLiteral("Allowable Base Moment (ft-lbs)"));
    moments->setObjectName(QStringLiteral("gbAllowableMoments"));
    auto *momentGrid = new QGridLayout(moments);
    // Poles 1 to 3 take rows 1 to 3 of columns 0 and 1, and poles 4 and 5 take rows 0 and 1 of
    // columns 2 and 3. Each spec carries its pole number for Commit.
    for (int pole = 1; pole <= 5; ++pole) {
        // "P1": the group says what it holds, and the page keeps its width.
        TKorvelEdit *edit = AddField({ MomentFields[pole - 1], BasePoints[pole], fkAllowableMoment, pole });
        // Moment fields take nine characters, where the other fields take seven.
        edit->SetMaxLength(9);
        const int r = pole < 4 ? pole : pole - 4;
        const int c = pole < 4 ? 0 : 2;
        momentGrid->addWidget(Labels[edit->objectName()], r, c);
        momentGrid->addWidget(edit, r, c + 1);
    }
    row->addWidget(moments);
    return page;
}

QWidget *TDetailPages::BuildDesignPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    // The first five fields fill rows 0 to 4 of columns 0 and 1. The two below fill rows 0 and 1
    // of columns 2 and 3, above the checkboxes in rows 2 and 3 and the span wire in row 4.
    const TFieldSpec first[]
        = { { "edtMinimumSAG", "Min. SAG (ft.):", fkMinSAG }, { "edtMaxSAG", "Max. SAG (ft.):", fkMaxSAG },
              { "edtMinClearance", "Min. clearance ground to wire (ft):", fkMinClearance },
              { "edtSignalWeights", "Sum of Weights Signals/Signs (lbs):", fkShown },
              { "edtAreas", "Sum of Areas (sq.ft):", fkShown } };
    for (int r = 0; r < 5; ++r) {
        TKorvelEdit *edit = AddField(first[r]);
        grid->addWidget(Labels[edit->objectName()], r, 0);
        grid->addWidget(edit, r, 1);
    }
    const TFieldSpec second[] = { { "edtWireWeight", "Weight of Wire (lbs/ft):", fkWireWeight },
        { "edtWindPressure", "Wind Pressure (psf):", fkShown } };
    for (int r = 0; r < 2; ++r) {
        TKorvelEdit *edit = AddField(second[r]);
        grid->addWidget(Labels[edit->objectName()], r, 2);
        grid->addWidget(edit, r, 3);
    }
    cbEnableWires = new QCheckBox(QStringLiteral("Enable Variable Wire Weight"));
    cbEnableWires->setObjectName(QStringLiteral("cbEnableWires"));
    cbWarp = new QCheckBox(QStringLiteral("Enable Adjust Box Angles"));
    cbWarp->setObjectName(QStringLiteral("cbWarp"));
    grid->addWidget(cbEnableWires, 2, 2, 1, 2);
    grid->addWidget(cbWarp, 3, 2, 1, 2);
    cbSpanWire = new QComboBox;
    cbSpanWire->setObjectName(QStringLiteral("cbSpanWire"));
    // As wide as "(not given)": a longer name shows whole in the open list.
    cbSpanWire->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbSpanWire->setMinimumContentsLength(11);
    // The open list gives each strand's grade, strength and weight beside it.
    auto *strands = new QStandardItemModel(0, 4, cbSpanWire);
    strands->setHorizontalHeaderLabels({ QStringLiteral("Span Wire"), QStringLiteral("Grade"),
        QStringLiteral("Breaking Strength (lbs)"), QStringLiteral("Weight (lbs/ft)") });
    cbSpanWire->setModel(strands);
    // A tree view without expansion shows the model as a table with a header, one strand per row.
    auto *strandList = new QTreeView;
    strandList->setRootIsDecorated(false);
    strandList->setItemsExpandable(false);
    strandList->setAllColumnsShowFocus(true);
    strandList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    cbSpanWire->setView(strandList);
    auto *spanWireLabel = new QLabel(QStringLiteral("Span Wire:"));
    spanWireLabel->setBuddy(cbSpanWire);
    grid->addWidget(spanWireLabel, 4, 2);
    grid->addWidget(cbSpanWire, 4, 3);
    connect(cbSpanWire, &QComboBox::activated, this, &TDetailPages::SpanWireChosen);
    connect(cbEnableWires, &QCheckBox::clicked, this, &TDetailPages::VariableWiresClicked);
    // The step finds the sequence again through Current() and holds no pointer to it, like every
    // edit step on this page.
    connect(cbWarp, &QCheckBox::clicked, this, [this](bool checked) {
        if (Current())
            Document.Edit(QStringLiteral("Adjust Box Angles"), TStepScope::OfSequence(FSequence),
                [this, checked](TWireConfigurationList &) { Current()->SetBoxWarp(checked); });
    });
    return page;
}

// The combo box and grid come back through the reference parameters, so the caller's members are
// set when this returns, before the constructor connects them.
QWidget *TDetailPages::BuildGridPage(QComboBox *&selector, QTableWidget *&grid, const char *selectorName,
    const char *gridName, const QStringList &headers, const std::vector<int> &widths)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    selector = new QComboBox;
    selector->setObjectName(selectorName);
    auto *label = new QLabel(QStringLiteral("Span #:"));
    label->setBuddy(selector);
    top->addWidget(label);
    top->addWidget(selector);
    top->addStretch();
    column->addLayout(top);
    grid = NewTextGrid(gridName, headers, widths);
    column->addWidget(grid);
    return page;
}

// Looked up anew on every call, so no sequence pointer is kept between edits. FSequence 0 gives
// null without any lookup.
TWireConfiguration *TDetailPages::Current() const
{
    return FSequence ? Document.Project().FindByNumber(FSequence) : nullptr;
}

void TDetailPages::ShowSequence(int number)
{
    const bool other = number != FSequence;
    FSequence = number;
    const TWireConfiguration *sequence = Current();
    // A number that finds no sequence clears both FSequence and FSpan and leaves the widgets as
    // they were.
    if (!sequence) {
        FSequence = 0;
        FSpan = 0;
        return;
    }
    // Only a change of sequence returns to the first tab; a refresh of the same sequence keeps the
    // page being shown.
    if (other)
        setCurrentIndex(0);
    ApplyVisibility(sequence->Topology(), sequence->Elevations);
    RefreshFields(*sequence);
    // The selectors are rebuilt for another sequence, or when the span shown no longer exists,
    // which resets FSpan to the first span. Otherwise the chosen span stays.
    if (other || !sequence->Spans.FindByNumber(FSpan))
        RefreshSpanSelectors(*sequence);
    RefreshSignalGrid();
    RefreshSegmentGrid();
    Q_EMIT DrawingChanged();
}

void TDetailPages::Refresh()
{
    ShowSequence(FSequence);
}

// Finds a size that fits every sequence type. With every junction flag set to 'Y', each type in
// turn shows its fields, cached layout sizes are dropped so minimumSizeHint is measured anew, and
// the largest hint is kept. The loop stops at the first number that IsSequenceType rejects.
// Afterwards the current sequence's visibility is put back; with no sequence, the last type's
// visibility stays.
QSize TDetailPages::WholeSize()
{
    TElevationList allEntered;
    allEntered.EnteredFlags = std::string(JunctionLetters.size(), 'Y');
    QSize whole;
    for (int type = 1; IsSequenceType(type); ++type) {
        ApplyVisibility(Topology(type), allEntered);
        ForgetLayoutSizes(*this);
        whole = whole.expandedTo(minimumSizeHint());
    }
    if (const TWireConfiguration *sequence = Current())
        ApplyVisibility(sequence->Topology(), sequence->Elevations);
    return whole;
}

void TDetailPages::ApplyVisibility(const TSequenceTopology &topology, const TElevationList &points)
{
    const auto show = [this](const QString &name, bool shown) {
        Fields[name]->setVisible(shown);
        Labels[name]->setVisible(shown);
    };
    // Span lengths show up to SpanCount and angles up to CheckedAngles; there are only eight of
    // each.
    for (int n = 1; n <= 8; ++n) {
        show(QStringLiteral("edtL%1").arg(n), n <= topology.SpanCount());
        show(QStringLiteral("edtA%1").arg(n), n <= topology.CheckedAngles);
    }
    for (const char *name : AllDistanceFields)
        show(name, false);
    // Pair i of PoleDistances labels field i of the matching row. For example, with three
    // distances the third label reads "Pole A - B" over edtPDX.
    if (const char *const *fields = DistanceFieldsFor(topology.PoleDistanceCount()))
        for (int i = 0; i < topology.PoleDistanceCount(); ++i) {
            const TPolePair &pair = topology.PoleDistances[size_t(i)];
            Labels[fields[i]]->setText(QStringLiteral("Pole %1 - %2").arg(pair.PoleA).arg(pair.PoleB));
            show(fields[i], true);
        }
    for (int i = 0; i < 6; ++i)
        show(BaseFields[i], topology.HasPoint(BasePoints[i]));
    // There is no moment for the pavement, so moments use BasePoints from index 1.
    for (int pole = 1; pole <= 5; ++pole)
        show(MomentFields[pole - 1], topology.HasPoint(BasePoints[pole]));
    RefreshElevationFields(topology, points);
    cbWarp->setVisible(topology.Type == stBox);
}

void TDetailPages::RefreshElevationFields(const TSequenceTopology &topology, const TElevationList &points)
{
    // A junction's checkbox shows with its point, is enabled only when the letter is in
    // EditableFlags, and is checked from IsEntered. The label follows the point alone, but the
    // value field needs the box checked as well. setChecked does not emit clicked, so FlagClicked
    // does not run here.
    for (int i = 0; i < 7; ++i) {
        const std::string letter(1, JunctionLetters[size_t(i)]);
        const bool shown = topology.HasPoint(letter);
        Flags[i]->setVisible(shown);
        Flags[i]->setEnabled(topology.EditableFlags.find(letter) != std::string::npos);
        Flags[i]->setChecked(points.IsEntered(letter));
        const QString name = QStringLiteral("edt") + Text(letter);
        Labels[name]->setVisible(shown);
        Fields[name]->setVisible(shown && Flags[i]->isChecked());
    }
}

void TDetailPages::RefreshFields(const TWireConfiguration &sequence)
{
    for (const TBaseWire *span : sequence.Spans) {
        // Spans numbered outside 1 to 8 have no field and are skipped.
        if (span->Number < 1 || span->Number > 8)
            continue;
        Fields[QStringLiteral("edtL%1").arg(span->Number)]->SetNumericOutput(span->Length);
        Fields[QStringLiteral("edtA%1").arg(span->Number)]->SetNumericOutput(span->Angle);
    }
    RefreshPoleDistances(sequence);
    // Elevation points whose name maps to no field are skipped.
    for (const TBaseElevation *point : sequence.Elevations)
        if (const auto found = Fields.find(PointField(point->Name)); found != Fields.end())
            found->second->setText(General(point->Value));
    Fields["edtWireWeight"]->SetNumericOutput(sequence.WireWeight);
    Fields["edtMinimumSAG"]->SetNumericOutput(sequence.MinSAG);
    Fields["edtWindPressure"]->SetNumericOutput(Document.Project().Parameters().WindPressure);
    Fields["edtSignalWeights"]->SetNumericOutput(sequence.Spans.SumDeadLoads());
    Fields["edtMinClearance"]->SetNumericOutput(sequence.MinClearance);
    Fields["edtAreas"]->SetNumericOutput(sequence.Spans.SumWindAreas());
    Fields["edtMaxSAG"]->SetNumericOutput(sequence.MaxSAG);
    cbEnableWires->setChecked(sequence.VariableWires);
    cbWarp->setChecked(sequence.BoxWarp);
    for (int pole = 1; pole <= 5; ++pole) {
        const TBasePole *found = sequence.Poles.FindByNumber(pole);
        // A missing pole, or a moment of 0 or less, shows as an empty field, which Commit treats
        // as 0, not given.
        Fields[MomentFields[pole - 1]]->setText(
            found && found->AllowableMoment > 0 ? General(found->AllowableMoment) : QString());
    }
    RefreshSpanWire(sequence);
}

void TDetailPages::RefreshSpanWire(const TWireConfiguration &sequence)
{
    // No signal of the combo box reaches a receiver while the list is rebuilt and its current
    // index is set.
    const QSignalBlocker blocker(cbSpanWire);
    cbSpanWire->clear();
    cbSpanWire->addItem(QLatin1String(NotGiven), QString());
    auto *strands = static_cast<QStandardItemModel *>(cbSpanWire->model());
    for (const TTypicalWire *strand : Settings.CodeList.Strands()) {
        // addItem fills column 0 and keeps the code as item data for SpanWireChosen. Columns 1 to
        // 3 of the row just added are then set directly in the model.
        cbSpanWire->addItem(Text(strand->StrandName()), Text(strand->Code));
        const int row = cbSpanWire->count() - 1;
        strands->setItem(row, 1, new QStandardItem(Text(strand->Grade)));
        strands->setItem(row, 2, new QStandardItem(Text(GroupedText(strand->BreakingStrength, 0))));
        strands->setItem(row, 3, new QStandardItem(Text(FixedText(strand->Weight, 6, 3))));
        strands->item(row, 2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        strands->item(row, 3)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Every column whole in the open list.
    auto *list = static_cast<QTreeView *>(cbSpanWire->view());
    // The width is both frames plus a scroll bar, then each column's widest header or cell text
    // plus 16 pixels. For example, columns of 80, 40, 150 and 110 pixels add 380 + 64 = 444 to the
    // frame and bar.
    int width = 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < strands->columnCount(); ++column) {
        int widest
            = list->header()->fontMetrics().horizontalAdvance(strands->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < strands->rowCount(); ++row)
            if (const QStandardItem *cell = strands->item(row, column))
                widest = std::max(widest, list->fontMetrics().horizontalAdvance(cell->text()));
        width += widest + 16;
    }
    list->setMinimumWidth(width);
    if (sequence.SpanWire.empty()) {
        cbSpanWire->setCurrentIndex(0);
        return;
    }
    int at = cbSpanWire->findData(Text(sequence.SpanWire));
    // A code no strand has is appended as an extra item, so showing the sequence still selects its
    // code and does not lose it.
    if (at < 0) {
        // Kept as the file has it; the checks take it as not given.
        cbSpanWire->addItem(QStringLiteral("(unknown code %1)").arg(Text(sequence.SpanWire)), Text(sequence.SpanWire));
        at = cbSpanWire->count() - 1;
    }
    cbSpanWire->setCurrentIndex(at);
}

// The code comes from item data, so "(not given)" gives the empty code and an unknown entry gives
// its own code. The weight changes only when FindStrand returns a strand; otherwise only the code
// is set.
void TDetailPages::SpanWireChosen(int index)
{
    if (!Current() || index < 0)
        return;
    const std::string code = cbSpanWire->itemData(index).toString().toStdString();
    const TTypicalWire *strand = Settings.CodeList.FindStrand(code);
    Document.Edit(
        QStringLiteral("Span Wire"), TStepScope::OfSequence(FSequence), [this, code, strand](TWireConfigurationList &) {
            TWireConfiguration &s = *Current();
            s.SetSpanWire(code);
            if (strand)
                s.SetWireWeight(strand->Weight);
        });
}

void TDetailPages::RefreshPoleDistances(const TWireConfiguration &sequence)
{
    // On a copy: showing the distances must not change the project.
    TWireConfiguration copy(sequence);
    const bool placed = TGeometry::ComputePlanLayout(copy);
    for (const char *name : AllDistanceFields)
        Fields[name]->setText(QStringLiteral("N/A"));
    const char *const *fields = DistanceFieldsFor(copy.PoleDistances.Count());
    if (!placed || !fields)
        return;
    for (int i = 0; i < copy.PoleDistances.Count(); ++i)
        Fields[fields[i]]->setText(Text(FloatToStrF(copy.PoleDistances.Objects(i)->Distance, 15, 2)));
}

void TDetailPages::RefreshSpanSelectors(const TWireConfiguration &sequence)
{
    // Both selectors list the same span numbers in list order, so an index means the same span in
    // either. FSpan becomes the first span's number, or 0 when there is none.
    for (QComboBox *selector : { cbSSpans, cbWSpans }) {
        selector->clear();
        for (const TBaseWire *span : sequence.Spans)
            selector->addItem(QString::number(span->Number));
    }
    FSpan = sequence.Spans.Empty() ? 0 : sequence.Spans.First()->Number;
}

void TDetailPages::SelectSpan(int index)
{
    cbSSpans->setCurrentIndex(index);
    cbWSpans->setCurrentIndex(index);
    // The selector text is the span number itself, as RefreshSpanSelectors writes it.
    FSpan = cbSSpans->currentText().toInt();
    RefreshSignalGrid();
    RefreshSegmentGrid();
    Q_EMIT DrawingChanged();
}

void TDetailPages::RefreshSignalGrid()
{
    const TWireConfiguration *sequence = Current();
    const TBaseWire *span = sequence ? sequence->Spans.FindByNumber(FSpan) : nullptr;
    std::vector<QStringList> rows;
    if (span)
        for (const TBaseSignal *item : span->Signals)
            rows.push_back({ QString::number(item->Number), item->IsSignal ? "Signal" : "Sign", General(item->Distance),
                General(item->WindArea()), General(item->DeadLoad()),
                item->IsSignal ? General(item->Height) : QString() });
    FillTextGrid(sgSignalList, rows);
}

void TDetailPages::RefreshSegmentGrid()
{
    // Span 0 (none yet) shows one empty, disabled row.
    const TWireConfiguration *sequence = Current();
    const TBaseWire *span = sequence ? sequence->Spans.FindByNumber(FSpan) : nullptr;
    FillTextGrid(sgCompositionList, SegmentRows(span));
}

// Returns false when the value is refused. Every refusal tells the user and then calls Refresh,
// which rewrites the fields from the project and so drops the typed text.
bool TDetailPages::Commit(TKorvelEdit *edit)
{
    TWireConfiguration *sequence = Current();
    if (!sequence || !edit->isModified())
        return true;
    const auto found = FieldKinds.find(edit);
    if (found == FieldKinds.end())
        return true;
    const TFieldSpec *field = &found->second;
    double value = 0;
    // NumericOutput throws EConvertError on text it cannot read. A moment field is named by its
    // pole, since its caption is only "P1" to "P5"; any other field is named by its caption.
    try {
        value = edit->NumericOutput();
    } catch (const EConvertError &error) {
        const QString name = field->Kind == fkAllowableMoment
            ? QStringLiteral("Allowable Base Moment of Pole %1").arg(field->Span)
            : FieldName(Labels[edit->objectName()]->text());
        Ask.Tell(this, TMessageKind::Error, QStringLiteral("%1: %2").arg(name, Text(error.what())));
        Refresh();
        return false;
    }
    // 0 is the empty field: not given.
    if (field->Kind == fkAllowableMoment && value != 0 && value < TBasePole::MinAllowableMoment) {
        Ask.Tell(this, TMessageKind::Error,
            QStringLiteral("Allowable Base Moment of Pole %1: %2 is below 1; leave the field empty when not given.")
                .arg(field->Span)
                .arg(edit->text()));
        Refresh();
        return false;
    }
    // A false answer from ConfirmSpanLength refuses the length, like a parse error.
    if (field->Kind == fkLength && !ConfirmSpanLength(this, Ask, *sequence, field->Span, value)) {
        Refresh();
        return false;
    }
    // Clearing the flag before the step means a second editingFinished with no new typing returns
    // at once instead of committing twice.
    edit->setModified(false);
    const TFieldSpec kind = *field;
    // The SAG pair is taken before the step, with the typed value in place of the field it
    // changes. With a minimum of 3 typed while the maximum is 2.5, TellSAGOrder gets 3 and 2.5 and
    // warns.
    const double minSAG = kind.Kind == fkMinSAG ? value : sequence->MinSAG;
    const double maxSAG = kind.Kind == fkMaxSAG ? value : sequence->MaxSAG;
    const QString caption = kind.Kind == fkAllowableMoment
        ? QStringLiteral("Allowable Base Moment of Pole %1").arg(kind.Span)
        : Labels[edit->objectName()]->text().remove(':');
    // The spec is copied into the lambda. Each case first checks that its span, point or pole
    // still exists; fkShown fields never reach this point and change nothing.
    Document.Edit(QStringLiteral("Change %1").arg(caption), TStepScope::OfSequence(FSequence),
        [this, kind, value](TWireConfigurationList &) {
            TWireConfiguration &s = *Current();
            switch (kind.Kind) {
            case fkLength:
                if (s.Spans.FindByNumber(kind.Span))
                    s.Spans.SetLengthOf(kind.Span, value);
                break;
            case fkAngle:
                if (s.Spans.FindByNumber(kind.Span))
                    s.Spans.SetAngleOf(kind.Span, value);
                break;
            case fkPoint:
                if (TBaseElevation *point = s.Elevations.FindByName(kind.Point))
                    point->SetValue(value);
                break;
            case fkMaxSAG:
                s.SetMaxSAG(value);
                break;
            case fkMinClearance:
                s.SetMinClearance(value);
                break;
            case fkWireWeight:
                // Another weight is no longer the chosen strand's.
                if (value != s.WireWeight)
                    s.SetSpanWire({});
                s.SetWireWeight(value);
                break;
            case fkAllowableMoment:
                if (TBasePole *pole = s.Poles.FindByNumber(kind.Span))
                    pole->SetAllowableMoment(value);
                break;
            case fkMinSAG:
                s.SetMinSAG(value);
                break;
            case fkShown:
                break;
            }
        });
    // The warning follows the committed step, so the out-of-order value is kept.
    if (kind.Kind == fkMinSAG || kind.Kind == fkMaxSAG)
        TellSAGOrder(minSAG, maxSAG);
    return true;
}

void TDetailPages::TellSAGOrder(double minSAG, double maxSAG)
{
    // A maximum of 0 is one not entered yet: the minimum usually comes first.
    if (maxSAG <= 0 || minSAG <= maxSAG)
        return;
    Ask.Tell(this, TMessageKind::Warning,
        QStringLiteral("Min. SAG %1 ft is above Max. SAG %2 ft: the sequence cannot be calculated until the "
                       "maximum is at least the minimum.")
            .arg(General(minSAG), General(maxSAG)));
}

void TDetailPages::FlagClicked(int position, bool checked)
{
    TWireConfiguration *sequence = Current();
    if (!sequence)
        return;
    // The candidate flags, with one position changed, go to FlagLimitBroken. A non-empty message
    // refuses them and resets the checkboxes from the project, which undoes the click.
    std::string flags = sequence->Elevations.EnteredFlags;
    flags[size_t(position)] = checked ? 'Y' : 'N';
    const std::string refused = sequence->Topology().FlagLimitBroken(flags);
    if (!refused.empty()) {
        Ask.Tell(this, TMessageKind::Error, Text(refused));
        RefreshElevationFields(sequence->Topology(), sequence->Elevations);
        return;
    }
    // The step stores the whole flags string built above, not just the one letter.
    Document.Edit(QStringLiteral("Elevation %1").arg(QChar(JunctionLetters[size_t(position)])),
        TStepScope::OfSequence(FSequence),
        [this, flags](TWireConfigurationList &) { Current()->Elevations.SetEnteredFlags(flags); });
}

void TDetailPages::VariableWiresClicked(bool checked)
{
    TWireConfiguration *sequence = Current();
    if (!sequence)
        return;
    // Only turning the option off on a sequence that has it asks first, and a Cancel restores the
    // checkbox with no step made. Turning it on, or off when it is already off, goes straight to
    // the edit.
    if (!checked && sequence->VariableWires
        && Ask.Message(this, TMessageKind::Warning,
               QStringLiteral("Disabling variable wire weight, the segments will be reset to %1 lbs/ft.")
                   .arg(General(sequence->WireWeight)),
               QMessageBox::Ok | QMessageBox::Cancel)
            != QMessageBox::Ok) {
        cbEnableWires->setChecked(true);
        return;
    }
    Document.Edit(QStringLiteral("Variable Wire Weight"), TStepScope::OfSequence(FSequence),
        [this, checked](TWireConfigurationList &) { Current()->SetVariableWires(checked); });
}

} // namespace corvadel

/*
 * Dialog that edits the project's combinations, each tying a pole of one sequence to a pole of
 * another at an angle, with a rotation for each side. Clicking a row of the grid loads it into the
 * two-sided editor. There, picking a sequence refills its poles and redraws its picture, and
 * clicking a picture turns it. Add or Update checks the editor, rejects a duplicate tie and stores
 * the change through Document.Edit, after which RefreshGrid reloads the list. AddMode decides
 * whether the button appends a combination or overwrites the selected one.
 */
#include "CombinationFRM.h"

#include "KorvelEditComp.h"
#include "uAsk.h"
#include "uCombinationGrid.h"
#include "uDialogButtons.h"
#include "uGlobalSettings.h"
#include "uGraphics.h"
#include "uHelpContext.h"
#include "uProjectDocument.h"
#include "uQtCanvas.h"
#include "uQtText.h"
#include "uWaitCursor.h"
#include "uWires.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace corvadel {

namespace {

const QSize PictureSize(210, 210); // square: a quarter turn keeps it inside

// The number of a sequence entry: the text before its first blank.
int EntryNumber(const QComboBox *list)
{
    const QString text = list->currentText();
    // For "3 Main" this reads "3". With no blank, indexOf gives -1 and left(-1) takes the whole
    // text. Text that is not a number makes StrToInt throw EConvertError, which the callers catch.
    return StrToInt(text.left(text.indexOf(' ')).toStdString());
}

void SelectEntry(QComboBox *list, const QString &text)
{
    // findText gives -1 for text not in the list, which clears the selection.
    list->setCurrentIndex(list->findText(text));
}

// What the editor holds, every field converted.
struct TEditorValues {
    int Sequence[2];
    int Pole[2];
    double Angle;
};

} // namespace

TfrmCombination::TfrmCombination(TProjectDocument &document, const TGlobalSetting &settings, TAsk &ask, QWidget *parent)
    : QDialog(parent)
    , Document(document)
    , Settings(settings)
    , Ask(ask)
{
    setObjectName(QStringLiteral("frmCombination"));
    SetHelpContext(this, hcCombinations);
    setWindowTitle(QStringLiteral("Combinations"));
    auto *row = new QHBoxLayout;
    row->addWidget(BuildGridPane());
    row->addWidget(BuildEditor(), 1);
    auto *column = new QVBoxLayout(this);
    column->addLayout(row);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    AddHelpAndClose(this, bottom);
    column->addLayout(bottom);

    // Adding the first item selects it, so the index is set back to -1 and both sides start with
    // no sequence picked.
    for (int side = 0; side < 2; ++side) {
        for (const TWireConfiguration *sequence : Document.Project())
            cbSequence[side]->addItem(Text(sequence->DisplayName()));
        cbSequence[side]->setCurrentIndex(-1);
        cbPole[side]->clear();
    }
    // Loads the first combination into the editor when there is one. Otherwise the editor stays
    // empty in Add mode.
    RefreshGrid();
}

QWidget *TfrmCombination::BuildGridPane()
{
    QWidget *pane = NewCombinationsPane("Angle (Degrees)", { 30, 28, 33, 32, 67 }, Settings.ResizeForm, sgCombinations);
    sgCombinations->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click loads that row and switches the button to Update, so the next press overwrites this
    // combination. Rows past the stored count are ignored.
    connect(sgCombinations, &QTableWidget::cellClicked, this, [this](int row) {
        if (row < 0 || row >= Document.Project().Combinations.Count())
            return;
        SetAddMode(false);
        LoadCombination(row);
    });
    pane->setFixedWidth(280);
    return pane;
}

QWidget *TfrmCombination::BuildEditor()
{
    auto *editor = new QWidget;
    auto *column = new QVBoxLayout(editor);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(QStringLiteral("Sequence Editor")));
    auto *sides = new QHBoxLayout;
    for (int side = 1; side <= 2; ++side) {
        auto *sideColumn = new QWidget;
        BuildSide(side, sideColumn);
        sides->addWidget(sideColumn);
    }
    column->addLayout(sides);

    auto *row = new QHBoxLayout;
    edtAngle = new TKorvelEdit;
    edtAngle->setObjectName(QStringLiteral("edtAngle"));
    edtAngle->SetEditType(etFloat);
    edtAngle->SetMaxLength(7);
    auto *angle = new QLabel(QStringLiteral("Angle (Degrees):"));
    angle->setBuddy(edtAngle);
    row->addWidget(angle);
    row->addWidget(edtAngle);
    row->addWidget(new QLabel(QStringLiteral("(click on the images to rotate 90 degrees clockwise)")), 1);
    column->addLayout(row);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const std::tuple<const char *, const char *, void (TfrmCombination::*)()> commands[] = {
        { "btnAdd", "Add", &TfrmCombination::AddOrUpdateClicked },
        { "btnReset", "Reset", &TfrmCombination::ResetClicked },
        { "btnRemove", "Remove", &TfrmCombination::RemoveClicked },
    };
    // The first button made is Add, whose caption SetAddMode later switches between Add and
    // Update.
    for (const auto &[name, caption, handler] : commands) {
        QPushButton *button = NewButton(name, QLatin1String(caption));
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
        if (!btnAdd)
            btnAdd = button;
    }
    column->addLayout(buttons);
    return editor;
}

void TfrmCombination::BuildSide(int side, QWidget *column)
{
    const int i = side - 1;
    auto *form = new QGridLayout(column);
    form->setContentsMargins(0, 0, 0, 0);
    cbSequence[i] = new QComboBox;
    cbSequence[i]->setObjectName(QStringLiteral("cbSequence%1").arg(side));
    cbPole[i] = new QComboBox;
    cbPole[i]->setObjectName(QStringLiteral("cbPole%1").arg(side));
    // Each handler captures its 1-based side, which picks the pole list and the picture.
    connect(cbSequence[i], &QComboBox::currentIndexChanged, this, [this, side] { SequenceChanged(side); });
    form->addWidget(new QLabel(QStringLiteral("Sequence  No:")), 0, 0);
    form->addWidget(cbSequence[i], 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Pole No:")), 1, 0);
    form->addWidget(cbPole[i], 1, 1);
    imgSequence[i] = new QLabel;
    imgSequence[i]->setObjectName(side == 1 ? QStringLiteral("imgSequenceOne") : QStringLiteral("imgSequenceTwo"));
    imgSequence[i]->setFixedSize(PictureSize);
    imgSequence[i]->setFrameShape(QFrame::Box);
    // The dialog filters the pictures' events, so a mouse press on either picture turns it.
    imgSequence[i]->installEventFilter(this);
    form->addWidget(imgSequence[i], 2, 0, 1, 2);
}

bool TfrmCombination::eventFilter(QObject *watched, QEvent *event)
{
    // A press on either picture is consumed after turning it; every other event goes on to the
    // base filter.
    if (event->type() == QEvent::MouseButtonPress)
        for (int side = 1; side <= 2; ++side)
            if (watched == imgSequence[side - 1]) {
                PictureClicked(side);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

int TfrmCombination::SelectedRow() const
{
    const QList<QTableWidgetItem *> selected = sgCombinations->selectedItems();
    const int row = selected.isEmpty() ? -1 : selected.front()->row();
    // Only the first selected cell's row counts. The result is -1 when nothing is selected or the
    // row is past the stored combinations.
    return row < Document.Project().Combinations.Count() ? row : -1;
}

void TfrmCombination::SetAddMode(bool add)
{
    AddMode = add;
    btnAdd->setText(add ? QStringLiteral("Add") : QStringLiteral("Update"));
}

void TfrmCombination::RefreshGrid()
{
    FillCombinationGrid(sgCombinations, Document.Project().Combinations);
    if (Document.Project().Combinations.Empty()) {
        SetAddMode(true);
        return;
    }
    sgCombinations->selectRow(0);
    LoadCombination(0);
}

void TfrmCombination::LoadCombination(int row)
{
    const TCombination *c = Document.Project().Combinations.Objects(row);
    const TWireConfigurationList &project = Document.Project();
    // Rotations are set before the sequence lists change, because SequenceChanged redraws each
    // picture with them.
    Rotations[0] = c->RotationOne;
    Rotations[1] = c->RotationTwo;
    const int sequences[] = { c->SequenceA, c->SequenceB };
    const int poles[] = { c->PoleA, c->PoleB };
    for (int i = 0; i < 2; ++i) {
        const TWireConfiguration *sequence = project.FindByNumber(sequences[i]);
        {
            // Signals are blocked while the sequence is chosen, so SequenceChanged runs once,
            // explicitly, before the pole is picked from the list it fills. A number not in the
            // project leaves that side blank.
            const QSignalBlocker quiet(cbSequence[i]);
            SelectEntry(cbSequence[i], sequence ? Text(sequence->DisplayName()) : QString());
        }
        SequenceChanged(i + 1);
        SelectEntry(cbPole[i], QString::number(poles[i]));
    }
    edtAngle->setText(Text(FloatToStr(c->ABAngle)));
}

void TfrmCombination::SequenceChanged(int side)
{
    QComboBox *poles = cbPole[side - 1];
    // The poles are always rebuilt from the chosen sequence. Ring poles are left out, so only
    // non-ring poles can be tied.
    poles->clear();
    const TWireConfiguration *sequence = nullptr;
    try {
        sequence = Document.Project().FindByNumber(EntryNumber(cbSequence[side - 1]));
    } catch (const EConvertError &) {
        // Nothing picked on this side.
    }
    if (sequence)
        for (const TBasePole *pole : sequence->Poles)
            if (!pole->IsRing)
                poles->addItem(QString::number(pole->Number));
    DrawSide(side);
}

void TfrmCombination::DrawSide(int side)
{
    QLabel *picture = imgSequence[side - 1];
    const QComboBox *list = cbSequence[side - 1];
    if (list->currentIndex() < 0) {
        picture->clear();
        return;
    }
    const TWaitCursor busy;
    // Drawn in the screen's own pixels, so that a dense screen shows it sharp.
    const qreal ratio = picture->devicePixelRatioF();
    // The canvas is the label's size times the device pixel ratio. At ratio 2, the 210 by 210
    // label is drawn on 420 by 420 pixels. The pixmap carries the same ratio, so it still fills
    // 210 by 210 logical pixels.
    TQtCanvas canvas(int(std::lround(PictureSize.width() * ratio)), int(std::lround(PictureSize.height() * ratio)));
    TGraphics graphics(Settings, canvas);
    graphics.Project = &Document.Project();
    graphics.ShowLabels = false;
    // Scaled with the ratio so that text keeps its screen size on the larger canvas.
    graphics.SmallestFontSize = TGraphics::ScreenFontSize * ratio;
    graphics.PixelRatio = ratio;
    graphics.DrawSequence(dmAngles, EntryNumber(list), Rotations[side - 1]);
    QPixmap drawn = QPixmap::fromImage(canvas.Picture());
    drawn.setDevicePixelRatio(ratio);
    picture->setPixmap(drawn);
}

void TfrmCombination::PictureClicked(int side)
{
    // The turn belongs to the editor until Add or Update stores it.
    Rotations[side - 1] = TCombination::Turned(Rotations[side - 1]);
    DrawSide(side);
}

void TfrmCombination::AddOrUpdateClicked()
{
    // Pressing Add and seeing nothing happen leaves the user guessing.
    for (int i = 0; i < 2; ++i)
        if (cbSequence[i]->currentIndex() < 0 || cbPole[i]->currentIndex() < 0) {
            Ask.Tell(this, TMessageKind::Warning, QStringLiteral("Pick a sequence and a pole on both sides."));
            return;
        }
    // The sides are compared by display text, so the same sequence on both sides is refused before
    // any conversion.
    if (cbSequence[0]->currentText() == cbSequence[1]->currentText()) {
        Ask.Tell(this, TMessageKind::Warning,
            QStringLiteral("A sequence cannot be combined with itself: pick another sequence on one side."));
        return;
    }
    // In Update mode, a press with no row selected ends without a message.
    const int row = AddMode ? -1 : SelectedRow();
    if (!AddMode && row < 0)
        return;
    // All fields are converted first, so a bad number or angle leaves the project untouched.
    TEditorValues values {};
    try {
        for (int i = 0; i < 2; ++i) {
            values.Sequence[i] = EntryNumber(cbSequence[i]);
            values.Pole[i] = StrToInt(cbPole[i]->currentText().toStdString());
        }
        values.Angle = edtAngle->NumericOutput();
    } catch (const EConvertError &error) {
        Ask.Tell(this, TMessageKind::Error, Text(error.what()));
        return;
    }
    // The row being updated is skipped, so a combination can be saved unchanged without matching
    // itself.
    if (TellExisting(values.Sequence[0], values.Pole[0], values.Sequence[1], values.Pole[1], row))
        return;
    const double rotations[] = { Rotations[0], Rotations[1] };
    Document.Edit(AddMode ? QStringLiteral("Add Combination") : QStringLiteral("Update Combination"),
        TStepScope::OfCombinations(), [&](TWireConfigurationList &project) {
            TCombinationList &combinations = project.Combinations;
            TCombination *c = nullptr;
            // A new combination is numbered Count() - 1 after it is added, which is its zero-based
            // position: the first one added becomes 0.
            if (row < 0) {
                c = combinations.Add(std::make_unique<TCombination>());
                c->SetNumber(combinations.Count() - 1);
            } else {
                c = combinations.Objects(row);
            }
            c->SetSequenceA(values.Sequence[0]);
            c->SetSequenceB(values.Sequence[1]);
            c->SetPoleA(values.Pole[0]);
            c->SetPoleB(values.Pole[1]);
            c->SetABAngle(values.Angle);
            c->SetRotationOne(rotations[0]);
            c->SetRotationTwo(rotations[1]);
        });
    RefreshGrid();
}

bool TfrmCombination::TellExisting(int sequenceA, int poleA, int sequenceB, int poleB, int skipRow)
{
    // The same tie twice would count its moments twice.
    const TCombinationList &combinations = Document.Project().Combinations;
    // The first row other than skipRow for which Ties holds is reported, shown 1-based, and the
    // search stops there.
    for (int row = 0; row < combinations.Count(); ++row) {
        const TCombination *c = combinations.Objects(row);
        if (row == skipRow || !c->Ties(sequenceA, poleA, sequenceB, poleB))
            continue;
        Ask.Tell(this, TMessageKind::Warning,
            QStringLiteral("Row %1 of the list already combines pole %2 of sequence %3 with pole %4 of "
                           "sequence %5.")
                .arg(row + 1)
                .arg(c->PoleA)
                .arg(c->SequenceA)
                .arg(c->PoleB)
                .arg(c->SequenceB));
        return true;
    }
    return false;
}

void TfrmCombination::ResetClicked()
{
    // Reset only puts the button back in Add mode. The editor's fields keep their values, ready to
    // be added as a new combination.
    SetAddMode(true);
}

void TfrmCombination::RemoveClicked()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // Removes the selected row through the document's edit, then refreshes, which selects and
    // loads the new first row if there is one.
    Document.Edit(QStringLiteral("Remove Combination"), TStepScope::OfCombinations(),
        [row](TWireConfigurationList &project) { project.Combinations.DeleteCombination(row); });
    RefreshGrid();
}

} // namespace corvadel

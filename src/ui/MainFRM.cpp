/*
 * Runs the program's main window: a tree of sequences and a combinations grid on the left, a
 * header, drawing and detail pages on the right, and six status panels below. Every change to the
 * project goes through the document's Edit, and its Changed signal reaches DocumentChanged, which
 * rebuilds only the views touched. Commands pass through Run, which commits the focused edit field
 * first and then updates which actions are enabled. Open, Import, New, drops, recent files and
 * closing all pass MayCloseProject, whose Asking flag keeps a second close question from starting.
 * The Refreshing flag stops the tree's own selection changes from showing a sequence a second
 * time.
 */
#include "MainFRM.h"

#include "KorvelEditComp.h"
#include "uAsk.h"
#include "uCalculationRun.h"
#include "uCombinationGrid.h"
#include "uDesignSize.h"
#include "uDetailPages.h"
#include "uDrawingArea.h"
#include "uFormParts.h"
#include "uGeometry.h"
#include "uGlobalSettings.h"
#include "uHelpContext.h"
#include "uIcons.h"
#include "uIniFile.h"
#include "uPlausibility.h"
#include "uProjectDocument.h"
#include "uQtText.h"
#include "uStatusPanel.h"
#include "uTopology.h"
#include "uWires.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace corvadel {

namespace {

// Opening also lists all files, while saving offers only the XML filter, and SaveFileName is given
// xml as its default suffix.
const QString OpenFilter = QStringLiteral("TARVO XML Files (*.xml);;All Files (*.*)");
const QString SaveFilter = QStringLiteral("TARVO XML Files (*.xml)");

} // namespace

// FDocument is built before the panes because BuildRightPane hands *FDocument to the detail pages.
// The connections are made before FDocument->New(), so any change New reports already reaches
// DocumentChanged.
TfrmMain::TfrmMain(TGlobalSetting &settings, TAsk &ask, TResultWindows results, QWidget *parent)
    : QMainWindow(parent)
    , Settings(settings)
    , Ask(ask)
    , Results(std::move(results))
    , FDocument(new TProjectDocument(settings.Parameters, this, &settings.CodeList))
    , Memory(settings)
{
    setObjectName(QStringLiteral("frmMain"));
    SetHelpContext(this, hcMain);
    setAcceptDrops(true);
    MainSplitter = new QSplitter(Qt::Horizontal);
    MainSplitter->setObjectName(QStringLiteral("splMain"));
    MainSplitter->addWidget(BuildLeftPane());
    MainSplitter->addWidget(BuildRightPane());
    MainSplitter->setStretchFactor(1, 1);
    // The stretch factor sends extra width to the right pane, while 192 and 598 pixels set the
    // first split.
    MainSplitter->setSizes({ 192, 598 });
    setCentralWidget(MainSplitter);
    BuildStatusBar();
    BuildActions();
    SetWindowSizes();
    RefreshRecentMenu();

    connect(FDocument, &TProjectDocument::Changed, this, &TfrmMain::DocumentChanged);
    connect(&FDocument->UndoStack(), &QUndoStack::cleanChanged, this, &TfrmMain::RefreshStatus);
    connect(pgDetail, &TDetailPages::DrawingChanged, this, &TfrmMain::RefreshDrawing);
    // The double-click goes through the variable_wires action and only fires while that action is
    // enabled, so the same conditions apply as for its menu entry.
    connect(pgDetail, &TDetailPages::SegmentsDoubleClicked, this, [this] {
        if (auto *wires = findChild<QAction *>(QStringLiteral("variable_wires")); wires->isEnabled())
            wires->trigger();
    });
    FDocument->New();
    ShowStartPicture();
}

TfrmMain::~TfrmMain() = default;

QWidget *TfrmMain::BuildLeftPane()
{
    auto *split = new QSplitter(Qt::Vertical);
    split->setObjectName(QStringLiteral("splLeft"));
    auto *top = new QWidget;
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(new QLabel(QStringLiteral("Span Wire Configuration")));
    tvSpanWireList = new QTreeWidget;
    tvSpanWireList->setObjectName(QStringLiteral("tvSpanWireList"));
    tvSpanWireList->setHeaderHidden(true);
    tvSpanWireList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one height: finding and showing a row needs no walk over the rows before it.
    tvSpanWireList->setUniformRowHeights(true);
    connect(tvSpanWireList, &QTreeWidget::currentItemChanged, this, &TfrmMain::TreeSelectionChanged);
    topLayout->addWidget(tvSpanWireList);
    split->addWidget(top);

    QWidget *bottom
        = NewCombinationsPane("Angle (Degree)", { 30, 28, 33, 37, 67 }, Settings.ResizeForm, sgCombinations);
    // The double-click goes through Run, so a field still being typed in is committed before the
    // combinations are edited.
    connect(sgCombinations, &QTableWidget::cellDoubleClicked, this, [this] { Run(&TfrmMain::EditCombinations); });
    split->addWidget(bottom);
    split->setSizes({ 340, 211 });
    return split;
}

QWidget *TfrmMain::BuildRightPane()
{
    auto *right = new QWidget;
    auto *column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    auto *header = new QHBoxLayout;
    // The type field keeps its border clear of the window's edge.
    header->setContentsMargins(0, 0, header->spacing() > 0 ? header->spacing() : 6, 0);
    edtSequenceNumber = new QLineEdit;
    edtSequenceNumber->setObjectName(QStringLiteral("edtSequenceNumber"));
    edtSequenceNumber->setReadOnly(true);
    edtSequenceNumber->setMaximumWidth(50);
    edtID = new TKorvelEdit;
    edtID->setObjectName(QStringLiteral("edtID"));
    edtID->SetEditType(etExtended);
    edtType = new QLineEdit;
    edtType->setObjectName(QStringLiteral("edtType"));
    edtType->setReadOnly(true);
    // Each finished edit of the identification becomes one undo step through CommitIdentification.
    connect(edtID, &QLineEdit::editingFinished, this, &TfrmMain::CommitIdentification);
    AddLabelledFields(
        header, { { "Sequence #:", edtSequenceNumber }, { "Identification:", edtID }, { "Type:", edtType } });
    column->addLayout(header);
    RightSplitter = new QSplitter(Qt::Vertical);
    RightSplitter->setObjectName(QStringLiteral("splRight"));
    imgSpanWire = new TDrawingArea(Settings);
    pgDetail = new TDetailPages(*FDocument, Ask, Settings);
    RightSplitter->addWidget(imgSpanWire);
    RightSplitter->addWidget(pgDetail);
    RightSplitter->setStretchFactor(0, 1);
    RightSplitter->setSizes({ 330, 190 });
    column->addWidget(RightSplitter);
    return right;
}

void TfrmMain::SetWindowSizes()
{
    // The header's type field holds the longest type name.
    int typeWidth = 0;
    // Types are counted up from 1 for as long as IsSequenceType holds. The widest name sets both
    // the minimum and the maximum, so the field never changes width between sequences.
    for (int type = 1; IsSequenceType(type); ++type)
        typeWidth = std::max(typeWidth, FieldWidthFor(*edtType, Text(Topology(type).TypeName)));
    edtType->setMinimumWidth(typeWidth);
    edtType->setMaximumWidth(typeWidth);
    // Measured with the detail pages standing, as they do whenever a
    // sequence is shown; they must not be squeezed away either.
    pgDetail->setMinimumSize(pgDetail->WholeSize());
    // Collapsing the pages by dragging the splitter is turned off, so the measured minimum always
    // holds.
    RightSplitter->setCollapsible(RightSplitter->indexOf(pgDetail), false);
    const bool hidden = pgDetail->isHidden();
    pgDetail->setVisible(true);
    // Cached layout sizes are dropped so that minimumSizeHint is worked out again with the pages
    // visible. The pages' earlier hidden state is put back afterwards.
    ForgetLayoutSizes(*this);
    WholeMinimum = minimumSizeHint();
    pgDetail->setHidden(hidden);
    setMinimumSize(WholeMinimum);

    const QRect available = screen()->availableGeometry();
    resize(FirstWindowSize(available.size(), WholeMinimum));
    // Restore returns false when it has no saved geometry, and the window is then centred on the
    // screen's available area.
    if (!Memory.Restore(*this, { MainSplitter, RightSplitter }))
        move(available.center() - rect().center());
}

void TfrmMain::BuildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("sbStatus"));
    // These are the minimum widths of author, project name, date, file, modified flag and data
    // state. Only the last panel takes stretch factor 1 and fills the rest of the bar.
    const int widths[] = { 100, 120, 75, 120, 75, 50 };
    for (int i = 0; i < 6; ++i) {
        Panels[i] = new TStatusPanel;
        Panels[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i));
        Panels[i]->setMinimumWidth(widths[i]);
        statusBar()->addWidget(Panels[i], i == 5 ? 1 : 0);
    }
}

void TfrmMain::Run(void (TfrmMain::*handler)())
{
    // Tool buttons and menus take no focus: the field being typed in is
    // committed first, and a refused commit stops the command.
    if (!CommitFocused())
        return;
    (this->*handler)();
    // Enabling is worked out again after every command, because the command may have changed the
    // project or the shown sequence.
    UpdateActions();
}

bool TfrmMain::CommitFocused()
{
    // Only a TKorvelEdit inside this window can hold uncommitted text. Any other focus, or none,
    // lets the command go ahead.
    auto *edit = qobject_cast<TKorvelEdit *>(QApplication::focusWidget());
    if (!edit || !isAncestorOf(edit))
        return true;
    if (edit == edtID) {
        // The identification commit is never refused. Other fields go to the detail pages, whose
        // answer decides whether the command runs.
        CommitIdentification();
        return true;
    }
    return pgDetail->Commit(edit);
}

int TfrmMain::CurrentSequence() const
{
    // The detail pages own the shown sequence, and 0 means none is shown.
    return pgDetail->Sequence();
}

void TfrmMain::CommitIdentification()
{
    const int number = CurrentSequence();
    if (!number || !edtID->isModified())
        return;
    // The flag is cleared before the edit. A second editingFinished for the same text, as Return
    // followed by focus loss gives, then adds no second undo step.
    edtID->setModified(false);
    const std::string text = edtID->text().toStdString();
    // The text is captured by value, so the lambda does not depend on the line edit.
    FDocument->Edit(QStringLiteral("Change Identification"), TStepScope::OfSequence(number),
        [number, text](TWireConfigurationList &project) { project.FindByNumber(number)->SetIdentification(text); });
}

void TfrmMain::ShowSequence(int number)
{
    // The order matters. The tree follows first, then the pages load the sequence. Visibility,
    // header, drawing and status all read CurrentSequence, so they come only after the pages have
    // changed it.
    SelectTreeNode(number);
    pgDetail->ShowSequence(number);
    pgDetail->setVisible(CurrentSequence() != 0);
    RefreshHeader();
    RefreshDrawing();
    RefreshStatus();
    UpdateActions();
}

// The node of a sequence: the tree lists the sequences in project order.
QTreeWidgetItem *TfrmMain::TreeNode(int number) const
{
    // The child at the sequence's index in the project is taken only if its stored number matches.
    // A tree not yet rebuilt after a change gives null rather than the wrong node.
    const TWireConfigurationList &project = FDocument->Project();
    const QTreeWidgetItem *root = tvSpanWireList->topLevelItem(0);
    const TWireConfiguration *sequence = project.FindByNumber(number);
    QTreeWidgetItem *node = root && sequence ? root->child(project.IndexOf(sequence)) : nullptr;
    return node && node->data(0, Qt::UserRole).toInt() == number ? node : nullptr;
}

// The tree follows whatever shows a sequence, without showing it twice.
void TfrmMain::SelectTreeNode(int number)
{
    QTreeWidgetItem *node = TreeNode(number);
    if (!node || node == tvSpanWireList->currentItem())
        return;
    // The earlier value is put back rather than false, so a call made during RefreshSequenceTree
    // leaves the flag on.
    const bool refreshing = std::exchange(Refreshing, true);
    tvSpanWireList->setCurrentItem(node);
    Refreshing = refreshing;
}

void TfrmMain::TreeSelectionChanged()
{
    if (Refreshing)
        return;
    QTreeWidgetItem *item = tvSpanWireList->currentItem();
    // Root has no parent. Selecting it only refreshes the status.
    if (item && item->parent()) // the root node "Sequences" shows nothing new
        ShowSequence(item->data(0, Qt::UserRole).toInt());
    RefreshStatus();
}

// Each view is rebuilt only when what it shows changed.
void TfrmMain::DocumentChanged(unsigned parts, int sequence)
{
    const TWireConfigurationList &project = FDocument->Project();
    // A positive argument wins, then the current sequence. A negative argument, or a number no
    // longer in the project, falls back to the first sequence, or 0 when the project is empty. For
    // example, sequence -1 shows the first sequence even if the current one still exists.
    int show = sequence > 0 ? sequence : CurrentSequence();
    if (sequence < 0 || !project.FindByNumber(show))
        show = project.Empty() ? 0 : project.First()->Number;
    // A whole-project or list change rebuilds the tree. A change to one sequence only renames its
    // node.
    if (parts & (ppProject | ppSequenceList))
        RefreshSequenceTree(show);
    else if (parts & ppSequence)
        RefreshTreeNode(sequence); // its identification may have changed
    if (parts & (ppProject | ppCombinations))
        RefreshCombinationGrid();
    // Showing the sequence also refreshes the status, so only a change of details alone needs
    // RefreshStatus on its own.
    if (parts & (ppProject | ppSequenceList | ppSequence))
        ShowSequence(show);
    else if (parts & ppDetails)
        RefreshStatus();
}

void TfrmMain::RefreshSequenceTree(int show)
{
    // Clearing and reselecting fire currentItemChanged, which the flag turns away. The caller
    // shows the sequence afterwards.
    Refreshing = true;
    tvSpanWireList->clear();
    auto *root = new QTreeWidgetItem(tvSpanWireList, { QStringLiteral("Sequences") });
    QList<QTreeWidgetItem *> nodes;
    // Children are added in project order, and TreeNode depends on this to find a node by the
    // sequence's index.
    for (const TWireConfiguration *sequence : FDocument->Project()) {
        auto *node = new QTreeWidgetItem({ Text(sequence->DisplayName()) });
        node->setData(0, Qt::UserRole, sequence->Number);
        node->setIcon(0, TypeIcon(sequence->SequenceType));
        nodes << node;
    }
    root->addChildren(nodes);
    root->setExpanded(true);
    if (QTreeWidgetItem *node = TreeNode(show))
        tvSpanWireList->setCurrentItem(node);
    Refreshing = false;
}

void TfrmMain::RefreshTreeNode(int number)
{
    const TWireConfiguration *sequence = FDocument->Project().FindByNumber(number);
    // TreeNode returns a node only after finding the sequence, so sequence is never null here.
    if (QTreeWidgetItem *node = TreeNode(number))
        node->setText(0, Text(sequence->DisplayName()));
}

void TfrmMain::RefreshCombinationGrid()
{
    FillCombinationGrid(sgCombinations, FDocument->Project().Combinations);
}

void TfrmMain::RefreshHeader()
{
    const TWireConfiguration *sequence = FDocument->Project().FindByNumber(CurrentSequence());
    edtSequenceNumber->setText(sequence ? QString::number(sequence->Number) : QString());
    edtID->setText(sequence ? Text(sequence->Identification) : QString());
    edtType->setText(sequence ? Text(sequence->Topology().TypeName) : QString());
}

void TfrmMain::RefreshStatus()
{
    const TWireConfigurationList &project = FDocument->Project();
    // An unsaved project shows <new>, otherwise only the file's name without its folder.
    const QString file
        = project.FileName.empty() ? QStringLiteral("<new>") : QFileInfo(Text(project.FileName)).fileName();
    Panels[0]->setText(Text(project.Author));
    Panels[1]->setText(Text(project.ProjectName));
    Panels[2]->setText(Text(DateToStr(project.ProjectDate)));
    Panels[3]->setText(file);
    Panels[4]->setText(FDocument->IsModified() ? QStringLiteral("Modified") : QString());
    const TWireConfiguration *sequence = project.FindByNumber(CurrentSequence());
    // Incomplete data is reported before invalid data, and a complete, valid sequence leaves the
    // panel empty.
    Panels[5]->setText(!sequence                ? QString()
            : !TGeometry::IsComplete(*sequence) ? QStringLiteral("Data are not completed")
            : !TGeometry::IsValid(*sequence)    ? QStringLiteral("Data are not valid")
                                                : QString());
    setWindowTitle(
        QStringLiteral("%1 - %2  [%3]")
            .arg(QLatin1String(TGlobalSetting::ProductAcronym), QLatin1String(TGlobalSetting::ProductTitle), file));
}

void TfrmMain::RefreshDrawing()
{
    imgSpanWire->SetProject(&FDocument->Project());
    const int page = pgDetail->currentIndex();
    // Only page indexes 0 to 2 are passed to the drawing, and any later page passes -1.
    imgSpanWire->Show(CurrentSequence(), page <= 2 ? page : -1, pgDetail->Span());
}

void TfrmMain::UpdateActions()
{
    // Each action is paired with a predicate that is asked again on every update.
    for (const auto &[action, enabled] : Enabling)
        action->setEnabled(enabled());
}

bool TfrmMain::CloseProject()
{
    if (!MayCloseProject())
        return false;
    // The project is replaced only after the user agreed to close it or to save it.
    FDocument->New();
    return true;
}

void TfrmMain::NewProject()
{
    if (!CloseProject())
        return;
    // The detail dialog can come up at once for a new project, before the start picture is set.
    if (Settings.AutomaticProjectDetail)
        ShowProjectDetail();
    ShowStartPicture();
}

void TfrmMain::ShowStartPicture()
{
    // A picture named after the program, beside it, greets a new project.
    if (Settings.ProgramPath.empty())
        return;
    // The picture is the program's path with its extension changed to .bmp. A missing file gives a
    // null QImage.
    imgSpanWire->SetStartPicture(QImage(QString::fromStdString(ChangeFileExt(Settings.ProgramPath, ".bmp"))));
}

bool TfrmMain::OpenFile(const QString &path)
{
    return ReadProject(path, &TProjectDocument::Open);
}

// The reader picks Open or Import. On failure the error is shown, the status refreshed and the
// path not remembered. On success the path joins the recent files and any read notes are reported.
bool TfrmMain::ReadProject(const QString &path, void (TProjectDocument::*reader)(const std::string &))
{
    try {
        (FDocument->*reader)(path.toStdString());
    } catch (const std::exception &error) {
        Ask.Tell(this, TMessageKind::Error,
            QStringLiteral("Cannot open <%1>. The file is not a TARVO file or it is corrupted.\n%2")
                .arg(path, Text(error.what())));
        RefreshStatus();
        return false;
    }
    RememberRecent(path);
    TellReadNotes();
    return true;
}

void TfrmMain::TellReadNotes()
{
    const std::vector<TReadNote> &notes = FDocument->Project().ReadNotes;
    if (notes.empty())
        return;
    const QString message = Text(ReadNotesMessage(notes));
    // Up to NotesInABox notes are shown in the box itself, and more go into the details of a
    // shorter message.
    if (notes.size() <= NotesInABox) {
        Ask.Tell(this, TMessageKind::Warning, message);
        return;
    }
    // Taller than the screen, a box would hide its own button.
    Ask.TellWithDetails(this, TMessageKind::Warning,
        QStringLiteral("Reading <%1> gave more notes than fit here; the details list them.")
            .arg(Text(FDocument->Project().FileName)),
        message);
}

void TfrmMain::Open()
{
    // The dialog first: Cancel must leave the open project as it is.
    const QString path = Ask.OpenFileName(this, QStringLiteral("Open"), OpenFilter);
    // The file dialog comes first: Cancel leaves the project open, and only a chosen path leads to
    // the save question.
    if (path.isEmpty() || !MayCloseProject())
        return;
    OpenFile(path);
}

bool TfrmMain::MayCloseProject()
{
    // A second request while the question stands changes nothing.
    if (Asking || !CommitFocused())
        return false;
    if (!FDocument->IsModified())
        return true;
    // The rollback resets Asking on every return below, including the Save branch.
    const QScopedValueRollback asking(Asking, true);
    // Without a sequence there is nothing Save could write.
    if (FDocument->Project().Empty())
        return Ask.Message(this, TMessageKind::Information,
                   QStringLiteral("Project has not been saved, do you want to close it anyway?"),
                   QMessageBox::Yes | QMessageBox::Cancel)
            == QMessageBox::Yes;
    // Save is the default button. A failed or cancelled save returns false, so the project stays
    // open. Escape falls to the default case and also keeps it open.
    switch (Ask.Message(this, TMessageKind::Warning,
        QStringLiteral("The project has been modified. Do you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
    case QMessageBox::Save:
        return SaveProject();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TfrmMain::Save()
{
    SaveProject();
}

void TfrmMain::SaveAs()
{
    SaveProjectAs();
}

bool TfrmMain::SaveProject()
{
    const TWireConfigurationList &project = FDocument->Project();
    // An empty project is never written, and false tells a closing caller that nothing was saved.
    if (project.Empty())
        return false;
    // An imported project's name was made up, and may name a file already there.
    if (project.FileName.empty() || FDocument->NameFromImport())
        return SaveProjectAs();
    return SaveTo(Text(project.FileName));
}

bool TfrmMain::SaveProjectAs()
{
    if (FDocument->Project().Empty())
        return false;
    const QString path = Ask.SaveFileName(this, QStringLiteral("Save As"), SaveFilter, QStringLiteral("xml"));
    // Cancelling refreshes the status and reports failure, so a close waiting on this save does
    // not go ahead.
    if (path.isEmpty()) {
        RefreshStatus();
        return false;
    }
    return MayWrite(path) && SaveTo(path);
}

bool TfrmMain::MayWrite(const QString &path)
{
    // Asks only when the file exists. A new path passes without a question.
    return !QFileInfo::exists(path)
        || Ask.Message(this, TMessageKind::Warning,
               QStringLiteral("A file <%1> already exists. Do you want overwrite it?").arg(path),
               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

bool TfrmMain::SaveTo(const QString &path)
{
    // A failed save shows the error and leaves the recent list alone. Only a successful save
    // remembers the path.
    try {
        FDocument->Save(path.toStdString());
    } catch (const std::exception &error) {
        Ask.Tell(this, TMessageKind::Error, Text(error.what()));
        RefreshStatus();
        return false;
    }
    RememberRecent(path);
    RefreshStatus();
    return true;
}

void TfrmMain::AddSequence(int type)
{
    // The number the new sequence will get is read before the edit and passed along with it.
    const int number = FDocument->Project().NextNumber();
    FDocument->Edit(
        QStringLiteral("Add %1").arg(Text(Topology(type).TypeName)), TStepScope::OfSequenceList(),
        [type](TWireConfigurationList &project) { project.AddSequence(type); }, number);
}

void TfrmMain::Duplicate()
{
    // The source is found in the project before the edit, and the lambda copies from that pointer.
    const TWireConfiguration *source = FDocument->Project().FindByNumber(CurrentSequence());
    if (!source)
        return;
    const int number = FDocument->Project().NextNumber();
    FDocument->Edit(
        QStringLiteral("Duplicate Sequence"), TStepScope::OfSequenceList(),
        [source](TWireConfigurationList &project) {
            // The model cannot reach the engine: the copy's plan is laid out here.
            TGeometry::ComputePlanLayout(*project.DuplicateSequence(*source));
        },
        number);
}

void TfrmMain::Remove()
{
    QTreeWidgetItem *item = tvSpanWireList->currentItem();
    if (!item || !item->parent())
        return;
    // The number comes from the node's stored data, and the question names the sequence by the
    // node's text.
    const int number = item->data(0, Qt::UserRole).toInt();
    if (Ask.Message(this, TMessageKind::Information,
            QStringLiteral("Do you really want to delete the sequence identified by %1?").arg(item->text(0)),
            QMessageBox::Yes | QMessageBox::Cancel)
        != QMessageBox::Yes)
        return;
    // Removal passes -1 along with the edit.
    FDocument->Edit(
        QStringLiteral("Remove Sequence"), TStepScope::OfSequenceList(number),
        [number](TWireConfigurationList &project) { project.RemoveSequence(number); }, -1);
}

bool TfrmMain::RunCalculation()
{
    // When the calculation fails, the engine's error lines come first, followed by the
    // plausibility lines. The errors window opens only if a ShowErrors callback was supplied.
    if (FDocument->Calculate())
        return true;
    QStringList lines;
    for (const std::string &line : TCalculationRun::ErrorListing(FDocument->Project()))
        lines << Text(line);
    // A SAG out of the poles' reach is explained, not only reported as excessive tension.
    for (const std::string &line : TPlausibilityCheck::Listing(FDocument->Project()))
        lines << Text(line);
    if (Results.ShowErrors)
        Results.ShowErrors(this, lines.join('\n'));
    return false;
}

void TfrmMain::Calculate()
{
    // A result needs a shown sequence and a successful calculation. It is then shown for the
    // current sequence.
    if (!CurrentSequence() || !RunCalculation())
        return;
    if (Results.ShowResult)
        Results.ShowResult(this, FDocument->Project(), Settings, CurrentSequence());
}

void TfrmMain::ToggleDynamic()
{
    // The setting follows the action's checked state, and the drawing is redrawn at once.
    Settings.EnableDynamicDisplay = findChild<QAction *>("dynamic_graphic")->isChecked();
    RefreshDrawing();
}

void TfrmMain::ToggleLabels()
{
    Settings.EnableDisplayLabel = findChild<QAction *>("labels")->isChecked();
    RefreshDrawing();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The native window handle can change, so the filter is installed on each new handle, once
    // only.
    if (QWindow *window = windowHandle(); window && window != WatchedWindow) {
        window->installEventFilter(this);
        WatchedWindow = window;
    }
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // A close request from the window system while the close question
    // stands (the title bar's button behind the modal question) would be
    // taken as agreed, the project lost: it is refused here, before the
    // window would take it.
    if (watched == WatchedWindow && event->type() == QEvent::Close && Asking) {
        // Ignoring the event and returning true keeps the window system's close from reaching the
        // window while the question is open.
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // A refused close leaves the window open and its geometry unsaved.
    if (!MayCloseProject()) {
        event->ignore();
        return;
    }
    Memory.Save(*this, { MainSplitter, RightSplitter });
    event->accept();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent *event)
{
    // Only a drag of exactly one local file is accepted, and dropEvent depends on this when it
    // reads the first URL.
    if (event->mimeData()->hasUrls() && event->mimeData()->urls().size() == 1
        && event->mimeData()->urls().front().isLocalFile())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent *event)
{
    const QString path = event->mimeData()->urls().front().toLocalFile();
    event->acceptProposedAction();
    // The drop is accepted even if the user then keeps the open project.
    if (MayCloseProject())
        OpenFile(path);
}

void TfrmMain::RememberRecent(const QString &path)
{
    Memory.Remember(path);
    RefreshRecentMenu();
}

void TfrmMain::RefreshRecentMenu()
{
    // The menu is rebuilt from scratch. Each action captures its own path by value and asks
    // MayCloseProject before opening.
    RecentMenu->clear();
    for (const QString &path : Memory.RecentFiles()) {
        QAction *action = RecentMenu->addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] {
            if (MayCloseProject())
                OpenFile(path);
        });
    }
    // With no recent files the menu is disabled rather than left empty.
    RecentMenu->setEnabled(!Memory.RecentFiles().isEmpty());
}

} // namespace corvadel

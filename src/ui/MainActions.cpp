// The commands of the main window as one table: where each stands, how it
// reads, what runs it and when it is enabled.
#include "MainFRM.h"

#include "uGlobalSettings.h"
#include "uIcons.h"
#include "uProjectDocument.h"
#include "uTopology.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <map>

namespace corvadel {

// One row per command: where it stands, how it reads, what runs it and when
// it is enabled. A row without a name is a separator; a handler of nullptr
// stands for a command whose window comes later (shown disabled).
struct TfrmMain::TCommand {
    // Object name of the action, also the key for its icon and for findChild lookups; nullptr
    // makes the row a separator.
    const char *Name;
    const char *Caption;
    // Menu path with '/' between levels. A submenu's parent path must already have been created by
    // an earlier row, since menuFor looks it up in its map.
    const char *Menu;
    QKeySequence Shortcut;
    const char *Hint;
    // Otherwise an index 0 to 4 into the tool bar groups, which are separated on the bar.
    int ToolGroup; // -1: not on the tool bar
    // Runs through Run when triggered.
    void (TfrmMain::*Handler)();
    // Paired with the action in Enabling, which decides its enabled state.
    bool (*Enabled)(const TfrmMain &);
    // Checkable rows get their starting check state after the loop.
    bool Checkable = false;
};

namespace {

bool Always(const TfrmMain &)
{
    return true;
}

bool HasSequence(const TfrmMain &window)
{
    // Sequence number 0 means none is selected.
    return window.CurrentSequence() != 0;
}

bool HasSpan(const TfrmMain &window)
{
    // A span needs both a selected sequence and a selected span.
    return window.CurrentSequence() != 0 && window.CurrentSpan() != 0;
}

bool HasTwoSequences(const TfrmMain &window)
{
    // Combinations need at least two sequences to combine.
    return window.SequenceCount() >= 2;
}

bool HasRingSequence(const TfrmMain &window)
{
    return window.ShowsRingSequence();
}

} // namespace

void TfrmMain::BuildActions()
{
    using W = TfrmMain;
    // Row order is menu order and order within each tool group. The first row naming a menu
    // creates it, so the bar reads File, Edit, Application, Options, Help.
    static const TCommand commands[] = {
        { "new", "&New", "&File", QKeySequence::New, "New", 0, &W::NewProject, Always },
        { "open", "&Open...", "&File", QKeySequence::Open, "Open", 0, &W::Open, Always },
        { "import", "&Import...", "&File", {}, "Import a project of the TARVO Old Format (*.sws)", -1, &W::Import,
            Always },
        { "save", "&Save", "&File", QKeySequence::Save, "Save", 0, &W::Save, Always },
        // Written out: some platforms give Save As no key of its own.
        { "save_as", "Save &As...", "&File", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "Save As", -1, &W::SaveAs,
            Always },
        { nullptr, nullptr, "&File", {}, nullptr, -1, nullptr, nullptr },
        { "input_simple", "&Simple", "&File/Print &Input Sheet", {}, nullptr, -1, &W::PrintSheet<stSimple>, Always },
        { "input_wye", "&WYE", "&File/Print &Input Sheet", {}, nullptr, -1, &W::PrintSheet<stWYE>, Always },
        { "input_h", "&H", "&File/Print &Input Sheet", {}, nullptr, -1, &W::PrintSheet<stH>, Always },
        { "input_delta", "&Delta", "&File/Print &Input Sheet", {}, nullptr, -1, &W::PrintSheet<stDelta>, Always },
        { "input_hybrid", "H&ybrid", "&File/Print &Input Sheet", {}, nullptr, -1, &W::PrintSheet<stHybrid>, Always },
        { "input_box", "&Box", "&File/Print &Input Sheet", {}, nullptr, -1, &W::PrintSheet<stBox>, Always },
        { "print_preview", "Print Preview", "&File", {}, "Print Preview", 0, &W::PrintPreview, HasSequence },
        { "print", "&Print...", "&File", QKeySequence::Print, "Print", 0, &W::Print, HasSequence },
        { "print_setup", "P&rint Setup...", "&File", {}, nullptr, -1, &W::PrintSetup, Always },
        { "export_pdf", "Export PDF…", "&File", QKeySequence(Qt::CTRL | Qt::Key_E), nullptr, -1, &W::ExportPdf,
            HasSequence },
        { nullptr, nullptr, "&File", {}, nullptr, -1, nullptr, nullptr },
        { "exit", "E&xit", "&File", QKeySequence(Qt::CTRL | Qt::Key_Q), "Exit", -1, &W::Exit, Always },
        { "project_detail", "Pro&ject Detail", "&Application", {}, nullptr, -1, &W::ShowProjectDetail, Always },
        { nullptr, nullptr, "&Application", {}, nullptr, -1, nullptr, nullptr },
        { "add_simple", "&Simple", "&Application/Add &Sequence", {}, nullptr, -1, &W::AddSimple, Always },
        { "add_wye", "&WYE", "&Application/Add &Sequence", {}, nullptr, -1, &W::AddWye, Always },
        { "add_h", "&H", "&Application/Add &Sequence", {}, nullptr, -1, &W::AddH, Always },
        { "add_delta", "&Delta", "&Application/Add &Sequence", {}, nullptr, -1, &W::AddDelta, Always },
        { "add_hybrid", "H&ybrid", "&Application/Add &Sequence", {}, nullptr, -1, &W::AddHybrid, Always },
        { "add_box", "&Box", "&Application/Add &Sequence", {}, nullptr, -1, &W::AddBox, Always },
        { "duplicate_sequence", "&Duplicate Sequence", "&Application", {}, nullptr, -1, &W::Duplicate, HasSequence },
        { "remove_sequence", "&Remove Sequence", "&Application", {}, "Remove Span Wire", -1, &W::Remove, HasSequence },
        { nullptr, nullptr, "&Application", {}, nullptr, -1, nullptr, nullptr },
        { "automatic_calculation", "Automatic Calculation...", "&Application", {}, nullptr, -1,
            &W::AutomaticCalculation, HasRingSequence },
        { nullptr, nullptr, "&Application", {}, nullptr, -1, nullptr, nullptr },
        { "signals", "&Signals and Signs...", "&Application", {}, "Edit Signals and Signs", 1, &W::EditSignals,
            HasSpan },
        { "variable_wires", "Variable Wire Weights..", "&Application", {}, "Edit Variable Wires Weights", 1,
            &W::EditVariableWires, HasSpan },
        { nullptr, nullptr, "&Application", {}, nullptr, -1, nullptr, nullptr },
        { "combinations", "Com&binations...", "&Application", {}, "Edit Combinations", 1, &W::EditCombinations,
            HasTwoSequences },
        { nullptr, nullptr, "&Application", {}, nullptr, -1, nullptr, nullptr },
        { "calculate", "&Calculate Result", "&Application", QKeySequence(Qt::Key_F9), "Display Result", 2,
            &W::Calculate, HasSequence },
        { "dynamic_graphic", "Display Dynamic Graphic", "&Options", {}, "Display Dynamic Graphic", 3, &W::ToggleDynamic,
            HasSequence, true },
        { "labels", "Display &Labels", "&Options", {}, "Display Labels", 3, &W::ToggleLabels, Always, true },
        { nullptr, nullptr, "&Options", {}, nullptr, -1, nullptr, nullptr },
        { "parameters", "Parameters ...", "&Options", {}, nullptr, -1, &W::ShowParameters, Always },
        // F1 asks for the topic of the window it is pressed in, not the contents.
        { "help", "&Contents", "&Help", {}, "Help", 4, &W::ShowHelpContents, Always },
        { "about", "&About...", "&Help", {}, nullptr, -1, &W::ShowAbout, Always },
    };
    std::map<QString, QMenu *> menus;
    // Returns the menu for a path, creating it once: top-level paths go on the menu bar, others
    // under their parent. "&File/Print &Input Sheet" becomes the submenu "Print &Input Sheet" of
    // "&File".
    const auto menuFor = [&](const QString &path) {
        if (auto found = menus.find(path); found != menus.end())
            return found->second;
        const int slash = path.lastIndexOf('/');
        QMenu *menu = slash < 0 ? menuBar()->addMenu(path) : menus[path.left(slash)]->addMenu(path.mid(slash + 1));
        menus[path] = menu;
        // Edit is created the moment File is, so it sits next to File on the bar.
        if (path == "&File") {
            // Undo and redo, named after the step they take, right after File.
            QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
            // Undo and redo actions made by the undo stack follow its state, taking the text of
            // the step they would take.
            QAction *undo = FDocument->UndoStack().createUndoAction(this);
            undo->setObjectName(QStringLiteral("undo"));
            undo->setShortcut(QKeySequence::Undo);
            QAction *redo = FDocument->UndoStack().createRedoAction(this);
            redo->setObjectName(QStringLiteral("redo"));
            // Written out: the platform's Redo key may be one of these, and a key
            // given twice is ambiguous and does nothing.
            redo->setShortcuts({ QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) });
            edit->addAction(undo);
            edit->addAction(redo);
        }
        return menu;
    };
    QToolBar *tools = addToolBar(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("tbMain"));
    // One list per ToolGroup value, 0 to 4.
    std::vector<std::vector<QAction *>> groups(5);
    for (const TCommand &command : commands) {
        QMenu *menu = menuFor(QLatin1String(command.Menu));
        if (!command.Name) {
            menu->addSeparator();
            continue;
        }
        auto *action = new QAction(QString::fromUtf8(command.Caption), this);
        action->setObjectName(QLatin1String(command.Name));
        action->setShortcut(command.Shortcut);
        action->setIcon(CommandIcon(command.Name));
        if (command.Hint)
            action->setToolTip(QLatin1String(command.Hint));
        action->setCheckable(command.Checkable);
        if (command.Handler) {
            // The member-function pointer is captured by value, so each action keeps its own
            // handler after the loop.
            connect(action, &QAction::triggered, this, [this, handler = command.Handler] { Run(handler); });
            // Only rows with a handler get a predicate, so placeholder commands stay disabled.
            Enabling.emplace_back(action, [this, enabled = command.Enabled] { return enabled(*this); });
        } else {
            action->setEnabled(false); // its window comes with a later change
        }
        menu->addAction(action);
        if (command.ToolGroup >= 0)
            groups[size_t(command.ToolGroup)].push_back(action);
        // The Recent Files submenu is placed directly below Save As in the File menu.
        if (QLatin1String(command.Name) == QLatin1String("save_as")) {
            RecentMenu = menu->addMenu(QStringLiteral("Recent &Files"));
            RecentMenu->setObjectName(QStringLiteral("recent_files"));
        }
    }
    // Found by the object names from the table, so these rows must keep the names
    // "dynamic_graphic" and "labels".
    findChild<QAction *>("dynamic_graphic")->setChecked(Settings.EnableDynamicDisplay);
    findChild<QAction *>("labels")->setChecked(Settings.EnableDisplayLabel);

    // Each Add command shows the plan of its type.
    for (int type = 1; IsSequenceType(type); ++type)
        if (auto *addType = findChild<QAction *>("add_" + QString::fromStdString(Topology(type).TypeName).toLower()))
            addType->setIcon(TypeIcon(type));

    // The drop-down "Add Span Wire" button opens the six Add commands.
    auto *add = new QToolButton;
    add->setObjectName(QStringLiteral("add_span_wire"));
    add->setText(QStringLiteral("Add &Span Wire"));
    add->setToolTip(QStringLiteral("Add Span Wire Configuration"));
    add->setIcon(CommandIcon("add_span_wire"));
    // The button shares the Add Sequence submenu, so the six commands appear in both places.
    add->setMenu(menus["&Application/Add &Sequence"]);
    add->setPopupMode(QToolButton::MenuButtonPopup);
    // Clicking the button's main part also opens the menu, at the fixed point (100, 100) in window
    // coordinates.
    connect(add, &QToolButton::clicked, this, [this, add] { add->menu()->popup(mapToGlobal(QPoint(100, 100))); });
    for (size_t g = 0; g < groups.size(); ++g) {
        if (g > 0)
            tools->addSeparator();
        // The Add button leads group 1, ahead of the Signals and Variable Wires commands.
        if (g == 1)
            tools->addWidget(add);
        for (QAction *action : groups[g])
            tools->addAction(action);
    }
}

void TfrmMain::Exit()
{
    close();
}
// Each Add handler fixes one type for AddSequence, so the table can hold plain parameterless
// member-function pointers.
void TfrmMain::AddSimple()
{
    AddSequence(stSimple);
}
void TfrmMain::AddWye()
{
    AddSequence(stWYE);
}
void TfrmMain::AddH()
{
    AddSequence(stH);
}
void TfrmMain::AddDelta()
{
    AddSequence(stDelta);
}
void TfrmMain::AddHybrid()
{
    AddSequence(stHybrid);
}
void TfrmMain::AddBox()
{
    AddSequence(stBox);
}

} // namespace corvadel

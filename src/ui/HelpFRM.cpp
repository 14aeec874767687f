/*
 * Maps window context numbers to pages of a compiled-in Qt resource and shows them in a help main
 * window. HelpTopics holds the table. HelpPage looks a context up, and HelpPageNamed builds the
 * qrc address, registering the resource on first use. THelpBrowser serves "diagram:" pictures by
 * drawing a one-sequence project, and TfrmHelp adds history and find commands around it. THelpDesk
 * installs itself as the program's help service and as an application-wide event filter that turns
 * a bare F1 into a help request.
 */
#include "HelpFRM.h"

#include "uGlobalSettings.h"
#include "uGraphics.h"
#include "uHelpContext.h"
#include "uQtCanvas.h"
#include "uTopology.h"
#include "uWires.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <QToolBar>

// The pages live in a static library: nothing would pull them in unasked.
static void LoadHelpResource()
{
    // A function-local static is initialised once, so the resource is registered on the first call
    // only and later calls do nothing.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    (void)loaded;
}

namespace corvadel {

namespace {

// Pixel size of the canvas each help diagram is drawn on.
const int DiagramWidth = 560;
const int DiagramHeight = 300;

} // namespace

const std::vector<THelpTopic> &HelpTopics()
{
    // A context missing from this table gets the contents page from HelpPage. For a repeated
    // context only its first row is ever used, because the lookup stops at the first match.
    static const std::vector<THelpTopic> topics = {
        { hcContents, "index.html" },
        { hcMain, "main-window.html" },
        { hcMainAngles, "main-window.html#angles" },
        { hcMainElevations, "main-window.html#elevations" },
        { hcMainDesign, "main-window.html#design" },
        { hcMainSignals, "main-window.html#signals" },
        { hcMainWires, "main-window.html#wires" },
        { hcSignals, "signals.html" },
        { hcSignalsSignals, "signals.html#signals-page" },
        { hcSignalsSigns, "signals.html#signs-page" },
        { hcWires, "variable-wires.html" },
        { hcAbout, "about.html" },
        { hcCombinations, "combinations.html" },
        { hcResult, "results.html" },
        { hcResultValues, "results.html#values" },
        { hcResultProfile, "loaded-profile.html" },
        { hcResultStudy, "design-checks.html#study" },
        { hcCombinationResult, "combination-results.html" },
        { hcParameters, "parameters.html" },
        { hcParametersApplication, "parameters.html#application" },
        { hcParametersDesign, "parameters.html#design" },
        { hcParametersGraphics, "parameters.html#graphics" },
        { hcErrors, "error-window.html" },
        { hcAutomaticCalculation, "automatic-calculation.html" },
        { hcProjectDetail, "project-detail.html" },
        { hcWarpResult, "warp-results.html" },
    };
    return topics;
}

QUrl HelpPageNamed(const QString &fileName)
{
    LoadHelpResource();
    return QUrl(QStringLiteral("qrc:/help/") + fileName);
}

QUrl HelpPage(int context)
{
    for (const THelpTopic &topic : HelpTopics())
        if (topic.Context == context)
            return HelpPageNamed(QLatin1String(topic.Page));
    // Unknown context numbers land here rather than on an empty page.
    return HelpPageNamed(QStringLiteral("index.html"));
}

THelpBrowser::THelpBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("brwHelp"));
    // Links to outside addresses open in the system's browser instead of replacing the help page.
    setOpenExternalLinks(true);
}

QImage THelpBrowser::Diagram(const QString &typeName)
{
    // Tries type numbers 1, 2, ... until IsSequenceType rejects one, comparing each type's
    // lower-cased TypeName with the requested name. A name that matches no type gives an empty
    // image.
    for (int type = 1; IsSequenceType(type); ++type) {
        if (QString::fromStdString(Topology(type).TypeName).toLower() != typeName)
            continue;
        // Built once and shared by every later diagram, so the pictures never depend on the user's
        // settings.
        static const TGlobalSetting settings; // the program's own colours, not the user's
        // A throwaway project with a single sequence of the type is drawn at its standard shape in
        // print mode, independent of any open project.
        TWireConfigurationList project(settings.Parameters);
        project.AddSequence(type);
        TQtCanvas canvas(DiagramWidth, DiagramHeight);
        TGraphics graphics(settings, canvas);
        graphics.Project = &project;
        graphics.StandardShape = true;
        graphics.SmallestFontSize = TGraphics::ScreenFontSize;
        graphics.ClearImage();
        graphics.DrawSequence(dmPrint, project.First()->Number, 0);
        return canvas.Picture();
    }
    return {};
}

QVariant THelpBrowser::loadResource(int type, const QUrl &name)
{
    // Only image requests with the diagram scheme are drawn here; pages and ordinary pictures go
    // to the base browser, which reads them from the resource.
    if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("diagram"))
        return Diagram(name.path());
    return QTextBrowser::loadResource(type, name);
}

TfrmHelp::TfrmHelp(QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , brwHelp(new THelpBrowser)
    , edtFind(new QLineEdit)
{
    setObjectName(QStringLiteral("frmHelp"));
    setCentralWidget(brwHelp);
    resize(760, 620);

    QToolBar *tools = addToolBar(QStringLiteral("Help"));
    tools->setObjectName(QStringLiteral("tbHelp"));
    QAction *contents = tools->addAction(QStringLiteral("&Contents"), this, [this] { ShowTopic(hcContents); });
    contents->setObjectName(QStringLiteral("help_contents"));
    QAction *back = tools->addAction(QStringLiteral("&Back"), brwHelp, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("help_back"));
    back->setShortcut(QKeySequence::Back);
    // Back and Forward start disabled; the browser's backwardAvailable and forwardAvailable
    // signals enable them once history exists.
    back->setEnabled(false);
    QAction *forward = tools->addAction(QStringLiteral("&Forward"), brwHelp, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("help_forward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(brwHelp, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(brwHelp, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    tools->addSeparator();

    edtFind->setObjectName(QStringLiteral("edtFind"));
    edtFind->setPlaceholderText(QStringLiteral("Find in page"));
    edtFind->setClearButtonEnabled(true);
    edtFind->setMaximumWidth(220);
    tools->addWidget(edtFind);
    QAction *next = tools->addAction(QStringLiteral("Find &Next"), this, [this] { Find(edtFind->text()); });
    next->setObjectName(QStringLiteral("help_find_next"));
    next->setShortcut(QKeySequence::FindNext);
    QAction *previous
        = tools->addAction(QStringLiteral("Find &Previous"), this, [this] { Find(edtFind->text(), true); });
    previous->setObjectName(QStringLiteral("help_find_previous"));
    previous->setShortcut(QKeySequence::FindPrevious);
    // This action is not on the tool bar; adding it to the window itself keeps its Find shortcut
    // active.
    QAction *focusFind = new QAction(this);
    focusFind->setShortcut(QKeySequence::Find);
    connect(focusFind, &QAction::triggered, edtFind, [this] {
        edtFind->setFocus();
        edtFind->selectAll();
    });
    addAction(focusFind);
    connect(edtFind, &QLineEdit::returnPressed, this, [this] { Find(edtFind->text()); });

    // Pushed to the right end of the bar, away from the page commands.
    auto *gap = new QWidget;
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tools->addWidget(gap);
    QAction *close = tools->addAction(QStringLiteral("C&lose"), this, &QWidget::close);
    close->setObjectName(QStringLiteral("help_close"));
    // Escape and Ctrl+W close the window; WindowShortcut makes them work only while this help
    // window is active.
    close->setShortcuts({ QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W) });
    close->setShortcutContext(Qt::WindowShortcut);

    // The caption follows the title of each page as it is shown.
    connect(brwHelp, &QTextBrowser::sourceChanged, this, &TfrmHelp::UpdateCaption);
}

void TfrmHelp::ShowTopic(int context)
{
    brwHelp->setSource(HelpPage(context));
}

bool TfrmHelp::Find(const QString &text, bool backwards)
{
    // An empty search reports false without changing the field's colour.
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = brwHelp->find(text, flags);
    if (!found) { // go round once
        // After a miss, the cursor jumps to the end (backwards) or start (forwards) and the search
        // runs once more. A match on the other side of the cursor is still found, and a second
        // miss means the page lacks the text.
        QTextCursor cursor = brwHelp->textCursor();
        cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        brwHelp->setTextCursor(cursor);
        found = brwHelp->find(text, flags);
    }
    // A miss tints the field red; the next hit clears the style sheet.
    edtFind->setStyleSheet(found ? QString() : QStringLiteral("background-color: #f4c7c3;"));
    return found;
}

void TfrmHelp::UpdateCaption()
{
    setWindowTitle(
        QStringLiteral("%1 Help - %2").arg(QLatin1String(TGlobalSetting::ProductTitle), brwHelp->documentTitle()));
}

THelpDesk::THelpDesk(QWidget *owner)
    : Owner(owner)
{
    // The service ignores the widget it is given; only the context number decides the page.
    SetHelpService([this](QWidget *, int context) { Show(context); });
    // Filtering the application sees every key press before the widget that would receive it.
    qApp->installEventFilter(this);
}

THelpDesk::~THelpDesk()
{
    // Undoes both registrations, so neither the filter nor the service reaches a destroyed desk.
    qApp->removeEventFilter(this);
    SetHelpService(nullptr);
}

void THelpDesk::Show(int context)
{
    // A help window under a modal dialog could not be read: it then belongs
    // to the dialog and goes with it.
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = Owner;
    // Reuses the help window already parented directly to this owner, so repeated requests show
    // one window per owner instead of stacking new ones.
    auto *window = owner->findChild<TfrmHelp *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new TfrmHelp(owner);
    window->ShowTopic(context);
    window->show();
    window->raise();
    window->activateWindow();
    // Shown is a QPointer, so Window() gives null once this help window is destroyed.
    Shown = window;
}

bool THelpDesk::eventFilter(QObject *watched, QEvent *event)
{
    // Everything except key presses aimed at widgets passes through untouched.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Only F1 with no modifier counts; Shift+F1 and the like reach the widget as usual.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    RequestHelp(static_cast<QWidget *>(watched));
    // Consuming the event keeps the widget from also handling this F1.
    return true;
}

} // namespace corvadel

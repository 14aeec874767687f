// The help window: every context has its topic, every link and picture of
// the pages leads somewhere, and F1 asks for the topic of its window.
#include "../support/ScriptedAsk.h"
#include "../support/WhenModal.h"
#include "AboutFRM.h"
#include "HelpFRM.h"
#include "MainFRM.h"
#include "ParametersFRM.h"
#include "ProjectDetailFRM.h"
#include "uGlobalSettings.h"
#include "uHelpContext.h"
#include "uWires.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace corvadel;
using corvadel::test::TScriptedAsk;
using corvadel::test::TWhenModal;

namespace {

QString PageText(const QString &fileName)
{
    // Turns the help URL from HelpPageNamed into a resource path by swapping the "qrc:" scheme for
    // ":", so QFile can open it. A page that cannot be opened reads as an empty string, so the
    // anchor checks below treat it as having no ids.
    QFile file(HelpPageNamed(fileName).toString().replace(QStringLiteral("qrc:"), QStringLiteral(":")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Returns the bare file names, with no directory, of the .html resources under :/help, sorted.
// Callers can then compare them directly with link targets such as index.html.
QStringList Pages()
{
    HelpPageNamed({}); // loads the resource
    QStringList pages;
    // QDirIterator without flags does not recurse, so only pages directly inside :/help are
    // listed.
    for (QDirIterator it(QStringLiteral(":/help"), { QStringLiteral("*.html") }); it.hasNext();)
        pages << QFileInfo(it.next()).fileName();
    pages.sort();
    return pages;
}

// Collects capture group 1 of every match in text order, so each pattern passed here needs one
// capturing group. The result is an empty list when nothing matches.
QStringList Captured(const QString &text, const QString &pattern)
{
    QStringList found;
    for (const auto &match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    return found;
}

// The members are built in declaration order. Window takes Settings and Ask, and Desk takes
// &Window, so moving Window above them, or Desk above Window, would hand over objects that are not
// yet constructed.
class Help : public ::testing::Test
{
protected:
    Help()
        : Window(Settings, Ask, {})
        , Desk(&Window)
    {
        // The tests send F1 and other keys to focused widgets, so the main window is shown and
        // made active first.
        Window.show();
        QApplication::setActiveWindow(&Window);
    }

    TGlobalSetting Settings;
    TScriptedAsk Ask;
    TfrmMain Window;
    // The tests reach the help window that ShowHelp or F1 opened through Desk.Window().
    THelpDesk Desk;
};

TEST_F(Help, EveryContextOpensItsOwnTitledTopic)
{
    QMap<QString, QString> titles; // page file -> title
    // Holds every topic's Page string, anchor included, so two contexts pointing at the same page
    // and section fail.
    QSet<QString> places;
    for (const THelpTopic &topic : HelpTopics()) {
        SCOPED_TRACE(topic.Context);
        EXPECT_FALSE(places.contains(QLatin1String(topic.Page))) << "two contexts at " << topic.Page;
        places << QLatin1String(topic.Page);
        ShowHelp(&Window, topic.Context);
        TfrmHelp *help = Desk.Window();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->Browser().source(), HelpPageNamed(QLatin1String(topic.Page)));
        const QString title = help->Browser().documentTitle();
        // Drops the anchor: "x.html#design" becomes "x.html". Several contexts may share one file,
        // but they must then show the same title (checked next).
        const QString file = QString::fromLatin1(topic.Page).section('#', 0, 0);
        EXPECT_FALSE(title.isEmpty());
        EXPECT_TRUE(!titles.contains(file) || titles[file] == title);
        // QMap::key returns the first file already recorded with this title, or file itself when
        // there is none. With {"a.html": "Main"} recorded, a new "b.html" titled "Main" gives
        // "a.html" != "b.html" and fails.
        EXPECT_TRUE(titles.key(title, file) == file) << "one title, one page: " << title.toStdString();
        titles[file] = title;
        EXPECT_EQ(help->windowTitle(), "Corvadel Help - " + title);
        // Counts the characters of the rendered plain text, not the HTML source.
        EXPECT_GT(help->Browser().toPlainText().size(), 300) << "a topic written for real";
    }
}

TEST(HelpPages, EveryLinkAndPictureLeadsSomewhereAndEveryPageIsInTheContents)
{
    const QStringList pages = Pages();
    ASSERT_TRUE(pages.contains("index.html"));
    for (const THelpTopic &topic : HelpTopics()) {
        // section('#', 0, 0) keeps the text before the first '#'. section('#', 1) keeps everything
        // after it, and is empty when there is no '#'.
        const QString page = QString::fromLatin1(topic.Page).section('#', 0, 0);
        const QString section = QString::fromLatin1(topic.Page).section('#', 1);
        EXPECT_TRUE(pages.contains(page)) << topic.Page;
        // An anchor counts as present only if the page source literally contains id="<section>".
        EXPECT_TRUE(section.isEmpty() || PageText(page).contains(QStringLiteral("id=\"%1\"").arg(section)))
            << topic.Page;
    }

    // A breadth-first walk from the contents page. A page goes into reached when it is queued, so
    // cyclic links never queue it twice.
    QSet<QString> reached { QStringLiteral("index.html") };
    QStringList queue { QStringLiteral("index.html") };
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        const QString text = PageText(page);
        SCOPED_TRACE(page.toStdString());
        EXPECT_FALSE(Captured(text, QStringLiteral("<title>([^<]+)</title>")).isEmpty()) << "no title";
        for (const QString &link : Captured(text, QStringLiteral("href=\"([^\"]+)\""))) {
            // External web and mail links are not checked.
            if (link.startsWith(QLatin1String("http")) || link.startsWith(QLatin1String("mailto:")))
                continue;
            // A link such as "#top" has an empty file part, so it refers to the page that holds
            // it.
            const QString target = link.section('#', 0, 0).isEmpty() ? page : link.section('#', 0, 0);
            const QString anchor = link.section('#', 1);
            if (!QFile::exists(QStringLiteral(":/help/") + target)) {
                ADD_FAILURE() << "broken link " << link.toStdString();
                continue;
            }
            if (!anchor.isEmpty() && !PageText(target).contains(QStringLiteral("id=\"%1\"").arg(anchor)))
                ADD_FAILURE() << "no anchor for " << link.toStdString();
            // Only HTML targets are followed further; other targets only need to exist.
            if (target.endsWith(QLatin1String(".html")) && !reached.contains(target)) {
                reached << target;
                queue << target;
            }
        }
        for (const QString &picture : Captured(text, QStringLiteral("<img[^>]*src=\"([^\"]+)\""))) {
            // "diagram:" is 8 characters, so "diagram:wye" asks THelpBrowser::Diagram for "wye"
            // instead of looking for a resource file.
            const bool found = picture.startsWith(QLatin1String("diagram:"))
                ? !THelpBrowser::Diagram(picture.mid(8)).isNull()
                : QFile::exists(QStringLiteral(":/help/") + picture);
            EXPECT_TRUE(found) << "missing picture " << picture.toStdString();
        }
    }
    // Every listed page must have been reached from index.html; an orphan page fails here.
    for (const QString &page : pages)
        EXPECT_TRUE(reached.contains(page)) << page.toStdString() << " cannot be reached from the contents";
}

TEST(HelpPages, EachTypeDiagramIsDrawn)
{
    // Each named diagram must be non-null and have more than 1000 non-white pixels. An unknown
    // name such as "octagon" must give a null image.
    for (const char *type : { "simple", "wye", "h", "delta", "hybrid", "box" }) {
        SCOPED_TRACE(type);
        const QImage diagram = THelpBrowser::Diagram(QLatin1String(type));
        ASSERT_FALSE(diagram.isNull());
        int inked = 0;
        for (int y = 0; y < diagram.height(); ++y)
            for (int x = 0; x < diagram.width(); ++x)
                inked += diagram.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(inked, 1000);
    }
    EXPECT_TRUE(THelpBrowser::Diagram(QStringLiteral("octagon")).isNull());
}

TEST_F(Help, F1InTheMainWindowOpensItsTopicAndContentsTheContents)
{
    // Focus in the span and wire tree makes F1 ask for the main window's topic (hcMain).
    QWidget *tree = Window.findChild<QWidget *>("tvSpanWireList");
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_F1);
    ASSERT_NE(Desk.Window(), nullptr);
    EXPECT_EQ(Desk.Window()->Browser().source(), HelpPage(hcMain));

    // The help menu action shows the contents (hcContents), unlike F1.
    Window.findChild<QAction *>("help")->trigger();
    EXPECT_EQ(Desk.Window()->Browser().source(), HelpPage(hcContents));
    EXPECT_TRUE(Window.findChild<QAction *>("help")->shortcut().isEmpty()); // F1 is the window's topic
}

TEST_F(Help, F1InAModalDialogOpensItsTopicInAWindowThatCanBeRead)
{
    QDialog dialog(&Window);
    // The line edit gets no context of its own. The test expects F1 pressed in it to give the
    // dialog's hcSignals.
    SetHelpContext(&dialog, hcSignals);
    auto *field = new QLineEdit(&dialog);
    // The callback is handed the dialog being shown and checks that F1 inside it opened the help
    // window.
    TWhenModal when([&](QDialog &shown) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
        ASSERT_NE(Desk.Window(), nullptr);
        EXPECT_EQ(Desk.Window()->Browser().source(), HelpPage(hcSignals));
        EXPECT_EQ(Desk.Window()->parentWidget(), &shown); // not blocked by the dialog
        EXPECT_EQ(Desk.Window()->windowTitle(), "Corvadel Help - " + Desk.Window()->Browser().documentTitle());
    });
    dialog.exec();
}

// F1 on a page of a window, or on its tab, leads to that page's part of the
// help: the design data of a sequence, the SAG study, a parameters page.
TEST_F(Help, F1OnAPageOrItsTabOpensThatPagesSection)
{
    ASSERT_TRUE(Window.OpenFile(QStringLiteral(CORVADEL_SOURCE_DIR "/examples/box.xml")));
    auto *pages = Window.findChild<QTabWidget *>("pgDetail");
    // These contexts are listed in the tab order of pgDetail. The count assertion ties the two
    // together, so adding a page without a context fails here.
    const int contexts[] = { hcMainAngles, hcMainElevations, hcMainDesign, hcMainSignals, hcMainWires };
    ASSERT_EQ(pages->count(), int(std::size(contexts)));
    for (int page = 0; page < pages->count(); ++page) {
        SCOPED_TRACE(pages->tabText(page).toStdString());
        pages->setCurrentIndex(page);
        // Takes any descendant of the current page. F1 sent there, and then to the tab bar, must
        // both resolve to that page's context.
        QWidget *inside = pages->currentWidget()->findChild<QWidget *>();
        ASSERT_NE(inside, nullptr);
        QTest::keyClick(inside, Qt::Key_F1);
        EXPECT_EQ(Desk.Window()->Browser().source(), HelpPage(contexts[page]));
        QTest::keyClick(pages->tabBar(), Qt::Key_F1);
        EXPECT_EQ(Desk.Window()->Browser().source(), HelpPage(contexts[page]));
    }
    // The design context points at a section of a page, not at the top of the page.
    EXPECT_EQ(HelpPage(hcMainDesign).fragment(), "design");

    TWhenModal when([&](QDialog &dialog) {
        auto *parameterPages = dialog.findChild<QTabWidget *>();
        ASSERT_NE(parameterPages, nullptr);
        // Tab index 1 of the parameters dialog is expected to map to hcParametersDesign.
        parameterPages->setCurrentIndex(1);
        QTest::keyClick(parameterPages->tabBar(), Qt::Key_F1);
        EXPECT_EQ(Desk.Window()->Browser().source(), HelpPage(hcParametersDesign));
        EXPECT_TRUE(Desk.Window()->Browser().toPlainText().contains("Strength Limit (%):"));
        // Rejecting ends the exec() below, so the test can finish.
        dialog.reject();
    });
    TfrmParameters(Settings, Ask).exec();
}

TEST_F(Help, TheHelpWindowClosesByButtonEscAndCtrlW)
{
    // Three ways of closing: the tool bar button of the help_close action, Esc, and Ctrl+W in the
    // browser. Each run reopens the window with ShowHelp first.
    for (const auto &close : std::vector<std::function<void(TfrmHelp &)>> {
             [](TfrmHelp &help) {
                 QTest::mouseClick(
                     help.findChild<QToolBar *>()->widgetForAction(help.findChild<QAction *>("help_close")),
                     Qt::LeftButton);
             },
             [](TfrmHelp &help) { QTest::keyClick(&help.Browser(), Qt::Key_Escape); },
             [](TfrmHelp &help) { QTest::keyClick(&help.Browser(), Qt::Key_W, Qt::ControlModifier); } }) {
        ShowHelp(&Window, hcMain);
        TfrmHelp *help = Desk.Window();
        // Waits until the window is really on screen and then activates it, so the key events
        // reach the browser.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
        QApplication::setActiveWindow(help);
        close(*help);
        EXPECT_FALSE(help->isVisible());
    }
}

TEST_F(Help, BackForwardAndFindInThePage)
{
    ShowHelp(&Window, hcMain);
    TfrmHelp *help = Desk.Window();
    // Builds a two-entry history (hcMain, then hcParameters) for the back and forward actions to
    // walk.
    help->ShowTopic(hcParameters);
    help->findChild<QAction *>("help_back")->trigger();
    EXPECT_EQ(help->Browser().source(), HelpPage(hcMain));
    help->findChild<QAction *>("help_forward")->trigger();
    EXPECT_EQ(help->Browser().source(), HelpPage(hcParameters));

    EXPECT_TRUE(help->Find(QStringLiteral("Wind Pressure")));
    EXPECT_EQ(help->Browser().textCursor().selectedText().toLower(), "wind pressure"); // any case
    // After a hit, a second Find must still succeed, wrapping round to the top of the page.
    EXPECT_TRUE(help->Find(QStringLiteral("Wind Pressure"))); // again, and round from the top
    EXPECT_FALSE(help->Find(QStringLiteral("no such words here at all")));
}

} // namespace

namespace {

// Make builds the dialog from whichever of the settings, the ask object and the project it needs.
// Context is the one topic its Help button must request.
struct TDialogCase {
    const char *Name;
    std::function<std::unique_ptr<QDialog>(const TGlobalSetting &, TScriptedAsk &, const TWireConfigurationList &)>
        Make;
    int Context;
};

TEST(HelpButtons, EachDialogAsksForItsOwnTopic)
{
    std::vector<int> asked;
    // Replaces the help service with a recorder, so a Help click only appends its context. The
    // reset at the end restores the default service for later tests.
    SetHelpService([&](QWidget *, int context) { asked.push_back(context); });
    const TDialogCase cases[] = {
        { "parameters",
            [](const TGlobalSetting &s, TScriptedAsk &a, const TWireConfigurationList &) {
                return std::unique_ptr<QDialog>(new TfrmParameters(s, a));
            },
            hcParameters },
        { "project detail",
            [](const TGlobalSetting &, TScriptedAsk &, const TWireConfigurationList &p) {
                return std::unique_ptr<QDialog>(new TfrmProjectDetail(p));
            },
            hcProjectDetail },
        { "about",
            [](const TGlobalSetting &, TScriptedAsk &, const TWireConfigurationList &) {
                return std::unique_ptr<QDialog>(new TfrmAbout);
            },
            hcAbout },
    };
    TGlobalSetting settings;
    TScriptedAsk ask;
    // The project is built from the settings' parameters, as the project detail dialog needs one.
    TWireConfigurationList project(settings.Parameters);
    for (const TDialogCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // Cleared for each case, so each click must produce exactly one request.
        asked.clear();
        const auto dialog = c.Make(settings, ask, project);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Help), Qt::LeftButton);
        EXPECT_EQ(asked, std::vector<int> { c.Context });
    }
    SetHelpService(nullptr);
}

TEST(About, ShowsTheProductItsVersionAndItsLogo)
{
    TfrmAbout about;
    EXPECT_EQ(about.windowTitle(), "About");
    QStringList texts;
    // Gathers the non-empty label texts in findChildren order, which the expected list below
    // follows.
    for (const QLabel *label : about.findChildren<QLabel *>())
        if (!label->text().isEmpty())
            texts << label->text();
    EXPECT_EQ(texts,
        QStringList({ "TARVO", "Version 1.2.3", "Velmark", "Corvadel",
            "TARVO is the family name of Corvadel's design files and settings (\"TARVO XML "
            "Files\", \"TARVO Parameters\"), kept so that stored projects and settings "
            "stay compatible." }));
    const QImage logo = about.findChild<QLabel *>("imgLogo")->pixmap().toImage();
    ASSERT_FALSE(logo.isNull());
    // A non-zero alpha at the centre pixel shows the logo image was actually drawn.
    EXPECT_GT(qAlpha(logo.pixel(logo.width() / 2, logo.height() / 2)), 0);
    EXPECT_EQ(about.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->text(), "OK");
}

} // namespace

#include "../support/ScriptedAsk.h"
#include "../support/WhenModal.h"

#include <QAbstractButton>
#include <QPushButton>

#include <QApplication>

using namespace corvadel;

namespace {

// The script answers in order, records what was asked and lets OK-only
// notices through without an answer.
TEST(ScriptedAsk, AnswersInOrderAndRecordsTheTexts)
{
    test::TScriptedAsk ask;
    ask.Answers = { QMessageBox::Yes, QMessageBox::No };
    TAsk &asker = ask;
    asker.Tell(nullptr, TMessageKind::Error, QStringLiteral("notice"));
    EXPECT_EQ(
        asker.Message(nullptr, TMessageKind::Warning, QStringLiteral("first?"), QMessageBox::Yes | QMessageBox::No),
        QMessageBox::Yes);
    EXPECT_EQ(asker.Message(nullptr, TMessageKind::Information, QStringLiteral("second?"),
                  QMessageBox::Yes | QMessageBox::Cancel),
        QMessageBox::No);
    ASSERT_EQ(ask.Asked.size(), 3u);
    EXPECT_EQ(ask.Asked[0].Kind, TMessageKind::Error);
    EXPECT_EQ(ask.Asked[1].Text, QStringLiteral("first?"));
    EXPECT_EQ(ask.LastText(), QStringLiteral("second?"));
}

} // namespace

namespace {

// A box that asks shows the question mark; a notice, a warning and an error
// keep their own icons. The real box is shown and answered as a user would.
TEST(QtAsk, AQuestionShowsTheQuestionIcon)
{
    const struct {
        TMessageKind Kind;
        QMessageBox::StandardButtons Buttons;
        QMessageBox::Icon Icon;
    } cases[] = {
        { TMessageKind::Information, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question },
        { TMessageKind::Information, QMessageBox::Ok, QMessageBox::Information },
        { TMessageKind::Warning, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Warning },
        { TMessageKind::Error, QMessageBox::Ok, QMessageBox::Critical },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.Icon));
        EXPECT_EQ(MessageIcon(c.Kind, c.Buttons), c.Icon);
    }

    QMessageBox::Icon shown = QMessageBox::NoIcon;
    test::TWhenModal when([&](QDialog &dialog) {
        auto &box = static_cast<QMessageBox &>(dialog);
        shown = box.icon();
        EXPECT_EQ(static_cast<QAbstractButton *>(box.defaultButton()), box.button(QMessageBox::No));
        box.button(QMessageBox::No)->click();
    });
    TQtAsk ask;
    EXPECT_EQ(ask.Message(nullptr, TMessageKind::Information, QStringLiteral("Go on?"),
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
        QMessageBox::No);
    EXPECT_EQ(shown, QMessageBox::Question);
}

} // namespace

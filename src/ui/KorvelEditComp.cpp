/*
 * Implements the typed-value line edit. Every route text can enter by — key presses, input-method
 * commits, pasting by shortcut or context menu, and drops from elsewhere — passes through
 * Filtered, which applies Accepts, and is cut to Room. Middle-button selection paste is blocked
 * outright. NumericOutput and SetNumericOutput convert between the text and numbers according to
 * the edit type, precision and scale.
 */
#include "KorvelEditComp.h"

#include "uFormats.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvadel {

namespace {

// Only ASCII letters count, so accented letters are refused by the letter kinds.
bool IsLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool IsDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9';
}

} // namespace

TKorvelEdit::TKorvelEdit(QWidget *parent)
    : QLineEdit(parent)
{ }

bool TKorvelEdit::Accepts(TEditType type, QChar c, const QString &current)
{
    // Code 8 is backspace, accepted by every kind.
    if (c.unicode() == 8)
        return true;
    switch (type) {
    case etFree:
        return true;
    case etAlpha:
        return IsLetter(c);
    case etNumeric:
        return IsDigit(c);
    case etAlphaNumeric:
        return IsLetter(c) || IsDigit(c);
    case etExtended:
        return IsLetter(c) || IsDigit(c) || c == u' ' || c == u'-' || c == u'_';
    case etFloat:
        // Each of '.' and '-' is accepted only while the text holds none yet. With "1.5" a further
        // '.' is refused, but '-' still passes.
        return IsDigit(c) || ((c == u'.' || c == u'-') && !current.contains(c));
    case etInteger:
        // A sign is accepted only as the first character: '+' into an empty field passes, into "3"
        // it is refused.
        return IsDigit(c) || ((c == u'+' || c == u'-') && current.isEmpty());
    }
    return false;
}

QString TKorvelEdit::Filtered(const QString &incoming) const
{
    // The tests look at the whole text, whatever is selected, as typing does.
    QString current = text();
    QString accepted;
    for (const QChar c : incoming) {
        // Backspace is skipped even though Accepts allows it, so it never becomes inserted text.
        if (c.unicode() == 8 || !Accepts(FEditType, c, current))
            continue;
        accepted += c;
        // Growing `current` judges each character against what came before it: for etFloat,
        // "1.2.3" into an empty field gives "1.23".
        current += c;
    }
    return accepted;
}

double TKorvelEdit::NumericOutput()
{
    if (text().isEmpty())
        setText(QStringLiteral("0"));
    const std::string value = text().toStdString();
    // Every kind but etInteger is read as a float, the text kinds included.
    if (FEditType == etInteger)
        return StrToInt(value);
    return StrToFloat(value);
}

void TKorvelEdit::SetNumericOutput(double value)
{
    // Only etFloat and etInteger write anything; other kinds keep their text.
    if (FEditType == etFloat)
        setText(QString::fromStdString(FloatToStrF(value, FPrecision, FScale)));
    else if (FEditType == etInteger && std::fabs(value) < 9.2e18)
        setText(QString::number(static_cast<long long>(std::trunc(value))));
    else if (FEditType == etInteger) // NAN, INF or past any whole number: shown as such, not converted
        setText(QString::fromStdString(FloatToStr(value)));
}

int TKorvelEdit::Room(bool overSelection) const
{
    // A limit of 0 or less means unlimited.
    if (FMaxLength <= 0)
        return std::numeric_limits<int>::max();
    const int replaced = overSelection ? int(selectedText().size()) : 0;
    // With a limit of 10, 8 characters and 3 selected, room is 5 over the selection and 2 for a
    // drop. It never goes below 0, even when the program set a longer text.
    return std::max(0, FMaxLength - int(text().size()) + replaced);
}

void TKorvelEdit::InsertFiltered(const QString &incoming)
{
    const QString accepted = Filtered(incoming).left(Room());
    // When nothing survives, nothing is inserted and any selection stays.
    if (!accepted.isEmpty())
        insert(accepted);
}

void TKorvelEdit::PasteFiltered()
{
    if (isReadOnly())
        return;
    InsertFiltered(QApplication::clipboard()->text());
}

void TKorvelEdit::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste) {
        // The paste shortcut is taken before the base class, which would insert the clipboard
        // unfiltered.
        PasteFiltered();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    if (!printable || event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        // Editing keys and shortcuts: the control's own handling.
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A refused key is still accepted so it does not travel on to the parent, but nothing is
    // inserted.
    if (Filtered(typed) != typed || typed.size() > Room()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TKorvelEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    // A commit of only preedit text, or one the filter leaves unchanged, goes through as it came.
    if (committed.isEmpty() || Filtered(committed) == committed) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The event is rebuilt keeping preedit, attributes and replacement range, with only the commit
    // string filtered.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(Filtered(committed), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void TKorvelEdit::dropEvent(QDropEvent *event)
{
    // Text dragged in is input like typed text: the control drops what its
    // kind refuses and what would pass the maximum length. Text moved within
    // the field is already its own.
    if (event->source() == this) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData filtered;
    // Room(false): a drop lands beside the whole text instead of replacing the selection.
    filtered.setText(Filtered(event->mimeData()->text()).left(Room(false)));
    QDropEvent narrowed(event->position(), event->possibleActions(), &filtered, event->buttons(), event->modifiers());
    narrowed.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&narrowed);
    // Copying the outcome back lets the drag source learn whether the drop was taken and as which
    // action.
    event->setDropAction(narrowed.dropAction());
    event->setAccepted(narrowed.isAccepted());
}

void TKorvelEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // Self-deleting on close because popup returns at once and nothing else frees the menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        // Removing the menu's own paste connection leaves the filtered paste as the only handler.
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &TKorvelEdit::PasteFiltered);
    }
    menu->popup(event->globalPos());
}

void TKorvelEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The X11 selection paste would bypass the filter.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace corvadel

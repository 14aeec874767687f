/*
 * Implements the platform side of the asking interface. Each method opens a Qt dialog modally,
 * waits for it, and turns its outcome into a plain value: an empty string, std::nullopt or false
 * stands for a cancel. Message boxes take the product title as their caption. Message picks its
 * icon through MessageIcon, while TellWithDetails maps the kind to an icon itself.
 */
#include "uAsk.h"

#include "uGlobalSettings.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace corvadel {

// The default button is set only when one is given, so NoButton leaves the choice to QMessageBox.
// exec returns the pressed standard button as an int, which is cast back to the enum.
QMessageBox::StandardButton TQtAsk::Message(QWidget *parent, TMessageKind kind, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(
        MessageIcon(kind, buttons), QString::fromLatin1(TGlobalSetting::ProductTitle), text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Information with exactly Ok shows the information icon, and with any other set, such as Ok |
// Cancel, the question mark. Error leaves the switch and gets Critical, as does any value outside
// the enum.
QMessageBox::Icon MessageIcon(TMessageKind kind, QMessageBox::StandardButtons buttons)
{
    switch (kind) {
    case TMessageKind::Information:
        // More than a button to take note of it: a question.
        return buttons == QMessageBox::Ok ? QMessageBox::Information : QMessageBox::Question;
    case TMessageKind::Warning:
        return QMessageBox::Warning;
    case TMessageKind::Error:
        break;
    }
    return QMessageBox::Critical;
}

void TQtAsk::TellWithDetails(QWidget *parent, TMessageKind kind, const QString &text, const QString &details)
{
    // The kind maps straight to an icon, without MessageIcon: the box only ever has Ok, so an
    // information never turns into a question here.
    const QMessageBox::Icon icon = kind == TMessageKind::Information ? QMessageBox::Information
        : kind == TMessageKind::Warning                              ? QMessageBox::Warning
                                                                     : QMessageBox::Critical;
    QMessageBox box(icon, TGlobalSetting::ProductTitle, text, QMessageBox::Ok, parent);
    box.setDetailedText(details);
    box.exec();
}

QString TQtAsk::OpenFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString TQtAsk::SaveFileName(
    QWidget *parent, const QString &caption, const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // Without this option the platform dialog would also ask about overwriting, on top of the
    // caller's own question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A rejected dialog and an accepted one with no file selected both give the empty string that
    // callers read as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> TQtAsk::Color(QWidget *parent, const QColor &initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // QColorDialog::getColor returns an invalid color when the user cancels.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> TQtAsk::Font(QWidget *parent, const QFont &initial)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
    // QFontDialog::getFont reports a cancel only through ok, not through the font it returns.
    if (!ok)
        return std::nullopt;
    return chosen;
}

bool TQtAsk::Printer(QWidget *parent, QPrinter &printer)
{
    // The dialog writes the user's choices straight into the caller's printer object.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace corvadel

/*
 * Builds the window that lists the problems of a calculation. The listing sits in a read-only text
 * box whose lines wrap at its width, with a fixed vertical scroll bar. A Close button accepts the
 * dialog. The starting size comes from DesignSize with the 517 by 259 design and the resizeForm
 * flag.
 */
#include "ErrorMessageFRM.h"
#include "uDesignSize.h"
#include "uHelpContext.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvadel {

TfrmErrorMessage::TfrmErrorMessage(const QString &listing, bool resizeForm, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("frmErrorMessage");
    SetHelpContext(this, hcErrors);
    setWindowTitle("Error Message");
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    auto *errors = new QPlainTextEdit(this);
    errors->setObjectName("mmErrors");
    errors->setReadOnly(true);
    errors->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No horizontal bar because lines wrap instead, so a long problem line stays readable without
    // scrolling sideways.
    errors->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    errors->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    errors->setPlainText(listing);
    layout->addWidget(errors);
    auto *close = new QPushButton("Close", this);
    close->setObjectName("btnClose");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    resize(DesignSize(*this, 517, 259, resizeForm));
}

} // namespace corvadel

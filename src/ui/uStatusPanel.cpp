/*
 * A QLabel that paints its own text, elided to the width it is given. Because of this, its size
 * hint can ask for the whole text without forcing the panel to that width. `sizeHint` measures the
 * full text, `ShownText` elides it to the inset that `paintEvent` draws into, and `event` answers
 * tool-tip requests with the full text.
 */
#include "uStatusPanel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace corvadel {

TStatusPanel::TStatusPanel(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setTextFormat(Qt::PlainText);
}

QSize TStatusPanel::minimumSizeHint() const
{
    return { minimumWidth(), QLabel::minimumSizeHint().height() };
}

QSize TStatusPanel::sizeHint() const
{
    // The text's advance, plus the frame and margin on each side, plus 6 px. The elision width
    // then comes out 2 px wider than the text, so the whole text shows without "…". For example, a
    // 100 px text with a 1 px frame and no margin asks for 108.
    const int whole = fontMetrics().horizontalAdvance(text()) + 2 * (frameWidth() + margin()) + 6;
    return { std::max(minimumWidth(), whole), minimumSizeHint().height() };
}

QString TStatusPanel::ShownText() const
{
    // The 4 px subtracted matches the 2 px inset on each side in paintEvent.
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width() - 2 * margin() - 4);
}

void TStatusPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(
        contentsRect().adjusted(2 + margin(), 0, -2 - margin(), 0), Qt::AlignLeft | Qt::AlignVCenter, ShownText());
}

bool TStatusPanel::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QLabel::event(event);
    // An empty text hides any tip already showing instead of showing an empty one. Returning true
    // marks the event as handled either way.
    if (text().isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
    return true;
}

} // namespace corvadel

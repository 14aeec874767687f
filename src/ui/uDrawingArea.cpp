/*
 * Paints the stored sequence, either as a plan diagram or as one span's profile, onto a canvas at
 * device-pixel size on every repaint. When no sequence is drawn, it lays the start picture over
 * the cleared canvas. Show and SetStartPicture only store their values and ask for a repaint.
 */
#include "uDrawingArea.h"

#include "uGlobalSettings.h"
#include "uGraphics.h"
#include "uQtCanvas.h"
#include "uWires.h"

#include <QPainter>

#include <cmath>

namespace corvadel {

TDrawingArea::TDrawingArea(const TGlobalSetting &settings, QWidget *parent)
    : QWidget(parent)
    , Settings(settings)
{
    setObjectName(QStringLiteral("imgSpanWire"));
    setMinimumSize(200, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TDrawingArea::Show(int sequence, int mode, int span)
{
    Sequence = sequence;
    Mode = mode;
    Span = span;
    update();
}

void TDrawingArea::SetStartPicture(const QImage &picture)
{
    StartPicture = picture;
    update();
}

void TDrawingArea::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // The canvas is in device pixels, at least one each way. For example, a 300-pixel-wide widget
    // at ratio 1.5 gives a 450-pixel-wide canvas.
    TQtCanvas canvas(std::max(1, int(std::lround(width() * ratio))), std::max(1, int(std::lround(height() * ratio))));
    TGraphics graphics(Settings, canvas);
    graphics.Project = Project;
    graphics.SmallestFontSize = TGraphics::ScreenFontSize * ratio;
    graphics.PixelRatio = ratio;
    graphics.ClearImage();
    if (Project && Project->FindByNumber(Sequence)) {
        if (Mode < 0)
            graphics.DrawSpanProfile(Sequence, Span);
        else
            graphics.DrawSequence(Mode, Sequence, 0);
    }
    const bool drawn = Project && Project->FindByNumber(Sequence);
    QImage picture = canvas.Picture();
    // With the ratio set, the 450-pixel image covers the widget's 300 logical pixels.
    picture.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
    if (!drawn && !StartPicture.isNull()) {
        // The picture fits the widget with its aspect kept but never grows past its own size. For
        // example, 400x200 in a 200x200 widget becomes 200x100, drawn at (0, 50).
        const QSize size = StartPicture.size().scaled(this->size(), Qt::KeepAspectRatio).boundedTo(StartPicture.size());
        painter.drawImage(
            QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), StartPicture);
    }
}

} // namespace corvadel

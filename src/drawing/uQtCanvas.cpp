/*
 * Paints into a 96-dpi RGB32 QImage through a QPainter that is made on first use and dropped
 * before any direct write to the bits. Picture, SetPixel and Rotate each end painting first, so
 * painter strokes and scan-line writes never overlap, and the next drawing call opens a fresh
 * painter. Rotate builds a background-filled copy of the same size, carries the drawn pixels into
 * it with RotatePixels and swaps it in.
 */
#include "uQtCanvas.h"

#include "uRotate.h"

#include <algorithm>

namespace corvadel {

namespace {

// 3780 dots per metre is 96 dots per inch, since 96 / 0.0254 is about 3779.5.
constexpr int DotsPerMeterAt96Dpi = 3780;
// Pixels are compared on their colour bytes only; the top byte of an RGB32 pixel is ignored.
constexpr std::uint32_t RgbMask = 0x00ffffff;

// Stride is counted in 32-bit pixels, so bytesPerLine is divided by 4: a 100-pixel-wide RGB32
// image with 400 bytes per line gives a stride of 100.
TPixelRows RowsOf(QImage &image)
{
    return { reinterpret_cast<std::uint32_t *>(image.bits()), image.width(), image.height(),
        static_cast<std::ptrdiff_t>(image.bytesPerLine() / 4) };
}

} // namespace

TQtCanvas::TQtCanvas(int width, int height)
    : TPainterCanvas(width, height)
    , Image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32)
{
    Image.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    Image.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    Image.fill(Qt::white);
}

TQtCanvas::~TQtCanvas() = default;

QPainter &TQtCanvas::Painter()
{
    if (!ActivePainter)
        ActivePainter = std::make_unique<QPainter>(&Image);
    return *ActivePainter;
}

void TQtCanvas::EndPainting()
{
    ActivePainter.reset();
}

const QImage &TQtCanvas::Picture()
{
    EndPainting();
    return Image;
}

int TQtCanvas::Pixel(int x, int y) const
{
    if (!Image.valid(x, y))
        return -1;
    // Reading is safe while painting: the raster engine draws straight into the image.
    const QRgb rgb = reinterpret_cast<const QRgb *>(Image.constScanLine(y))[x];
    return ColorOf(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void TQtCanvas::SetPixel(int x, int y, int color)
{
    if (!Image.valid(x, y))
        return;
    // Closes a live painter before the bits are written, so the write is not mixed with pending
    // painter work.
    EndPainting();
    reinterpret_cast<QRgb *>(Image.scanLine(y))[x] = ToQColor(color).rgb();
}

void TQtCanvas::Rotate(double angle, int background)
{
    EndPainting();
    // The copy keeps the size and resolution of the image and starts as plain background, as
    // RotatePixels requires.
    QImage turned(Image.size(), QImage::Format_RGB32);
    turned.setDotsPerMeterX(Image.dotsPerMeterX());
    turned.setDotsPerMeterY(Image.dotsPerMeterY());
    turned.fill(ToQColor(background));
    RotatePixels(RowsOf(Image), RowsOf(turned), angle, ToQColor(background).rgb(), RgbMask);
    Image.swap(turned);
}

} // namespace corvadel

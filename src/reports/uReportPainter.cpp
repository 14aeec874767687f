/*
 * Paints laid-out report pages onto a paged device such as a PDF writer. It adds to each page the
 * frame the layout left out: the logo, header texts, black title bar, page number and optional
 * footer. The constructor fixes the sheet's layout, begins the painter and measures the header and
 * footer texts once. PaintNext then paints one page per call, in order, and Finish ends the
 * painter. Layout coordinates are in 96-per-inch pixels, and each page is scaled to the device's
 * logical resolution. Fonts and title bars are cached across pages.
 */
#include "uReportPainter.h"

#include "uGlobalSettings.h"
#include "uPageComposer.h"
#include "uPainterCanvas.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace corvadel {

namespace {

using namespace PageGeometry;

// Layout pixels, like every other measure here.
constexpr double LogoSide = 56;
constexpr double TitleBarHeight = 22;
// Header texts start 12 pixels right of the logo.
constexpr double HeaderTextLeft = Margin + LogoSide + 12;
constexpr TReportFont AcronymFont { 26, true };
constexpr TReportFont HeaderFont { 12, true };

QRectF TitleBarBox()
{
    // The bar spans the sheet between margins, 8 pixels below the logo.
    return QRectF(Margin, Margin + LogoSide + 8, Width - 2 * Margin, TitleBarHeight);
}

double FooterTop()
{
    // With a height of 816, a margin of 48 and a footer height of 22, the footer rule lies at 746
    // and footer texts start at 750.
    return Height - Margin - FooterHeight + 4;
}

// A text placed in the frame, measured once.
TPageText FrameText(const QRectF &box, const std::string &text, const TReportFont &font, int alignment)
{
    return { box, text, font, alignment, TTextMeasure::Width(text, font) };
}

// A footer field too long for its room is cut short at a word.
TPageText FooterText(double left, double width, const std::string &text, int alignment)
{
    const std::string elided = TTextMeasure::Elided(text, ValueFont, width);
    return FrameText(
        QRectF(left, FooterTop(), width, FooterHeight - 4), elided, ValueFont, alignment | Qt::AlignVCenter);
}

// Qt's PDF engine takes two buffers of 10 MB to compress every page and
// frees them after it. Left to its adaptive thresholds, glibc gives them back
// to the system each time and faults them in again for the next page, which
// costs more than painting the page; kept in the heap, the pages they touch
// stay mapped.
void KeepPageBuffersInTheHeap()
{
#ifdef __GLIBC__
    // The static makes the allocator settings run once per process. The trim threshold is twice
    // the mmap threshold, 64 MB.
    static const bool kept = [] {
        constexpr int Size = 32 * 1024 * 1024;
        mallopt(M_MMAP_THRESHOLD, Size);
        mallopt(M_TRIM_THRESHOLD, 2 * Size);
        return true;
    }();
    (void)kept;
#endif
}

void Describe(QPdfWriter &writer, const std::string &documentTitle)
{
    writer.setTitle(QString::fromStdString(documentTitle));
    // The title and the product's name and version are written into the PDF's metadata.
    writer.setCreator(QStringLiteral("%1 %2").arg(TGlobalSetting::ProductTitle, TGlobalSetting::Version));
}

// A pole, a sagging span wire and a signal head in a square.
void PaintLogo(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.translate(box.topLeft());
    // The drawing is made in a 100 × 100 square scaled into `box`. save and restore keep that
    // scale out of the rest of the page.
    painter.scale(box.width() / 100, box.height() / 100);
    painter.setPen(QPen(Qt::black, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2, 2, 96, 96), 10, 10);
    painter.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 90), QPointF(16, 20));
    painter.drawLine(QPointF(84, 90), QPointF(84, 20));
    QPainterPath wire(QPointF(16, 24));
    wire.quadTo(QPointF(50, 56), QPointF(84, 24));
    painter.setPen(QPen(Qt::black, 3));
    painter.drawPath(wire);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(43, 40, 14, 36), 3, 3);
    painter.setBrush(Qt::white);
    for (double y : { 46.0, 58.0, 70.0 })
        painter.drawEllipse(QPointF(50, y), 4, 4);
    painter.restore();
}

} // namespace

void TReportPainter::SetLetterLandscape(QPagedPaintDevice &device)
{
    // Zero margins make layout coordinates start at the sheet's corner. The half-inch margins are
    // part of the layout itself.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
}

TReportPainter::TReportPainter(QPagedPaintDevice &device, const TPageFooter &footer, int pageCount)
    : Device(device)
    , Painter(std::make_unique<QPainter>())
    , PagesInJob(pageCount)
{
    KeepPageBuffersInTheHeap();
    SetLetterLandscape(device);
    // Throws rather than painting into a painter that never became active.
    if (!Painter->begin(&device))
        throw std::runtime_error("the pages cannot be painted on this device");
    Painter->setRenderHint(QPainter::Antialiasing);
    const std::string acronym = "T A R V O";
    Header = {
        FrameText(QRectF(HeaderTextLeft, Margin - 4, 400, 40), acronym, AcronymFont, Qt::AlignLeft | Qt::AlignTop),
        FrameText(QRectF(HeaderTextLeft, Margin + 36, 300, 18), TGlobalSetting::ProductTitle + std::string(" Design"),
            HeaderFont, Qt::AlignLeft | Qt::AlignTop),
    };
    // The version line starts 24 pixels after the acronym's measured width, so it never overlaps
    // the acronym.
    const double versionLeft = HeaderTextLeft + Header[0].Width + 24;
    Header.push_back(FrameText(QRectF(versionLeft, Margin + 14, 300, 18),
        std::string("Version ") + TGlobalSetting::Version, HeaderFont, Qt::AlignLeft | Qt::AlignTop));
    const double right = Width - Margin;
    // Every page, the detail page and the input sheets too, says whose job it is.
    const double nameLeft = versionLeft + Header[2].Width + 24;
    // The project name fills the room from the version line to the right margin, right-aligned,
    // and is elided when it does not fit.
    ProjectName = FrameText(QRectF(nameLeft, Margin + 6, right - nameLeft, 20),
        TTextMeasure::Elided(footer.ProjectName, HeaderFont, right - nameLeft), HeaderFont,
        Qt::AlignRight | Qt::AlignTop);
    // Three footer columns: the author in 230 pixels at the margin, the project name from margin +
    // 250 to 200 short of the right margin, and the date in 80 pixels ending 100 short of it. The
    // page number uses the last 90 pixels.
    Footer = {
        FooterText(Margin, 230, footer.Author, Qt::AlignLeft),
        FooterText(Margin + 250, right - 200 - (Margin + 250), footer.ProjectName, Qt::AlignLeft),
        FooterText(right - 180, 80, footer.Date, Qt::AlignRight),
    };
}

TReportPainter::~TReportPainter()
{
    // The painter ends here only if Finish did not already end it.
    if (Painter->isActive())
        Painter->end();
}

void TReportPainter::Finish()
{
    // Ending the painter finishes the device's last page. Callers do this before they read the
    // device's output.
    if (Painter->isActive())
        Painter->end();
}

void TReportPainter::Paint(const TReportJob &job, QPagedPaintDevice &device)
{
    TReportPainter painter(device, job.Footer, int(job.Pages.size()));
    for (const TReportPage &page : job.Pages)
        painter.PaintNext(page);
    painter.Finish();
}

int TReportPainter::WritePdf(QIODevice &out, const std::string &documentTitle, const TPageFooter &footer,
    const std::function<void(TPageSink &)> &compose)
{
    // The first pass counts the pages without painting, so each page can show "of N". compose must
    // produce the same pages on both passes.
    struct TCounter : TPageSink {
        int Pages = 0;
        void Add(TReportPage &&) override { ++Pages; }
    } counter;
    compose(counter);
    QPdfWriter writer(&out);
    Describe(writer, documentTitle);
    TReportPainter painter(writer, footer, counter.Pages);
    compose(painter);
    painter.Finish();
    return painter.PageCount();
}

QByteArray TReportPainter::Pdf(const TReportJob &job, const std::string &documentTitle)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        Describe(writer, documentTitle);
        Paint(job, writer);
    }
    return bytes;
}

void TReportPainter::UseFont(const TReportFont &font)
{
    const auto key = std::make_pair(font.Points, font.Bold);
    // Switching to the font already set is skipped, which is the common case across a page's
    // texts.
    if (key == FontInUse)
        return;
    auto found = Fonts.find(key);
    if (found == Fonts.end()) {
        // Sized in layout pixels: the painter's scale takes them to the device.
        QFont result(QStringLiteral("Arial"));
        // The painter is scaled by logicalDpi / 96, so the size is scaled down by the inverse to
        // keep text at its layout size. At 1200 dpi, 8 points becomes 0.64 and is drawn 12.5 times
        // larger.
        result.setPointSizeF(font.Points * Dpi / Device.logicalDpiY());
        result.setBold(font.Bold);
        result.setHintingPreference(QFont::PreferNoHinting);
        found = Fonts.emplace(key, result).first;
    }
    Painter->setFont(found->second);
    FontInUse = key;
}

void TReportPainter::PaintText(const TPageText &text, const QColor &color)
{
    QPainter &painter = *Painter;
    UseFont(text.Font);
    painter.setPen(color);
    const QString value = QString::fromStdString(text.Text);
    // A wrapped text is left to Qt within its box and is not clipped, since even the smallest font
    // overflowed it.
    if (text.Alignment & Qt::TextWrapAnywhere) {
        painter.drawText(text.Box, text.Alignment | Qt::TextDontClip, value);
        return;
    }
    // Placed by the width the layout measured, on the baseline its font gives.
    const QRectF &box = text.Box;
    double x = box.left();
    if (text.Alignment & Qt::AlignHCenter)
        x = box.center().x() - text.Width / 2;
    else if (text.Alignment & Qt::AlignRight)
        x = box.right() - text.Width;
    const double ascent = TTextMeasure::Ascent(text.Font);
    const double descent = TTextMeasure::Descent(text.Font);
    double baseline = box.top() + ascent;
    if (text.Alignment & Qt::AlignVCenter)
        baseline = box.top() + (box.height() - ascent - descent) / 2 + ascent;
    else if (text.Alignment & Qt::AlignBottom)
        baseline = box.bottom() - descent;
    painter.drawText(QPointF(x, baseline), value);
}

void TReportPainter::PaintNext(const TReportPage &page)
{
    // The device already holds a first page, so a new one is started only before the second and
    // later pages.
    if (Painted > 0 && !Device.newPage())
        throw std::runtime_error("a new page cannot be started");
    ++Painted;
    QPainter &painter = *Painter;
    painter.save();
    // Everything on the page is drawn in layout pixels from here on.
    painter.scale(Device.logicalDpiX() / Dpi, Device.logicalDpiY() / Dpi);
    // The remembered font is reset because restore, and the pictures' own painting, can change the
    // painter's font behind UseFont.
    FontInUse = { -1, false };
    PaintHeader(page.Title);
    if (page.HasFooter)
        PaintFooter();
    for (const TPagePicture &picture : page.Pictures) {
        painter.save();
        if (!picture.Clip.isEmpty())
            painter.setClipRect(picture.Clip);
        painter.translate(picture.Box.topLeft());
        painter.scale(picture.Box.width() / picture.Size.Width, picture.Box.height() / picture.Size.Height);
        TPainterCanvas canvas(painter, picture.Size.Width, picture.Size.Height);
        picture.Paint(canvas);
        painter.restore();
        FontInUse = { -1, false };
    }
    painter.setBrush(Qt::NoBrush);
    for (const QRectF &frame : page.Frames) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(frame);
    }
    for (const TPageRule &rule : page.Rules) {
        painter.setPen(QPen(Qt::black, rule.Width));
        painter.drawLine(rule.Line);
    }
    // Texts are painted last, over the pictures, frames and rules.
    for (const TPageText &text : page.Texts)
        PaintText(text);
    painter.restore();
}

const TPageText &TReportPainter::TitleBar(const std::string &title)
{
    auto found = TitleBars.find(title);
    if (found != TitleBars.end())
        return found->second;
    // The title bar shows the title in capitals, shrunk until it fits the bar less 4 pixels on
    // each side. The result is cached per title.
    const std::string capitals = QString::fromStdString(title).toUpper().toStdString();
    const QRectF bar = TitleBarBox();
    const TReportFont font = TTextMeasure::Fitted(capitals, HeaderFont, bar.width() - 8);
    return TitleBars.emplace(title, FrameText(bar, capitals, font, Qt::AlignCenter)).first->second;
}

void TReportPainter::PaintHeader(const std::string &title)
{
    QPainter &painter = *Painter;
    PaintLogo(painter, QRectF(Margin, Margin, LogoSide, LogoSide));
    for (const TPageText &text : Header)
        PaintText(text);
    const TPageText &bar = TitleBar(title);
    painter.fillRect(bar.Box, Qt::black);
    PaintText(bar, Qt::white);
    painter.setPen(QPen(Qt::black, 1.5));
    // The rule under the header lies at 48 + 92 − 2 = 138.
    const double rule = Margin + HeaderHeight - 2;
    painter.drawLine(QPointF(Margin, rule), QPointF(Width - Margin, rule));
    PaintText(ProjectName);
    PaintPageNumber();
}

void TReportPainter::PaintPageNumber()
{
    const std::string text = "Page " + std::to_string(Painted)
        + (PagesInJob >= Painted ? " of " + std::to_string(PagesInJob) : std::string());
    const double right = Width - Margin;
    PaintText(FrameText(QRectF(right - 200, Margin + 32, 200, 18), text, HeaderFont, Qt::AlignRight | Qt::AlignTop));
}

void TReportPainter::PaintFooter()
{
    QPainter &painter = *Painter;
    const double rule = Height - Margin - FooterHeight;
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(Margin, rule), QPointF(Width - Margin, rule));
    for (const TPageText &text : Footer)
        PaintText(text);
    const double right = Width - Margin;
    // The footer repeats the page number, as "Page #" and the page's number, at the right margin.
    PaintText(FrameText(QRectF(right - 90, FooterTop(), 90, FooterHeight - 4), "Page #" + std::to_string(Painted),
        ValueFont, Qt::AlignRight | Qt::AlignVCenter));
}

} // namespace corvadel

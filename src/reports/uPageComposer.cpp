/*
 * Measures report text in layout pixels and lays report content onto pages, shrinking, eliding or
 * wrapping texts so each fits its box. TTextMeasure works through one process-wide cache of font
 * metrics keyed by point size and boldness, each with a bounded cache of text widths.
 * TPageComposer keeps a cursor Y that moves down the current page, and it starts a new page when
 * content would pass the body's bottom. Every text is placed with the width measured here, so the
 * painter does not measure it again. Full pages pass to the sink when the next page starts, unless
 * pages are held, and any left pass on Close.
 */
#include "uPageComposer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace corvadel {

namespace {

// Fit shrinks fonts no further than this size.
constexpr double SmallestPoints = 5;
// The space between a caption's right edge and its value.
constexpr double CaptionGap = 4;

// Fonts are measured at the layout's 96 pixels per inch.
const QImage &MeasuringDevice()
{
    // 3780 dots per meter is about 96 per inch, so metrics taken on this image come out in layout
    // pixels whatever the printer's resolution. The static is built once, on first use.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return device;
}

QFont MeasuredFont(const TReportFont &font)
{
    QFont result(QStringLiteral("Arial"));
    result.setPointSizeF(font.Points);
    result.setBold(font.Bold);
    // Hinting is turned off so widths do not snap to a device's pixel grid and match what the
    // scaled painter draws.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

// One font's metrics, and the widths of the texts measured in it so far:
// captions and headings come back on every page of a job.
struct TMeasuredFont {
    // Metrics are taken on MeasuringDevice, so each value is in layout pixels.
    QFontMetricsF Metrics;
    // Keyed by the exact UTF-8 text, and cleared whole by TTextMeasure::Width when it reaches
    // RememberedWidths.
    std::unordered_map<std::string, double> Widths;
};

// Entries are never erased, and std::map nodes do not move, so the returned reference stays valid
// for the whole process.
TMeasuredFont &Measured(const TReportFont &font)
{
    // Layout measures the same few fonts thousands of times.
    static std::map<std::pair<double, bool>, TMeasuredFont> fonts;
    const auto key = std::make_pair(font.Points, font.Bold);
    auto found = fonts.find(key);
    if (found == fonts.end())
        found = fonts.emplace(key, TMeasuredFont { QFontMetricsF(MeasuredFont(font), &MeasuringDevice()), {} }).first;
    return found->second;
}

const QFontMetricsF &Metrics(const TReportFont &font)
{
    return Measured(font).Metrics;
}

// Enough for every caption of a job; values that never come back do not
// make it grow with the job.
constexpr size_t RememberedWidths = 4096;

// Splits only at '\n' and drops every '\r', so "a\r\nb" gives "a" and "b". An empty text or one
// ending in '\n' still yields a final empty line.
std::vector<std::string> SplitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r')
            continue;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

} // namespace

double TTextMeasure::Width(const std::string &text, const TReportFont &font)
{
    TMeasuredFont &measured = Measured(font);
    const auto found = measured.Widths.find(text);
    if (found != measured.Widths.end())
        return found->second;
    // The whole cache is dropped at the limit, which bounds its memory without tracking which
    // widths are used.
    if (measured.Widths.size() >= RememberedWidths)
        measured.Widths.clear();
    const double width = measured.Metrics.horizontalAdvance(QString::fromStdString(text));
    measured.Widths.emplace(text, width);
    return width;
}

double TTextMeasure::LineHeight(const TReportFont &font)
{
    return Metrics(font).height();
}

double TTextMeasure::Ascent(const TReportFont &font)
{
    return Metrics(font).ascent();
}

double TTextMeasure::Descent(const TReportFont &font)
{
    return Metrics(font).descent();
}

TFittedText TTextMeasure::Fit(const std::string &text, const TReportFont &font, double width)
{
    TFittedText fitted { font, Width(text, font) };
    // Steps down by half a point while the text is too wide and the size is above the floor. For
    // example, 8 points takes at most six steps down to 5. A font that starts at or below 5 points
    // is never shrunk, and the returned width may still exceed `width`.
    while (fitted.Font.Points > SmallestPoints && fitted.Width > width) {
        fitted.Font.Points -= 0.5;
        fitted.Width = Width(text, fitted.Font);
    }
    return fitted;
}

TReportFont TTextMeasure::Fitted(const std::string &text, const TReportFont &font, double width)
{
    return Fit(text, font, width).Font;
}

std::string TTextMeasure::Elided(const std::string &text, const TReportFont &font, double width)
{
    if (Width(text, font) <= width)
        return text;
    const std::string ellipsis = "\u2026";
    // The text up to the end of a word, while it fits, without the commas
    // or blanks that end it.
    std::string kept;
    // Each candidate ends at a space, and the search starts at index 1, so a leading space never
    // ends an empty candidate. Candidates only grow, so the loop stops at the first one that does
    // not fit with the ellipsis.
    for (size_t end = text.find(' ', 1); end != std::string::npos && end < text.size(); end = text.find(' ', end + 1)) {
        std::string longer = text.substr(0, end);
        while (!longer.empty() && (longer.back() == ',' || longer.back() == ' '))
            longer.pop_back();
        if (longer.empty())
            continue;
        if (Width(longer + ellipsis, font) > width)
            break;
        kept = std::move(longer);
    }
    if (!kept.empty())
        return kept + ellipsis;
    // A first word too long for the room: as many whole characters as fit.
    std::string cut;
    // Steps over whole UTF-8 sequences by skipping continuation bytes (10xxxxxx), so no character
    // is split. If not even one character fits, only the ellipsis is returned.
    for (size_t at = 0; at < text.size();) {
        size_t next = at + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        if (Width(text.substr(0, next) + ellipsis, font) > width)
            break;
        cut = text.substr(0, next);
        at = next;
    }
    return cut + ellipsis;
}

std::vector<std::string> TTextMeasure::Wrap(const std::string &text, const TReportFont &font, double width)
{
    std::vector<std::string> wrapped;
    for (const std::string &paragraph : SplitLines(text)) {
        std::string line;
        size_t at = 0;
        // The bound `<=` lets the last word, which ends at the paragraph's end rather than at a
        // space, be handled. After it, `at` moves past the end.
        while (at <= paragraph.size()) {
            const size_t space = std::min(paragraph.find(' ', at), paragraph.size());
            const std::string word = paragraph.substr(at, space - at);
            // Joining with one blank keeps runs of spaces as empty words. For "ab cd" at a width
            // that holds only "ab", "ab" is emitted and "cd" starts the next line.
            const std::string joined = line.empty() ? word : line + " " + word;
            if (Width(joined, font) <= width) {
                line = joined;
            } else {
                if (!line.empty())
                    wrapped.push_back(line);
                line.clear();
                // A word wider than the line is cut between letters.
                for (char c : word) {
                    if (!line.empty() && Width(line + c, font) > width) {
                        wrapped.push_back(line);
                        line.clear();
                    }
                    line += c;
                }
            }
            at = space + 1;
        }
        // The last line of each paragraph is always emitted, even when empty, so blank lines in
        // the text keep their height.
        wrapped.push_back(line);
    }
    return wrapped;
}

TPageComposer::TPageComposer(TPageSink &sink, std::string title, bool hasFooter)
    : Y(0)
    , Sink(sink)
    , Title(std::move(title))
    , HasFooter(hasFooter)
{
    // The composer always has a current page, so Page() is valid from construction on.
    NewPage();
}

void TPageComposer::NewPage()
{
    // The pages taken so far go to the sink before the new one is added. They include the page
    // just filled, so only the new page stays in Taken.
    if (!Holding)
        HandOver();
    Taken.push_back(TReportPage { Title, HasFooter, {}, {}, {}, {} });
    Y = Body().top();
}

bool TPageComposer::Reserve(double height)
{
    // A cursor still at the body's top never starts a new page, so content taller than the whole
    // body is placed rather than pushed from page to page without end.
    if (Y + height <= Body().bottom() || Y <= Body().top())
        return false;
    NewPage();
    return true;
}

void TPageComposer::Close()
{
    HandOver();
}

void TPageComposer::HandOver()
{
    for (TReportPage &page : Taken)
        Sink.Add(std::move(page));
    Taken.clear();
}

void TPageComposer::Place(
    const QRectF &box, const std::string &text, const TReportFont &font, int alignment, double width)
{
    Page().Texts.push_back({ box, text, font, alignment, width });
}

void TPageComposer::Text(const QRectF &box, const std::string &text, const TReportFont &font, int alignment)
{
    // When the text still overflows at the floor size, Qt::TextWrapAnywhere tells the painter to
    // wrap it within the box.
    const TFittedText fitted = TTextMeasure::Fit(text, font, box.width());
    // Too long even at the smallest size: broken into lines rather than
    // running past the box.
    Place(box, text, fitted.Font, fitted.Width > box.width() ? alignment | Qt::TextWrapAnywhere : alignment,
        fitted.Width);
}

void TPageComposer::ElidedText(const QRectF &box, const std::string &text, const TReportFont &font, int alignment)
{
    const std::string elided = TTextMeasure::Elided(text, font, box.width());
    Place(box, elided, font, alignment, TTextMeasure::Width(elided, font));
}

double TPageComposer::Inline(double x, const std::string &text, const TReportFont &font)
{
    // One extra pixel of width guards against rounding. The box is clamped at the body's right
    // edge, so the returned edge never passes it.
    const double width = std::min(TTextMeasure::Width(text, font) + 1, Body().right() - x);
    Text(QRectF(x, Y, width, RowPitch), text, font);
    return x + width;
}

double TPageComposer::Paragraph(double x, double width, const std::string &text, const TReportFont &font)
{
    const std::vector<std::string> lines = TTextMeasure::Wrap(text, font, width);
    // The line pitch is never below RowPitch. A larger font steps by its own line height.
    const double pitch = std::max(RowPitch, TTextMeasure::LineHeight(font));
    double y = Y;
    for (const std::string &line : lines) {
        // The check comes before each line is placed, so a line is never drawn below the body's
        // bottom.
        if (y + pitch > Body().bottom()) {
            // The rest goes on to the next page.
            NewPage();
            // After a break, NewPage has moved Y to the new page's top. The height returned then
            // counts only the lines on the last page, which is what the caller adds to Y.
            y = Y;
        }
        Text(QRectF(x, y, width, pitch), line, font);
        y += pitch;
    }
    // With no page break, Y is unchanged and the caller moves the cursor.
    const double height = y - Y;
    return height;
}

void TPageComposer::CaptionAndValue(double x, double width, const std::string &caption, const std::string &value)
{
    Reserve(RowPitch);
    // The value starts CaptionGap after the caption's box. For example, a caption 40 pixels wide
    // at x = 48 gives a box to 89 and a value from 93.
    const double valueX = Inline(x, caption, CaptionFont) + CaptionGap;
    // A value that wraps to nothing still advances the cursor by one row.
    Y += std::max(RowPitch, Paragraph(valueX, x + width - valueX, value, ValueFont));
}

void TPageComposer::CaptionAndLine(double x, double width, const std::string &caption, const std::string &value)
{
    Reserve(RowPitch);
    const double valueX = Inline(x, caption, CaptionFont) + CaptionGap;
    Text(QRectF(valueX, Y, x + width - valueX, RowPitch), value, ValueFont);
    Y += RowPitch;
}

void TPageComposer::Section(const std::string &caption, const std::string &subCaption, double x, double right)
{
    if (x < 0)
        x = Body().left();
    if (right < 0)
        right = Body().right();
    // A caption is never left alone at the foot of a page.
    Reserve(RowPitch * 3 + SectionGap);
    Y += SectionGap;
    const double end = Inline(x, caption, TReportFont { 9, true });
    if (!subCaption.empty())
        Inline(end + CaptionGap, subCaption, TReportFont { 7, false });
    // The cursor advances 24 pixels in all: the 8-pixel gap, one row and 2 pixels. The rule lies 2
    // pixels above the new cursor, under the caption line.
    Y += RowPitch + 2;
    Rule(x, right, Y - 2, 0.5);
}

void TPageComposer::Grid(
    const TGridLayout &layout, const std::vector<std::string> &headers, const std::vector<TGridRow> &rows)
{
    // Cell columns start after the caption column, whose width is 0 when it has none.
    const double cells = layout.Left + layout.CaptionWidth;
    const auto column
        = [&](size_t i) { return QRectF(cells + layout.ColumnWidth * i, Y, layout.ColumnWidth, RowPitch); };
    const auto header = [&] {
        for (size_t i = 0; i < headers.size(); ++i)
            Text(column(i), headers[i], CaptionFont, Qt::AlignCenter);
        Y += RowPitch;
    };
    // Two rows are needed so a header is never left at a page's foot without a row under it.
    Reserve(RowPitch * 2);
    header();
    for (const TGridRow &row : rows) {
        // When Reserve starts a page, the header is repeated at its top before the row.
        if (Reserve(RowPitch))
            header();
        if (layout.CaptionWidth > 0)
            Text(QRectF(layout.Left, Y, layout.CaptionWidth - CaptionGap, RowPitch), row.Caption, CaptionFont);
        for (size_t i = 0; i < row.Cells.size(); ++i)
            Text(column(i).adjusted(2, 0, -2, 0), row.Cells[i], ValueFont, layout.CellAlignment);
        Y += RowPitch;
    }
}

void TPageComposer::Rule(double x1, double x2, double y, double width)
{
    // Rules, frames and pictures go on the current page at the given coordinates and do not move
    // the cursor.
    Page().Rules.push_back({ QLineF(x1, y, x2, y), width });
}

void TPageComposer::Frame(const QRectF &box)
{
    Page().Frames.push_back(box);
}

void TPageComposer::Picture(const TPagePicture &picture)
{
    Page().Pictures.push_back(picture);
}

} // namespace corvadel

#include "DetailReportQR.h"

#include "uFormats.h"
#include "uPageComposer.h"
#include "uWires.h"

#include <filesystem>

namespace corvadel {

namespace {

constexpr TReportFont DetailCaption { 10, true };
constexpr TReportFont DetailValue { 10, false };
constexpr double Pitch = 20;
constexpr double CaptionWidth = 140;
// A seal of up to 1.75 in across, with room for a signature and a date beside it.
constexpr double SealSide = 1.75 * PageGeometry::Dpi;
constexpr double SealBlockHeight = SealSide + 12;
constexpr double SignatureWidth = 300;

// A value too long for its room is cut short at a word.
void Field(TPageComposer &page, double x, double width, const std::string &caption, const std::string &value)
{
    page.Text(QRectF(x, page.Y, CaptionWidth, Pitch), caption, DetailCaption);
    page.ElidedText(QRectF(x + CaptionWidth, page.Y, width - CaptionWidth - 12, Pitch), value, DetailValue);
}

// The engineer's block at the foot of the body: the seal's box at the right,
// lines for the signature and the date left of it.
void SealBlock(TPageComposer &page)
{
    const QRectF body = page.Body();
    const QRectF seal(body.right() - SealSide, body.bottom() - SealSide, SealSide, SealSide);
    page.Frame(seal);
    page.Text(QRectF(seal.left(), seal.top() + 4, seal.width(), Pitch), "Engineer's Seal", DetailCaption,
        Qt::AlignHCenter | Qt::AlignTop);
    const double right = seal.left() - 24;
    const double left = right - SignatureWidth;
    const double lines[] = { seal.top() + SealSide / 2, seal.bottom() - Pitch / 2 };
    const char *captions[] = { "Signature:", "Date:" };
    for (int i = 0; i < 2; ++i) {
        page.Text(QRectF(left - CaptionWidth / 2 - 8, lines[i] - Pitch, CaptionWidth / 2, Pitch), captions[i],
            DetailCaption, Qt::AlignRight | Qt::AlignBottom);
        page.Rule(left, right, lines[i]);
    }
}

// Whether `value` can stand whole beside its caption in `width`.
bool FitsBeside(const std::string &value, double width)
{
    return TTextMeasure::Width(value, DetailValue) <= width - CaptionWidth - 12;
}

} // namespace

void TqrDetailReportForm::AddPages(TPageSink &sink, const TWireConfigurationList &project)
{
    TPageComposer page(sink, "PROJECT DETAIL", false);
    const QRectF body = page.Body();
    const double half = body.width() / 2;
    // A long name takes as many centred lines as it needs.
    for (const std::string &line : TTextMeasure::Wrap(project.ProjectName, { 12, true }, body.width())) {
        page.Text(QRectF(body.left(), page.Y, body.width(), Pitch), line, { 12, true }, Qt::AlignCenter);
        page.Skip(Pitch);
    }
    page.Skip(Pitch);
    Field(page, body.left(), half, "Project Date:", DateToStr(project.ProjectDate));
    if (FitsBeside(project.Author, half)) {
        Field(page, body.left() + half, half, "Author:", project.Author);
    } else {
        // A long author (a firm and its engineers) takes a line of its own.
        page.Skip(Pitch);
        page.Text(QRectF(body.left(), page.Y, CaptionWidth, Pitch), "Author:", DetailCaption);
        page.Skip(
            std::max(Pitch,
                page.Paragraph(body.left() + CaptionWidth, body.width() - CaptionWidth, project.Author, DetailValue))
            - Pitch);
    }
    page.Skip(Pitch);
    Field(page, body.left(), half, "Last Revision Date:", DateToStr(project.LastRevision));
    Field(page, body.left() + half, half, "Filename:",
        project.FileName.empty() ? std::string() : std::filesystem::path(project.FileName).filename().string());
    page.Skip(Pitch * 1.5);
    page.Text(QRectF(body.left(), page.Y, CaptionWidth, Pitch), "Comments: ", DetailCaption);
    page.Skip(Pitch);
    // The box of comments runs to the foot of every page the comments take.
    const double boxLeft = body.left() + CaptionWidth / 2;
    const double boxTop = page.Y;
    page.Skip(6);
    page.HoldPages();
    const size_t firstPage = page.Pages().size() - 1;
    page.Skip(page.Paragraph(boxLeft + 8, body.right() - boxLeft - 16, project.Comments, DetailValue));
    // The seal block under the comments' box on their last page, or on a
    // page of its own when the comments leave no room for it.
    const double boxBottom = body.bottom() - SealBlockHeight;
    const bool blockFits = page.Y + 6 <= boxBottom;
    std::vector<TReportPage> &pages = page.Pages();
    for (size_t i = firstPage; i < pages.size(); ++i) {
        const double top = i == firstPage ? boxTop : body.top();
        const double bottom = i + 1 == pages.size() && blockFits ? boxBottom : body.bottom();
        pages[i].Frames.insert(pages[i].Frames.begin(), QRectF(boxLeft, top, body.right() - boxLeft, bottom - top));
    }
    if (!blockFits)
        page.NewPage();
    SealBlock(page);
    page.Close();
}

} // namespace corvadel

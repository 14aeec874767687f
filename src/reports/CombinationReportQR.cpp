/*
 * Prints the table of pole combinations. Each combination becomes one row of nine centred cells:
 * the two poles with their sequences, the angle between them and, for the max and then the min SAG
 * case, the combined base moment and its resultant's angle. Columns lays the cells out from a left
 * edge, and Headings prints three heading rows with a rule under them. AddPages centres the layout
 * in the page body and repeats the headings after every RowsPerPage rows. It then adds the
 * design-check lines and the warnings of each SAG case.
 */
#include "CombinationReportQR.h"

#include "uCombinationAnalysis.h"
#include "uDesignChecks.h"
#include "uFormats.h"
#include "uPageComposer.h"
#include "uResultQuantities.h"
#include "uWires.h"

namespace corvadel {

namespace {

constexpr double RowPitch = 24; // a quarter inch
constexpr double NarrowCell = 46;
constexpr double MomentCell = 58;
constexpr double GroupGap = 40;

// Cells of the two pole groups, the angle and the two SAG groups, left to
// right, with the widths of the layout.
struct TColumn {
    double Left;
    double Width;
};

// Each cell starts where the previous one ended plus its gap. From a left of 0 the lefts run 0,
// 58, 144, 202, 288, 374, 484, 634 and 744, so the layout is 744 + 86 = 830 wide; the last gap
// never counts.
std::vector<TColumn> Columns(double left)
{
    std::vector<TColumn> columns;
    double x = left;
    const auto add = [&](double width, double gap) {
        columns.push_back({ x, width });
        x += width + gap;
    };
    add(NarrowCell, 12); // first pole
    add(NarrowCell, GroupGap); // its sequence
    add(NarrowCell, 12); // second pole
    add(NarrowCell, GroupGap); // its sequence
    add(NarrowCell, GroupGap); // angle
    add(MomentCell, 52); // max SAG moment
    add(NarrowCell + 40, GroupGap + 24); // its resultant's angle
    add(MomentCell, 52); // min SAG moment
    add(NarrowCell + 40, 0); // its resultant's angle
    return columns;
}

// The nine cells come in column order. A SAG case with no result gives two empty cells, so the
// count always matches Columns.
std::vector<std::string> Cells(const TCombination &combination)
{
    std::vector<std::string> cells = { IntToStr(combination.PoleA), IntToStr(combination.SequenceA),
        IntToStr(combination.PoleB), IntToStr(combination.SequenceB), FixedText(combination.ABAngle, 6, 2) };
    for (bool atMaxSAG : { true, false }) {
        const TCombinationResult *result = combination.Results.FindByAtMaxSAG(atMaxSAG);
        cells.push_back(result ? FixedText(result->CombinedMoment, 8, 2) : std::string());
        cells.push_back(result ? FixedText(result->ResultantAngle, 8, 2) : std::string());
    }
    return cells;
}

void Headings(TPageComposer &page, const std::vector<TColumn> &columns)
{
    // Centres the text over the columns first to last, widened by 20 on each side so a caption may
    // run past its cells.
    const auto over = [&](size_t first, size_t last, const std::string &text, const TReportFont &font) {
        const double left = columns[first].Left;
        const double right = columns[last].Left + columns[last].Width;
        page.Text(QRectF(left - 20, page.Y, right - left + 40, TPageComposer::RowPitch), text, font, Qt::AlignCenter);
    };
    over(5, 6, "MAX SAG", CaptionFont);
    over(7, 8, "MIN SAG", CaptionFont);
    page.Skip(TPageComposer::RowPitch);
    over(0, 1, "FIRST POLE", CaptionFont);
    over(2, 3, "SECOND POLE", CaptionFont);
    over(4, 4, "ANGLE", CaptionFont);
    for (size_t moment : { 5u, 7u }) {
        over(moment, moment, "BASE MOMENT", CaptionFont);
        over(moment + 1, moment + 1, "ANGLE OF RESULTANT", CaptionFont);
    }
    page.Skip(TPageComposer::RowPitch);
    for (size_t pole : { 0u, 2u }) {
        over(pole, pole, "[ Pole # ]", ValueFont);
        over(pole + 1, pole + 1, "[Sequence #]", ValueFont);
    }
    over(4, 4, "(degree)", ValueFont);
    for (size_t moment : { 5u, 7u }) {
        over(moment, moment, "(ft-lbs)", ValueFont);
        over(moment + 1, moment + 1, "(Span to 2nd Pole)", ValueFont);
    }
    page.Skip(TPageComposer::RowPitch);
    // The rule spans every column with the same 20 of overhang as the captions.
    page.Rule(columns.front().Left - 20, columns.back().Left + columns.back().Width + 20, page.Y, 0.5);
    page.Skip(8);
}

} // namespace

void TqrCombinationReportForm::AddPages(TPageSink &sink, const TWireConfigurationList &project)
{
    // With no combinations no page is started at all.
    if (project.Combinations.Count() == 0)
        return;
    TPageComposer page(sink, "RESULT OF COMBINATION CALCULATION", true);
    const QRectF body = page.Body();
    // A layout from a left of 0 gives the total width, which then centres the real columns in the
    // body.
    const std::vector<TColumn> proto = Columns(0);
    const double width = proto.back().Left + proto.back().Width;
    const std::vector<TColumn> columns = Columns(body.left() + (body.width() - width) / 2);
    Headings(page, columns);
    int onPage = 0;
    for (const TCombination *combination : project.Combinations) {
        // A full page starts a new one and repeats the headings, so every page's rows sit under
        // their captions.
        if (onPage == RowsPerPage) {
            page.NewPage();
            Headings(page, columns);
            onPage = 0;
        }
        const std::vector<std::string> cells = Cells(*combination);
        for (size_t i = 0; i < cells.size(); ++i)
            page.Text(
                QRectF(columns[i].Left, page.Y, columns[i].Width, RowPitch), cells[i], ValueFont, Qt::AlignCenter);
        page.Skip(RowPitch);
        ++onPage;
    }
    // The shared poles whose allowable base moments are given, case by case.
    for (bool atMaxSAG : { true, false })
        for (const TCombinationCheck &check : TDesignChecks::Combinations(project, atMaxSAG)) {
            // Each line asks for a row's room first, then is written at the body's left edge.
            page.Reserve(TPageComposer::RowPitch);
            page.Inline(body.left(),
                std::string(atMaxSAG ? "MAX SAG " : "MIN SAG ") + TDesignChecks::CombinationLine(check), ValueFont);
            page.Skip(TPageComposer::RowPitch);
        }
    // Each SAG case warns of its own combinations.
    for (bool atMaxSAG : { true, false })
        if (project.CombinationWarningAt(atMaxSAG)) {
            page.Reserve(TPageComposer::RowPitch);
            page.Inline(body.left(),
                std::string(atMaxSAG ? "MAX SAG " : "MIN SAG ") + "Warning: " + TCombinationAnalysis::WarningMessage,
                CaptionFont);
            page.Skip(TPageComposer::RowPitch);
        }
    page.Close();
}

} // namespace corvadel

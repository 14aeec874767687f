/*
 * Tests the loaded-profile report pages and the warnings section of the result report against the
 * data they are built from. LoadedProfilePage lays out pages with TqrLoadedProfileForm::AddPages
 * and reads a table row back by finding its caption text and collecting the texts on the same line
 * to its right. It compares each cell with values recomputed independently through
 * TLoadedProfile::Compute. ResultWarnings runs three variants of a project through the
 * calculation, asks TPlausibilityCheck for the warnings, and checks that each SAG case's report
 * prints exactly its own warnings under a single caption.
 */
#include "ReportFixture.h"

#include "LoadedProfileQR.h"
#include "ResultReportQR.h"
#include "uLoadedShape.h"
#include "uPlausibility.h"

#include <cmath>
#include <map>

namespace corvadel::test {
namespace {

class LoadedProfilePage : public ReportFixture
{
protected:
    // The texts right of `caption` on its line, left to right.
    static std::vector<std::string> Row(const TReportPage &page, const std::string &caption)
    {
        // If several texts equal the caption, the last one in page order becomes the anchor, since
        // the loop keeps overwriting it. A caption that is not found gives an empty row.
        const TPageText *anchor = nullptr;
        for (const TPageText &text : page.Texts)
            if (text.Text == caption)
                anchor = &text;
        if (!anchor)
            return {};
        // Keyed by left edge, so the map orders the cells left to right. Two texts with the same
        // left edge collapse into one, and the later one wins. A text counts as on the line when
        // its top is within 1 unit of the anchor's top.
        std::map<double, std::string> cells;
        for (const TPageText &text : page.Texts)
            if (&text != anchor && std::fabs(text.Box.top() - anchor->Box.top()) < 1
                && text.Box.left() > anchor->Box.left())
                cells[text.Box.left()] = text.Text;
        std::vector<std::string> row;
        for (const auto &[x, text] : cells)
            row.push_back(text);
        return row;
    }

    // The emptiness assert comes first because std::stod throws on empty text. The 0.006 tolerance
    // allows a value rounded to two decimals: 12.345 shown as "12.35" is off by only 0.005.
    static void ExpectFeet(const std::string &cell, double value, const std::string &what)
    {
        ASSERT_FALSE(cell.empty()) << what;
        EXPECT_NEAR(std::stod(cell), value, 0.006) << what << ": " << cell;
    }
};

TEST_F(LoadedProfilePage, TableGivesEveryHangerAsTheShapeHasIt)
{
    OpenCalculated("wye.xml");
    const TWireConfiguration &sequence = Sequence(1);
    // The default clearance, and one no signal meets so every row shows its shortfall.
    for (const double clearance : { 15.0, 60.0 }) {
        SCOPED_TRACE(clearance);
        Settings.Parameters.MinSignalClearance = clearance;
        for (const bool atMaxSAG : { true, false }) {
            TReportJob job;
            TqrLoadedProfileForm::AddPages(job, Project, atMaxSAG, 1);
            // One page per span of sequence 1.
            ASSERT_EQ(static_cast<int>(job.Pages.size()), sequence.Topology().SpanCount());
            const int span = 2;
            // Pages are read by span number minus one, so span 2 is page index 1.
            const TReportPage &page = job.Pages[span - 1];
            EXPECT_EQ(page.Title, TqrLoadedProfileForm::Title(atMaxSAG, span));
            ASSERT_EQ(page.Pictures.size(), 1u);
            // Body(true) is the body of a page with a footer. The page's single drawing must lie
            // inside it and take more than half its height.
            const QRectF body = PageGeometry::Body(true);
            EXPECT_TRUE(body.contains(page.Pictures[0].Box));
            EXPECT_GT(page.Pictures[0].Box.height(), body.height() / 2);

            // The expected values come from computing the shape again from the same SAG case's
            // result, span and clearance, independently of the page.
            const auto shape
                = TLoadedProfile::Compute(sequence, *sequence.Results.FindByAtMaxSAG(atMaxSAG), span, 1, clearance);
            ASSERT_TRUE(shape);
            ASSERT_FALSE(shape->Hangers.empty());
            for (const TLoadedHanger &hanger : shape->Hangers) {
                // The caption must match exactly. "Sign " with its space is not a prefix of
                // "Signal ", so signs and signals cannot be confused.
                const std::string name = (hanger.IsSignal ? "Signal " : "Sign ") + std::to_string(hanger.Number);
                const auto row = Row(page, name);
                const double shortfall = shape->ShortfallOf(hanger);
                // Five cells: distance, attachment, bottom, clearance and shortfall.
                ASSERT_EQ(row.size(), 5u) << name;
                ExpectFeet(row[0], hanger.Distance, name + " distance");
                ExpectFeet(row[1], hanger.Attachment, name + " attachment");
                ExpectFeet(row[2], hanger.Bottom(), name + " bottom");
                ExpectFeet(row[3], shape->ClearanceOf(hanger), name + " clearance");
                // Guards the premise of the 60 ft case: if any hanger met it, the filled shortfall
                // cell would go untested for that row.
                if (clearance > 50) {
                    ASSERT_GT(shortfall, 0) << name;
                }
                // A hanger with no shortfall shows an empty cell, not a zero.
                if (shortfall > 0)
                    ExpectFeet(row[4], shortfall, name + " shortfall");
                else
                    EXPECT_EQ(row[4], "") << name;
            }
            // Every text on every page, not only span 2's, must fit the body widened by 1 unit on
            // each side, which tolerates rounding at the edges.
            for (const TReportPage &other : job.Pages)
                for (const TPageText &text : other.Texts)
                    EXPECT_TRUE(body.adjusted(-1, -1, 1, 1).contains(text.Box)) << text.Text;
        }
    }
}

TEST_F(LoadedProfilePage, ASpanWithoutSignalsSaysSo)
{
    Open("wye.xml");
    // With span 2's signals and signs removed before the calculation, only the second page should
    // carry the notice. That page still keeps its one drawing.
    Sequence(1).Spans.FindByNumber(2)->Signals.RemoveBeyond(0);
    ASSERT_TRUE(TCalculationRun::RunCalculation(Project));
    TReportJob job;
    TqrLoadedProfileForm::AddPages(job, Project, true, 1);
    ASSERT_GE(job.Pages.size(), 2u);
    EXPECT_TRUE(job.Pages[1].Shows("No signals or signs attached at this span."));
    EXPECT_FALSE(job.Pages[0].Shows("No signals or signs attached at this span."));
    EXPECT_EQ(job.Pages[1].Pictures.size(), 1u);
}

TEST_F(LoadedProfilePage, ACrowdedSpanKeepsItsDrawingAndGoesOnOverTheNextPage)
{
    Open("simple.xml");
    TBaseWire &span = *Sequence(1).Spans.FindByNumber(1);
    // The 40 copies of signal 1 are spaced evenly at Length*(i+0.5)/40. On a 100 ft span that is
    // 1.25, 3.75, up to 98.75 ft, so none sits at a span end.
    const TBaseSignal model = *span.Signals.FindByNumber(1);
    const int added = 40;
    for (int i = 0; i < added; ++i) {
        auto signal = std::make_unique<TBaseSignal>(model);
        signal->SetDistance(span.Length * (i + 0.5) / added);
        span.AddSignal(std::move(signal));
    }
    ASSERT_TRUE(TCalculationRun::RunCalculation(Project));
    TReportJob job;
    TqrLoadedProfileForm::AddPages(job, Project, true, 1);
    ASSERT_GE(job.Pages.size(), 2u);
    ASSERT_EQ(job.Pages[0].Pictures.size(), 1u);
    // The drawing keeps at least 300 units of height on the first page rather than shrinking to
    // make room for the long table.
    EXPECT_GE(job.Pages[0].Pictures[0].Box.height(), 300);
    int rows = 0;
    for (const TReportPage &page : job.Pages) {
        EXPECT_EQ(page.Title, TqrLoadedProfileForm::Title(true, 1));
        // The table's headings stand on every page it goes on to.
        EXPECT_EQ(Count(page, "Clearance (ft)"), 1);
        // Rows are counted across all pages. The total must equal every signal on the span, the
        // original plus the 40 added, so no row is lost or repeated at a page break.
        rows += CountStartingWith(page, "Signal ") + CountStartingWith(page, "Sign ");
        for (const TPageText &text : page.Texts)
            EXPECT_TRUE(PageGeometry::Body(true).adjusted(-1, -1, 1, 1).contains(text.Box)) << text.Text;
    }
    EXPECT_EQ(rows, span.Signals.Count());
}

TEST_F(LoadedProfilePage, NoResultNoPages)
{
    Open("wye.xml");
    TReportJob job;
    // No calculation has been run, so there is no result for either call, and the job stays empty.
    TqrLoadedProfileForm::AddPages(job, Project, true, 1);
    TqrLoadedProfileForm::AddPages(job, Project, true, 9);
    EXPECT_TRUE(job.Pages.empty());
}

class ResultWarnings : public ReportFixture
{
};

TEST_F(ResultWarnings, EachCaseListsItsOwnExactlyWhenThereAreAny)
{
    // Each case pairs a change to the settings or the project with whether the plausibility check
    // should warn.
    const struct {
        const char *Name;
        void (*Change)(TGlobalSetting &settings, TWireConfigurationList &project);
        bool Warns;
    } cases[] = {
        { "plausible", [](TGlobalSetting &, TWireConfigurationList &) {}, false },
        { "low signals",
            [](TGlobalSetting &settings, TWireConfigurationList &) { settings.Parameters.MinSignalClearance = 60; },
            true },
        { "large SAG",
            [](TGlobalSetting &, TWireConfigurationList &project) {
                TWireConfiguration &sequence = *project.FindByNumber(1);
                // A maximum SAG of 20% of span 1's length, e.g. 20 ft on a 100 ft span, is set to
                // draw a warning.
                sequence.SetMaxSAG(0.2 * sequence.Spans.FindByNumber(1)->Length);
            },
            true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // Fresh settings and a fresh project per case, so one case's change cannot leak into the
        // next. The fixture's members are not used here.
        TGlobalSetting settings;
        TWireConfigurationList project(settings.Parameters);
        ASSERT_TRUE(project.Open(std::string(CORVADEL_SOURCE_DIR) + "/examples/simple.xml"));
        c.Change(settings, project);
        TCalculationRun::RunCalculation(project);
        const auto warnings
            = TPlausibilityCheck::Warnings(*project.FindByNumber(1), settings.Parameters.MinSignalClearance);
        ASSERT_EQ(!warnings.empty(), c.Warns);
        int reports = 0;
        int printed = 0;
        for (const bool atMaxSAG : { true, false }) {
            TReportJob job;
            TqrResultReportForm::AddPages(job, project, atMaxSAG, 1);
            // A SAG case that gives no pages is skipped. The check after the loop requires at
            // least one report.
            if (job.Pages.empty())
                continue;
            ++reports;
            std::string text;
            int captions = 0;
            for (const TReportPage &page : job.Pages) {
                captions += Count(page, "Warnings");
                for (const std::string &line : page.TextLines())
                    text += line + " ";
            }
            // Each case's report lists its own warnings and no other's.
            int own = 0;
            // A warning must appear in the report's text exactly when its SAG case matches the
            // report being read.
            for (const TPlausibilityWarning &warning : warnings) {
                const bool listed = text.find(warning.Text) != std::string::npos;
                EXPECT_EQ(listed, warning.AtMaxSAG == atMaxSAG) << warning.Text;
                own += warning.AtMaxSAG == atMaxSAG;
            }
            // The "Warnings" caption appears once when the report has any warnings of its own, and
            // not at all otherwise.
            EXPECT_EQ(captions, own > 0 ? 1 : 0);
            printed += own;
        }
        EXPECT_GT(reports, 0);
        // Summed over both SAG cases, the counts of own warnings must equal the whole list, so
        // each warning is printed in exactly one report.
        EXPECT_EQ(printed, int(warnings.size())) << "every warning printed once";
    }
}

} // namespace
} // namespace corvadel::test

/*
 * Tests how TPrintJob assembles the whole printed job. It covers the order of page titles across
 * sequences and their SAG cases, the optional page kinds switched on by the settings, combinations
 * closing the job, and an empty job when the calculation fails. It also checks the project detail
 * page built by TqrDetailReportForm: its values, the engineer's seal block, long authors, comments
 * running over a page, and long texts that must stay inside the page body at a readable font size.
 */
#include "ReportFixture.h"

#include "CombinationReportQR.h"
#include "DetailReportQR.h"
#include "LoadedProfileQR.h"
#include "SagStudyQR.h"
#include "uPrintJob.h"

#include <algorithm>

namespace corvadel::test {
namespace {

class PrintJob : public ReportFixture
{
};

const std::string MaxTitle = "RESULT OF FINAL CALCULATION [MAX SAG]";
const std::string MinTitle = "RESULT OF FINAL CALCULATION [MIN SAG]";

TEST_F(PrintJob, PagesFollowTheSequencesAndTheirSagCases)
{
    const std::string maxProfile = TqrLoadedProfileForm::Title(true, 1);
    const std::string minProfile = TqrLoadedProfileForm::Title(false, 1);
    ASSERT_EQ(maxProfile, "LOADED PROFILE [MAX SAG] - SPAN 1");
    const std::string study = TqrSagStudyForm::Title;
    // Each case gives the two print switches and the full title list expected for the two-sequence
    // project built below.
    const struct {
        bool PrintLoadedProfiles;
        bool PrintSAGStudies;
        std::vector<std::string> Titles;
    } cases[] = {
        { false, false, { "PROJECT DETAIL", "INPUT VALUES", MaxTitle, "INPUT VALUES", MaxTitle, MinTitle } },
        { true, false,
            { "PROJECT DETAIL", "INPUT VALUES", MaxTitle, maxProfile, "INPUT VALUES", MaxTitle, maxProfile, MinTitle,
                minProfile } },
        { false, true,
            { "PROJECT DETAIL", "INPUT VALUES", MaxTitle, study, "INPUT VALUES", MaxTitle, MinTitle, study } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.PrintLoadedProfiles) + std::to_string(c.PrintSAGStudies));
        TWireConfigurationList project(Settings.Parameters);
        ASSERT_TRUE(project.Open(std::string(CORVADEL_SOURCE_DIR) + "/examples/simple.xml"));
        // Both switches are set in every case, so values left on the fixture's Settings by an
        // earlier case do not carry over.
        Settings.PrintLoadedProfiles = c.PrintLoadedProfiles;
        Settings.PrintSAGStudies = c.PrintSAGStudies;
        TWireConfiguration &first = *project.FindByNumber(1);
        // The duplicate becomes sequence 2. Setting the first sequence's min SAG equal to its max
        // leaves it with one result page, while the copy keeps two.
        project.DuplicateSequence(first);
        // The first sequence is calculated at its maximum SAG only.
        first.SetMinSAG(first.MaxSAG);
        // The copy keeps distinct min and max SAG, so it must produce both the MAX and the MIN
        // result pages.
        ASSERT_LT(project.FindByNumber(2)->MinSAG, project.FindByNumber(2)->MaxSAG);
        TReportJob job;
        ASSERT_TRUE(TPrintJob::Assemble(project, Settings, job));
        EXPECT_EQ(job.Titles(), c.Titles);
        // Only the detail page has no footer; the page after it does.
        EXPECT_FALSE(job.Pages[0].HasFooter);
        EXPECT_TRUE(job.Pages[1].HasFooter);
    }
}

TEST_F(PrintJob, CombinationsCloseTheJob)
{
    Open("intersection.xml");
    ASSERT_GT(Project.Combinations.Count(), 0);
    TReportJob job;
    ASSERT_TRUE(TPrintJob::Assemble(Project, Settings, job));
    EXPECT_EQ(job.Titles().back(), "RESULT OF COMBINATION CALCULATION");
    // The job's footer carries the project name.
    EXPECT_EQ(job.Footer.ProjectName, Project.ProjectName);
}

TEST_F(PrintJob, AFailedCalculationGivesNoPages)
{
    Open("simple.xml");
    // A span of length zero makes the calculation fail. Assemble then returns false and leaves the
    // job without pages.
    Sequence(1).Spans.SetLengthOf(1, 0);
    TReportJob job;
    EXPECT_FALSE(TPrintJob::Assemble(Project, Settings, job));
    EXPECT_TRUE(job.Pages.empty());
}

TEST_F(PrintJob, EachSequencePageKindAddsItsPagesInTableOrder)
{
    OpenCalculated("wye.xml");
    Settings.PrintLoadedProfiles = true;
    std::vector<std::string> titles;
    // Each kind is called on its own with a context of project, settings and sequence 1. Their
    // titles, concatenated in table order, must give the sequence's whole section.
    for (const TSequencePageKind &kind : TPrintJob::SequencePageKinds()) {
        TReportJob job;
        kind.AddPages(job, { Project, Settings, Sequence(1) });
        for (const std::string &title : job.Titles())
            titles.push_back(title);
    }
    // One loaded profile page per span after the result of its SAG case.
    std::vector<std::string> expected { "INPUT VALUES", MaxTitle };
    const int spans = Sequence(1).Topology().SpanCount();
    // At least two spans, so the span order of the profile pages is actually tested.
    ASSERT_GT(spans, 1);
    for (int span = 1; span <= spans; ++span)
        expected.push_back(TqrLoadedProfileForm::Title(true, span));
    expected.push_back(MinTitle);
    for (int span = 1; span <= spans; ++span)
        expected.push_back(TqrLoadedProfileForm::Title(false, span));
    EXPECT_EQ(titles, expected);
}

TEST_F(PrintJob, DetailPageOfANewProject)
{
    // No example is opened, so the project has never been saved.
    Project.SetProjectName("Main St");
    Project.SetComments("first\nsecond\nthird");
    TReportJob job;
    TqrDetailReportForm::AddPages(job, Project);
    ASSERT_EQ(job.Pages.size(), 1u);
    const TReportPage &page = job.Pages[0];
    EXPECT_TRUE(page.Shows("Main St"));
    // A project that was never saved shows an empty file name beside its caption.
    EXPECT_EQ(page.ValueBeside("Filename:"), "");
    for (const char *line : { "first", "second", "third" })
        EXPECT_TRUE(page.Shows(line)) << line;
    // The engineer's block: the seal's box and lines to sign and date on,
    // under the comments' box.
    ASSERT_EQ(page.Frames.size(), 2u);
    EXPECT_TRUE(page.Shows("Engineer's Seal"));
    EXPECT_TRUE(page.Shows("Signature:"));
    EXPECT_TRUE(page.Shows("Date:"));
    // Frames are ordered with the comments first and the seal second.
    const QRectF &comments = page.Frames[0];
    const QRectF &seal = page.Frames[1];
    // The seal box is at least 1.5 times PageGeometry::Dpi wide.
    EXPECT_GE(seal.width(), 1.5 * PageGeometry::Dpi) << "room for a seal";
    EXPECT_GT(seal.top(), comments.bottom());
    // The detail page has no footer, so it is checked against the body without one.
    EXPECT_TRUE(PageGeometry::Body(false).contains(seal));
    EXPECT_EQ(page.Rules.size(), 2u) << "a line to sign on and one for the date";
}

// A long author is printed whole on a line of its own; a short one beside
// the date.
TEST_F(PrintJob, DetailPagePrintsTheAuthorWhole)
{
    const std::string firm = "Lakeview Traffic Engineering Associates, J. Q. Smith, P.E., and R. Lopez, P.E., "
                             "Signal Design Section";
    Project.SetAuthor(firm);
    TReportJob job;
    TqrDetailReportForm::AddPages(job, Project);
    std::string printed;
    for (const std::string &line : job.Pages[0].TextLines())
        if (firm.find(line) != std::string::npos && line.size() > 3)
            printed += (printed.empty() ? "" : " ") + line;
    EXPECT_EQ(printed, firm);

    Project.SetAuthor("J. Q. Smith");
    TReportJob shortJob;
    TqrDetailReportForm::AddPages(shortJob, Project);
    EXPECT_EQ(shortJob.Pages[0].ValueBeside("Author:"), "J. Q. Smith");
}

TEST_F(PrintJob, CommentsLongerThanAPageGoOnInABoxOnTheNextPage)
{
    std::string comments;
    for (int i = 0; i < 80; ++i)
        comments += "line " + std::to_string(i) + "\n";
    Project.SetComments(comments);
    TReportJob job;
    TqrDetailReportForm::AddPages(job, Project);
    ASSERT_GE(job.Pages.size(), 2u);
    EXPECT_TRUE(
        std::any_of(job.Pages.begin(), job.Pages.end(), [](const TReportPage &p) { return p.Shows("line 79"); }));
    EXPECT_TRUE(job.Pages.back().Shows("Engineer's Seal")) << "after the comments";
    for (const TReportPage &page : job.Pages) {
        EXPECT_EQ(page.Title, "PROJECT DETAIL");
        ASSERT_GE(page.Frames.size(), 1u);
        for (const TPageText &text : page.Texts) {
            if (text.Text.starts_with("line ")) {
                // Every comment line lies inside the page's first frame, so the overflow on later
                // pages is boxed as well.
                EXPECT_TRUE(page.Frames[0].contains(text.Box)) << text.Text;
            }
        }
    }
}

TEST_F(PrintJob, LongTextsStayOnThePage)
{
    OpenCalculated("wye.xml");
    // An identification of 400 W's and comments of 3000 characters with no spaces give texts that
    // cannot fit their room whole or break at a word.
    Sequence(1).SetIdentification(std::string(400, 'W') + " and " + std::string(60, 'x'));
    Project.SetComments(std::string(3000, 'c'));
    const TReportJob job = TPrintJob::Pages(Project, Settings);
    for (const TReportPage &page : job.Pages) {
        const QRectF body = PageGeometry::Body(page.HasFooter);
        for (const TPageText &text : page.Texts) {
            // Each text must stay within the body for its page's footer setting, widened by 1
            // unit. Shrinking to fit must stop at 5 points.
            EXPECT_TRUE(body.adjusted(-1, -1, 1, 1).contains(text.Box)) << page.Title << ": " << text.Text;
            EXPECT_GE(text.Font.Points, 5) << text.Text;
        }
    }
}

} // namespace
} // namespace corvadel::test

/*
 * Tests how a TWireConfigurationList is written to and read from its XML project file. Saving
 * writes CRLF text, which is compared byte for byte with a stored reference file, and opening must
 * read every field back. Hand-written files check how the reader handles absent, stray, repeated
 * or out-of-range elements: it records them as ReadNotes and goes on reading. ProjectFile builds
 * projects in memory and saves them into a ScratchFolder, and ProjectFileReading adds one shared
 * Project opened from wrapped body text. CutShortProject keeps an already open project, to show
 * that a truncated file leaves it as it was. Bad values raise EConvertError, unclosed elements
 * raise EXMLUnclosedElement and file system failures raise EFileError, and each message names the
 * path.
 */
#include "../support/NamedCase.h"
#include "../support/SampleSignals.h"
#include "../support/ScratchFolder.h"
#include "uGlobalSettings.h"
#include "uSequenceNumbering.h"
#include "uWires.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>

using namespace corvadel;
using corvadel::test::ScratchFolder;

namespace corvadel {
// Declared in namespace corvadel so that gtest finds it by argument-dependent lookup. Failed
// comparisons of TReadNote values and vectors then print the three strings instead of raw bytes.
void PrintTo(const TReadNote &note, std::ostream *out)
{
    *out << "{\"" << note.Text << "\", \"" << note.Heading << "\", \"" << note.Ending << "\"}";
}
} // namespace corvadel

namespace {

// Built from CORVADEL_SOURCE_DIR so the tests find the file from any build directory. The file
// holds exactly what BuildWye's project saves, so it serves both as the expected output of a save
// and as the input of a round trip.
const std::string GoldenPath = std::string(CORVADEL_SOURCE_DIR) + "/tests/data/golden/wye.xml";

// Only Year, Month and Day are set, and the other fields keep what default construction gives.
// EXPECT_EQ against dates read from a file therefore works only while the reader fills the same
// three fields and leaves the rest at their defaults.
TDateTime Date(int year, int month, int day)
{
    TDateTime date;
    date.Year = year;
    date.Month = month;
    date.Day = day;
    return date;
}

using test::SignalHead;

// Every stored field gets a value that differs from a new signal's, so a round trip shows each one
// is written and read. The description holds a comma and a '<', so the writer must escape it for
// the text to come back unchanged.
std::unique_ptr<TBaseSignal> NoLeftTurnSign(double distance)
{
    auto sign = std::make_unique<TBaseSignal>();
    sign->SetSignalType("No Left Turn");
    sign->SetCode("R3-2");
    sign->SetDescription("30 x 36 in, <left lane>");
    sign->SetSignArea(7.5);
    sign->SetWeight(1.2);
    sign->SetHanger(6);
    sign->SetSimpleDeadLoad(15);
    sign->SetSimpleAreaFactor(0.75);
    sign->SetDistance(distance);
    sign->SetLoadMultiplier(2);
    return sign;
}

// Fixture for tests that build a project in memory, save it into a fresh scratch folder and
// compare or reopen the text.
class ProjectFile : public ::testing::Test
{
protected:
    // The project of the golden file: one WYE with a signal head and a sign.
    void BuildWye(TWireConfigurationList &project) const
    {
        // The '&' in the name must be escaped on writing, or the reference file would not match
        // and reading it back would fail.
        project.SetProjectName("Main St & 5th Ave");
        project.SetAuthor("R. Lindqvist");
        // The CRLF inside the comment is part of the stored text, so the reference file contains
        // the comment spread over two lines.
        project.SetComments("Span wire replacement.\r\nPoles to be field verified.");
        project.SetProjectDate(Date(2024, 3, 7));
        // Save writes the current LastRevision and then moves it to the present day, so this value
        // ends up in the file while the object moves on after saving.
        project.LastRevision = Date(2024, 3, 9);
        // AddSequence returns a pointer to a sequence that the project keeps owning; it stays
        // valid while the project lives and the sequence is not removed.
        TWireConfiguration *wye = project.AddSequence(stWYE);
        wye->SetIdentification("NE corner");
        wye->SetWireWeight(0.273);
        wye->SetMinSAG(3);
        wye->SetMaxSAG(4.5);
        wye->SetMinClearance(17.5);
        // Spans are addressed by number from 1; a WYE has spans 1 to 3, as the note checked
        // further down reports for WIRE_NUMBER 9.
        wye->Spans.SetLengthOf(1, 120);
        wye->Spans.SetLengthOf(2, 95);
        wye->Spans.SetLengthOf(3, 80);
        // Only the first two spans get an angle, so the third is written with whatever angle a new
        // span has.
        wye->Spans.SetAngleOf(1, 45);
        wye->Spans.SetAngleOf(2, 60);
        // Elevation points are addressed by name, and a name the sequence type lacks is ignored on
        // reading, as the P4 test shows.
        wye->Elevations.SetValueOf("PV", 100);
        wye->Elevations.SetValueOf("P1", 100.5);
        wye->Elevations.SetValueOf("P2", 99.8);
        wye->Elevations.SetValueOf("P3", 100.2);
        wye->Elevations.SetValueOf("T", 0.4);
        wye->Elevations.SetValueOf("U", -0.3);
        // Span 1 exists from creation, so FindByNumber returns a non-null pointer here without a
        // check.
        TBaseWire *span = wye->Spans.FindByNumber(1);
        // The sign at 62.5 is added before the head at 40, yet after reading the head is first and
        // the sign is numbered 2. Signals are ordered and numbered by distance, not by the order
        // they were added in.
        span->AddSignal(NoLeftTurnSign(62.5));
        span->AddSignal(SignalHead(40));
    }

    // Uses EXPECT_TRUE rather than ASSERT_TRUE because ASSERT can only return from void functions;
    // a failed save still gives back whatever the file holds. The name parameter lets a test write
    // a second file beside the first without overwriting it, which would also move the first to a
    // backup.
    std::string SaveText(TWireConfigurationList &project, const std::string &name = "job.xml") const
    {
        EXPECT_TRUE(project.Save(Folder.Path(name)));
        return Folder.Read(name);
    }

    // Its Parameters are handed to every project by reference, and tests change them to see what
    // values new sequences take.
    TGlobalSetting Settings;
    // gtest builds a new fixture for each test, so each test gets its own folder and file counts
    // start from what the test writes.
    ScratchFolder Folder;
};

// With no name, author, comments or sequences, only the two dates are written as elements. The
// other detail fields still leave their line breaks, which is why the expected text holds blank
// lines.
TEST_F(ProjectFile, NewProjectWritesOnlyTheDatesOfItsDetails)
{
    TWireConfigurationList project(Settings.Parameters);
    project.SetProjectDate(Date(2024, 1, 5));
    project.LastRevision = Date(2023, 12, 31);

    // Dates come out as two-digit month, day and four-digit year: month 1, day 5 becomes 01/05,
    // and month 12, day 31 becomes 12/31.
    EXPECT_EQ(SaveText(project),
        "<XML>\r\n<TARVO_CONFIGURATIONS>\r\n<PROJECT_DETAIL>\r\n"
        "\r\n<PROJECT_DATE>01/05/2024</PROJECT_DATE>\r\n\r\n\r\n"
        "<LAST_REVISION>12/31/2023</LAST_REVISION>\r\n"
        "</PROJECT_DETAIL>\r\n</TARVO_CONFIGURATIONS>\r\n</XML>\r\n");
}

// Any change to element order, number formatting or line ends of the writer shows up here as a
// mismatch with the reference file.
TEST_F(ProjectFile, WyeProjectMatchesTheGoldenFileByteForByte)
{
    TWireConfigurationList project(Settings.Parameters);
    BuildWye(project);

    EXPECT_EQ(SaveText(project), ScratchFolder::ReadBytes(GoldenPath));
}

// Opening must clear the modified mark, and writing again must give the same bytes. This includes
// the revision date: Save writes the value read from the file before moving LastRevision on.
TEST_F(ProjectFile, GoldenFileReadAndWrittenAgainIsUnchanged)
{
    TWireConfigurationList project(Settings.Parameters);
    ASSERT_TRUE(project.Open(GoldenPath));
    EXPECT_FALSE(project.IsModified());

    EXPECT_EQ(SaveText(project), ScratchFolder::ReadBytes(GoldenPath));
}

TEST_F(ProjectFile, OpenReadsEveryStoredField)
{
    TWireConfigurationList written(Settings.Parameters);
    BuildWye(written);
    // The result is not checked here; the Open below asserts instead, and it fails if nothing was
    // written.
    written.Save(Folder.Path("job.xml"));

    TWireConfigurationList project(Settings.Parameters);
    ASSERT_TRUE(project.Open(Folder.Path("job.xml")));
    EXPECT_EQ(project.ProjectName, "Main St & 5th Ave");
    EXPECT_EQ(project.Author, "R. Lindqvist");
    EXPECT_EQ(project.ProjectDate, Date(2024, 3, 7));
    EXPECT_EQ(project.LastRevision, Date(2024, 3, 9));
    ASSERT_EQ(project.Count(), 1);
    const TWireConfiguration &wye = *project.Objects(0);
    // The only sequence is number 1, so no renumbering note is produced.
    EXPECT_EQ(wye.Number, 1);
    EXPECT_EQ(wye.SequenceType, stWYE);
    EXPECT_EQ(wye.Identification, "NE corner");
    EXPECT_DOUBLE_EQ(wye.WireWeight, 0.273);
    EXPECT_DOUBLE_EQ(wye.MinSAG, 3);
    EXPECT_DOUBLE_EQ(wye.MaxSAG, 4.5);
    EXPECT_DOUBLE_EQ(wye.MinClearance, 17.5);
    EXPECT_DOUBLE_EQ(wye.Spans.FindByNumber(2)->Length, 95);
    EXPECT_DOUBLE_EQ(wye.Spans.FindByNumber(2)->Angle, 60);
    EXPECT_DOUBLE_EQ(wye.Elevations.ValueOf("U"), -0.3);
    // The entered-flags string is rebuilt by the reader from which elevations the file holds. It
    // is compared as a whole string, so any change to its length or order shows here.
    EXPECT_EQ(wye.Elevations.EnteredFlags, "YYNNNNN");

    const TSignalList &signals = wye.Spans.FindByNumber(1)->Signals;
    ASSERT_EQ(signals.Count(), 2);
    // The head comes first because it stands at 40, before the sign at 62.5, although BuildWye
    // added it second.
    const TBaseSignal &head = *signals.Objects(0);
    const TBaseSignal &sign = *signals.Objects(1);
    EXPECT_TRUE(head.IsSignal);
    EXPECT_EQ(head.Code, "S3A-12AL");
    EXPECT_EQ(head.Sections, 3);
    EXPECT_DOUBLE_EQ(head.Height, 3.5);
    EXPECT_FALSE(sign.IsSignal);
    // Numbering by distance gives the sign number 2.
    EXPECT_EQ(sign.Number, 2);
    EXPECT_EQ(sign.Description, "30 x 36 in, <left lane>");
    EXPECT_DOUBLE_EQ(sign.SignArea, 7.5);
    EXPECT_DOUBLE_EQ(sign.LoadMultiplier, 2);
    // NoLeftTurnSign never sets AreaMultiplier, and it reads back as 1.
    EXPECT_DOUBLE_EQ(sign.AreaMultiplier, 1);
}

// Save writes the LastRevision it finds and only then sets it to the present day. A second save
// therefore writes the day of the first save, not the value the test started with.
TEST_F(ProjectFile, SecondSaveWritesTheDateOfTheFirst)
{
    TWireConfigurationList project(Settings.Parameters);
    project.LastRevision = Date(2001, 2, 3);

    EXPECT_NE(SaveText(project).find("<LAST_REVISION>02/03/2001</LAST_REVISION>"), std::string::npos);
    // Kept so the second save's text can be searched for exactly the date the first save left
    // behind.
    const TDateTime firstSave = project.LastRevision;
    EXPECT_TRUE(firstSave.SameDay(TDateTime::Now()));

    EXPECT_NE(SaveText(project).find("<LAST_REVISION>" + DateToStr(firstSave) + "</LAST_REVISION>"), std::string::npos);
    EXPECT_TRUE(project.LastRevision.SameDay(TDateTime::Now()));
}

// A change to the combinations alone counts toward the project's modified mark, and a successful
// save clears it and adopts the path as FileName.
TEST_F(ProjectFile, SaveSetsFileNameAndClearsModified)
{
    TWireConfigurationList project(Settings.Parameters);
    BuildWye(project);
    // Add returns a raw pointer to the combination the list now owns, so the setter is called on
    // the stored object.
    project.Combinations.Add(std::make_unique<TCombination>())->SetPoleA(2);
    ASSERT_TRUE(project.IsModified());

    project.Save(Folder.Path("job.xml"));
    EXPECT_EQ(project.FileName, Folder.Path("job.xml"));
    EXPECT_FALSE(project.IsModified());
}

TEST_F(ProjectFile, SavingOverAFileMovesItToOldOnlyWhenNoOldExists)
{
    TWireConfigurationList project(Settings.Parameters);
    // The old content need not be a project: Save never reads it, it only moves it aside.
    Folder.Write("job.xml", "first");
    // No job.old exists yet, so the file being replaced becomes the backup.
    project.Save(Folder.Path("job.xml"));
    EXPECT_EQ(Folder.Read("job.old"), "first");

    Folder.Write("job.xml", "second");
    // job.old is already there, so this save replaces job.xml and leaves the first backup as it
    // was.
    const std::string saved = SaveText(project);
    EXPECT_EQ(Folder.Read("job.old"), "first") << "an existing backup stays";
    EXPECT_NE(saved.find("<TARVO_CONFIGURATIONS>"), std::string::npos);
    // Exactly job.xml and job.old remain, so whatever temporary file the save wrote through has
    // been renamed or removed.
    EXPECT_EQ(Folder.FileCount(), 2) << "no temporary file is left behind";
}

// A project opened through a link is saved into the file the link leads to,
// with its backup beside that file; the link stays.
TEST_F(ProjectFile, SavingThroughALinkKeepsTheLinkAndBacksUpItsFile)
{
    // The real file lives in a subfolder, so a backup written beside the link instead of beside
    // its target would show up in the wrong folder.
    std::filesystem::create_directory(Folder.Dir / "jobs");
    Folder.Write("jobs/job.xml", "first");
    // A relative link target is resolved against the link's own folder, so it leads to
    // jobs/job.xml.
    std::filesystem::create_symlink("jobs/job.xml", Folder.Dir / "current.xml");

    TWireConfigurationList project(Settings.Parameters);
    BuildWye(project);
    // The path of the link is what gets saved to, as after opening a project through it.
    project.Save(Folder.Path("current.xml"));

    // Replacing the link with a regular file would end this check; the new content must go into
    // the file the link leads to.
    EXPECT_TRUE(std::filesystem::is_symlink(Folder.Dir / "current.xml"));
    EXPECT_EQ(Folder.Read("jobs/job.old"), "first");
    EXPECT_NE(Folder.Read("jobs/job.xml").find("<WYE_SEQUENCE>"), std::string::npos);
    // FileName keeps the link's path and not the resolved one, so later saves keep following the
    // link.
    EXPECT_EQ(project.FileName, Folder.Path("current.xml")) << "the next save goes through the link again";
    EXPECT_EQ(Folder.FileCount(), 2) << "no backup or temporary beside the link";
}

TEST_F(ProjectFile, FailedWriteLeavesThePreviousFileIntact)
{
    TWireConfigurationList project(Settings.Parameters);
    // Forty box sequences make the text longer than the 4096-byte limit below, so the write fails
    // partway through and not before it starts.
    for (int i = 0; i < 40; ++i)
        project.AddSequence(stBox);
    Folder.Write("job.xml", "previous project");

    // The file size limit makes the write fail part way, as a full disk would.
    rlimit saved {};
    // The current limit is kept so that both soft and hard values can be restored after the save.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default the system kills a process that writes past RLIMIT_FSIZE with SIGXFSZ. When the
    // signal is ignored, the write fails with EFBIG instead, and Save can report that.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered and rlim_max stays, so an unprivileged process can raise it
    // back afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    // EFileError is caught here; if Save returned false without raising, the message stays empty
    // and the checks below report it.
    try {
        project.Save(Folder.Path("job.xml"));
    } catch (const EFileError &error) {
        message = error.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_NE(message.find(Folder.Path("job.xml")), std::string::npos) << message;
    // The text comes from the system's description of EFBIG, which contains "too large".
    EXPECT_NE(message.find("too large"), std::string::npos) << message;
    // The previous file is untouched, so the new text was written elsewhere and never renamed over
    // it.
    EXPECT_EQ(Folder.Read("job.xml"), "previous project");
    EXPECT_EQ(Folder.FileCount(), 1) << "neither a backup nor a temporary file";
    // A failed save does not adopt the path, and the project stays marked as modified, so its
    // changes are not taken as stored.
    EXPECT_TRUE(project.FileName.empty());
    EXPECT_TRUE(project.IsModified());
}

TEST_F(ProjectFile, UnwritableTargetsRaiseNamingThePath)
{
    TWireConfigurationList project(Settings.Parameters);
    // taken.xml becomes a directory that is not empty, so no file can be renamed onto that path.
    std::filesystem::create_directories(Folder.Dir / "taken.xml" / "inside");
    // One path lies in a folder that does not exist, and the other names that directory; each must
    // raise an EFileError naming it.
    for (const std::string &path : { Folder.Path("missing/job.xml"), Folder.Path("taken.xml") }) {
        SCOPED_TRACE(path);
        try {
            project.Save(path);
            ADD_FAILURE() << "saved";
        } catch (const EFileError &error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
    // Only the taken.xml directory remains in the folder.
    EXPECT_EQ(Folder.FileCount(), 1) << "no temporary file is left behind";
}

TEST_F(ProjectFile, UniformSpanWritesNoSegmentsAndReadsBackDefaultOnes)
{
    TWireConfigurationList project(Settings.Parameters);
    TWireConfiguration *simple = project.AddSequence(stSimple);
    simple->SetWireWeight(0.205);
    simple->Spans.SetLengthOf(1, 100);
    // Heads at 70 and 30 split the 100-foot span at 30 and 70, which gives segments of 30, 40 and
    // 30.
    simple->Spans.FindByNumber(1)->AddSignal(SignalHead(70));
    simple->Spans.FindByNumber(1)->AddSignal(SignalHead(30));
    // A span of uniform weight writes no segment elements at all; the reader rebuilds its segments
    // from the signals and the sequence's weight.
    EXPECT_EQ(SaveText(project).find("SEGMENT"), std::string::npos);

    TWireConfigurationList read(Settings.Parameters);
    ASSERT_TRUE(read.Open(Folder.Path("job.xml")));
    const TSegmentList &segments = read.Objects(0)->Spans.FindByNumber(1)->Segments;
    ASSERT_EQ(segments.Count(), 3);
    const double lengths[] = { 30, 40, 30 };
    for (int i = 0; i < 3; ++i) {
        const TBaseSegment &segment = *segments.Objects(i);
        EXPECT_DOUBLE_EQ(segment.Length, lengths[i]);
        ASSERT_EQ(segment.Compositions.Count(), 1);
        // Each rebuilt segment carries one composition with the code FIX and the sequence's wire
        // weight, 0.205 here.
        EXPECT_EQ(segment.Compositions.Objects(0)->WireCode, "FIX");
        EXPECT_DOUBLE_EQ(segment.Compositions.Objects(0)->WireWeight, 0.205);
    }
}

TEST_F(ProjectFile, VariableWeightsComeBackInEverySegment)
{
    TWireConfigurationList project(Settings.Parameters);
    TWireConfiguration *simple = project.AddSequence(stSimple);
    // Variable wires make spans non-uniform, so their segments and compositions are written out
    // and read back.
    simple->SetVariableWires(true);
    // A length of 150 with heads at 50 and 100 gives three segments of 50 each.
    simple->Spans.SetLengthOf(1, 150);
    TBaseWire *span = simple->Spans.FindByNumber(1);
    span->AddSignal(SignalHead(50));
    span->AddSignal(SignalHead(100));
    // AddSignal has already split the span, so the segments exist here; each gets a second
    // composition after the one the span created.
    for (TBaseSegment *segment : span->Segments) {
        auto cable = std::make_unique<TSegmentComposition>();
        cable->SetWireCode("SC-7C14");
        cable->SetWireType("SIGNAL CABLE");
        cable->SetDescription("7/C #14 AWG");
        cable->SetWireWeight(0.16);
        // StartPoint plus one gives each segment a different occurrence, so segments mixed up on
        // reading would fail the check below.
        cable->SetOccurrence(segment->StartPoint + 1);
        segment->Compositions.Add(std::move(cable));
    }
    SaveText(project);

    TWireConfigurationList read(Settings.Parameters);
    ASSERT_TRUE(read.Open(Folder.Path("job.xml")));
    const TBaseWire &readSpan = *read.Objects(0)->Spans.FindByNumber(1);
    EXPECT_FALSE(readSpan.UniformWeight);
    ASSERT_EQ(readSpan.Segments.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TBaseSegment &segment = *readSpan.Segments.Objects(i);
        SCOPED_TRACE(segment.StartPoint);
        // Two compositions mean the one the span created plus the cable; the cable is the second.
        ASSERT_EQ(segment.Compositions.Count(), 2);
        const TSegmentComposition &cable = *segment.Compositions.Objects(1);
        EXPECT_EQ(cable.WireCode, "SC-7C14");
        EXPECT_EQ(cable.WireType, "SIGNAL CABLE");
        EXPECT_EQ(cable.Description, "7/C #14 AWG");
        EXPECT_DOUBLE_EQ(cable.WireWeight, 0.16);
        EXPECT_EQ(cable.Occurrence, segment.StartPoint + 1);
        // SegmentNumber is filled from the segment's StartPoint when the file is read.
        EXPECT_EQ(cable.SegmentNumber, segment.StartPoint);
    }
    // The last segment runs from the head at 100 to the end of the span at 150.
    EXPECT_DOUBLE_EQ(readSpan.Segments.Objects(2)->Length, 50);
}

TEST_F(ProjectFile, CombinationsFollowTheSequencesAndKeepTheirOrder)
{
    TWireConfigurationList project(Settings.Parameters);
    project.AddSequence(stWYE);
    project.AddSequence(stSimple);
    for (int i = 0; i < 2; ++i) {
        TCombination *combination = project.Combinations.Add(std::make_unique<TCombination>());
        // Combinations numbered 0 and 1 show that number 0 is kept and not taken as absent.
        combination->SetNumber(i);
        // Pole A goes 3, then 2, so the combinations can be told apart after reading.
        combination->SetPoleA(3 - i);
        combination->SetSequenceA(1);
        combination->SetPoleB(1);
        combination->SetSequenceB(2);
        combination->SetABAngle(92.5 + i);
        // Rotations go through decimal text, so they are compared with a tolerance below rather
        // than exactly.
        combination->SetRotationOne(Pi / 2);
        combination->SetRotationTwo(Pi * i);
    }
    const std::string text = SaveText(project);
    // Combinations are written after the last sequence, since they name sequences by number.
    EXPECT_LT(text.rfind("</SIMPLE_SEQUENCE>"), text.find("<COMBINATION>"));

    TWireConfigurationList read(Settings.Parameters);
    ASSERT_TRUE(read.Open(Folder.Path("job.xml")));
    ASSERT_EQ(read.Combinations.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TCombination &combination = *read.Combinations.Objects(i);
        EXPECT_EQ(combination.Number, i);
        EXPECT_EQ(combination.PoleA, 3 - i);
        EXPECT_EQ(combination.SequenceB, 2);
        EXPECT_DOUBLE_EQ(combination.ABAngle, 92.5 + i);
        EXPECT_NEAR(combination.RotationOne, Pi / 2, 1e-14);
        EXPECT_NEAR(combination.RotationTwo, Pi * i, 1e-14);
        // Results are not stored, so a read combination starts with none.
        EXPECT_EQ(combination.Results.Count(), 0);
    }
}

TEST_F(ProjectFile, CommentsOfSeveralLinesComeBackWithCrLf)
{
    TWireConfigurationList project(Settings.Parameters);
    // A bare LF, a bare CR and a '<' are mixed in one comment.
    project.SetComments("first line\nsecond < third\rlast");
    SaveText(project);

    TWireConfigurationList read(Settings.Parameters);
    ASSERT_TRUE(read.Open(Folder.Path("job.xml")));
    // Each lone LF or CR comes back as CRLF, and the '<' survives escaping.
    EXPECT_EQ(read.Comments, "first line\r\nsecond < third\r\nlast");
}

TEST_F(ProjectFile, EmptiedIdentificationReadsBackAsTheTypeName)
{
    TWireConfigurationList project(Settings.Parameters);
    project.AddSequence(stHybrid)->SetIdentification("");
    // An empty identification writes no SEQUENCE_ID element at all.
    EXPECT_EQ(SaveText(project).find("SEQUENCE_ID"), std::string::npos);

    TWireConfigurationList read(Settings.Parameters);
    ASSERT_TRUE(read.Open(Folder.Path("job.xml")));
    // With the element absent, the reader keeps the identification a new sequence gets, which is
    // the type name.
    EXPECT_EQ(read.Objects(0)->Identification, "Hybrid");
}

// Hand-written files: LF line ends, only some elements.
class ProjectFileReading : public ProjectFile
{
protected:
    // Wraps the body in the root and list elements with LF line ends, opens it into the shared
    // Project, and checks Open's result against expected. Project is returned so a test can read
    // from it directly.
    TWireConfigurationList &OpenText(const std::string &body, bool expected = true)
    {
        Folder.Write("hand.xml", "<XML>\n<TARVO_CONFIGURATIONS>\n" + body + "</TARVO_CONFIGURATIONS>\n</XML>\n");
        EXPECT_EQ(Project.Open(Folder.Path("hand.xml")), expected);
        return Project;
    }

    // Settings belongs to the base and is built before this member, so Parameters exists when the
    // project is made. The test below changes the parameters after this point and still sees the
    // new values in sequences the file creates.
    TWireConfigurationList Project { Settings.Parameters };
};

TEST_F(ProjectFileReading, AbsentElementsKeepTheValuesOfCreation)
{
    // These defaults are changed after Project was built, and the box read below still takes them,
    // so creating a sequence uses the parameters as they stand then.
    Settings.Parameters.Warp = true;
    Settings.Parameters.MinClearance = 18;
    Project.SetAuthor("kept");
    // MYSTERY and EXTRA name nothing the reader knows; they are passed over without stopping the
    // read.
    OpenText("<BOX_SEQUENCE>\n<SEQUENCE_NUMBER>4</SEQUENCE_NUMBER>\n<MYSTERY>1</MYSTERY>\n</BOX_SEQUENCE>\n<EXTRA>x</"
             "EXTRA>\n");

    // The file has no project detail, so the author set before opening is not cleared; Open reads
    // into the project as it stands.
    EXPECT_EQ(Project.Author, "kept");
    ASSERT_EQ(Project.Count(), 1);
    const TWireConfiguration &box = *Project.Objects(0);
    EXPECT_EQ(box.Number, 1) << "the only sequence, numbered 4, is renumbered";
    EXPECT_EQ(box.Identification, "Box");
    EXPECT_TRUE(box.BoxWarp);
    EXPECT_DOUBLE_EQ(box.MinClearance, 18);
    // A box sequence is created with 8 spans even though the file lists none.
    EXPECT_EQ(box.Spans.Count(), 8);
    // Values that a sequence takes on creation do not count as a change.
    EXPECT_FALSE(Project.IsModified());
}

// A stray end tag after the sequences needs the whole-tree rules: what was
// read on the way there counts once.
TEST_F(ProjectFileReading, FileReadAgainWholeKeepsEachSequenceOnce)
{
    // The author set before opening must survive, because the file's project detail holds only a
    // name.
    Project.SetAuthor("kept");
    OpenText("<PROJECT_DETAIL>\n<PROJECT_NAME>Depot</PROJECT_NAME>\n</PROJECT_DETAIL>\n"
             "<WYE_SEQUENCE>\n<SEQUENCE_NUMBER>1</SEQUENCE_NUMBER>\n</WYE_SEQUENCE>\n"
             "<BOX_SEQUENCE>\n<SEQUENCE_NUMBER>2</SEQUENCE_NUMBER>\n</BOX_SEQUENCE>\n"
             "<COMBINATION>\n<SEQUENCE_A>1</SEQUENCE_A>\n</COMBINATION>\n"
             "</STRAY>\n");

    // Two sequences, not four, so reading the whole tree again after the stray tag does not add
    // the sequences a second time.
    ASSERT_EQ(Project.Count(), 2);
    EXPECT_EQ(Project.Objects(1)->Identification, "Box");
    // The one combination also counts once.
    EXPECT_EQ(Project.Combinations.Count(), 1);
    EXPECT_EQ(Project.ProjectName, "Depot");
    EXPECT_EQ(Project.Author, "kept");
    EXPECT_TRUE(Project.ReadNotes.empty());
    EXPECT_FALSE(Project.IsModified());
}

// Saved, an empty identification leaves no element; read, an empty element
// must give what that reads as, or the project changes on its next opening.
TEST_F(ProjectFileReading, AnEmptyIdentificationReadsAsTheSavedOneWill)
{
    // The empty SEQUENCE_ID element must read as the type name, since that is what the saved file,
    // which writes no element, will give.
    OpenText("<BOX_SEQUENCE>\n<SEQUENCE_NUMBER>1</SEQUENCE_NUMBER>\n<SEQUENCE_ID></SEQUENCE_ID>\n</BOX_SEQUENCE>\n");
    const std::string read = Project.Objects(0)->Identification;
    ASSERT_TRUE(Project.Save(Folder.Path("once.xml")));
    TWireConfigurationList again(Settings.Parameters);
    ASSERT_TRUE(again.Open(Folder.Path("once.xml")));
    EXPECT_EQ(again.Objects(0)->Identification, read);
    EXPECT_EQ(read, "Box");
}

// A span is placed by its first WIRE_NUMBER; a second one, which once moved
// the span to a number the type lacks, is named and the span stays.
TEST_F(ProjectFileReading, ASecondWireNumberLeavesTheSpanInItsPlace)
{
    // A WYE has spans 1 to 3; the first WIRE_NUMBER places the span at 2, and the 8 is reported
    // and passed over.
    OpenText("<WYE_SEQUENCE>\n<SEQUENCE_NUMBER>1</SEQUENCE_NUMBER>\n<WIRE>\n<WIRE_NUMBER>2</WIRE_NUMBER>\n"
             "<WIRE_NUMBER>8</WIRE_NUMBER>\n<WIRE_LENGTH>75</WIRE_LENGTH>\n</WIRE>\n</WYE_SEQUENCE>\n");
    const TWireConfiguration &wye = *Project.Objects(0);
    ASSERT_NE(wye.Spans.FindByNumber(2), nullptr);
    EXPECT_DOUBLE_EQ(wye.Spans.FindByNumber(2)->Length, 75);
    EXPECT_EQ(wye.Spans.FindByNumber(8), nullptr);
    // Exactly one note, for the second number; the length of 75 is still applied to span 2.
    ASSERT_EQ(Project.ReadNotes.size(), 1u);
    EXPECT_NE(Project.ReadNotes[0].Text.find("span 2: a second WIRE_NUMBER (8) was skipped"), std::string::npos)
        << Project.ReadNotes[0].Text;

    // The skipped element is not written back, so the reopened file gives no notes.
    ASSERT_TRUE(Project.Save(Folder.Path("once.xml")));
    TWireConfigurationList again(Settings.Parameters);
    ASSERT_TRUE(again.Open(Folder.Path("once.xml")));
    EXPECT_TRUE(again.ReadNotes.empty());
    EXPECT_DOUBLE_EQ(again.Objects(0)->Spans.FindByNumber(2)->Length, 75);
}

TEST_F(ProjectFileReading, ElementsWithoutAPlaceAreNamedWithTheFileAndSequence)
{
    // An H sequence has spans 1 to 5, so WIRE_NUMBER 9 names none and its whole element, with both
    // signals, is skipped. The SEGMENT without a number is skipped with its composition, and the
    // sequences numbered 3 and 4 are renumbered.
    OpenText(
        "<H_SEQUENCE>\n<SEQUENCE_NUMBER>3</SEQUENCE_NUMBER>\n"
        "<WIRE>\n<WIRE_NUMBER>9</WIRE_NUMBER>\n<SIGNAL><SIGNAL_NUMBER>1</SIGNAL_NUMBER></SIGNAL>\n"
        "<SIGNAL><SIGNAL_NUMBER>2</SIGNAL_NUMBER></SIGNAL>\n</WIRE>\n"
        "<WIRE>\n<WIRE_NUMBER>1</WIRE_NUMBER>\n<SEGMENT><COMPOSITION></COMPOSITION></SEGMENT>\n</WIRE>\n</H_SEQUENCE>\n"
        "<WYE_SEQUENCE>\n<SEQUENCE_NUMBER>4</SEQUENCE_NUMBER>\n</WYE_SEQUENCE>\n");

    // The elements left out are named as the file numbers their sequence,
    // and the renumbering comes last, under no heading of theirs.
    const std::string file = Folder.Path("hand.xml");
    // Notes about skipped elements carry this heading and ending, so the message groups them. The
    // renumbering note carries empty ones and stands apart.
    const std::string heading = TReadNote::LeftOutHeading, ending = TReadNote::LeftOutEnding;
    EXPECT_EQ(Project.ReadNotes,
        (std::vector<TReadNote> {
            { file
                    + ": sequence 3 (H_SEQUENCE): WIRE_NUMBER 9 names no span (spans 1 to 5); the element was "
                      "skipped, with its 2 signals",
                heading, ending },
            { file
                    + ": sequence 3 (H_SEQUENCE): span 1: a SEGMENT element without SEGMENT_NUMBER was skipped, "
                      "with its wire weights",
                heading, ending },
            { file
                    + ": the sequences were numbered 3, 4 and are now numbered 1, 2, in the order they stand. "
                      "Saving the project writes them renumbered.",
                "", "" } }));
    // ReadNotesMessage writes the heading, the grouped notes one per line and the ending, then a
    // blank line and the note that has no heading.
    EXPECT_EQ(ReadNotesMessage(Project.ReadNotes),
        heading + "\n" + Project.ReadNotes[0].Text + "\n" + Project.ReadNotes[1].Text + "\n" + ending + "\n\n"
            + Project.ReadNotes[2].Text);
    // Notes do not mark the project as modified; what was read is what the file holds.
    EXPECT_FALSE(Project.IsModified());

    // Open does not clear the project, so Close comes first, and it also drops the notes of the
    // last file.
    Project.Close(); // as the Open command does first
    OpenText("<WYE_SEQUENCE>\n<SEQUENCE_NUMBER>1</SEQUENCE_NUMBER>\n</WYE_SEQUENCE>\n");
    EXPECT_TRUE(Project.ReadNotes.empty()) << "a clean file leaves nothing of the last one's notes";
}

// Everything after opening takes the numbers for 1 to n: a file whose
// numbers have a gap, a repeat or another order is read as it stands, its
// combinations following their sequences, and the reader is told.
TEST_F(ProjectFileReading, SequencesAreRenumberedInTheOrderTheyStand)
{
    // Builds a WYE sequence element carrying only the given number.
    const auto sequence = [](int number) {
        return "<WYE_SEQUENCE>\n<SEQUENCE_NUMBER>" + std::to_string(number) + "</SEQUENCE_NUMBER>\n</WYE_SEQUENCE>\n";
    };
    // Builds a combination naming sequences a and b, whose numbers are the ones the file used.
    const auto combination = [](int a, int b) {
        return "<COMBINATION>\n<COMBINATION_NUMBER>0</COMBINATION_NUMBER>\n<POLE_A>2</POLE_A>\n<SEQUENCE_A>"
            + std::to_string(a) + "</SEQUENCE_A>\n<POLE_B>1</POLE_B>\n<SEQUENCE_B>" + std::to_string(b)
            + "</SEQUENCE_B>\n</COMBINATION>\n";
    };
    const std::string ending = ". Saving the project writes them renumbered.";
    // Each case lists the numbers the file gives its sequences, the pair a combination names, the
    // pair expected after renumbering, and the note text expected after the file name.
    const struct {
        const char *Name;
        std::vector<int> Numbers;
        std::pair<int, int> Combined, Expected;
        std::string Note; // after the file's name; empty: no note
    } cases[] = {
        { "in order", { 1, 2 }, { 1, 2 }, { 1, 2 }, "" },
        { "gap", { 1, 5 }, { 1, 5 }, { 1, 2 },
            "the sequences were numbered 1, 5 and are now numbered 1, 2, in the order they stand" + ending },
        { "other order", { 2, 1 }, { 2, 1 }, { 1, 2 },
            "the sequences were numbered 2, 1 and are now numbered 1, 2, in the order they stand" + ending },
        { "repeat", { 1, 1 }, { 1, 1 }, { 1, 1 },
            "the sequences were numbered 1, 1 and are now numbered 1, 2, in the order they stand; the combination 0 "
            "(sequences 1 and 1) names sequence 1, which 2 sequences carried: it stays with the first, now 1; the "
            "combination 0 (sequences 1 and 1) names sequence 1, which 2 sequences carried: it stays with the first, "
            "now 1"
                + ending },
        // A number no sequence carried must not come to name one.
        { "missing below", { 3, 4 }, { 2, 4 }, { 0, 2 },
            "the sequences were numbered 3, 4 and are now numbered 1, 2, in the order they stand; the combination 0 "
            "(sequences 2 and 4) names sequence 2, which no sequence carried: it names 0 now, so as not to name another"
                + ending },
        { "missing above", { 3, 4 }, { 3, 9 }, { 1, 9 },
            "the sequences were numbered 3, 4 and are now numbered 1, 2, in the order they stand" + ending },
    };
    // Project is shared by all cases, so it is closed before each one; otherwise the sequences and
    // notes of earlier cases would remain.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Project.Close();
        std::string body;
        for (int number : c.Numbers)
            body += sequence(number);
        // The combination follows the sequences, so by the time it is read every sequence number
        // in the file is known.
        OpenText(body + combination(c.Combined.first, c.Combined.second));

        // Sequences are kept in file order and numbered 1 to n whatever numbers the file gave
        // them. In the repeat case the two sequences numbered 1 become 1 and 2, and the
        // combination stays with the first.
        ASSERT_EQ(Project.Count(), static_cast<int>(c.Numbers.size()));
        for (int i = 0; i < Project.Count(); ++i)
            EXPECT_EQ(Project.Objects(i)->Number, i + 1);
        const TCombination &combined = *Project.Combinations.First();
        // In the gap case the 5 becomes 2; in the missing-below case the 2, which no sequence
        // carried, becomes 0 and the 4 becomes 2; in the missing-above case the 9 is left as 9 and
        // no note is made.
        EXPECT_EQ(std::pair(combined.SequenceA, combined.SequenceB), c.Expected);
        if (c.Note.empty())
            EXPECT_TRUE(Project.ReadNotes.empty());
        else
            EXPECT_EQ(
                Project.ReadNotes, (std::vector<TReadNote> { { Folder.Path("hand.xml") + ": " + c.Note, "", "" } }));
        // Renumbering does not mark the project as modified, even though saving will write the new
        // numbers.
        EXPECT_FALSE(Project.IsModified()) << "what was read is the file's content";
    }
}

TEST(SequenceNumbers, ListsShortenRunsOfThreeOrMore)
{
    // No numbers give an empty string.
    EXPECT_EQ(NumberList({}), "");
    // Runs count only when each number is one more than the one before, so repeated numbers are
    // listed each time.
    EXPECT_EQ(NumberList({ 1, 1 }), "1, 1");
    // A run of two stays as two numbers; only runs of three or more become a range.
    EXPECT_EQ(NumberList({ 1, 2 }), "1, 2");
    // Order is kept and not sorted: 1,2,3 becomes 1-3, 7,8,9,10 becomes 7-10, and the trailing 4
    // stays last.
    EXPECT_EQ(NumberList({ 1, 2, 3, 5, 7, 8, 9, 10, 4 }), "1-3, 5, 7-10, 4");
    // The largest int followed by the smallest must be listed as two numbers, so testing whether
    // one number follows another must not overflow at the ends of int.
    EXPECT_EQ(NumberList({ 2147483647, -2147483647 - 1 }), "2147483647, -2147483648");
}

TEST_F(ProjectFileReading, OpeningClearsTheMarksOfTheWholeProject)
{
    // The sequence is added before opening and stays, since Open does not clear the list; its
    // change sets the modified mark.
    Project.AddSequence(1)->SetMinSAG(2.5);
    ASSERT_TRUE(Project.IsModified());
    OpenText("<WYE_SEQUENCE>\n<SEQUENCE_NUMBER>2</SEQUENCE_NUMBER>\n</WYE_SEQUENCE>\n"
             "<COMBINATION>\n<SEQUENCE_A>1</SEQUENCE_A>\n</COMBINATION>\n");

    // The sequence already open and the one from the file make two.
    ASSERT_EQ(Project.Count(), 2);
    // Opening clears the modified marks of every sequence and of the combinations, including the
    // sequence that was there before.
    EXPECT_FALSE(Project.Objects(0)->IsModified());
    EXPECT_FALSE(Project.Objects(1)->IsModified());
    EXPECT_FALSE(Project.Combinations.IsModified());
    EXPECT_FALSE(Project.IsModified());
}

TEST_F(ProjectFileReading, WyeIgnoresABaseElevationItDoesNotHave)
{
    // A WYE has no point P4, so BE_P4 is ignored; BE_P1 and ED_U set P1 and U.
    OpenText("<WYE_SEQUENCE>\n<ELEVATIONS>\n<BE_P1>101.5</BE_P1>\n<BE_P4>99</BE_P4>\n<ED_U>0.5</ED_U>\n"
             "</ELEVATIONS>\n</WYE_SEQUENCE>\n");

    const TElevationList &points = Project.Objects(0)->Elevations;
    EXPECT_DOUBLE_EQ(points.ValueOf("P1"), 101.5);
    EXPECT_EQ(points.FindByName("P4"), nullptr);
    EXPECT_DOUBLE_EQ(points.ValueOf("U"), 0.5);
    // The flags string reflects only the elevations that were actually taken from the file.
    EXPECT_EQ(points.EnteredFlags, "NYNNNNN");
}

TEST_F(ProjectFileReading, FileWithoutAnXmlElementIsRefusedButNamed)
{
    // An empty file, a root without the list, and a list without the root: Open returns false
    // rather than raising.
    for (const char *text : { "", "<XML></XML>", "<TARVO_CONFIGURATIONS></TARVO_CONFIGURATIONS>" }) {
        SCOPED_TRACE(text);
        Folder.Write("bad.xml", text);
        TWireConfigurationList project(Settings.Parameters);
        EXPECT_FALSE(project.Open(Folder.Path("bad.xml")));
        // FileName is set to the path even when the file is refused.
        EXPECT_EQ(project.FileName, Folder.Path("bad.xml"));
        EXPECT_EQ(project.Count(), 0);
    }
}

TEST_F(ProjectFileReading, OtherRootElementOpensAsAnEmptyProject)
{
    // Besides the other root element, a prolog before the root is accepted.
    Folder.Write(
        "other.xml", "<?xml version=\"1.0\"?>\n<XML><CATALOGUE><WYE_SEQUENCE></WYE_SEQUENCE></CATALOGUE></XML>");
    // A file with the root but another list element opens and holds nothing; a WYE_SEQUENCE
    // outside the list is not read.
    EXPECT_TRUE(Project.Open(Folder.Path("other.xml")));
    EXPECT_EQ(Project.Count(), 0);
}

TEST_F(ProjectFileReading, MissingFileRaisesNamingIt)
{
    try {
        // A missing file raises EFileError rather than returning false.
        Project.Open(Folder.Path("nowhere.xml"));
        FAIL() << "opened";
    } catch (const EFileError &error) {
        EXPECT_NE(std::string(error.what()).find(Folder.Path("nowhere.xml")), std::string::npos);
        // The message carries the system's text for a missing file after the path.
        EXPECT_NE(std::string(error.what()).find("No such file"), std::string::npos) << error.what();
    }
}

// bench_project_file's BM_OpenManyBrokenSignals times the same file.
TEST_F(ProjectFileReading, VeryManyBrokenSignalsOnOneSpanAreRenumberedAndCut)
{
    // Signals with broken numbers, a length that cuts half of them off, and
    // segments in reverse order.
    const int count = 40000;
    // Variable wires mean the segment elements are read and not rebuilt. The first length of 50000
    // holds all 40000 signals.
    std::string body = "<SIMPLE_SEQUENCE>\n<SEQUENCE_VARIABLE_WIRES>Y</SEQUENCE_VARIABLE_WIRES>\n<WIRE>\n"
                       "<WIRE_NUMBER>1</WIRE_NUMBER>\n<WIRE_LENGTH>50000</WIRE_LENGTH>\n";
    // Every signal claims number 1 at distances 1 to 40000; the reader numbers them by distance.
    for (int i = 1; i <= count; ++i)
        body += "<SIGNAL><SIGNAL_NUMBER>1</SIGNAL_NUMBER><SIGNAL_DISTANCE>" + std::to_string(i)
            + "</SIGNAL_DISTANCE></SIGNAL>\n";
    // 40001 segments, one more than the signals, numbered 40000 down to 0, so the reader must
    // place them by number.
    for (int i = count; i >= 0; --i)
        body += "<SEGMENT><SEGMENT_NUMBER>" + std::to_string(i)
            + "</SEGMENT_NUMBER><COMPOSITION><WIRE_OCCURRENCE>2"
              "</WIRE_OCCURRENCE></COMPOSITION></SEGMENT>\n";
    // This second WIRE_LENGTH comes after the signals and cuts the span at 20000.5. Signals at 1
    // to 20000 stay and those from 20001 on are dropped.
    body += "<WIRE_LENGTH>20000.5</WIRE_LENGTH>\n</WIRE>\n</SIMPLE_SEQUENCE>\n";

    OpenText(body);

    const TBaseWire &span = *Project.Objects(0)->Spans.FindByNumber(1);
    ASSERT_EQ(span.Signals.Count(), 20000) << "the signals at or beyond the new length are gone";
    // After renumbering by distance, the last remaining signal carries number 20000 and stands at
    // 20000.
    EXPECT_EQ(span.Signals.Last()->Number, 20000);
    EXPECT_DOUBLE_EQ(span.Signals.Last()->Distance, 20000);
    // A segment inside the kept part still has the composition the file gave it.
    EXPECT_EQ(span.Segments.Objects(123)->Compositions.Objects(0)->Occurrence, 2);
}

// The first initializer of each case fills the test::TNamedCase base. Body is added after one
// complete sequence, Element and Text must both appear in the error, and SequencesKept is how many
// sequences the project holds after the failure.
struct BadValueCase : test::TNamedCase {
    const char *Body;
    const char *Element;
    const char *Text;
    int SequencesKept;
};

class ProjectFileBadValue : public ProjectFileReading, public ::testing::WithParamInterface<BadValueCase>
{
};

TEST_P(ProjectFileBadValue, StopsReadingWithAnErrorNamingFileElementAndText)
{
    const BadValueCase &bad = GetParam();
    // One good sequence comes first, so the tests show that what was read before the bad value
    // stays.
    const std::string complete = "<SIMPLE_SEQUENCE>\n<SEQUENCE_NUMBER>1</SEQUENCE_NUMBER>\n</SIMPLE_SEQUENCE>\n";
    Folder.Write("bad.xml",
        std::string("<XML>\n<TARVO_CONFIGURATIONS>\n") + complete + bad.Body + "</TARVO_CONFIGURATIONS>\n</XML>\n");
    std::string message;
    try {
        Project.Open(Folder.Path("bad.xml"));
    } catch (const EConvertError &error) {
        message = error.what();
    }
    // The path, the element name and the bad text in single quotes must all appear in the message.
    for (const std::string &part :
        { Folder.Path("bad.xml"), std::string(bad.Element), "'" + std::string(bad.Text) + "'" })
        EXPECT_NE(message.find(part), std::string::npos) << message << " lacks " << part;
    // The sequence holding the bad value is not added, so only the complete one stays.
    EXPECT_EQ(Project.Count(), bad.SequencesKept);
    // Unlike a cut-short file, a bad value leaves the project partly read: FileName is set, and
    // the project is marked as modified.
    EXPECT_EQ(Project.FileName, Folder.Path("bad.xml"));
    EXPECT_TRUE(Project.IsModified());
}

// Each case puts the bad value in a different kind of element: a number in a sequence, a date with
// month 13, a distance with a letter among its digits, and a fraction where a whole pole number is
// read.
INSTANTIATE_TEST_SUITE_P(Values, ProjectFileBadValue,
    ::testing::Values(BadValueCase { "SEQUENCE_MAX_SAG",
                          "<WYE_SEQUENCE>\n<SEQUENCE_MAX_SAG>abc</SEQUENCE_MAX_SAG>\n</WYE_SEQUENCE>\n",
                          "SEQUENCE_MAX_SAG", "abc", 1 },
        BadValueCase { "PROJECT_DATE", "<PROJECT_DETAIL>\n<PROJECT_DATE>13/45/2020</PROJECT_DATE>\n</PROJECT_DETAIL>\n",
            "PROJECT_DATE", "13/45/2020", 1 },
        BadValueCase { "SIGNAL_DISTANCE",
            "<H_SEQUENCE>\n<WIRE>\n<WIRE_NUMBER>2</WIRE_NUMBER>\n<SIGNAL>\n<SIGNAL_DISTANCE>4O</SIGNAL_DISTANCE>"
            "\n</SIGNAL>\n</WIRE>\n</H_SEQUENCE>\n",
            "SIGNAL_DISTANCE", "4O", 1 },
        BadValueCase { "POLE_A", "<COMBINATION>\n<POLE_A>1.5</POLE_A>\n</COMBINATION>\n", "POLE_A", "1.5", 1 }),
    test::CaseName());

class CutShortProject : public ProjectFileReading
{
protected:
    // What was open before the damaged file was tried.
    void SetUp() override
    {
        // The project already open has one H sequence with a known identification, so a damaged
        // file replacing or adding to it would be noticed.
        Project.AddSequence(stH)->SetIdentification("open before");
        // Set directly, so the test can check that a refused open does not replace it.
        Project.FileName = "before.xml";
    }

    void ExpectOpenIsRefusedAndProjectKept(const std::string &cut, const std::string &what)
    {
        SCOPED_TRACE(what);
        Folder.Write("cut.xml", cut);
        // The modified mark is taken beforehand; a refused open must leave it as it was, whatever
        // it was.
        const bool wasModified = Project.IsModified();
        try {
            Project.Open(Folder.Path("cut.xml"));
            ADD_FAILURE() << "read as whole";
        } catch (const EXMLUnclosedElement &error) {
            const std::string message = error.what();
            // rfind with position 0 only matches at the start, so the message must begin with the
            // path, a comma and the word line.
            EXPECT_EQ(message.rfind(Folder.Path("cut.xml") + ", line ", 0), 0u) << message;
            EXPECT_NE(message.find("the file is damaged or cut short"), std::string::npos) << message;
        }
        // Nothing from the damaged file reaches the open project: one sequence, the same
        // identification and the same file name.
        ASSERT_EQ(Project.Count(), 1);
        EXPECT_EQ(Project.Objects(0)->Identification, "open before");
        EXPECT_EQ(Project.FileName, "before.xml");
        EXPECT_EQ(Project.IsModified(), wasModified);
    }
};

// The kinds of cut that differ for the reader; the fuzz targets try the rest.
struct Cut {
    // Describes the cut; it is shown when a cut fails.
    const char *Kind;
    // A plain function pointer, which the captureless lambdas in Cuts convert to.
    size_t (*At)(const std::string &text);
};

// Returns npos when the token is absent, and the checks in the test body then report the cut.
size_t Start(const std::string &text, const char *token)
{
    return text.find(token);
}

size_t End(const std::string &text, const char *token)
{
    // When the token is absent, npos plus the token's length wraps to a small value below the
    // root's position, which the test body reports as missing text.
    return text.find(token) + std::string_view(token).size();
}

// Each offset lands inside the construct its kind names: six characters into the list's start tag
// stops after <TARVO, one past </SEQUENCE_ID> lies between the CR and the LF, and five into <WIRE>
// drops the '>'.
const Cut Cuts[] = {
    { "after the root's start tag", [](const std::string &t) { return End(t, "<XML>"); } },
    { "inside the list's start tag", [](const std::string &t) { return Start(t, "<TARVO_CONFIGURATIONS>") + 6; } },
    { "inside a value", [](const std::string &t) { return End(t, "<PROJECT_NAME>") + 6; } },
    { "inside a value of several lines", [](const std::string &t) { return Start(t, "Signal cable"); } },
    { "after the project detail", [](const std::string &t) { return End(t, "</PROJECT_DETAIL>"); } },
    { "after a sequence's start tag", [](const std::string &t) { return End(t, "<WYE_SEQUENCE>"); } },
    { "between a line's \\r and \\n", [](const std::string &t) { return End(t, "</SEQUENCE_ID>") + 1; } },
    { "inside a start tag's name", [](const std::string &t) { return Start(t, "<WIRE_LENGTH>") + 3; } },
    { "a start tag without its >", [](const std::string &t) { return Start(t, "<WIRE>") + 5; } },
    { "a value without its end tag", [](const std::string &t) { return Start(t, "</WIRE_ANGLE>"); } },
    { "inside an end tag", [](const std::string &t) { return Start(t, "</SIGNAL_DISTANCE>") + 6; } },
    { "after a value's end tag", [](const std::string &t) { return End(t, "</WIRE_ANGLE>"); } },
    { "after a signal", [](const std::string &t) { return End(t, "</SIGNAL>"); } },
    { "after a span", [](const std::string &t) { return End(t, "</WIRE>"); } },
    { "after a sequence", [](const std::string &t) { return End(t, "</WYE_SEQUENCE>"); } },
    { "after the last combination", [](const std::string &t) { return t.rfind("</COMBINATION>") + 14; } },
    { "after the list", [](const std::string &t) { return End(t, "</TARVO_CONFIGURATIONS>"); } },
    { "inside the root's end tag", [](const std::string &t) { return t.rfind("</XML>") + 2; } },
    { "the root's end tag without its >", [](const std::string &t) { return t.rfind("</XML>") + 5; } },
};

TEST_F(CutShortProject, EveryKindOfCutIsRefusedAndTheOpenProjectKept)
{
    // The example file must contain every token the cuts search for, such as a multi-line value
    // starting with "Signal cable".
    const std::string whole = ScratchFolder::ReadBytes(std::string(CORVADEL_SOURCE_DIR) + "/examples/intersection.xml");
    for (const Cut &cut : Cuts) {
        const size_t at = cut.At(whole);
        // Each cut must come after the root's start tag, since a shorter text is refused
        // differently, as the loop below shows.
        ASSERT_GT(at, whole.find("<XML>")) << cut.Kind << ": the text it cuts is missing";
        // A cut at or past the end would leave the file whole.
        ASSERT_LT(at, whole.size()) << cut.Kind;
        ExpectOpenIsRefusedAndProjectKept(whole.substr(0, at), cut.Kind);
    }
    // Too short to hold the start of a project: not taken for one.
    for (size_t cut = 0; cut < whole.find("<XML>") + 5; ++cut) {
        // Every prefix shorter than the complete <XML> tag makes Open return false, like a file
        // without the root, instead of raising.
        Folder.Write("cut.xml", whole.substr(0, cut));
        EXPECT_FALSE(Project.Open(Folder.Path("cut.xml"))) << cut;
    }
}

TEST_F(CutShortProject, NamesTheElementCutAndTheLineItStartsOn)
{
    const std::string whole = ScratchFolder::ReadBytes(GoldenPath);
    // The 15 characters of the start tag are skipped, so value points at the first character of
    // the hanger's value.
    const size_t value = whole.find("<SIGNAL_HANGER>") + 15;
    // Lines count from 1, so the line is one more than the line breaks before the value.
    const int line = 1 + static_cast<int>(std::count(whole.begin(), whole.begin() + value, '\n'));
    // One character of the value is kept, so the element is open and cut inside its text.
    Folder.Write("cut.xml", whole.substr(0, value + 1));
    try {
        Project.Open(Folder.Path("cut.xml"));
        FAIL() << "read as whole";
    } catch (const EXMLUnclosedElement &error) {
        // The error names the innermost element left open, not the outer ones.
        EXPECT_EQ(error.Element, "SIGNAL_HANGER");
        EXPECT_EQ(error.Line, line);
    }
}

TEST_F(CutShortProject, AnElementLeftOpenInsideAWholeFileIsRefusedToo)
{
    std::string text = ScratchFolder::ReadBytes(GoldenPath);
    // Removes only the first seven-character </WIRE>, so the file ends properly but one WIRE
    // element is never closed.
    text.erase(text.find("</WIRE>"), 7);
    ExpectOpenIsRefusedAndProjectKept(text, "first </WIRE> removed");
}

TEST(ProjectFiles, EveryExampleAndGoldenFileReads)
{
    // The reference file is read along with every example, so both must stay readable.
    std::vector<std::filesystem::path> files { GoldenPath };
    for (const auto &entry : std::filesystem::directory_iterator(std::string(CORVADEL_SOURCE_DIR) + "/examples"))
        if (entry.path().extension() == ".xml")
            files.push_back(entry.path());
    // More than five files are required, so a missing or empty examples folder fails instead of
    // passing.
    ASSERT_GT(files.size(), 5u);
    for (const auto &file : files) {
        TGlobalSetting settings;
        TWireConfigurationList project(settings.Parameters);
        // EXPECT_NO_THROW wraps the check, so a file that raises is reported with its path instead
        // of ending the test.
        EXPECT_NO_THROW(EXPECT_TRUE(project.Open(file.string()))) << file;
        EXPECT_GT(project.Count(), 0) << file;
    }
}

} // namespace

// The span wire and the allowable moments are written only when given,
// each where it belongs: every file without them stays as it was.
TEST_F(ProjectFile, SpanWireAndAllowableMomentsRoundTripWhereTheyBelong)
{
    TWireConfigurationList project(Settings.Parameters);
    BuildWye(project);
    // BuildWye numbers its only sequence 1.
    TWireConfiguration *wye = project.FindByNumber(1);
    // A span wire is written directly after SEQUENCE_WIRE_WEIGHT, as the expected text built below
    // shows.
    wye->SetSpanWire("EHS-3/8");
    // Only poles 2 and 3 get a moment; pole 1 stays at 0, which writes nothing.
    wye->Poles.FindByNumber(2)->SetAllowableMoment(45000);
    wye->Poles.FindByNumber(3)->SetAllowableMoment(52000.5);

    // The expected text is the reference file with the new elements inserted where they belong, so
    // everything else must stay as it was.
    std::string expected = ScratchFolder::ReadBytes(GoldenPath);
    const std::string weight = "<SEQUENCE_WIRE_WEIGHT>0.273</SEQUENCE_WIRE_WEIGHT>\r\n";
    expected.insert(expected.find(weight) + weight.size(), "<SEQUENCE_SPAN_WIRE>EHS-3/8</SEQUENCE_SPAN_WIRE>\r\n");
    const std::string elevationsEnd = "</ELEVATIONS>\r\n";
    // The moments come after the elevations, one element per pole in pole order, each with its
    // number and value.
    expected.insert(expected.find(elevationsEnd) + elevationsEnd.size(),
        "<POLE_ALLOWABLE_MOMENT>\r\n<POLE_NUMBER>2</POLE_NUMBER>\r\n<ALLOWABLE_MOMENT>45000</ALLOWABLE_MOMENT>\r\n"
        "</POLE_ALLOWABLE_MOMENT>\r\n"
        "<POLE_ALLOWABLE_MOMENT>\r\n<POLE_NUMBER>3</POLE_NUMBER>\r\n<ALLOWABLE_MOMENT>52000.5</ALLOWABLE_MOMENT>\r\n"
        "</POLE_ALLOWABLE_MOMENT>\r\n");
    const std::string written = SaveText(project);
    EXPECT_EQ(written, expected);

    TWireConfigurationList read(Settings.Parameters);
    ASSERT_TRUE(read.Open(Folder.Path("job.xml")));
    // Reading the elements back produces no notes.
    EXPECT_TRUE(read.ReadNotes.empty());
    const TWireConfiguration &back = *read.FindByNumber(1);
    EXPECT_EQ(back.SpanWire, "EHS-3/8");
    // A pole with no element reads back as 0.
    EXPECT_EQ(back.Poles.FindByNumber(1)->AllowableMoment, 0);
    EXPECT_EQ(back.Poles.FindByNumber(2)->AllowableMoment, 45000);
    EXPECT_EQ(back.Poles.FindByNumber(3)->AllowableMoment, 52000.5);
    // Saving what was read gives the same bytes again, so the new elements survive a round trip.
    EXPECT_EQ(SaveText(read, "again.xml"), written);

    // A duplicate keeps them; clearing them gives the golden file back.
    const TWireConfiguration copy(back);
    EXPECT_EQ(copy.SpanWire, "EHS-3/8");
    EXPECT_EQ(copy.Poles.FindByNumber(3)->AllowableMoment, 52000.5);
    wye->SetSpanWire({});
    wye->Poles.FindByNumber(2)->SetAllowableMoment(0);
    wye->Poles.FindByNumber(3)->SetAllowableMoment(0);
    // The earlier saves moved LastRevision to the present day, so it is set back to the reference
    // file's value before comparing.
    project.LastRevision = Date(2024, 3, 9); // as the golden file has it
    EXPECT_EQ(SaveText(project, "cleared.xml"), ScratchFolder::ReadBytes(GoldenPath));
}

TEST_F(ProjectFileReading, AllowableMomentsWithoutAPoleOrOfNoFigureAreLeftOutAndNamed)
{
    // Wraps the given inner text in one POLE_ALLOWABLE_MOMENT element.
    const auto element
        = [](const std::string &inside) { return "<POLE_ALLOWABLE_MOMENT>" + inside + "</POLE_ALLOWABLE_MOMENT>"; };
    // Builds an element with a pole number and a moment, given as text so that odd values can be
    // tried.
    const auto moment = [&element](const std::string &pole, const std::string &value) {
        return element("<POLE_NUMBER>" + pole + "</POLE_NUMBER><ALLOWABLE_MOMENT>" + value + "</ALLOWABLE_MOMENT>");
    };
    // Each case gives the elements, the expected note ("" for none) and the moment pole 3 ends up
    // with.
    const struct {
        const char *Name;
        std::string Elements;
        std::string Note; // "" for none
        double Pole3;
    } cases[] = {
        { "a pole of the type", moment("3", "30000"), "", 30000 },
        { "the least a pole is rated for", moment("3", "1"), "", 1 },
        { "a ring", moment("100", "30000"),
            "a POLE_ALLOWABLE_MOMENT element naming pole 100, which the sequence lacks, was skipped", 0 },
        { "a pole the WYE lacks", moment("5", "30000"),
            "a POLE_ALLOWABLE_MOMENT element naming pole 5, which the sequence lacks, was skipped", 0 },
        { "no moment", element("<POLE_NUMBER>3</POLE_NUMBER>"),
            "a POLE_ALLOWABLE_MOMENT element for pole 3 without ALLOWABLE_MOMENT was skipped", 0 },
        { "no pole", element("<ALLOWABLE_MOMENT>30000</ALLOWABLE_MOMENT>"),
            "a POLE_ALLOWABLE_MOMENT element of 30000 without POLE_NUMBER was skipped", 0 },
        { "neither", element(""),
            "a POLE_ALLOWABLE_MOMENT element without POLE_NUMBER and ALLOWABLE_MOMENT was skipped", 0 },
        { "zero", moment("3", "0"), "the allowable moment 0 of pole 3 is below 1; it was skipped", 0 },
        { "below zero", moment("3", "-5"), "the allowable moment -5 of pole 3 is below 1; it was skipped", 0 },
        { "the least positive number", moment("3", "5e-324"),
            "the allowable moment 5e-324 of pole 3 is below 1; it was skipped", 0 },
        { "a tiny one", moment("3", "1e-308"), "the allowable moment 1e-308 of pole 3 is below 1; it was skipped", 0 },
        { "a second for the pole", moment("3", "30000") + moment("3", "45000"),
            "a second allowable moment 45000 of pole 3 was skipped; the first, 30000, stays", 30000 },
        { "a second after a refused one", moment("3", "0.5") + moment("3", "45000"),
            "the allowable moment 0.5 of pole 3 is below 1; it was skipped", 45000 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // A compact file without line breaks, read with the same rules as the line-broken ones.
        Folder.Write("moments.xml",
            "<XML><TARVO_CONFIGURATIONS><WYE_SEQUENCE><SEQUENCE_NUMBER>1</SEQUENCE_NUMBER>" + c.Elements
                + "</WYE_SEQUENCE></TARVO_CONFIGURATIONS></XML>");
        TWireConfigurationList project(Settings.Parameters);
        ASSERT_TRUE(project.Open(Folder.Path("moments.xml")));
        // Pole 3 takes the moment the case expects; every refused element leaves it at 0.
        EXPECT_EQ(project.First()->Poles.FindByNumber(3)->AllowableMoment, c.Pole3);
        if (c.Note.empty()) {
            EXPECT_TRUE(project.ReadNotes.empty());
            continue;
        }
        ASSERT_EQ(project.ReadNotes.size(), 1u);
        // The note starts with the file and sequence that held the element.
        EXPECT_EQ(project.ReadNotes[0].Text, Folder.Path("moments.xml") + ": sequence 1 (WYE_SEQUENCE): " + c.Note);
    }
}

// A flood of alike faults: twenty of them are listed, then one note counts
// the rest, and notes of other kinds keep their place.
TEST_F(ProjectFileReading, AFloodOfAlikeNotesListsTwentyAndCountsTheRest)
{
    std::string elements;
    // A thousand elements name pole 9, which the WYE lacks; only twenty are listed and one note
    // counts the remaining 980.
    for (int i = 0; i < 1000; ++i)
        elements += "<POLE_ALLOWABLE_MOMENT><POLE_NUMBER>9</POLE_NUMBER><ALLOWABLE_MOMENT>" + IntToStr(i + 1)
            + "</ALLOWABLE_MOMENT></POLE_ALLOWABLE_MOMENT>";
    // A note of another kind between the two floods ends the first run of alike notes.
    elements += "<WIRE><WIRE_NUMBER>9</WIRE_NUMBER></WIRE>";
    // Twenty-five moments of 0: twenty listed, then one note counting 5.
    for (int i = 0; i < 25; ++i)
        elements += "<POLE_ALLOWABLE_MOMENT><POLE_NUMBER>3</POLE_NUMBER><ALLOWABLE_MOMENT>0</ALLOWABLE_MOMENT>"
                    "</POLE_ALLOWABLE_MOMENT>";
    OpenText("<WYE_SEQUENCE><SEQUENCE_NUMBER>1</SEQUENCE_NUMBER>" + elements + "</WYE_SEQUENCE>");

    // The count is 20 listed, 1 count note, 1 wire note, 20 listed and 1 count note, which makes
    // 43.
    ASSERT_EQ(Project.ReadNotes.size(), 20u + 1 + 1 + 20 + 1);
    const std::string file = Folder.Path("hand.xml") + ": sequence 1 (WYE_SEQUENCE): ";
    EXPECT_EQ(Project.ReadNotes[0].Text,
        file + "a POLE_ALLOWABLE_MOMENT element naming pole 9, which the sequence lacks, was skipped");
    // The count note is a TReadNote of its own with the same heading and ending as the notes it
    // stands for.
    EXPECT_EQ(Project.ReadNotes[20],
        (TReadNote { "\u2026 and 980 more like them", TReadNote::LeftOutHeading, TReadNote::LeftOutEnding }));
    EXPECT_EQ(Project.ReadNotes[21].Text, file + "WIRE_NUMBER 9 names no span (spans 1 to 3); the element was skipped");
    EXPECT_EQ(Project.ReadNotes[41].Text, file + "the allowable moment 0 of pole 3 is below 1; it was skipped");
    EXPECT_EQ(Project.ReadNotes[42].Text, "\u2026 and 5 more like them");
    // One run under one heading: the counts stay with their kind.
    const std::string message = ReadNotesMessage(Project.ReadNotes);
    // All 43 notes share the left-out heading, so they form one run: heading, 43 notes and ending
    // joined by 44 line breaks.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 42 + 2);
}

namespace {

// The design checks reckon with the chosen strand's weight; a sequence of
// another weight is calculated with its own, and the reader is told so.
TEST_F(ProjectFileReading, AChosenStrandOfAnotherWeightIsNamed)
{
    // A catalogue with one strand of known weight, loaded from text under the name CodeList.xml.
    TCodeList catalogue;
    catalogue.LoadFromText("<XML><WIRE_LIST><WIRE><CODE>EHS-3/8</CODE><GRADE>EHS</GRADE><WEIGHT>0.273</WEIGHT>"
                           "<BREAKING_STRENGTH>15400</BREAKING_STRENGTH></WIRE></WIRE_LIST></XML>",
        "CodeList.xml");
    const struct {
        const char *Weight;
        const char *Strand;
        bool Named;
    } cases[] = { { "0.273", "EHS-3/8", false }, { "0.5", "EHS-3/8", true }, { "0.5", "OLD-9", false },
        { "0.5", "", false } };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Weight) + " " + c.Strand);
        Folder.Write("strand.xml",
            std::string("<XML><TARVO_CONFIGURATIONS><WYE_SEQUENCE><SEQUENCE_NUMBER>1</SEQUENCE_NUMBER>"
                        "<SEQUENCE_WIRE_WEIGHT>")
                + c.Weight + "</SEQUENCE_WIRE_WEIGHT><SEQUENCE_SPAN_WIRE>" + c.Strand
                + "</SEQUENCE_SPAN_WIRE></WYE_SEQUENCE></TARVO_CONFIGURATIONS></XML>");
        // The catalogue is passed to the list so that opening can look up the chosen strand.
        TWireConfigurationList project(Settings.Parameters, &catalogue);
        ASSERT_TRUE(project.Open(Folder.Path("strand.xml")));
        // The file's weight is kept even when it differs from the strand's; the note only reports
        // the difference.
        EXPECT_EQ(project.First()->WireWeight, StrToFloat(c.Weight)) << "kept as the file gives it";
        if (!c.Named) {
            EXPECT_TRUE(project.ReadNotes.empty());
            continue;
        }
        EXPECT_EQ(project.ReadNotes,
            (std::vector<TReadNote> { { Folder.Path("strand.xml")
                    + ": sequence 1 (WYE_SEQUENCE): SEQUENCE_WIRE_WEIGHT 0.5 lbs/ft differs from the weight of the "
                      "chosen strand EHS-3/8 (SEQUENCE_SPAN_WIRE), 0.273 lbs/ft; the sequence is calculated with "
                      "its own weight",
                "", "" } }));
    }
}

} // namespace

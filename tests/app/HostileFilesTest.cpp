// Hostile projects through every command that prints figures: whatever a
// file holds, no figure comes out as INF or NaN.
#include "../support/ScratchFolder.h"
#include "CorvadelProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace corvadel;
using test::Quoted;

std::string Moments(const std::string &value)
{
    std::string elements;
    for (const char *pole : { "1", "2", "3" })
        elements += std::string("<POLE_ALLOWABLE_MOMENT>\n<POLE_NUMBER>") + pole + "</POLE_NUMBER>\n<ALLOWABLE_MOMENT>"
            + value + "</ALLOWABLE_MOMENT>\n</POLE_ALLOWABLE_MOMENT>\n";
    return elements + "</WYE_SEQUENCE>";
}

// A non-finite number as the printing of numbers spells it, as a word of
// its own: "INF", "-INF", "NAN", "inf", "nan", "Infinity".
bool HoldsNonFinite(const std::string &text)
{
    static const std::regex word(R"((^|[^A-Za-z])(inf|infinity|nan)([^A-Za-z]|$))", std::regex::icase);
    return std::regex_search(text, word);
}

std::string PdfText(const std::string &pdf)
{
    std::string text;
    FILE *pipe = ::popen(("pdftotext -layout " + Quoted(pdf) + " - 2>/dev/null").c_str(), "r");
    if (!pipe)
        return text;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, read);
    ::pclose(pipe);
    return text;
}

TEST(HostileFiles, NoOutputOfAnyCommandPrintsAFigureAsInfOrNaN)
{
    const std::pair<const char *, std::vector<std::pair<std::string, std::string>>> files[] = {
        { "least positive allowable moment", { { "</WYE_SEQUENCE>", Moments("5e-324") } } },
        { "tiny allowable moment", { { "</WYE_SEQUENCE>", Moments("1e-308") } } },
        { "small allowable moment", { { "</WYE_SEQUENCE>", Moments("1e-10") } } },
        { "largest allowable moment", { { "</WYE_SEQUENCE>", Moments("1.7976931348623157e308") } } },
        { "unknown strand",
            { { "<SEQUENCE_VARIABLE_WIRES>",
                "<SEQUENCE_SPAN_WIRE>NONE</SEQUENCE_SPAN_WIRE>\n"
                "<SEQUENCE_VARIABLE_WIRES>" } } },
        { "huge signal weight", { { "<SIGNAL_WEIGHT>45</SIGNAL_WEIGHT>", "<SIGNAL_WEIGHT>1e300</SIGNAL_WEIGHT>" } } },
        { "huge wire weight", { { "<SEQUENCE_WIRE_WEIGHT>0.273", "<SEQUENCE_WIRE_WEIGHT>1e300" } } },
        { "tiny wire weight", { { "<SEQUENCE_WIRE_WEIGHT>0.273", "<SEQUENCE_WIRE_WEIGHT>1e-300" } } },
        { "huge span", { { "<WIRE_LENGTH>120</WIRE_LENGTH>", "<WIRE_LENGTH>1e300</WIRE_LENGTH>" } } },
        { "tiny span", { { "<WIRE_LENGTH>120</WIRE_LENGTH>", "<WIRE_LENGTH>1e-300</WIRE_LENGTH>" } } },
        { "huge SAG", { { "<SEQUENCE_MAX_SAG>5", "<SEQUENCE_MAX_SAG>1e300" } } },
        { "tiny SAG", { { "<SEQUENCE_MAX_SAG>5", "<SEQUENCE_MAX_SAG>1e-300" } } },
        { "huge moments and load",
            { { "</WYE_SEQUENCE>", Moments("1") },
                { "<SIGNAL_WEIGHT>45</SIGNAL_WEIGHT>", "<SIGNAL_WEIGHT>1e305</SIGNAL_WEIGHT>" } } },
    };
    test::ScratchFolder folder;
    for (const auto &[name, edits] : files) {
        SCOPED_TRACE(name);
        folder.Write("hostile.xml", test::EditedExample("wye.xml", edits));
        const std::string in = Quoted(folder.Path("hostile.xml"));
        const std::string commands[] = {
            "calc " + in,
            "calc " + in + " --json",
            "study " + in + " --sequence 1 --json",
            "study " + in + " --sequence 1 -o " + Quoted(folder.Path("study.svg")),
            "report " + in + " -o " + Quoted(folder.Path("report.pdf")),
        };
        for (const std::string &command : commands) {
            SCOPED_TRACE(command);
            const test::TCorvadelRun run = test::RunCorvadel(command, "timeout 60");
            EXPECT_GE(run.Status, 0);
            EXPECT_LE(run.Status, 2);
            EXPECT_FALSE(HoldsNonFinite(run.Output)) << run.Output;
            EXPECT_FALSE(HoldsNonFinite(run.Errors)) << run.Errors;
        }
        if (std::filesystem::exists(folder.Path("study.svg")))
            EXPECT_FALSE(HoldsNonFinite(folder.Read("study.svg")));
        if (std::filesystem::exists(folder.Path("report.pdf"))) {
            const std::string text = PdfText(folder.Path("report.pdf"));
            EXPECT_FALSE(text.empty());
            EXPECT_FALSE(HoldsNonFinite(text)) << text;
        }
        std::filesystem::remove(folder.Path("study.svg"));
        std::filesystem::remove(folder.Path("report.pdf"));
    }
}

} // namespace

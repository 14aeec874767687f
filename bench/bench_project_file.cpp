// Open and save of generated projects of 1,000 and 2,000 sequences of every
// type, against the same bytes parsed by pugixml and written with one fwrite.
// Open and save should scale linearly, open stay within 3x of pugixml's
// parse and save within 3x of the plain write. A project with 100,000
// elements left out with notes should open within 2x of the same bytes
// passed over without a word.
#include "../tests/support/SampleSignals.h"
#include "SteadyHeap.h"
#include "uGlobalSettings.h"
#include "uIniFile.h"
#include "uWires.h"

#include <benchmark/benchmark.h>
#ifdef CORVADEL_HAVE_PUGIXML
#include <pugixml.hpp>
#endif

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

using namespace corvadel;

namespace {

const TGlobalSetting &Settings()
{
    static const TGlobalSetting settings;
    return settings;
}

using test::SignalHead;

// Types in turn, three heads per span, every third sequence with variable
// wire weights, one combination per pair of sequences.
void Fill(TWireConfigurationList &project, int sequences)
{
    project.SetProjectName("Benchmark corridor");
    project.SetComments("Generated project.\r\nEvery type, signals on every span.");
    for (int n = 0; n < sequences; ++n) {
        TWireConfiguration *sequence = project.AddSequence(n % 6 + 1);
        sequence->SetMinSAG(3);
        sequence->SetMaxSAG(5);
        sequence->SetVariableWires(n % 3 == 0);
        for (TBaseWire *span : sequence->Spans) {
            span->SetLength(90 + span->Number * 5.25);
            span->SetAngle(45);
            for (int k = 1; k <= 3; ++k)
                span->AddSignal(SignalHead(k * 22.5));
        }
        if (n % 2 == 1) {
            auto combination = std::make_unique<TCombination>();
            combination->SetSequenceA(n);
            combination->SetSequenceB(n + 1);
            combination->SetPoleA(2);
            combination->SetPoleB(1);
            combination->SetABAngle(90);
            project.Combinations.Add(std::move(combination));
        }
    }
}

std::string ScratchPath(const std::string &name)
{
    return (std::filesystem::temp_directory_path() / ("corvadel_bench_" + std::to_string(getpid()) + "_" + name))
        .string();
}

std::map<int, std::string> SavedProjects;

// A saved project of `sequences` sequences, made once per size.
const std::string &SavedProject(int sequences)
{
    auto &path = SavedProjects[sequences];
    if (path.empty()) {
        path = ScratchPath(std::to_string(sequences) + ".xml");
        TWireConfigurationList project(Settings().Parameters);
        Fill(project, sequences);
        project.Save(path);
    }
    return path;
}

std::map<int, std::string> StrayTagProjects;

// The saved project with one stray end tag in its middle sequence: the rules
// read the rest of that sequence as its value, everything else as before.
const std::string &StrayTagProject(int sequences)
{
    auto &path = StrayTagProjects[sequences];
    if (path.empty()) {
        std::string text = ReadFileText(SavedProject(sequences));
        size_t at = 0;
        for (int i = 0; i <= sequences / 2; ++i)
            at = text.find("</SEQUENCE_NUMBER>", at) + 1;
        text.insert(text.find('\n', at) + 1, "</STRAY>\r\n");
        path = ScratchPath(std::to_string(sequences) + "-stray.xml");
        std::ofstream(path, std::ios::binary) << text;
    }
    return path;
}

std::map<std::pair<int, int>, std::string> FloodedProjects;

// The saved project with 100,000 elements in its first sequence: allowable
// moments of a pole it lacks, each left out with a note (1), or the same
// bytes under a name the reader passes over without a word (2).
const std::string &FloodedProject(int sequences, int kind)
{
    auto &path = FloodedProjects[{ sequences, kind }];
    if (path.empty()) {
        std::string text = ReadFileText(SavedProject(sequences));
        const std::string name = kind == 1 ? "POLE_ALLOWABLE_MOMENT" : "POLE_UNKNOWN_ELEMENTS";
        std::string flood;
        for (int i = 0; i < 100000; ++i)
            flood += "<" + name + ">\r\n<POLE_NUMBER>9</POLE_NUMBER>\r\n<ALLOWABLE_MOMENT>" + std::to_string(30000 + i)
                + "</ALLOWABLE_MOMENT>\r\n</" + name + ">\r\n";
        text.insert(text.find("</SIMPLE_SEQUENCE>"), flood);
        path = ScratchPath(std::to_string(sequences) + "-flood" + std::to_string(kind) + ".xml");
        std::ofstream(path, std::ios::binary) << text;
    }
    return path;
}

// The saved project, plain (0) or with a stray tag (1).
const std::string &ProjectOf(const benchmark::State &state)
{
    const int sequences = static_cast<int>(state.range(0));
    return state.range(1) ? StrayTagProject(sequences) : SavedProject(sequences);
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKB(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

// How far the peak resident size of a fresh process goes above what it held
// before it opened the project at `path` ("open") or only read its elements
// ("read"), in MB. Measured in a process of its own: here freed memory stays
// resident, so a second opening would need no new pages.
double PeakOfReading(const char *how, const std::string &path)
{
    const std::string command
        = std::filesystem::read_symlink("/proc/self/exe").string() + " --peak-of " + how + " '" + path + "'";
    std::FILE *child = ::popen(command.c_str(), "r");
    double mb = -1;
    if (child && std::fscanf(child, "%lf", &mb) != 1)
        mb = -1;
    if (child)
        ::pclose(child);
    return mb;
}

// The child's side of PeakOfReading.
int PrintPeakOfReading(const std::string &how, const std::string &path)
{
    const long before = StatusKB("VmRSS");
    if (how == "open") {
        TWireConfigurationList project(Settings().Parameters);
        project.Open(path);
    } else {
        TXMLBaseObject root;
        root.StreamFromFile(path, [](const TXMLBaseObject &, const TXMLBaseObject &) {});
    }
    std::printf("%.2f\n", static_cast<double>(StatusKB("VmHWM") - before) / 1024);
    return 0;
}

void Describe(benchmark::State &state, const std::string &path)
{
    const auto bytes = std::filesystem::file_size(path);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
}

// Opening the project as saved (0), with 100,000 elements left out with
// notes (1), and with as many passed over silently (2): what the notes
// cost, bounded to twenty of a kind, beside reading the same bytes.
void BM_OpenWithSkippedElements(benchmark::State &state)
{
    const int sequences = static_cast<int>(state.range(0));
    const int kind = static_cast<int>(state.range(1));
    const std::string &path = kind == 0 ? SavedProject(sequences) : FloodedProject(sequences, kind);
    size_t notes = 0;
    double peak = 0;
    for (auto _ : state)
        peak = PeakAbove([&] {
            TWireConfigurationList project(Settings().Parameters);
            benchmark::DoNotOptimize(project.Open(path));
            notes = project.ReadNotes.size();
        });
    state.counters["notes"] = static_cast<double>(notes);
    state.counters["peak_MB"] = peak;
    Describe(state, path);
}

void BM_Open(benchmark::State &state)
{
    const std::string &path = SavedProject(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TWireConfigurationList project(Settings().Parameters);
        benchmark::DoNotOptimize(project.Open(path));
    }
    Describe(state, path);
}

// Opening with and without a stray tag: the time, and the peak memory of
// one opening above what the process held before it.
void BM_OpenWithStrayTag(benchmark::State &state)
{
    const std::string &path = ProjectOf(state);
    for (auto _ : state) {
        TWireConfigurationList project(Settings().Parameters);
        benchmark::DoNotOptimize(project.Open(path));
    }
    state.counters["peak_MB"] = PeakOfReading("open", path);
    Describe(state, path);
}

// Reading alone, each element handed on and forgotten: beyond the file's
// text it holds one element at a time, so its peak does not grow with the
// file.
void BM_ReadingMemory(benchmark::State &state)
{
    const std::string &path = ProjectOf(state);
    for (auto _ : state) {
        TXMLBaseObject root;
        benchmark::DoNotOptimize(root.StreamFromFile(path, [](const TXMLBaseObject &, const TXMLBaseObject &) {}));
    }
    const double fileMB = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    state.counters["peak_above_text_MB"] = PeakOfReading("read", path) - fileMB;
    Describe(state, path);
}

// Written once to the scratch folder under `name`.
const std::string &ScratchFile(const std::string &name, const std::string &text)
{
    static std::map<std::string, std::string> written;
    auto &path = written[name];
    if (path.empty()) {
        path = ScratchPath(name);
        std::ofstream(path, std::ios::binary) << text;
    }
    return path;
}

// 40,000 signals with broken numbers on one span that a later length cuts in
// half, and segments in reverse order: a scan per item would take minutes.
// Goal: under a second.
void BM_OpenManyBrokenSignals(benchmark::State &state)
{
    const int count = 40000;
    std::string text = "<XML>\r\n<TARVO_CONFIGURATIONS>\r\n<SIMPLE_SEQUENCE>\n"
                       "<SEQUENCE_VARIABLE_WIRES>Y</SEQUENCE_VARIABLE_WIRES>\n<WIRE>\n"
                       "<WIRE_NUMBER>1</WIRE_NUMBER>\n<WIRE_LENGTH>50000</WIRE_LENGTH>\n";
    for (int i = 1; i <= count; ++i)
        text += "<SIGNAL><SIGNAL_NUMBER>1</SIGNAL_NUMBER><SIGNAL_DISTANCE>" + std::to_string(i)
            + "</SIGNAL_DISTANCE></SIGNAL>\n";
    for (int i = count; i >= 0; --i)
        text += "<SEGMENT><SEGMENT_NUMBER>" + std::to_string(i)
            + "</SEGMENT_NUMBER><COMPOSITION><WIRE_OCCURRENCE>2</WIRE_OCCURRENCE></COMPOSITION></SEGMENT>\n";
    text += "<WIRE_LENGTH>20000.5</WIRE_LENGTH>\n</WIRE>\n</SIMPLE_SEQUENCE>\n</TARVO_CONFIGURATIONS>\r\n</XML>\r\n";
    const std::string &path = ScratchFile("broken-signals.xml", text);
    for (auto _ : state) {
        TWireConfigurationList project(Settings().Parameters);
        benchmark::DoNotOptimize(project.Open(path));
    }
    Describe(state, path);
}

// An old project whose counts claim two thousand million sequences and
// combinations: nothing is sized from them. Goal: under a millisecond.
void BM_ImportHugeCounts(benchmark::State &state)
{
    const std::string &path = ScratchFile("huge-counts.sws",
        "[GENERAL]\r\nAPPLICATION=TARVO\r\nTABLE=WIRES\r\nSEQUENCES=2000000000\r\nCOMBINATIONS=2000000000\r\n"
        "[COMBINATIONS]\r\nC 1999999999=1,1,1,2,1,45\r\n[SEQUENCE 1]\r\nNUMBER=1\r\nTYPE=1\r\n");
    for (auto _ : state) {
        TWireConfigurationList project(Settings().Parameters);
        benchmark::DoNotOptimize(project.Import(path));
    }
}

void BM_Save(benchmark::State &state)
{
    TWireConfigurationList project(Settings().Parameters);
    Fill(project, static_cast<int>(state.range(0)));
    const std::string path = ScratchPath("save.xml");
    for (auto _ : state)
        benchmark::DoNotOptimize(project.Save(path));
    Describe(state, path);
    std::filesystem::remove(path);
    std::filesystem::remove(ChangeFileExt(path, ".old"));
}

// The floor for Save: the same bytes in one fwrite, with and without the
// flush to disk that Save does.
void BM_PlainWrite(benchmark::State &state)
{
    const std::string &source = SavedProject(static_cast<int>(state.range(0)));
    const std::string text = ReadFileText(source);
    const bool sync = state.range(1) != 0;
    const std::string path = ScratchPath("plain.xml");
    for (auto _ : state) {
        std::FILE *file = std::fopen(path.c_str(), "wb");
        benchmark::DoNotOptimize(std::fwrite(text.data(), 1, text.size(), file));
        if (sync) {
            std::fflush(file);
            ::fsync(fileno(file));
        }
        std::fclose(file);
    }
    Describe(state, source);
    std::filesystem::remove(path);
}

#ifdef CORVADEL_HAVE_PUGIXML
// The floor for Open: the same bytes, already in memory, parsed into
// pugixml's DOM.
void BM_PugixmlParse(benchmark::State &state)
{
    const std::string &path = SavedProject(static_cast<int>(state.range(0)));
    const std::string text = ReadFileText(path);
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
    }
    Describe(state, path);
}
BENCHMARK(BM_PugixmlParse)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
#endif

} // namespace

BENCHMARK(BM_Open)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWithSkippedElements)
    ->Args({ 1000, 0 })
    ->Args({ 1000, 1 })
    ->Args({ 1000, 2 })
    ->Args({ 10, 0 })
    ->Args({ 10, 1 })
    ->Args({ 10, 2 })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWithStrayTag)->Args({ 2000, 0 })->Args({ 2000, 1 })->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadingMemory)
    ->Args({ 1000, 0 })
    ->Args({ 4000, 0 })
    ->Args({ 4000, 1 })
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenManyBrokenSignals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportHugeCounts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)
    ->Args({ 1000, 0 })
    ->Args({ 2000, 0 })
    ->Args({ 1000, 1 })
    ->Args({ 2000, 1 })
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--peak-of")
        return PrintPeakOfReading(argv[2], argv[3]);
    const int status = RunOnSteadyHeap(argc, argv);
    for (const auto &[sequences, path] : StrayTagProjects)
        std::filesystem::remove(path);
    for (const auto &[sequences, path] : SavedProjects) {
        std::filesystem::remove(path);
        std::filesystem::remove(ChangeFileExt(path, ".old"));
    }
    return status;
}

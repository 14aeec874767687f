// `corvadel report` and `corvadel sheet`: the print job of a project, or a
// blank input sheet, as one PDF document.
#include "Commands.h"
#include "InputSheetQR.h"
#include "uCalculationRun.h"
#include "uCommandSupport.h"
#include "uFormats.h"
#include "uGlobalSettings.h"
#include "uPaintedOutput.h"
#include "uPrintJob.h"
#include "uTopology.h"
#include "uWires.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

namespace corvadel {

namespace {

// Walks every type number from stSimple through stBox and compares names without regard to case,
// so "Wye" matches; an unknown name is refused as EUsage.
int SheetType(const std::string &name)
{
    for (int type = stSimple; type <= stBox; ++type)
        if (SameText(name, Topology(type).TypeName))
            return type;
    throw EUsage("'" + name + "' is not a sequence type: simple, wye, h, delta, hybrid or box");
}

} // namespace

int RunReport(const TArguments &arguments)
{
    const std::string &input = arguments.Operand;
    const std::string output = arguments.Text("-o");
    RefuseToOverwriteInput(input, output);
    OutputExtension(output, { ".pdf" });
    const auto settings = CommandSettings("report", arguments);
    if (arguments.Has("--profiles"))
        settings->PrintLoadedProfiles = true;
    // Unlike convert and draw, this project also gets the settings' CodeList.
    TWireConfigurationList project(settings->Parameters, &settings->CodeList);
    ReadProject(input, project);
    // An empty project is refused before calculation, so the user sees a usage error rather than
    // an empty document.
    if (project.Empty())
        throw EUsage(input + ": the project holds no sequence to print");
    // A failed calculation prints the error listing to stderr and returns 1, keeping exit status 2
    // for wrong arguments and unreadable files.
    if (!TCalculationRun::RunCalculation(project)) {
        // A project that cannot be calculated prints nothing.
        for (std::string line : TCalculationRun::ErrorListing(project)) {
            // Carriage returns are removed so each listing line ends with the single newline
            // printed below.
            std::erase(line, '\r');
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        return 1;
    }
    WritePdf(output, TPrintJob::DocumentTitle(project), TPrintJob::Footer(project),
        [&](TPageSink &sink) { TPrintJob::Compose(project, *settings, sink); });
    return 0;
}

// The operand is a sequence type name rather than a file, so there is no input to protect from
// being overwritten.
int RunSheet(const TArguments &arguments)
{
    const int type = SheetType(arguments.Operand);
    const std::string output = arguments.Text("-o");
    OutputExtension(output, { ".pdf" });
    const auto settings = CommandSettings("sheet", arguments);
    const TReportJob sheet = TqrInputSheetForm::Job(type, *settings);
    WritePdf(output, Topology(type).TypeName + " input sheet", sheet.Footer, [&](TPageSink &sink) {
        for (const TReportPage &page : sheet.Pages)
            sink.Add(TReportPage(page));
    });
    return 0;
}

} // namespace corvadel

// corvadel calc FILE: calculates every sequence of a project and prints the
// results, or the error listing.
#include "Commands.h"
#include "uCalcReport.h"
#include "uCalculationRun.h"
#include "uCodes.h"
#include "uCombinationAnalysis.h"
#include "uCommandSupport.h"
#include "uDesignChecks.h"
#include "uGeometry.h"
#include "uGlobalSettings.h"
#include "uJsonWriter.h"
#include "uPlausibility.h"
#include "uResultQuantities.h"
#include "uSequenceCalculation.h"
#include "uSequenceIndex.h"
#include "uSpanStatics.h"
#include "uWires.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace corvadel {

int RunCalc(const TArguments &arguments)
{
    const auto settings = CommandSettings("calc", arguments);
    TWireConfigurationList project(settings->Parameters, &settings->CodeList);
    ReadProject(arguments.Operand, project);
    // Like the Calculate command without a current sequence: nothing to run.
    if (project.Empty())
        throw EUsage(arguments.Operand + ": the project holds no sequence to calculate");
    const bool ok = TCalculationRun::RunCalculation(project);
    const std::string report = arguments.Has("--json") ? JsonReport(project, ok) : TextReport(project, ok);
    std::fwrite(report.data(), 1, report.size(), stdout);
    return ok ? 0 : 1;
}

} // namespace corvadel

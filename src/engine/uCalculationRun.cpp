/*
 * Runs a whole project. Each sequence is cleared, validated and calculated at its maximum SAG,
 * then at its minimum SAG when that is smaller. Combinations are analysed only when every sequence
 * calculated and the combinations validate. ErrorListing collects the same errors, together with
 * the combination problems, as text lines.
 */
#include "uCalculationRun.h"

#include "uCombinationAnalysis.h"
#include "uSequenceCalculation.h"
#include "uWires.h"

namespace corvadel {

bool TCalculationRun::RunCalculation(TWireConfigurationList &project)
{
    const TTARVOParameters &parameters = project.Parameters();
    // A failure clears this flag, but the loop goes on, so every sequence still gets fresh errors
    // and results.
    bool all = true;
    for (TWireConfiguration *sequence : project) {
        sequence->Errors.ClearErrors();
        const bool valid = Validate(*sequence);
        // Results are freed even for invalid sequences, so results from an earlier run cannot
        // remain.
        sequence->Results.FreeAll();
        const bool calculated
            = valid && TSequenceCalculation::CalculateSequence(*sequence, parameters, true, sequence->MaxSAG);
        // The minimum-SAG run happens only after the maximum succeeded; its outcome is not counted
        // in `all`.
        if (calculated && sequence->MinSAG < sequence->MaxSAG)
            TSequenceCalculation::CalculateSequence(*sequence, parameters, false, sequence->MinSAG);
        all = all && calculated;
    }
    // A combination naming what the project lacks would show no result and
    // pass for analysed.
    if (!all || !ValidateCombinations(project).empty())
        return false;
    // Earlier combination results and warnings are cleared before both SAG cases are analysed
    // again.
    project.Combinations.ClearCombinationResults();
    project.ClearCombinationWarnings();
    TCombinationAnalysis::CalculateCombinations(project, true);
    TCombinationAnalysis::CalculateCombinations(project, false);
    return true;
}

std::vector<std::string> TCalculationRun::ErrorListing(const TWireConfigurationList &project)
{
    std::vector<std::string> lines;
    for (const TWireConfiguration *sequence : project) {
        lines.push_back(sequence->Identification);
        lines.emplace_back();
        // Only entries flagged IsError are listed. A sequence that has only warnings shows its
        // name with nothing below it.
        if (sequence->Errors.Empty())
            lines.emplace_back("No errors");
        for (const TTARVOError *error : sequence->Errors)
            if (error->IsError)
                lines.push_back(error->Message);
        lines.emplace_back();
    }
    const std::vector<std::string> combinationProblems = ValidateCombinations(project);
    // The combination heading and its problems are appended only when there are problems.
    if (combinationProblems.empty())
        return lines;
    lines.emplace_back(CombinationsHeading);
    lines.emplace_back();
    lines.insert(lines.end(), combinationProblems.begin(), combinationProblems.end());
    lines.emplace_back();
    return lines;
}

} // namespace corvadel

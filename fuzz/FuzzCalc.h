// A project read, calculated and printed as `corvadel calc` prints it, text
// and JSON. The fuzz target and the regression test share the check.
#pragma once

#include "FuzzReaders.h"
#include "uCalcReport.h"
#include "uCalculationRun.h"
#include "uCodes.h"
#include "uGlobalSettings.h"
#include "uWires.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvadel::fuzz {

// The shipped catalogue, so that strands and their checks take part.
inline const TCodeList &ShippedCatalogue()
{
    static const TCodeList *catalogue = [] {
        auto *list = new TCodeList;
        list->Load(CORVADEL_SOURCE_DIR "/data/CodeList.xml");
        return list;
    }();
    return *catalogue;
}

// "inf", "nan" or "infinity" as a word of its own, in any case: how a
// figure that is not finite would be spelled.
inline bool HoldsNonFiniteWord(std::string_view text)
{
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (size_t at = 0; at < text.size();) {
        if (!letter(text[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && letter(text[end]))
            ++end;
        std::string word(text.substr(at, end - at));
        std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
        if (word == "inf" || word == "nan" || word == "infinity")
            return true;
        at = end;
    }
    return false;
}

// False when a printed result holds such a word that the file itself did
// not (a name or a value echoed from the file may).
inline bool CalculatedWithoutNonFiniteFigures(std::string_view input)
{
    TXMLBaseObject root;
    try {
        if (!root.LoadFromText(input) || root.Children.empty())
            return true;
    } catch (const std::runtime_error &) {
        return true; // damaged, or nesting too deep
    }
    TWireConfigurationList project(Settings().Parameters, &ShippedCatalogue());
    try {
        project.ReadProjectElement(*root.Children.front());
    } catch (const std::runtime_error &) {
        return true; // a value that does not convert
    }
    if (project.Empty())
        return true;
    const bool ok = TCalculationRun::RunCalculation(project);
    const std::string text = TextReport(project, ok);
    const std::string json = JsonReport(project, ok);
    if (HoldsNonFiniteWord(input))
        return true;
    return !HoldsNonFiniteWord(text) && !HoldsNonFiniteWord(json);
}

} // namespace corvadel::fuzz

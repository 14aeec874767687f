// Example projects, opened and calculated, for the report tests.
#pragma once

#include "uCalculationRun.h"
#include "uGlobalSettings.h"
#include "uReportPage.h"
#include "uWires.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace corvadel::test {

// Owns the settings and a project built from Settings.Parameters. Tests open examples into this
// project and read the report pages' text lines.
class ReportFixture : public ::testing::Test
{
protected:
    TGlobalSetting Settings;
    // Declared after Settings, so Settings.Parameters already exists when the project is built
    // from it. Reordering these members would break that.
    TWireConfigurationList Project { Settings.Parameters };

    void Open(const std::string &example)
    {
        // ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on
        // after a failed open.
        ASSERT_TRUE(Project.Open(std::string(CORVADEL_SOURCE_DIR) + "/examples/" + example));
    }

    void OpenCalculated(const std::string &example)
    {
        Open(example);
        ASSERT_TRUE(TCalculationRun::RunCalculation(Project));
    }

    // The lookup is dereferenced without a check, so the number must exist.
    TWireConfiguration &Sequence(int number) { return *Project.FindByNumber(number); }

    // Counts whole lines equal to the text. A line that merely contains the text is not counted.
    static int Count(const TReportPage &page, const std::string &text)
    {
        const auto lines = page.TextLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }

    static int CountStartingWith(const TReportPage &page, const std::string &prefix)
    {
        const auto lines = page.TextLines();
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string &line) { return line.starts_with(prefix); }));
    }
};

} // namespace corvadel::test

// Which junction flags a type lets the user enter at once in the window.
#include "uTopology.h"

#include <gtest/gtest.h>

using namespace corvadel;

namespace {

// One row: a type, a Y or N per junction in TUVYCDG order, and the refusal expected, which is
// empty when the flags are accepted.
struct TFlagCase {
    int Type;
    std::string Flags; // TUVYCDG
    std::string Message;
};

class FlagLimit : public ::testing::TestWithParam<TFlagCase>
{
};

TEST_P(FlagLimit, RefusesWhatTheTypeCannotTake)
{
    const auto &c = GetParam();
    // FlagLimitBroken returns the message text, so an empty string means the combination is
    // allowed.
    EXPECT_EQ(Topology(c.Type).FlagLimitBroken(c.Flags), c.Message);
}

const std::string Cannot = "In this configuration you cannot enter ";

// Hybrid "YNNYYYN" passes because only C and D are among U, V, C and D, while "NYNNYYN" sets three
// of them. Delta "YNNNYYN" sets three in all.
INSTANTIATE_TEST_SUITE_P(Table, FlagLimit,
    ::testing::Values(TFlagCase { stSimple, "YYYYYYY", "" }, TFlagCase { stWYE, "YYYYYYY", "" },
        TFlagCase { stH, "YYYNNNN", "" }, TFlagCase { stH, "NYNNYNN", Cannot + "both U and C elevations" },
        TFlagCase { stDelta, "NNNNYYN", "" },
        // Points a Delta does not show count too.
        TFlagCase { stDelta, "YNNNYYN", Cannot + "more than 2 elevations." }, TFlagCase { stHybrid, "YNNYYYN", "" },
        TFlagCase { stHybrid, "NYNNYYN", Cannot + "more than 2 elevations of (U, V, C, D)." },
        TFlagCase { stBox, "NNNNYYY", "" }, TFlagCase { stBox, "YNNNYYY", Cannot + "more than 3 elevations." }));

// EditableFlags lists the junction boxes the window offers for each type, in TUVYCDG order. The
// Hybrid offers no Y.
TEST(FlagLimit, EditableBoxesFollowTheType)
{
    EXPECT_EQ(Topology(stSimple).EditableFlags, "CDG");
    EXPECT_EQ(Topology(stH).EditableFlags, "UCDG");
    EXPECT_EQ(Topology(stHybrid).EditableFlags.find('Y'), std::string::npos);
    EXPECT_EQ(Topology(stBox).EditableFlags, "TUVCDG");
}

} // namespace

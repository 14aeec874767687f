// Every test process runs in an environment of its own (tests/own-home.sh):
// what the caller's shell holds must not reach a test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(TestEnvironment, NothingOfTheCallersSettingsReachesATest)
{
    for (const char *variable : { "QT_LOGGING_RULES", "QT_LOGGING_CONF", "QT_SCALE_FACTOR", "QT_FONT_DPI",
             "QT_STYLE_OVERRIDE", "FONTCONFIG_FILE", "FONTCONFIG_PATH" })
        EXPECT_EQ(std::getenv(variable), nullptr) << variable << " is set";
    ASSERT_NE(std::getenv("XDG_CONFIG_DIRS"), nullptr);
    EXPECT_EQ(std::string(std::getenv("XDG_CONFIG_DIRS")), "/etc/xdg");
    ASSERT_NE(std::getenv("XDG_DATA_DIRS"), nullptr);
    EXPECT_EQ(std::string(std::getenv("XDG_DATA_DIRS")), "/usr/local/share:/usr/share");
    const std::string home = std::getenv("HOME");
    EXPECT_NE(home.find("corvadel-test-home."), std::string::npos) << home;
}

} // namespace

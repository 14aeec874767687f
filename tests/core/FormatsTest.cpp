/*
 * Tests the text conversions: the general form of FloatToStr with 15 significant digits and an E
 * exponent, the fixed form of FloatToStrF, StrToFloat, StrToInt, StrToBool and month/day/year
 * dates. Bad input must throw EConvertError naming the text. Tables pin chosen cases. Two seeded
 * random loops compare thousands of values against references: a slow general form built from
 * printf, and std::from_chars compared bit for bit. The decimal separator comes from the shared
 * FormatSettings(), which one test changes and sets back.
 */
#include "uFormats.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

using namespace corvadel;

TEST(FloatToStr, GeneralFormTable)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        { 0, "0" },
        { 1, "1" },
        { -1, "-1" },
        { 20.6, "20.6" },
        { 100000, "100000" },
        { 0.1, "0.1" },
        { 1.0 / 3.0, "0.333333333333333" },
        { 2.0 / 3.0, "0.666666666666667" },
        { 123456789012345.0, "123456789012345" },
        { 1e15, "1E15" },
        { 1.5e20, "1.5E20" },
        { 0.00001, "1E-5" },
        { 0.000012, "1.2E-5" },
        { 1e-6, "1E-6" },
        { -2.5e-7, "-2.5E-7" },
        { 0.1 + 0.2, "0.3" },
        { 1234.5678, "1234.5678" },
        { -0.0, "0" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
}

TEST(FloatToStr, RoundTripsThroughStrToFloatWithin15Digits)
{
    // The tolerance |v|·1e-14 allows only rounding in the last of the 15 digits, for example about
    // 2e-13 for 20.6.
    for (double v : { 20.6, 1e-5, 1e-7, 3.14159265358979, 123.456e30, -0.0625, 5e-324 * 1e300 }) {
        const double back = StrToFloat(FloatToStr(v));
        EXPECT_NEAR(back, v, std::abs(v) * 1e-14) << v;
    }
}

// The general form built the slow way, from printf's rounding to 15 digits.
std::string ReferenceGeneralForm(double value)
{
    // Zero, negative zero included, short-cuts to "0", as the -0.0 row of the table expects.
    if (value == 0)
        return "0";
    char buffer[64];
    // %.14e gives one digit, a point and 14 more, so printf rounds to 15 significant digits; 1/3
    // becomes 3.33333333333333e-01.
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    std::string text = buffer;
    const bool negative = text[0] == '-';
    if (negative)
        text.erase(0, 1);
    const size_t e = text.find('e');
    const int exponent = std::stoi(text.substr(e + 1));
    // The point is dropped by joining the first digit with the 14 after it, then trailing zeros
    // are trimmed down to at least one digit. For 20.6, 2.06000000000000e+01 yields digits 206 and
    // exponent 1.
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = negative ? "-" : "";
    // Exponents from -4 to 14 print positionally. The others print as mantissa E exponent with no
    // plus sign or padding, so 1.5e20 gives 1.5E20.
    if (exponent >= 15 || exponent < -4)
        return out + digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + "E"
            + std::to_string(exponent);
    if (exponent < 0)
        return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const size_t whole = static_cast<size_t>(exponent) + 1;
    // When there are fewer digits than the whole part needs, zeros pad it. For 100000 the digits
    // are 1 and the exponent is 5, so whole is 6 and five zeros follow.
    if (digits.size() <= whole)
        return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

TEST(FloatToStr, AgreesWithPrintfRoundingAcrossMagnitudes)
{
    // A fixed seed makes every run draw the same values, so a failure repeats. ASSERT stops at the
    // first mismatch and prints it in hex float so the exact bits show.
    std::mt19937_64 random(20261210);
    std::uniform_int_distribution<int> exponent(-9, 17);
    std::uniform_int_distribution<int> decimals(0, 17);
    std::uniform_real_distribution<double> mantissa(1, 10);
    for (int i = 0; i < 20000; ++i) {
        // Short decimals as engineers type them, and arbitrary doubles.
        const double scale = std::pow(10.0, decimals(random));
        // Rounding the mantissa to 0 to 17 decimals gives short typed decimals. Odd iterations
        // replace them with an unrounded mantissa, and every third value is negated. Exponents
        // from -9 to 17 span both switches of form.
        double value = std::round(mantissa(random) * scale) / scale * std::pow(10.0, exponent(random));
        if (i % 2)
            value = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 3 == 0)
            value = -value;
        ASSERT_EQ(FloatToStr(value), ReferenceGeneralForm(value)) << std::hexfloat << value;
    }
    // These are values at and just either side of the switches of form at 1E-4, 1E-5 and 1E15,
    // plus 999999999999999.5, which sits on a tie at the sixteenth digit.
    for (double value : { 1e-4, std::nextafter(1e-4, 0.0), std::nextafter(1e-4, 1.0), 1e-5, std::nextafter(1e-5, 0.0),
             1e15, std::nextafter(1e15, 0.0), 999999999999999.5, 0.1 + 0.2, 99999.99999999999 })
        EXPECT_EQ(FloatToStr(value), ReferenceGeneralForm(value)) << std::hexfloat << value;
}

// Small magnitudes switch to the scientific form below 1E-4, on both sides
// of zero, and every text reads back to the same value.
TEST(FloatToStr, ScientificBelowOneTenThousandth)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        { 0.0001, "0.0001" },
        { -0.0001, "-0.0001" },
        { 0.00012, "0.00012" },
        { 0.00001, "1E-5" },
        { -0.00001, "-1E-5" },
        { 0.000052, "5.2E-5" },
        { -0.000052, "-5.2E-5" },
        { 0.0000999, "9.99E-5" },
        { 0.0000015, "1.5E-6" },
    };
    // Both directions are checked: the text, and exact equality when it is read back, so "5.2E-5"
    // must parse to the same double as the literal 0.000052.
    for (const auto &c : cases) {
        EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
        EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
    }
}

TEST(FloatToStr, LargestRealsReadBack)
{
    const double largest = std::numeric_limits<double>::max();
    // The 15-digit text lies just above the largest double, yet it must read back as exactly that
    // value. 1.8E308, further out, throws instead.
    EXPECT_EQ(FloatToStr(largest), "1.79769313486232E308");
    EXPECT_EQ(StrToFloat(FloatToStr(largest)), largest);
    EXPECT_EQ(StrToFloat(FloatToStr(-largest)), -largest);
    EXPECT_THROW(StrToFloat("1.8E308"), EConvertError);
}

// Below the smallest real a decimal is too small to tell from zero; it must
// not turn into the largest real on the way.
TEST(StrToFloat, MagnitudesBelowTheSmallestRealReadAsZero)
{
    // The sign of zero is kept. -1e-400 reads as negative zero, which the signbit check tells
    // apart because -0.0 == 0.0. The last row, the 15-digit text of the smallest denormal, must
    // read as that denormal and not as zero.
    const struct {
        const char *text;
        double value;
    } cases[] = {
        { "1e-400", 0.0 },
        { "-1e-400", -0.0 },
        { "1E-330", 0.0 },
        { "2.5e-4000", 0.0 },
        { "4.94065645841247E-324", std::numeric_limits<double>::denorm_min() },
    };
    for (const auto &c : cases) {
        const double read = StrToFloat(c.text);
        EXPECT_EQ(read, c.value) << c.text;
        EXPECT_EQ(std::signbit(read), std::signbit(c.value)) << c.text;
    }
}

TEST(FloatToStr, NonFiniteValuesAreNamedNotPrintedAsGarbage)
{
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), "INF");
}

TEST(FloatToStrF, FixedWidthTable)
{
    // The value is rounded to precision significant digits and then shown with digits decimals.
    // 1234567.891 at 8 digits becomes 1234567.9 and prints as 1234567.90. When the whole part
    // needs more than precision digits, the form turns scientific with a signed three-digit
    // exponent. -0.004 prints without its sign.
    const struct {
        double value;
        int precision, digits;
        const char *text;
    } cases[] = {
        { 120, 8, 2, "120.00" },
        { 2.5, 6, 2, "2.50" },
        { 1.25, 6, 2, "1.25" },
        { -3.14159, 8, 2, "-3.14" },
        { 0.004, 8, 2, "0.00" },
        { -0.004, 8, 2, "0.00" },
        { 123.456789, 5, 2, "123.46" },
        { 1234567.891, 8, 2, "1234567.90" },
        { 123456789.0, 8, 2, "1.2345679E+008" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.precision, c.digits), c.text) << c.value;
}

TEST(StrToFloat, AcceptsWhatTheWriterWritesAndSpaces)
{
    EXPECT_DOUBLE_EQ(StrToFloat("20.6"), 20.6);
    EXPECT_DOUBLE_EQ(StrToFloat(" 1E-5 "), 1e-5);
    EXPECT_DOUBLE_EQ(StrToFloat("1e+05"), 1e5);
    EXPECT_DOUBLE_EQ(StrToFloat("+3"), 3);
    EXPECT_DOUBLE_EQ(StrToFloat("-.5"), -0.5);
}

// Decimals read on the short path must be the very double the standard
// conversion gives, to the last bit.
TEST(StrToFloat, PlainDecimalsReadExactlyAsTheStandardConversion)
{
    // std::from_chars is the reference and always reads '.'. Results are compared bit for bit
    // through bit_cast, so a sign of zero or a one-ulp difference fails.
    const auto standard = [](const std::string &text) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    std::mt19937_64 random(1210);
    for (int i = 0; i < 20000; ++i) {
        // Each text has 1 to 17 digits, possibly with leading zeros. A point goes at a random
        // place in three cases of four, a 5 is appended if the point ends the text, and half the
        // texts are negated.
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string text = std::to_string(random() % 10);
        for (int d = 1; d < digits; ++d)
            text += static_cast<char>('0' + random() % 10);
        if (random() % 4)
            text.insert(1 + random() % text.size(), ".");
        if (text.back() == '.')
            text += '5';
        if (random() % 2)
            text.insert(0, "-");
        ASSERT_EQ(std::bit_cast<uint64_t>(StrToFloat(text)), std::bit_cast<uint64_t>(standard(text))) << text;
    }
    // Edge texts: more than 15 significant digits, a decimal longer than a double holds, a
    // trailing point and leading zeros.
    for (const std::string text : { "-0", "0.000000000000001", "999999999999999", "9999999999999999",
             "0.1000000000000000055511151231257827", "1.", "007.50" })
        EXPECT_EQ(std::bit_cast<uint64_t>(StrToFloat(text)), std::bit_cast<uint64_t>(standard(text))) << text;
}

TEST(StrToFloat, MalformedTextThrowsNamingTheText)
{
    // Each refused text must appear in single quotes in the message. nan and inf are refused even
    // though std::from_chars reads them.
    for (const char *bad : { "", "abc", "1.2.3", "12ft", "nan", "inf", "1e999", "--1", "0x10", "-", ".", "-.", "1-" }) {
        try {
            StrToFloat(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const EConvertError &error) {
            EXPECT_NE(std::string(error.what()).find(std::string("'") + bad + "'"), std::string::npos) << error.what();
        }
    }
}

TEST(StrToFloat, HonoursTheUserDecimalSeparator)
{
    // FormatSettings() is shared state, so the separator is set back to '.' at the end; the
    // conversions in other tests rely on it.
    FormatSettings().DecimalSeparator = ',';
    EXPECT_DOUBLE_EQ(StrToFloat("20,6"), 20.6);
    EXPECT_EQ(FloatToStr(20.6), "20,6");
    EXPECT_EQ(FloatToStrF(1.5, 8, 2), "1,50");
    FormatSettings().DecimalSeparator = '.';
}

TEST(StrToInt, ConvertsOrThrows)
{
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt(" -7 "), -7);
    EXPECT_THROW(StrToInt("1.5"), EConvertError);
    EXPECT_THROW(StrToInt(""), EConvertError);
    // A text beyond the integer range throws rather than returning a wrapped value.
    EXPECT_THROW(StrToInt("99999999999"), EConvertError);
}

TEST(StrToBool, TrueOnlyForUpperCasedY)
{
    // Only the whole text Y, in either case, reads true; Yes and empty text read false.
    EXPECT_TRUE(StrToBool("Y"));
    EXPECT_TRUE(StrToBool("y"));
    EXPECT_FALSE(StrToBool("N"));
    EXPECT_FALSE(StrToBool("Yes"));
    EXPECT_FALSE(StrToBool(""));
}

TEST(Dates, WrittenMonthDayYearAndReadBack)
{
    TDateTime d;
    d.Year = 2026;
    d.Month = 3;
    d.Day = 7;
    // Month and day are written with two digits and are read back with or without leading zeros.
    EXPECT_EQ(DateToStr(d), "03/07/2026");
    const TDateTime back = StrToDate("03/07/2026");
    EXPECT_TRUE(back.SameDay(d));
    EXPECT_TRUE(StrToDate("3/7/2026").SameDay(d));
}

TEST(Dates, MalformedDatesThrowNamingTheText)
{
    // The refused texts are month 13, February 30 in a non-leap year, year-first order, too few or
    // too many fields, and non-digits. The message must contain the text. 2024 is a leap year, so
    // its 29 February is accepted.
    for (const char *bad : { "", "13/01/2020", "02/30/2021", "2020-01-01", "1/2", "01/02/2020/1", "ab/cd/efgh" }) {
        try {
            StrToDate(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const EConvertError &error) {
            EXPECT_NE(std::string(error.what()).find(bad), std::string::npos);
        }
    }
    EXPECT_TRUE(StrToDate("02/29/2024").SameDay(StrToDate("2/29/2024")));
}

#include "common/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace vardel::num;

struct LeadingCase {
    const char* text;
    double value;
};

// What a typed text is worth. The rule ignores blanks, tabs and line feeds
// everywhere, so "  1 2 " is twelve, and stops at the first character that
// cannot continue the number.
TEST(LeadingNumber, TableOfTexts) {
    const LeadingCase cases[] = {
        {"0.35", 0.35},   {" .35", 0.35},  {"-.35", -0.35}, {"+7", 7},
        {"1.5E3x", 1500}, {"1.5e3", 1500}, {"2D2", 200},    {"2d-1", 0.2},
        {"1E", 1},        {"1E+", 1},      {"1.2.3", 1.2},  {"5-3", 5},
        {"&H1F", 31},     {"&h1f", 31},    {"&O17", 15},    {"&O9", 0},
        {"&H", 0},        {"&X1", 0},      {"  1 2 ", 12},  {"\t3\n4", 34},
        {"", 0},          {"abc", 0},      {"-", 0},        {".", 0},
        {"12kN", 12},     {"１２", 0},     {"7\r", 7},      {"00012.500", 12.5},
        {"- 5", -5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leading(c.text), c.value) << '"' << c.text << '"';
}

// A text that stands for no finite number (beyond the double range, or the
// "nan" and "inf" other programs write) must reach the checks as such, so
// that they refuse it; reading it as 0 let a check pass on a load of 1e400.
TEST(LeadingNumber, TextsBeyondTheRangeAreNotFinite) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double value;  // NaN for "no number"
    } cases[] = {
        {"1E999", inf},  {"1e400", inf},     {"-1e400kN", -inf}, {"inf", inf},  {"-Infinity", -inf},
        {" I N F", inf}, {"+inf1", inf},     {"nan", NAN},       {"NaN", NAN},  {"-nan", NAN},
        {"infinite", 0}, {"information", 0}, {"nano", 0},        {"1e-400", 0}, {"in", 0},
    };
    for (const Case& c : cases) {
        const double v = leading(c.text);
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(v)) << c.text;
        else
            EXPECT_EQ(v, c.value) << c.text;
    }
    EXPECT_EQ(leading("&H" + std::string(300, 'F')), std::numeric_limits<double>::infinity());
    // Strict conversion still takes none of them.
    for (const char* text : {"1e400", "nan", "inf"}) EXPECT_FALSE(strict(text).has_value()) << text;
}

// Strict conversion refuses anything that is not wholly a number.
TEST(StrictNumber, AcceptsOnlyWholeNumbers) {
    EXPECT_EQ(strict("12.5"), 12.5);
    EXPECT_EQ(strict("  -3E2 "), -300);
    EXPECT_EQ(strict("&H10"), 16);
    EXPECT_EQ(strict(".5"), 0.5);
    for (const char* bad : {"", "  ", "12x", "1 2", "E5", "-", "1E999", "四"})
        EXPECT_FALSE(strict(bad).has_value()) << '"' << bad << '"';
}

struct TextCase {
    double value;
    const char* plainText;
    const char* signedTextWanted;
};

// Doubles keep 15 significant digits, drop trailing zeros, and switch to the
// exponent form beyond them or for tiny values.
TEST(NumberText, DoubleForms) {
    const TextCase cases[] = {
        {0, "0", " 0"},
        {0.35, "0.35", " .35"},
        {-0.35, "-0.35", "-.35"},
        {12.5, "12.5", " 12.5"},
        {-12.5, "-12.5", "-12.5"},
        {100, "100", " 100"},
        {6262.43, "6262.43", " 6262.43"},
        {1.0 / 3.0, "0.333333333333333", " .333333333333333"},
        {2.0 / 3.0, "0.666666666666667", " .666666666666667"},
        {123456789012345.0, "123456789012345", " 123456789012345"},
        {1e15, "1E+15", " 1E+15"},
        {1234567890123456.0, "1.23456789012346E+15", " 1.23456789012346E+15"},
        {0.0001, "0.0001", " .0001"},
        {0.00001, "1E-05", " 1E-05"},
        {-0.000012345, "-1.2345E-05", "-1.2345E-05"},
        {0.1 + 0.2, "0.3", " .3"},
        // An exact half at the 16th digit goes away from zero, as by hand
        // (printf would round it to even).
        {1234567890123.125, "1234567890123.13", " 1234567890123.13"},
        {-1234567890123.125, "-1234567890123.13", "-1234567890123.13"},
        {999999999999999.5, "1E+15", " 1E+15"},
        {-0.0, "0", " 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plain(c.value), c.plainText) << c.value;
        EXPECT_EQ(signedText(c.value), c.signedTextWanted) << c.value;
    }
}

// Single-precision values show 7 digits: the float nearest 0.1 reads 0.1,
// and a single holding 100000000 reads in exponent form.
TEST(NumberText, SingleForms) {
    EXPECT_EQ(plain(0.1f), "0.1");
    EXPECT_EQ(plain(100000000.0f), "1E+08");
    EXPECT_EQ(signedText(100000000.0f), " 1E+08");
    EXPECT_EQ(plain(1234567.0f), "1234567");
    EXPECT_EQ(plain(12345678.0f), "1.234568E+07");
    EXPECT_EQ(plain(201.01f), "201.01");
    EXPECT_EQ(signedText(-7.69f), "-7.69");
    EXPECT_EQ(plain(1.0f / 3.0f), "0.3333333");
    // Exact halves at the 8th digit round away from zero.
    EXPECT_EQ(plain(1.0078125f), "1.007813");
    EXPECT_EQ(plain(1234568.5f), "1234569");
    EXPECT_EQ(signedText(-1.0078125f), "-1.007813");
    // The same value held as a double shows its binary residue.
    EXPECT_EQ(plain(static_cast<double>(0.1f)), "0.100000001490116");
}

TEST(Cut, DropsTheFractionTowardZero) {
    EXPECT_DOUBLE_EQ(cut(3.14159, 2), 3.14);
    EXPECT_DOUBLE_EQ(cut(-3.14159, 2), -3.14);
    EXPECT_DOUBLE_EQ(cut(2.999, 0), 2);
    EXPECT_DOUBLE_EQ(cut(0.005, 2), 0);
    EXPECT_EQ(plain(cut(6262.4321, 2)), "6262.43");
    EXPECT_EQ(plain(cut(-0.001, 2)), "0");
    EXPECT_DOUBLE_EQ(cut(1e300, 20), 1e300);
}

// The cut is of the value as held, with no allowance for binary residue:
// 8.2 is held as 8.1999999999999993, so 820 - 1e-13 is cut to 819.
TEST(Cut, WorksOnTheHeldValue) {
    EXPECT_EQ(plain(cut(8.2, 2)), "8.19");
    EXPECT_EQ(plain(cut(8.25, 2)), "8.25");  // exactly representable
    EXPECT_EQ(plain(cut(2.675, 2)), "2.67");
    EXPECT_EQ(plain(cut(0.2899999, 2)), "0.28");
}

// The single-precision cut forms x*10^n as a float: 12.4f*10 rounds to
// exactly 124 in single precision, while the double product 123.99999...
// would cut to 12.3.
TEST(Cut, SinglePrecisionProductIsFormedAsFloat) {
    const float ratio = 124.0f / 10.0f;
    EXPECT_EQ(cutF(ratio, 1), 12.4f);
    EXPECT_EQ(plain(cutF(ratio, 1)), "12.4");
    EXPECT_EQ(cut(static_cast<double>(ratio), 1), 12.3);
    EXPECT_EQ(plain(cutF(201.0199f, 2)), "201.01");
    EXPECT_EQ(cutF(-1.5646f, 2), -1.56f);
}

// Neither rule may crash, hang or produce a non-number on any input.
TEST(LeadingNumber, RandomBytesNeverFail) {
    std::mt19937 rng(20261213);
    const std::string alphabet = "0123456789+-.eEdD&hHoO \t\n\r\x01xyz\xe4\xb8\x80";
    for (int i = 0; i < 20000; ++i) {
        std::string s;
        const int len = static_cast<int>(rng() % 24);
        for (int k = 0; k < len; ++k)
            s += (rng() % 4 == 0) ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
        const double v = leading(s);
        // Only a number beyond the range may give an infinity; the alphabet
        // cannot spell "nan" or "inf".
        ASSERT_FALSE(std::isnan(v)) << s;
        const auto st = strict(s);
        if (st) {
            ASSERT_TRUE(std::isfinite(*st)) << s;
        }
        ASSERT_FALSE(plain(v).empty());
    }
}

// A text reads back to the value it shows, within its last digit, at the
// ends of the range too: rounding the largest double up to 15 digits would
// write a number beyond any double, which reads back as 0.
TEST(NumberText, ReadsBackWithinItsDigits) {
    const double dmax = std::numeric_limits<double>::max();
    const float fmax = std::numeric_limits<float>::max();
    struct Case {
        double value;
        std::string text;
        double relative;  // one unit in the last shown digit
    } cases[] = {
        {dmax, "1.79769313486231E+308", 1e-14},
        {-dmax, "-1.79769313486231E+308", 1e-14},
        {1e308, "1E+308", 1e-14},
        {-1e-320, "-9.99988867182683E-321", 1e-3},  // a denormal holds few digits
        {std::numeric_limits<double>::min(), "2.2250738585072E-308", 1e-14},
        {fmax, "3.402823E+38", 1e-6},
    };
    for (const Case& c : cases) {
        const bool isSingle = c.value == fmax;
        const std::string text = isSingle ? plain(fmax) : plain(c.value);
        EXPECT_EQ(text, c.text);
        const double back = leading(text);
        EXPECT_NEAR(back, c.value, std::fabs(c.value) * c.relative) << text;
        EXPECT_EQ(leading(isSingle ? signedText(fmax) : signedText(c.value)), back) << text;
    }
}

#include "interpolation/engine/state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

using namespace vardel::interpolation;

namespace {

EvaluationState workedExample() {
    EvaluationState s;
    s.inputs = {10, 20, 1, 2, 100, 200, 300, 400, 15, 1.5};
    s.results = {150, 200, 350, 300, 250};
    return s;
}

StateNumbers numbersOf(const EvaluationState& s) {
    const TwoWayInputs& i = s.inputs;
    const TwoWayValues& r = s.results;
    return {i.A1,  i.A2,  i.Ai,  i.B1,  i.B2,  i.Bj,  i.V11, i.V21,
            i.V12, i.V22, r.Vi1, r.V1j, r.Vij, r.V2j, r.Vi2};
}

// Fifteen signed texts in record order (note Vij before V2j before Vi2), each
// followed by 0x01, and one more 0x01 closing the record.
TEST(StateRecord, ComposesFieldsInRecordOrder) {
    EXPECT_EQ(composeState(workedExample()),
              std::string(" 10\x01 20\x01 15\x01 1\x01 2\x01 1.5\x01 100\x01 200\x01 300\x01"
                          " 400\x01 150\x01 200\x01 250\x01 300\x01 350\x01\x01"));

    EvaluationState s;
    s.inputs.A1 = -0.35;
    s.inputs.V22 = 0.1f;  // a single keeps its 7-digit text
    s.results.Vi2 = 1.0f / 3.0f;
    s.results.Vij = 1.0 / 3.0;
    const std::string text = composeState(s);
    EXPECT_EQ(text.substr(0, 5), "-.35\x01");
    EXPECT_NE(text.find("\x01 .1\x01"), std::string::npos);
    EXPECT_NE(text.find("\x01 .333333333333333\x01"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 12), "\x01 .3333333\x01\x01");
}

TEST(StateRecord, RoundTrips) {
    EvaluationState fractions;
    fractions.inputs = {-1.25, 3.5e-7, 1e20, -2, 12.345678901234, -7, 0, 2.5f, 0, 0.5};
    fractions.results = {0.01, -0.02, 123456.78f, 9.99, -1e-3};
    for (const EvaluationState& s : {workedExample(), fractions, EvaluationState{}}) {
        const StateNumbers got = parseState(composeState(s));
        const StateNumbers want = numbersOf(s);
        for (int f = 0; f < kFieldCount; ++f) {
            // Singles are written with their 7 significant digits.
            const bool single = f == int(Field::V22) || f == int(Field::Vi2);
            if (single)
                EXPECT_NEAR(got[f], want[f], 5e-7 * std::fabs(want[f])) << "field " << f + 1;
            else
                EXPECT_DOUBLE_EQ(got[f], want[f]) << "field " << f + 1;
        }
    }
}

// Equal entries were held 0.0001 apart. Reading takes the gap back where the
// written texts give a difference of exactly 0.0001 in double arithmetic,
// which is so for 0 but not for 10 (10.0001 - 10 = 0.000099999999999766).
TEST(StateRecord, TakesBackTheGapOfEqualEntries) {
    EvaluationState zero;
    zero.inputs.A2 = 0.0001;
    zero.inputs.B2 = 0.0001;
    const StateNumbers z = parseState(composeState(zero));
    EXPECT_EQ(at(z, Field::A2), 0);
    EXPECT_EQ(at(z, Field::B2), 0);

    EvaluationState ten;
    ten.inputs.A1 = 10;
    ten.inputs.A2 = 10 + 0.0001;
    ten.inputs.B1 = 10;
    ten.inputs.B2 = 10 + 0.0001;
    const StateNumbers t = parseState(composeState(ten));
    EXPECT_DOUBLE_EQ(at(t, Field::A2), 10.0001);
    EXPECT_DOUBLE_EQ(at(t, Field::B2), 10.0001);

    // B1 is compared in single precision; the field gets that single's text.
    const StateNumbers b = parseState(std::string("\x01\x01\x01 0\x01 .0001\x01"));
    EXPECT_EQ(at(b, Field::B2), 0);
}

struct ParseCase {
    const char* name;
    std::string bytes;
    StateNumbers want;
};

TEST(StateRecord, ReadsWhateverTheFileHolds) {
    const std::string hundredFifty = [] {
        std::string s;
        for (int i = 1; i <= 150; ++i) s += std::to_string(i) + '\x01';
        return s;
    }();
    // 999 blanks and "12": only the first 1000 bytes count, so A1 reads 1.
    const std::string longFirstField = std::string(999, ' ') + "12\x01" + "5";
    const ParseCase cases[] = {
        {"empty file", "", {}},
        {"no separator", "7.5 kN", {7.5}},
        {"short record", " 1\x01 2\x01 3", {1, 2, 3}},
        {"texts without numbers", "abc\x01-\x01.\x01&H\x01 4", {0, 0, 0, 0, 4}},
        {"more than 100 fields", hundredFifty, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"first 1000 bytes only", longFirstField, {1}},
        {"bytes above 0x7f", "\xb2\xe5\x01\xff\x31\x01 9\x80", {0, 0, 9}},
        // Never written by the window: read as fields without a number.
        {"no finite number", "nan\x01 1E+400\x01-inf\x01 7", {0, 0, 0, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StateNumbers got = parseState(c.bytes);
        for (int f = 0; f < kFieldCount; ++f) EXPECT_EQ(got[f], c.want[f]) << "field " << f + 1;
    }
}

// Any bytes at all read as finite numbers, quickly and without a fault.
TEST(StateRecord, RandomBytesParse) {
    std::mt19937 rng(20240531);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 3000), pick(0, 3);
    const char alphabet[] = "0123456789.+-EeDd&HhOo \t\n\x01";
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(static_cast<std::size_t>(length(rng)), '\0');
        // Mix arbitrary bytes with the characters numbers and records are made of.
        for (char& c : bytes)
            c = pick(rng) == 0 ? static_cast<char>(byte(rng))
                               : alphabet[static_cast<std::size_t>(byte(rng)) % (sizeof alphabet - 1)];
        const StateNumbers got = parseState(bytes);
        for (double v : got) ASSERT_TRUE(std::isfinite(v)) << "round " << round;
    }
}

}  // namespace

// A calculation becomes document rows without losing or reading anything.
#include "report/calculation.h"

#include <gtest/gtest.h>

namespace vardel::report {
namespace {

// Spells runs out in one comparable string: each run bracketed, "_" before a lowered run and "^"
// before a raised one, so "q_{d}" gives "[q]_[d]".
QString joined(const QList<MathRun>& runs) {
    QString out;
    for (const MathRun& r : runs)
        out += (r.script == MathRun::Sub     ? QStringLiteral("_")
                : r.script == MathRun::Super ? QStringLiteral("^")
                                             : QString()) +
               QLatin1Char('[') + r.text + QLatin1Char(']');
    return out;
}

TEST(CalculationDocument, MathRunsFollowTheMarkup) {
    // Each case pairs markup with its runs as joined writes them; the blanks around a script stay
    // in the Normal run that follows, and empty markup gives no runs.
    const struct {
        QString markup, runs;
    } cases[] = {
        {QStringLiteral("M_{max}"), QStringLiteral("[M]_[max]")},
        {QStringLiteral("q_{d} l^{2} / 8"), QStringLiteral("[q]_[d][ l]^[2][ / 8]")},
        {QStringLiteral("γ_{G}"), QStringLiteral("[γ]_[G]")},
        {QStringLiteral("N/mm^{2}"), QStringLiteral("[N/mm]^[2]")},
        {QStringLiteral("a } b"), QStringLiteral("[a } b]")},  // a brace that closes nothing stays
        {QString(), QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(mathRuns(c.markup)), c.runs) << c.markup.toStdString();
}

TEST(CalculationDocument, RowsAndChecksFromTheEngine) {
    calc::Calculation c;
    c.title = "简支梁设计计算书";
    c.memberCaption = "简支梁名称";
    c.member = "LL1";
    c.dateTime = "2026/12/14 0:38:17";
    // One input group holding one input; it becomes a group row followed by the input row.
    c.inputs = {{"几何条件", {{"梁长", "L", "6", "m", "line"}}, ""}};
    // Builds a Step field by field; note defaults to false, so only the explanatory row passes
    // true.
    const auto step = [](const char* name, const char* symbol, const char* formula, const char* substituted,
                         const char* value, const char* unit, bool note = false) {
        calc::Step s;
        s.name = name;
        s.symbol = symbol;
        s.formula = formula;
        s.substituted = substituted;
        s.value = value;
        s.unit = unit;
        s.note = note;
        return s;
    };
    c.steps = {
        {"内力",
         {step("跨中弯矩", "M_{max}", "q_{d} l^{2} / 8", "19.2 × 6^{2} / 8", "86.4", "kN·m"),
          step("截面模量", "W_{x}", "", "", "417.49", "cm^{3}"), step("符号说明", "", "", "", "", "", true)},
         ""}};
    calc::Check k;
    k.name = "弯曲正应力";
    k.symbol = "σ";
    k.value = "201.01";
    k.limit = "215";
    k.ratio = "0.935";
    k.pass = true;
    c.checks = {k};
    c.passed = true;
    c.conclusion = "验算通过！";

    const Document d = document(c);
    // The engine's "2026/12/14 0:38:17" becomes a written date, the hour padded to two digits and
    // the seconds dropped.
    EXPECT_EQ(d.dateTime, QStringLiteral("2026年12月14日 00:38"));
    ASSERT_EQ(d.inputs.size(), 2);
    EXPECT_TRUE(d.inputs[0].group);
    EXPECT_EQ(d.inputs[0].label, QStringLiteral("几何条件"));
    EXPECT_EQ(d.inputs[1].symbol, QStringLiteral("L"));
    EXPECT_EQ(d.inputs[1].unit, QStringLiteral("m"));
    // Index 0 is the group row "内力", so the three steps stand at 1, 2 and 3.
    ASSERT_EQ(d.steps.size(), 4);
    EXPECT_EQ(stepMath(d.steps[1]), QStringLiteral("M_{max} = q_{d} l^{2} / 8 = 19.2 × 6^{2} / 8 = 86.4"));
    // W_{x} has neither formula nor substitution, so only symbol and value are written; the unit
    // never enters stepMath.
    EXPECT_EQ(stepMath(d.steps[2]), QStringLiteral("W_{x} = 417.49"));
    // A reaction equal to another: its substitution would only repeat the result.
    Row equal;
    // Built by hand rather than through document(), so stepMath is tested on the Row fields alone.
    equal.symbol = QStringLiteral("R_{A}");
    equal.formula = QStringLiteral("R_{B}");
    equal.substituted = QStringLiteral("46.8");
    equal.value = QStringLiteral("46.8");
    EXPECT_EQ(stepMath(equal), QStringLiteral("R_{A} = R_{B} = 46.8"));
    // A ratio named by its own formula is written once: "L / f = 6 × 10^{3} / 20.03 = 299.5".
    Row ratio;
    ratio.symbol = ratio.formula = QStringLiteral("L / f");
    ratio.substituted = QStringLiteral("6 × 10^{3} / 20.03");
    ratio.value = QStringLiteral("299.5");
    EXPECT_EQ(stepMath(ratio), QStringLiteral("L / f = 6 × 10^{3} / 20.03 = 299.5"));
    EXPECT_TRUE(d.steps[3].note);
    ASSERT_EQ(d.checks.size(), 1);
    // math marks a check built from the engine, whose symbol and unit are markup rather than
    // printed text.
    EXPECT_TRUE(d.checks[0].math);
    EXPECT_EQ(d.checks[0].ratio, QStringLiteral("0.935"));
    EXPECT_TRUE(d.checks[0].pass);
    EXPECT_TRUE(d.passed);
}

}  // namespace
}  // namespace vardel::report

/*
 * Converts a calc::Calculation of std::string fields into a report Document of QStrings. It also
 * splits script markup into runs and joins a step's chain of equalities. document() copies inputs,
 * steps and checks row by row, putting a group row before each group that has a caption. The
 * project and member are cut by titleBlockName, and the date is rewritten by dateTimeWords.
 */
#include "report/calculation.h"

#include "report/builder.h"

namespace vardel::report {
namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

Document document(const calc::Calculation& c) {
    Document d;
    d.title = q(c.title);
    d.tool = q(c.tool);
    // A name of any length prints at most 1000 characters, cut visibly.
    d.project = titleBlockName(q(c.project));
    d.memberCaption = q(c.memberCaption);
    d.member = titleBlockName(q(c.member));
    d.dateTime = dateTimeWords(q(c.dateTime));
    for (const std::string& b : c.basis) d.basis << q(b);
    for (const calc::InputGroup& g : c.inputs) {
        if (!g.caption.empty()) d.inputs << groupRow(q(g.caption));
        for (const calc::Input& in : g.inputs) {
            Row r;
            r.math = true;
            r.label = q(in.name);
            r.symbol = q(in.symbol);
            // An input has no formula of its own, so its symbol doubles as the formula.
            r.formula = r.symbol;
            r.value = q(in.value);
            r.unit = q(in.unit);
            d.inputs << r;
        }
    }
    for (const calc::StepGroup& g : c.steps) {
        if (!g.caption.empty()) d.steps << groupRow(q(g.caption));
        for (const calc::Step& s : g.steps) {
            Row r;
            r.math = true;
            r.label = q(s.name);
            r.note = s.note;
            r.symbol = q(s.symbol);
            r.formula = q(s.formula);
            r.substituted = q(s.substituted);
            r.value = q(s.value);
            r.unit = q(s.unit);
            d.steps << r;
        }
    }
    for (const calc::Check& k : c.checks) {
        Check x;
        x.math = true;
        x.label = q(k.name);
        x.symbol = q(k.symbol);
        x.value = q(k.value);
        x.limitName = q(k.limitName);
        x.limit = q(k.limit);
        x.unit = q(k.unit);
        x.ratio = q(k.ratio);
        x.atMost = k.atMost;
        x.pass = k.pass;
        d.checks << x;
    }
    d.passed = c.passed;
    d.conclusion = q(c.conclusion);
    return d;
}

// Walks the markup once, starting a new run whenever _{ or ^{ opens a script or } closes one. Each
// run takes the innermost script open at its start, so "σ_{max}" gives a normal "σ" and a
// subscript "max". A } with nothing open stays as text; an unclosed script runs to the end, and
// empty runs are dropped.
QList<MathRun> mathRuns(const QString& markup) {
    QList<MathRun> runs;
    MathRun current;
    QList<MathRun::Script> open;  // scripts not yet closed, innermost last
    auto flush = [&] {
        if (!current.text.isEmpty()) runs << current;
        current.text.clear();
        current.script = open.isEmpty() ? MathRun::Normal : open.last();
    };
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        if ((c == u'_' || c == u'^') && i + 1 < markup.size() && markup[i + 1] == u'{') {
            open << (c == u'_' ? MathRun::Sub : MathRun::Super);
            flush();
            ++i;
            continue;
        }
        if (c == u'}' && !open.isEmpty()) {
            open.removeLast();
            flush();
            continue;
        }
        current.text += c;
    }
    flush();
    return runs;
}

// Joins the symbol, formula, substitution and value with " = ", skipping empty parts and repeats.
// Symbol "A", formula "b*h", substituted "20*10" and value "200" give "A = b*h = 20*10 = 200".
// With no symbol, the chain starts at the first part that is not empty.
QString stepMath(const Row& step) {
    QString out = step.symbol;
    const auto add = [&](const QString& part) {
        if (part.isEmpty()) return;
        if (!out.isEmpty()) out += QStringLiteral(" = ");
        out += part;
    };
    if (step.formula != step.symbol) add(step.formula);
    // A substitution that only repeats the formula or the result says nothing.
    if (step.substituted != step.formula && step.substituted != step.value) add(step.substituted);
    add(step.value);
    return out;
}

}  // namespace vardel::report

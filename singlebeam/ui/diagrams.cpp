/*
 * Builds the pictures of the single-span beam window as drawing-kit drawings. diagramDimensions
 * fixes the dimensions for each geometry rule on a 6 m span, and drawnLoads turns a case into
 * force positions, load patches and couples in metres. drawBeamAndLoads converts these to model
 * units at 100 per metre and adds the supports of the case's type. caseDrawing adds dimension
 * chains, the case code, and moment and shear curves sampled from an ElasticLine under a unit
 * load. caseIconDrawing keeps only the beam and loads, caseIcon paints that into a pixmap, and
 * sectionPicture draws a cross-section outline with its axes and dimension names for a kind
 * number.
 */
#include "singlebeam/ui/diagrams.h"

#include "drawing/painter.h"
#include "shell/icons.h"
#include "singlebeam/engine/calculation.h"
#include "singlebeam/engine/elastic.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace vardel::singlebeam {

using namespace drawing;

namespace {

constexpr double kL = 6;  // span of every diagram, m

// Compares the whole code, so "1-1" does not match "1-10".
bool is(const LoadCase& lc, std::string_view code) {
    return lc.code == code;
}

// Where the forces of the equally spaced cases stand.
std::vector<double> spacedForces(const LoadCase& lc, double c, int n) {
    // Positions are in metres from A, where c is the spacing and n the count from
    // diagramForceCount. With c = 1.5 and n = 4, type 4 gives 0, 1.5, 3, 4.5; the two n - 1
    // branches give 1.5, 3, 4.5; the last branch gives 0.75, 2.25, 3.75, 5.25. Type is tested
    // first, so a cantilever case numbered 4 or 5 still gets n forces starting at x = 0.
    std::vector<double> xs;
    if (lc.type == 4) {  // n forces, the first at the free end
        for (int k = 0; k < n; ++k) xs.push_back(k * c);
    } else if (lc.number == 5 && lc.type == 1) {  // 1-5: n - 1 forces at c, 2c, ...
        for (int k = 1; k < n; ++k) xs.push_back(k * c);
    } else if (lc.number == 4) {  // 2-4, 3-4: n - 1 forces
        for (int k = 1; k < n; ++k) xs.push_back(k * c);
    } else {  // 1-6, 2-5, 3-5: n forces, the outer ones c/2 from the supports
        for (int k = 0; k < n; ++k) xs.push_back(c / 2 + k * c);
    }
    return xs;
}

double maxAbs(const std::vector<QPointF>& v) {
    // Returns the largest |y| of the points, or 0 for an empty list, and is used to scale a
    // diagram curve.
    double m = 0;
    for (const QPointF& p : v) m = std::max(m, std::abs(p.y()));
    return m;
}

QPointF at(double xMetres, double y = 0) {
    // Converts metres along the beam to model units; y is already in model units, so at(2.4, 50)
    // gives (240, 50).
    return {xMetres * kUnitsPerMetre, y};
}

// Beam, supports and loads: what the diagram and the icon share.
void drawBeamAndLoads(Drawing& d, const LoadCase& lc, bool named) {
    // L is 600 model units, so the beam line runs from A at the origin to B at (600, 0).
    const double L = kL * kUnitsPerMetre;
    polyline(d, QPolygonF({QPointF(0, 0), QPointF(L, 0)}), Pen::Outline);
    const double s = 28;
    // Type 1 has a pin and a roller, 2 a pin at A and fixed B, 3 both ends fixed, and any other
    // type a free A and fixed B.
    switch (lc.type) {
        case 1:
            support(d, Support::Pin, QPointF(0, 0), s);
            support(d, Support::Roller, QPointF(L, 0), s);
            break;
        case 2:
            support(d, Support::Pin, QPointF(0, 0), s);
            support(d, Support::Fixed, QPointF(L, 0), s, -1);
            break;
        case 3:
            support(d, Support::Fixed, QPointF(0, 0), s, 1);
            support(d, Support::Fixed, QPointF(L, 0), s, -1);
            break;
        default:
            support(d, Support::Free, QPointF(0, 0), s);
            support(d, Support::Fixed, QPointF(L, 0), s, -1);
            break;
    }
    const DrawnLoads loads = drawnLoads(lc);
    for (double x : loads.forces) {
        // A force at the free end is named on its right, clear of the case code.
        const bool atEnd = x < 0.5;
        // The free end is x = 0, so a force nearer A than 0.5 m counts as at the end. With named
        // false, as on the icon, no force gets a name.
        pointLoad(d, at(x), 70, named && !atEnd ? QStringLiteral("P") : QString());
        if (named && atEnd) label(d, at(x, 45), QStringLiteral("P"), Place::Right, Ink::Load);
    }
    for (std::size_t i = 0; i < loads.patches.size(); ++i) {
        const DrawnLoads::Patch& p = loads.patches[i];
        // Patch heights scale from 0..1 to 0..50 units, so a triangular patch rises from the beam
        // line to full height. Only the last patch is named q, so a case drawn as two or three
        // patches shows a single q.
        distributedLoad(d, p.x1 * kUnitsPerMetre, p.x2 * kUnitsPerMetre, 0, 50 * p.h1, 50 * p.h2, 30,
                        named && i + 1 == loads.patches.size() ? QStringLiteral("q") : QString());
    }
    // The arc runs over the top from lower left to lower right, its head at
    // the end it turns towards.
    for (const DrawnLoads::Couple& m : loads.couples)
        couple(d, at(m.x), 32, m.clockwise ? 200 : -20, m.clockwise ? -220 : 220,
               named ? QStringLiteral("M") : QString(), m.x < 0.5 ? at(m.x + 0.75, 50) : at(m.x, 90));
}

}  // namespace

// Looks the case's rule up in kDrawn by a linear search; a rule not in the table gets only L = 6.
// For Half, a = 1.8 places the two forces at 1.8 and 4.2 m.
Dimensions diagramDimensions(const LoadCase& lc) {
    // The dimensions each geometry rule is drawn with (m); a dimension the
    // rule leaves open keeps its stored default.
    struct Drawn {
        GeometryRule rule;
        Dimensions d;
    };
    // Every entry has L = kL, so all diagrams share the 6 m span that the model-unit layout
    // assumes.
    static constexpr Drawn kDrawn[] = {
        {GeometryRule::AB, {.L = kL, .a = 2.4, .b = 3.6}},
        {GeometryRule::ABPatch, {.L = kL, .a = 2.6, .b = 3.4, .c = 2}},
        {GeometryRule::Half, {.L = kL, .a = 1.8}},
        {GeometryRule::ABC, {.L = kL, .a = 1.5, .b = 2.5, .c = 2}},
        {GeometryRule::N, {.L = kL, .c = 1.5}},
        {GeometryRule::TwoPatch, {.L = kL, .a = 0.6, .c = 1.6}},
    };
    for (const Drawn& drawn : kDrawn)
        if (drawn.rule == lc.rule) return drawn.d;
    return {.L = kL};
}

// Only the N rule has more than one spaced force. Its count comes from forceN at L = 6 and c =
// 1.5, cut to an int by the cast, so a fractional result goes toward zero.
int diagramForceCount(const LoadCase& lc) {
    if (lc.rule != GeometryRule::N) return 1;
    const Dimensions d = diagramDimensions(lc);
    return static_cast<int>(forceN(d.L, d.c));
}

// The N rule returns right after placing forces, so its cases never reach the kind switch and draw
// no patch or couple.
DrawnLoads drawnLoads(const LoadCase& lc) {
    const Dimensions d = diagramDimensions(lc);
    const double L = d.L, a = d.a, b = d.b, c = d.c;
    DrawnLoads out;
    auto patch = [&out](double x1, double x2, double h1, double h2) {
        out.patches.push_back({x1, x2, h1, h2});
    };
    if (lc.rule == GeometryRule::N) {
        out.forces = spacedForces(lc, c, diagramForceCount(lc));
        return out;
    }
    switch (lc.kind) {
        case LoadKind::Force:
            // The mid-span forces of 1-1, 2-1 and 3-1 are tested before the rule checks, so their
            // rule does not move them. With rule AB the force sits at a = 2.4; with ABC it sits at
            // 1.5 and a + b = 4.0. A force case matching none of these leaves forces empty.
            if (is(lc, "1-1") || is(lc, "2-1") || is(lc, "3-1"))
                out.forces = {L / 2};
            else if (is(lc, "4-1"))
                out.forces = {0};
            else if (lc.rule == GeometryRule::AB)
                out.forces = {a};
            else if (lc.rule == GeometryRule::Half)
                out.forces = {a, L - a};
            else if (lc.rule == GeometryRule::ABC)
                out.forces = {a, a + b};
            break;
        case LoadKind::Moment: {
            // Most couples of the catalogue turn clockwise. Those of 1-15,
            // 4-11 and 4-12 turn the other way, as their statics say: 1-15
            // has RA = Md / L (a clockwise couple would pull A down), and a
            // cantilever's couple giving Mmax = -Md hogs the whole beam.
            const std::string_view code = lc.code;
            const bool anticlockwise = code == "1-15" || code == "4-11" || code == "4-12";
            // Each case draws one couple, at a = 2.4 m for rule AB and otherwise at x = 0, which
            // is the end A or a cantilever's free end.
            out.couples = {{lc.rule == GeometryRule::AB ? a : 0.0, !anticlockwise}};
            break;
        }
        case LoadKind::Distributed: {
            const std::string_view code = lc.code;
            // Each branch lists whole codes. The ABPatch test comes after the full- and
            // part-length groups, so those codes keep their own patch whatever their rule. Heights
            // (0, 1) give a ramp rising towards x2, and (1, 0) a ramp falling.
            if (code == "1-7" || code == "2-6" || code == "3-6" || code == "4-4") {
                patch(0, L, 1, 1);
            } else if (code == "1-8" || code == "2-8" || code == "4-7") {
                patch(a, L, 1, 1);  // next to B; a unloaded
            } else if (code == "2-7" || code == "3-7" || code == "4-6") {
                patch(0, a, 1, 1);  // next to A; b unloaded
            } else if (lc.rule == GeometryRule::ABPatch) {
                // The patch is centred on a with length c: 2.6 ± 1 gives 1.6 to 3.6 m, the span of
                // the c dimension caseDrawing puts above the load.
                patch(a - c / 2, a + c / 2, 1, 1);
            } else if (code == "1-10" || code == "3-9") {
                patch(0, a, 1, 1);
                patch(L - a, L, 1, 1);
            } else if (code == "1-11") {
                // Two patches of length c are inset by a from each end; with the TwoPatch
                // dimensions a = 0.6 and c = 1.6 they cover 0.6..2.2 and 3.8..5.4 m.
                patch(a, a + c, 1, 1);
                patch(L - a - c, L - a, 1, 1);
            } else if (code == "1-12" || code == "2-10" || code == "3-10" || code == "4-9") {
                // Forms a trapezoid: a ramp over a at each end and full height between.
                patch(0, a, 0, 1);
                patch(a, L - a, 1, 1);
                patch(L - a, L, 1, 0);
            } else if (code == "1-13" || code == "2-11" || code == "3-11" || code == "4-10") {
                patch(0, L, 0, 1);
            } else if (code == "2-12") {
                patch(0, L, 1, 0);
            } else if (code == "3-12" || code == "4-8") {
                patch(0, L / 2, 0, 1);
                patch(L / 2, L, 1, 0);
            } else if (code == "3-13") {
                patch(0, L / 2, 1, 0);
                patch(L / 2, L, 0, 1);
            }
            // A distributed code matching no branch draws no patch.
            break;
        }
    }
    return out;
}

Drawing caseIconDrawing(const LoadCase& lc) {
    Drawing d;
    d.name = QStringLiteral("case-icon-") + QString::fromUtf8(lc.code);
    // The drawing name carries the case-icon- prefix, and named false leaves out every P, q and M
    // label.
    drawBeamAndLoads(d, lc, false);
    return d;
}

Drawing caseDrawing(const LoadCase& lc) {
    Drawing d;
    d.name = QStringLiteral("case-") + QString::fromUtf8(lc.code);
    drawBeamAndLoads(d, lc, true);
    // Dimensions come from diagramDimensions again, so the dimension lines match the positions
    // drawnLoads used.
    const Dimensions dm = diagramDimensions(lc);
    const double L = dm.L;

    // Dimension lines: the case's a, b, c on the first row, l below them.
    std::vector<double> xs;
    std::vector<QString> names;
    const std::string_view code = lc.code;
    const QString A = QStringLiteral("a"), B = QStringLiteral("b"), C = QStringLiteral("c");
    // For N the chain runs through 0, L and every force strictly inside, with a 1e-9 tolerance so
    // that a force at x = 0 adds no zero-length link. A link is named c when it equals c within
    // 1e-9, and c/2 otherwise. With c = 1.5 and forces 0.75 to 5.25, the names are c/2, c, c, c,
    // c/2.
    if (lc.rule == GeometryRule::N) {
        const DrawnLoads loads = drawnLoads(lc);
        xs = {0};
        for (double x : loads.forces)
            if (x > 1e-9 && x < L - 1e-9) xs.push_back(x);
        xs.push_back(L);
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const bool half = std::abs((xs[i + 1] - xs[i]) - dm.c) > 1e-9;
            names.push_back(half ? QStringLiteral("c/2") : C);
        }
    } else if (lc.rule == GeometryRule::AB || lc.rule == GeometryRule::ABPatch) {
        xs = {0, dm.a, L};
        names = {A, B};
    } else if (lc.rule == GeometryRule::ABC) {
        xs = {0, dm.a, dm.a + dm.b, L};
        names = {A, B, C};
    } else if (lc.rule == GeometryRule::Half) {
        xs = {0, dm.a, L - dm.a, L};
        // For Half the points are 0, 1.8, 4.2, 6, named a, blank, a; only 3-9 names its middle
        // link b.
        names = {A, code == "3-9" ? B : QString(), A};
    } else if (lc.rule == GeometryRule::TwoPatch) {
        // For TwoPatch the points are 0, 0.6, 2.2, 3.8, 5.4, 6, named a, c, blank, c, a.
        xs = {0, dm.a, dm.a + dm.c, L - dm.a - dm.c, L - dm.a, L};
        names = {A, C, QString(), C, A};
    }
    // Rows go downward from the beam: the chain at -60 and l 80 below it at -140. A rule with no
    // chain puts l at -60.
    double row = -60;
    if (!xs.empty()) {
        std::vector<QPointF> points;
        for (double x : xs) points.push_back(at(x));
        dimensionChain(d, points, row, names);
        row -= 80;
    }
    if (lc.rule == GeometryRule::ABPatch)  // the loaded length, above the load
        dimension(d, at(dm.a - dm.c / 2, 50), at(dm.a + dm.c / 2, 50), 12, C, 0.15);
    if (lc.rule == GeometryRule::TwoPatch) {  // b: support to the centre of the nearer loaded length
        // bx = a + c/2 = 1.4 m, mirrored at L - bx = 4.6 for the right-hand b.
        const double bx = dm.a + dm.c / 2;
        dimension(d, at(0, 50), at(bx, 50), 12, B, 0.8);
        dimension(d, at(L - bx, 50), at(L, 50), 12, B, 0.8);
    }
    dimension(d, at(0), at(L), row, QStringLiteral("l"));
    // The code sits at (-60, 175), left of A and above the beam.
    label(d, QPointF(-60, 175), QString::fromUtf8(lc.code), Place::BelowRight);

    // Moment and shear from the elastic line under a unit load.
    const ElasticLine line(lc, dm, 1.0, diagramForceCount(lc));
    std::vector<QPointF> M, V;
    for (const DiagramSample& s : sampleDiagram(line)) {
        M.emplace_back(s.x * kUnitsPerMetre, s.M);
        V.emplace_back(s.x * kUnitsPerMetre, s.V);
    }
    // The scales map the largest |M| to 55 units and the largest |V| to 45. The 1e-12 floor keeps
    // an all-zero curve from dividing by zero. A peak M of 1.5 gives mScale ≈ 36.7.
    const double mScale = 55 / std::max(maxAbs(M), 1e-12);
    const double vScale = 45 / std::max(maxAbs(V), 1e-12);
    diagram(d, DiagramKind::Moment, kMomentBase, M, mScale);
    diagram(d, DiagramKind::Shear, kShearBase, V, vScale);
    label(d, QPointF(-55, kMomentBase), QStringLiteral("M"), Place::Centre);
    label(d, QPointF(-55, kShearBase), QStringLiteral("V"), Place::Centre);
    return d;
}

QIcon caseIcon(const LoadCase& lc) {
    // Painted when first shown: a window opens with one list of cases in
    // view, and only part of that list on screen.
    return lazyIcon(QSize(128, 80), [lc] {
        // The lambda holds its own copy of lc. It paints a white 128 × 80 pixmap and fits the
        // drawing into a rect inset 2 units on each side.
        QPixmap pm(128, 80);
        pm.fill(Qt::white);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p, caseIconDrawing(lc), QRectF(2, 2, 124, 76));
        // Ends painting before the pixmap is returned from the lambda.
        p.end();
        return pm;
    });
}

// ------------------------------------------------------- section pictures

namespace {

// An H outline, its centre at the origin: flanges b1 × t1 on top and b2 × t2
// below, web tw, height h.
QPolygonF hOutline(double h, double b1, double t1, double b2, double t2, double tw) {
    // The vertices run once around the outline from the top flange's left tip: across the top, in
    // to the web, down it, across the bottom flange and back up the other side. y is half the
    // height, so the section spans -h/2..h/2.
    const double y = h / 2;
    return QPolygonF({{-b1 / 2, y},
                      {b1 / 2, y},
                      {b1 / 2, y - t1},
                      {tw / 2, y - t1},
                      {tw / 2, -y + t2},
                      {b2 / 2, -y + t2},
                      {b2 / 2, -y},
                      {-b2 / 2, -y},
                      {-b2 / 2, -y + t2},
                      {-tw / 2, -y + t2},
                      {-tw / 2, y - t1},
                      {-b1 / 2, y - t1}});
}

void axes(Drawing& d, double w, double h) {
    // Each axis runs 30 units past the section's half-width or half-height on both sides.
    axis(d, QPointF(w / 2 + 30, 0), QPointF(-w / 2 - 30, 0), QStringLiteral("x"), false);
    axis(d, QPointF(0, h / 2 + 30), QPointF(0, -h / 2 - 30), QStringLiteral("y"), false);
}

}  // namespace

// The kind picks the shape, and any kind outside 1..6 draws only the User-Defined caption. Sizes
// are fixed values for the picture.
Drawing sectionPicture(int kind) {
    Drawing d;
    d.name = QStringLiteral("section-%1").arg(kind);
    switch (kind) {
        case 1:
        case 2: {
            // Kind 1 has equal 200 × 16 flanges; kind 2 has a 160 × 16 top and a 200 × 20 bottom,
            // named b1, b2, t1, t2 instead of b and t.
            const bool symmetric = kind == 1;
            const double h = 300, b1 = symmetric ? 200 : 160, b2 = 200, t1 = 16, t2 = symmetric ? 16 : 20,
                         tw = 10;
            polygon(d, hOutline(h, b1, t1, b2, t2, tw), Pen::Outline, Fill::Steel);
            // The axes take the bottom flange width b2, the wider flange in both kinds.
            axes(d, b2, h);
            dimension(d, QPointF(b2 / 2, -h / 2), QPointF(b2 / 2, h / 2), -35, QStringLiteral("h"));
            dimension(d, QPointF(-b1 / 2, h / 2), QPointF(b1 / 2, h / 2), 30,
                      symmetric ? QStringLiteral("b") : QStringLiteral("b1"));
            if (!symmetric)
                dimension(d, QPointF(b2 / 2, -h / 2), QPointF(-b2 / 2, -h / 2), 30, QStringLiteral("b2"),
                          0.08);
            leader(d, QPointF(tw / 2, -40), QPointF(70, -70), QStringLiteral("tw"));
            leader(d, QPointF(-b1 / 2 + 20, h / 2 - t1 / 2), QPointF(-b1 / 2 - 30, h / 2 - 50),
                   symmetric ? QStringLiteral("t") : QStringLiteral("t1"));
            if (!symmetric)
                leader(d, QPointF(-b2 / 2 + 20, -h / 2 + t2 / 2), QPointF(-b2 / 2 - 30, -h / 2 + 50),
                       QStringLiteral("t2"));
            break;
        }
        case 3:
        case 4: {
            // A rolled I or channel: sloped flanges drawn as straight plates.
            const double h = 200, b = 100, t = 11, dw = 7;
            const bool channel = kind == 4;
            // The channel's web lies along x = 0..dw with the flanges pointing to +x, and its
            // inner flange face slopes from t + 3 at the web to t - 2 at the tip. The y axis
            // stands at x = 21, the distance dimensioned as z0.
            if (channel) {
                polygon(d,
                        QPolygonF({{0, h / 2},
                                   {b, h / 2},
                                   {b, h / 2 - t + 2},
                                   {dw, h / 2 - t - 3},
                                   {dw, -h / 2 + t + 3},
                                   {b, -h / 2 + t - 2},
                                   {b, -h / 2},
                                   {0, -h / 2}}),
                        Pen::Outline, Fill::Steel);
                axis(d, QPointF(b + 30, 0), QPointF(-30, 0), QStringLiteral("x"), false);
                axis(d, QPointF(21, -h / 2 - 30), QPointF(21, h / 2 + 30), QStringLiteral("y"), false);
                dimension(d, QPointF(0, -h / 2), QPointF(21, -h / 2), -25, QStringLiteral("z0"));
                dimension(d, QPointF(0, h / 2), QPointF(b, h / 2), 25, QStringLiteral("b"), 0.8);
                dimension(d, QPointF(b, -h / 2), QPointF(b, h / 2), -30, QStringLiteral("h"));
                leader(d, QPointF(dw, -50), QPointF(50, -60), QStringLiteral("d"));
                leader(d, QPointF(b - 15, h / 2 - 5), QPointF(b + 30, h / 2 - 50), QStringLiteral("t"));
                leader(d, QPointF(dw + 2, h / 2 - t - 4), QPointF(45, 40), QStringLiteral("R"));
            } else {
                // Kind 3 reuses hOutline with equal b × t flanges and web dw.
                polygon(d, hOutline(h, b, t, b, t, dw), Pen::Outline, Fill::Steel);
                axes(d, b, h);
                dimension(d, QPointF(b / 2, -h / 2), QPointF(b / 2, h / 2), -30, QStringLiteral("h"));
                dimension(d, QPointF(-b / 2, h / 2), QPointF(b / 2, h / 2), 25, QStringLiteral("b"));
                leader(d, QPointF(dw / 2, -50), QPointF(45, -60), QStringLiteral("d"));
                leader(d, QPointF(-b / 2 + 10, h / 2 - t / 2), QPointF(-b / 2 - 25, h / 2 - 45),
                       QStringLiteral("t"));
                leader(d, QPointF(dw / 2 + 2, h / 2 - t - 3), QPointF(40, 40), QStringLiteral("R"));
                label(d, QPointF(b / 2 + 10, -h / 2 - 10), QStringLiteral("(b-d)/4"), Place::Right);
            }
            break;
        }
        case 5:
        case 6: {
            const double b1 = 200, b2 = kind == 5 ? 200 : 130, t = 12;
            // Draws a closed tube: an outer rectangle b2 wide and b1 high, with an inner hole
            // inset by t. Kind 5 is 200 × 200 and kind 6 is 130 wide.
            Shape& s = polygon(d, rectangle(QRectF(-b2 / 2, -b1 / 2, b2, b1)), Pen::Outline, Fill::Steel);
            s.holes.push_back(rectangle(QRectF(-b2 / 2 + t, -b1 / 2 + t, b2 - 2 * t, b1 - 2 * t)));
            axes(d, b2, b1);
            dimension(d, QPointF(b2 / 2, -b1 / 2), QPointF(b2 / 2, b1 / 2), -30, QStringLiteral("b1"));
            // The width is named b1 again on the square tube and b2 on the rectangular one.
            dimension(d, QPointF(-b2 / 2, b1 / 2), QPointF(b2 / 2, b1 / 2), 25,
                      kind == 5 ? QStringLiteral("b1") : QStringLiteral("b2"));
            leader(d, QPointF(-b2 / 2 + t / 2, -b1 / 4), QPointF(-b2 / 2 - 30, -b1 / 2 + 10),
                   QStringLiteral("t"));
            break;
        }
        default:
            label(d, QPointF(0, 0), QStringLiteral("User-Defined"), Place::Centre);
            break;
    }
    return d;
}

}  // namespace vardel::singlebeam

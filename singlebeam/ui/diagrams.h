// The pictures of the single-span beam window, as drawings of the drawing
// kit: the 55 load-case diagrams (and the list icons, the same drawing
// without its texts) and the seven section pictures.
//
// A case diagram is made from the case's own statics at representative
// dimensions: the beam on the supports of its type, the loads as the
// catalogue places them, the dimension lines of l, a, b, c, the case code in
// the upper left, and under the beam the moment and shear diagrams sampled
// from the engine's elastic line, so a fixed end shows its hogging moment
// and a couple its jump.
#pragma once

#include "drawing/drawing.h"
#include "singlebeam/engine/catalogue.h"

#include <QIcon>

#include <vector>

namespace vardel::singlebeam {

// The loads of a case as drawn, in metres along the beam from A, for a unit
// load (P = 1, q = 1 at full height, M = 1).
struct DrawnLoads {
    std::vector<double> forces;  // x of each force
    struct Patch {
        double x1, x2;  // extent
        double h1, h2;  // intensity at x1 and x2, 0 .. 1
    };
    std::vector<Patch> patches;
    // A couple and the way it turns. A clockwise couple raises the (sagging
    // positive) moment from left to right of its point, an anticlockwise one
    // lowers it.
    struct Couple {
        double x;
        bool clockwise;
    };
    std::vector<Couple> couples;
};

// The dimensions each diagram is drawn at (l = 6 m) and the force count of
// the cases with equally spaced forces.
Dimensions diagramDimensions(const LoadCase& lc);
int diagramForceCount(const LoadCase& lc);
DrawnLoads drawnLoads(const LoadCase& lc);

// Model units of the diagrams: 100 per metre along the beam; the beam lies
// on y = 0, the moment diagram on y = kMomentBase, the shear diagram on
// y = kShearBase.
inline constexpr double kUnitsPerMetre = 100;
inline constexpr double kMomentBase = -260;
inline constexpr double kShearBase = -390;

// The diagram of a case, named "case-<code>" (the picture the runner reports).
drawing::Drawing caseDrawing(const LoadCase& lc);
// The list icon: beam, supports and loads of the same drawing, without texts.
drawing::Drawing caseIconDrawing(const LoadCase& lc);
QIcon caseIcon(const LoadCase& lc);

// The section picture of a kind: 1 symmetric H, 2 unsymmetric H, 3 I-beam,
// 4 channel, 5 square tube, 6 rectangular tube, 7 user-defined.
drawing::Drawing sectionPicture(int kind);

}  // namespace vardel::singlebeam

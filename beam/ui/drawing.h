// The beam tool's two fixed pictures, as drawings of the kit (model units,
// y up; each is laid out from the top of the sheet down):
//   beamLayoutDrawing - floor plan of two bays, main beams MB on the column
//                       lines, secondary beams SB at spacing b, the strip of
//                       width b that loads one SB hatched; below it the static
//                       scheme of that SB: span l on two supports under q.
//                       Units: metres of a 6 m × 6 m bay with b = 1.5 m.
//   connectionDrawing - elevation of the end connection: the secondary beams
//                       CL coped at the top and bolted through their webs to
//                       the connection plates welded to the main beam ZL, one
//                       row of high-strength bolts over the plate length l,
//                       and an enlarged view of the cope radius R. Units: mm.
#pragma once

#include "drawing/drawing.h"

namespace vardel::beam {

using drawing::Drawing;

// Dimensions of the representative floor the layout picture shows (m).
struct LayoutGeometry {
    double span = 6;       // l, the secondary beam span
    double spacing = 1.5;  // b, the secondary beam spacing
    int bays = 2;
    int spacingsPerBay = 4;
};

// Named "beam-plan". Columns are the solid shapes, the loaded strip the
// hatched one.
Drawing beamLayoutDrawing(const LayoutGeometry& g = {});

// Dimensions of the representative connection the plan shows (mm).
struct ConnectionGeometry {
    int bolts = 3;
    double pitch = 55;       // bolt spacing along the row
    double edge = 35;        // plate end to the first bolt
    double copeRadius = 12;  // R
};

// Named "connection-plan". Bolts are the outlined circles, the plates the
// hatched shapes.
Drawing connectionDrawing(const ConnectionGeometry& g = {});

}  // namespace vardel::beam

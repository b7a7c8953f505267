// The column-base drawing of the anchor tool, as a drawing of the kit in
// model units (mm of a representative base plate, y up; the parts are laid
// out from the top of the sheet down):
//   above - the base plate in plan (length L, width B) with the H column,
//           the stiffeners and the anchor bolts between them on both sides;
//   below - the elevation with N and M applied, the linear pressure diagram
//           from sigmaMin to sigmaMax, the bolt tension Nt at distance d from
//           the compressed edge, and the dimensions l/2, e, e/3, a, x and d.
// The moment turns clockwise, so the right edge is the compressed one and
// the bolts on the left are in tension.
#pragma once

#include "drawing/drawing.h"

namespace vardel::anchor {

struct ColumnBaseDrawing {
    drawing::Drawing drawing;  // bolts in plan are its Outline circles

    // Representative geometry the drawing refers to (model units).
    QRectF plate;               // plate in plan
    QRectF plateSide;           // plate in elevation
    double compressedEdge = 0;  // x of the compressed plate edge
    double boltLine = 0;        // x of the bolts in tension
    double resultant = 0;       // x of the pressure resultant
    double stressZero = 0;      // x where the pressure changes sign
};

// The drawing for 2, 3 or 4 bolts on each side (other counts draw 2).
ColumnBaseDrawing columnBaseDrawing(int boltsPerSide);

// A stable name of the drawing, for scripted sessions.
QString columnBasePictureName(int boltsPerSide);

}  // namespace vardel::anchor

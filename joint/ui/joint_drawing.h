// The two pictures of the splice joint window, drawn with the drawing kit
// in model units (mm of a representative joint):
//   bolt layout - the end plate in elevation for 2 to 10 bolt rows: plate
//                 outline, the two flanges and the web of the member, the
//                 stiffeners on the plate's extensions, two bolts a row at
//                 ew each side of the web, and the dimension chain down the
//                 right side, ef1, ef3, ef5 ... from the top edge and
//                 ef2, ef4, ef6 ... up from the bottom edge;
//   support     - two end plates side by side: the left one shows the
//                 extension (伸臂), a part supported on two sides (两边) and
//                 one without stiffener (无肋) with b, ew, ef and a; the
//                 right one, stiffened, shows 三边 and 两边 with bs and ef.
#pragma once

#include "drawing/drawing.h"
#include "joint/engine/layout.h"

namespace vardel::joint {

// Representative geometry of the pictures (mm).
inline constexpr double kPlateWidth = 220;
inline constexpr double kBoltGauge = 61;  // ew, bolt centre to the web

// The bolt layout for `rows` rows (clamped to 2 to 10), named
// "joint-bolts-<rows>".
drawing::Drawing boltLayoutDrawing(int rows);
// The support-condition picture, named "joint-support".
drawing::Drawing supportDrawing();

}  // namespace vardel::joint

// The picture of the pad foundation window: the plan of the pad L x B with
// the column ac x bc at its centre, the x and y axes, the reinforcement marks
// I (along L) and II (along B) and the section mark 1-1; below it section
// 1-1 with N, M and V at the column base, the founding depth d, the
// effective depth h0, the length L and the base pressures.
//
// A schematic, the same whatever is typed: it shows what the symbols of the
// window mean and which way a positive moment and shear act. Shapes are in
// model units (mm of a typical pad, y up) of the drawing kit; the first
// three shapes are the pad in plan, the column cut in plan and the pad in
// section.
#pragma once

#include "drawing/drawing.h"

namespace vardel::foundation {

drawing::Drawing foundationDrawing();

}  // namespace vardel::foundation

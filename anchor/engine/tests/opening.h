// The anchor window's opening values, shared by the engine tests.
#pragma once

#include "anchor/engine/anchor.h"

namespace vardel::anchor::fixtures {

// M = 50 kN·m, N = 100 kN on a 700 × 300 plate, bolts 650 mm from the
// compressed edge, C25, M24, the unlisted count text " 2 颗" (so two bolts a
// side), Q235; project "工程一", bolt number "M1".
inline Inputs opening() {
    Inputs in;
    in.M = 50;
    in.N = 100;
    in.L = 700;
    in.B = 300;
    in.d = 650;
    in.grade = "C25";
    in.size = "M24";
    in.count = " 2 颗";
    in.steel = Steel::Q235;
    in.projectName = "工程一";
    in.boltNumber = "M1";
    return in;
}

}  // namespace vardel::anchor::fixtures

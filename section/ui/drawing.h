// Section drawings as shapes in model units (mm, y pointing up, the origin at
// the centroid or at a named reference point of the section). The functions
// here are pure: they turn a set of dimensions into outlines, centre lines,
// dimension lines and labels; the kit's painter shows the result with one
// fit-to-size transform. The drawings are explanatory sketches, so they are
// made from representative proportions, and each carries the symbols that its
// page of the section window uses.
#pragma once

#include "drawing/drawing.h"

namespace vardel::section {

// A section sketch: the first shape is the steel outline (closed, with the
// tube's hole), filled and hatched; then its centre lines, dimensions and
// labels.
using drawing::Drawing;
using drawing::Shape;

// Sizes of the sketches (mm). Each page draws its section with the defaults;
// tests pass their own values.
struct HSizes {
    double h = 300, b1 = 200, b2 = 200, tw = 8, t1 = 14, t2 = 14;
};
struct LippedSizes {  // cold-formed C and Z
    double h = 160, b = 60, c = 20, t = 2.5;
};
struct RolledSizes {  // hot-rolled I-beam and channel
    double h = 200, b = 100, d = 7, t = 11.4, r = 9;
};
struct AngleSizes {
    double longLeg = 100, shortLeg = 100, d = 10, r = 12;
};
struct TubeSizes {
    double outer = 89, t = 12;  // t is ignored for the solid bar
};
struct BoxSizes {  // rectangular hollow section
    double b1 = 120, b2 = 80, t = 6;
};

Drawing symmetricH(const HSizes& s = {});
Drawing unsymmetricH(const HSizes& s = {150, 200, 140, 8, 14, 12});
Drawing lippedChannel(const LippedSizes& s = {});
// A Z with 45-degree lips; the principal axes are turned by `thetaDeg`
// (counter-clockwise) against x1-x1.
Drawing lippedZ(const LippedSizes& s = {}, double thetaDeg = 22);
Drawing rolledIBeam(const RolledSizes& s = {});
Drawing rolledChannel(const RolledSizes& s = {200, 73, 7, 11, 11});
Drawing equalAngle(const AngleSizes& s = {});
Drawing unequalAngle(const AngleSizes& s = {100, 63, 10, 10});
Drawing roundTube(const TubeSizes& s = {});
Drawing roundBar(const TubeSizes& s = {});
Drawing rectangularTube(const BoxSizes& s = {});

// Polygon helpers, in model units.
double signedArea(const QPolygonF& p);  // positive when counter-clockwise
double steelArea(const Shape& s);       // outer area less the holes
QPointF centroid(const QPolygonF& p);
// Direction (radians from +x) of the principal axis with the larger second
// moment, through the centroid.
double majorAxisAngle(const QPolygonF& p);

}  // namespace vardel::section

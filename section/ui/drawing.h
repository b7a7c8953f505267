// Section drawings as shapes in model units (mm, y pointing up, the origin at
// the centroid or at a named reference point of the section). The functions
// here are pure: they turn a set of dimensions into outlines, centre lines,
// dimension lines and labels; SectionPicture paints the result with one
// fit-to-size transform. The drawings are explanatory sketches, so they are
// made from representative proportions, and each carries the symbols that its
// page of the section window uses.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <vector>

namespace vardel::section {

// A piece of steel: a closed outline, possibly with holes (tubes).
struct Outline {
    QPolygonF outer;
    std::vector<QPolygonF> holes;
};

// A centre line drawn dash-dotted, with its name written at both ends
// ("x" ... "x"), or only at `to` where the other end runs among dimensions.
struct Axis {
    QPointF from;
    QPointF to;
    QString name;
    bool namedAtBothEnds = true;
};

// A dimension: the distance from `from` to `to`, drawn parallel to that
// segment and shifted sideways by `offset` (positive to the left when looking
// from `from` to `to`), with extension lines back to the measured points.
struct Dimension {
    QPointF from;
    QPointF to;
    double offset = 0;
    QString text;
    double at = 0.5;  // where along the line the text stands (0 at `from`, 1 at `to`)
};

// A free label: a symbol written next to a point, with an optional leader
// line from the text to the point.
struct Note {
    QPointF at;
    QString text;
    QPointF textAt;  // where the text is centred; equal to `at` for no leader
};

struct Drawing {
    QString name;  // stable name, shown by vardel-drive as the picture
    std::vector<Outline> parts;
    std::vector<Axis> axes;
    std::vector<Dimension> dims;
    std::vector<Note> notes;

    // Extent of everything drawn in model units (outlines, axes, dimension
    // lines and label anchors).
    QRectF bounds() const;
    // Every text the drawing writes, in the order it writes them.
    std::vector<QString> texts() const;
};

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
double steelArea(const Outline& o);     // outer area less the holes
QPointF centroid(const QPolygonF& p);
// Direction (radians from +x) of the principal axis with the larger second
// moment, through the centroid.
double majorAxisAngle(const QPolygonF& p);

}  // namespace vardel::section

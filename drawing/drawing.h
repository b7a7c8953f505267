// The drawing kit: every picture of the tools is a Drawing, a list of shapes
// in model units (mm, y pointing up, any origin), made by pure functions
// from the data it shows, and painted by the one painter in painter.h with
// one fit-to-size transform. Lines and fills scale with the drawing; texts,
// arrowheads, gaps and hatch spacing keep their size on the screen, so a
// small picture stays readable.
//
// A drawing is built from primitives (the free functions below): lines,
// polylines and polygons, hatching, centre lines, dimension chains with
// arrows, labels with or without a leader, supports, point and distributed
// loads, couples, and moment and shear diagrams. Tests check the shapes
// against the engine's numbers, and the painter's label boxes (painter.h)
// for collisions, never pixels.
#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <vector>

namespace vardel::drawing {

// How a line is drawn. The painter maps each to one pen, the same in every
// drawing.
enum class Pen {
    Outline,    // the cut or seen edges of a part (thick black)
    Thin,       // secondary edges, ground lines, bars (thin black)
    Hidden,     // edges behind the part (thin dashed)
    Axis,       // centre lines (thin dash-dotted)
    Dimension,  // dimension and extension lines (thin blue)
    Load,       // forces, couples and load outlines (red)
    Diagram,    // the curve of an internal-force diagram
    None,       // no edge: a fill alone
};

// How the inside of a closed shape is filled.
enum class Fill {
    None,
    Solid,     // ink: columns cut in plan, bars seen end-on
    Steel,     // light grey: steel cut by a section
    Concrete,  // pale grey: concrete cut by a section
    Pressure,  // pale red: a compressed zone, a pressure diagram
    Moment,    // pale blue: a moment diagram
    Shear,     // pale green: a shear diagram
    White,     // paper: hides what lies behind (a bolt head)
};

// Who a text belongs to; it takes the colour of that kind of line.
enum class Ink { Text, Dimension, Axis, Load };

// Where a label's text stands against its anchor point.
enum class Place { Centre, Above, Below, Left, Right, AboveLeft, AboveRight, BelowLeft, BelowRight };

// A polyline or a closed polygon (with holes, filled even-odd). `hatched`
// draws 45-degree hatching inside a closed shape.
struct Shape {
    QPolygonF points;
    Pen pen = Pen::Outline;
    bool closed = false;
    Fill fill = Fill::None;
    bool hatched = false;
    std::vector<QPolygonF> holes;
};

struct Circle {
    QPointF centre;
    double radius = 0;
    Pen pen = Pen::Outline;
    Fill fill = Fill::None;
};

// A straight arrow with its head at `tip`; Load arrows are red and heavier,
// Thin ones black (leaders that point at a part).
struct Arrow {
    QPointF tail;
    QPointF tip;
    Pen pen = Pen::Load;
};

// A centre line, its name written beyond one or both ends.
struct Axis {
    QPointF from;
    QPointF to;
    QString name;
    bool namedAtFrom = true;
    bool namedAtTo = true;
};

// A dimension: the distance from `from` to `to`, drawn parallel to that
// segment and shifted sideways by `offset` (model units, positive to the
// left looking from `from` to `to`), with extension lines back to the
// measured points, arrows at both ends and the text beside the line on the
// side away from the measured points (on the left for a zero offset), at
// `at` along it (0 at `from`, 1 at `to`).
struct Dimension {
    QPointF from;
    QPointF to;
    double offset = 0;
    QString text;
    double at = 0.5;
    bool extensionLines = true;
};

// A text at `at`, standing as `place` says. With a leader, the text stands
// centred at `at` and a thin line runs from its box to `pointsTo`, ending
// in a dot on the part it names.
struct Label {
    QPointF at;
    QString text;
    Place place = Place::Centre;
    Ink ink = Ink::Text;
    bool leader = false;
    QPointF pointsTo;
};

struct Drawing {
    QString name;  // stable name, shown by vardel-drive as the picture
    std::vector<Shape> shapes;
    std::vector<Circle> circles;
    std::vector<Arrow> arrows;
    std::vector<Axis> axes;
    std::vector<Dimension> dims;
    std::vector<Label> labels;

    // Extent of everything drawn, in model units (label anchors included,
    // not their texts: the painter makes room for those on the screen).
    QRectF bounds() const;
    // Every text the drawing writes: axis names, dimension texts, labels.
    std::vector<QString> texts() const;
    // The first dimension / axis / label with that text, or null.
    const Dimension* dimension(const QString& text) const;
    const Axis* axis(const QString& name) const;
    const Label* label(const QString& text) const;
};

// ---- Geometry helpers (model units, angles in degrees counter-clockwise
// from +x, y up) ----

QPolygonF rectangle(const QRectF& r);  // four corners, counter-clockwise
QPolygonF arcPoints(QPointF centre, double radius, double fromDeg, double toDeg, int steps = 16);
QPolygonF circlePoints(QPointF centre, double radius, int steps = 96);

// ---- Primitives: each appends to the drawing and returns what it added
// where a caller may want to refer to it ----

Shape& line(Drawing& d, QPointF a, QPointF b, Pen pen = Pen::Thin);
Shape& polyline(Drawing& d, const QPolygonF& points, Pen pen = Pen::Outline);
Shape& polygon(Drawing& d, const QPolygonF& points, Pen pen = Pen::Outline, Fill fill = Fill::None);
// A closed outline hatched inside (a cut part, a loaded strip).
Shape& hatch(Drawing& d, const QPolygonF& points, Pen pen = Pen::Outline, Fill fill = Fill::None);
Circle& circle(Drawing& d, QPointF centre, double radius, Pen pen = Pen::Outline, Fill fill = Fill::None);

Axis& axis(Drawing& d, QPointF from, QPointF to, const QString& name, bool namedAtBothEnds = true);

Dimension& dimension(Drawing& d, QPointF from, QPointF to, double offset, const QString& text,
                     double at = 0.5);
// A chain of dimensions on one line through consecutive points: texts[i]
// measures points[i] to points[i + 1].
void dimensionChain(Drawing& d, const std::vector<QPointF>& points, double offset,
                    const std::vector<QString>& texts);

Label& label(Drawing& d, QPointF at, const QString& text, Place place = Place::Centre, Ink ink = Ink::Text);
// A text centred at `textAt` with a leader to `pointsTo`.
Label& leader(Drawing& d, QPointF pointsTo, QPointF textAt, const QString& text, Ink ink = Ink::Text);

// ---- Beams, supports and loads ----

enum class Support { Pin, Roller, Fixed, Free };
// A support under the beam point `at`. `size` is the height of the pin's
// triangle (model units). A fixed end is a wall across the beam: `facing`
// is +1 when the beam runs from the wall towards +x, -1 towards -x. A free
// end adds nothing: it is named so a beam type can list its two ends alike.
void support(Drawing& d, Support kind, QPointF at, double size, int facing = 1);

// A force arrow of `length` ending at `at`, pointing in `directionDeg`
// (270 = downwards), its name beyond the tail.
Arrow& pointLoad(Drawing& d, QPointF at, double length, const QString& name, double directionDeg = 270);

// A distributed load acting down on the line y = `base` between x1 and x2:
// its intensity is drawn as a height rising linearly from h1 at x1 to h2 at
// x2 above the line (uniform: h1 == h2; ramp: one of them 0; a patch is any
// part of the span), with arrows down at about `spacing` apart and the name
// above the middle.
void distributedLoad(Drawing& d, double x1, double x2, double base, double h1, double h2, double spacing,
                     const QString& name);

// A couple: an arc of `radius` round `centre` from `fromDeg` through
// `sweepDeg` (negative: clockwise), with its head at the end and the name
// at `nameAt`.
void couple(Drawing& d, QPointF centre, double radius, double fromDeg, double sweepDeg, const QString& name,
            QPointF nameAt);

// An internal-force diagram over a beam axis y = `base`: points (x, value)
// with x along the beam, drawn at `scale` model units per unit of value.
// Moments are drawn on the tension side (positive below the axis), shears
// positive above it. The closed area is filled, with a closing line along
// the axis; the returned shape (a copy) is the diagram's outline.
enum class DiagramKind { Moment, Shear };
Shape diagram(Drawing& d, DiagramKind kind, double base, const std::vector<QPointF>& values, double scale);

}  // namespace vardel::drawing

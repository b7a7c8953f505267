// The column-base drawing of the anchor tool, as shapes in model units (mm
// of a representative base plate, y downwards):
//   above - the base plate in plan (length L, width B) with the H column,
//           the stiffeners and the anchor bolts between them on both sides;
//   below - the elevation with N and M applied, the linear pressure diagram
//           from sigmaMin to sigmaMax, the bolt tension Nt at distance d from
//           the compressed edge, and the dimensions l/2, e, e/3, a, x and d.
// The moment turns clockwise, so the right edge is the compressed one and
// the bolts on the left are in tension.
#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

namespace vardel::anchor {

struct Stroke {
    enum Kind { Outline, Thin, Hidden, Axis };
    QLineF line;
    Kind kind = Thin;
};

struct Bolt {
    QPointF centre;
    double radius = 0;
};

// A dimension line with arrows at both ends and its text centred above it.
struct Dimension {
    QLineF line;
    QString text;
};

// An arrow pointing from line.p1() to line.p2(), with its label at `labelAt`.
struct Arrow {
    QLineF line;
    QString label;
    QPointF labelAt;
};

// The moment: an arc round `centre`, arrow at its clockwise end.
struct MomentArc {
    QPointF centre;
    double radius = 0;
    double startDeg = 0;  // Qt angles: counter-clockwise from 3 o'clock
    double spanDeg = 0;   // negative: clockwise
    QString label;
    QPointF labelAt;
};

struct Note {
    QPointF at;  // centre of the text
    QString text;
};

struct ColumnBaseDrawing {
    QRectF bounds;
    QRectF plate;      // plate in plan
    QRectF plateSide;  // plate in elevation
    QList<Stroke> strokes;
    QList<QPolygonF> compressed;  // filled part of the pressure diagram
    QList<Bolt> bolts;            // in plan
    QList<Dimension> dimensions;
    QList<Arrow> arrows;
    QList<MomentArc> moments;
    QList<Note> notes;
    double textHeight = 0;

    // Representative geometry the dimensions refer to (model units).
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

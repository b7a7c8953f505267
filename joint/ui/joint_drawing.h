// The two pictures of the splice joint window, as shapes in model units (mm
// of a representative joint, y downwards):
//   bolt layout   - the end plate in elevation for 2 to 10 bolt rows: plate
//                   outline, the two flanges and the web of the member, the
//                   stiffeners on the plate's extensions, two bolts a row at
//                   ew each side of the web, and the dimension chain down the
//                   right side, ef1, ef3, ef5 ... from the top edge and
//                   ef2, ef4, ef6 ... up from the bottom edge;
//   support       - two end plates side by side: the left one shows the
//                   extension (伸臂), a part supported on two sides (两边) and
//                   one without stiffener (无肋) with b, ew, ef and a; the
//                   right one, stiffened, shows 三边 and 两边 with bs and ef.
#pragma once

#include "joint/engine/layout.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace vardel::joint {

struct Stroke {
    enum Kind { Outline, Thin, Axis };
    QLineF line;
    Kind kind = Thin;
};

struct Bolt {
    QPointF centre;
    double radius = 0;
};

// A dimension between line.p1() and line.p2(), arrows at both ends; the text
// stands beside the middle of the line, on the side `textOffset` points to.
struct Dimension {
    QLineF line;
    QString text;
    QPointF textOffset;
};

struct Note {
    QPointF at;  // centre of the text
    QString text;
};

struct JointDrawing {
    QRectF bounds;
    QList<QRectF> plates;  // end plate outlines
    QList<QRectF> steel;   // flanges, webs and stiffeners, drawn filled
    QList<Stroke> strokes;
    QList<Bolt> bolts;
    QList<Dimension> dimensions;
    QList<Note> notes;
    double textHeight = 0;
};

// Representative geometry of the pictures (mm).
inline constexpr double kPlateWidth = 220;
inline constexpr double kBoltGauge = 61;  // ew, bolt centre to the web

// The bolt layout for `rows` rows (clamped to 2 to 10).
JointDrawing boltLayoutDrawing(int rows);
// The support-condition picture.
JointDrawing supportDrawing();

// Stable names of the pictures, for scripted sessions.
QString boltLayoutName(int rows);
QString supportName();

}  // namespace vardel::joint

// The one painter of drawings (drawing.h). It fits the drawing into a device
// rectangle with one transform (model y up, proportions kept), then lays the
// texts out in device units so they keep a readable size, shrinking the
// model until the texts fit too. layOut() gives what paint() paints: the
// transform, every text's box and every stroke as device lines, so tests
// can check label collisions for any drawing the same way.
#pragma once

#include "drawing/drawing.h"

#include <QFont>
#include <QLineF>
#include <QTransform>

class QPainter;

namespace vardel::drawing {

// The drawings' face: the CJK sans face (with Latin fallbacks), one size.
QFont drawingFont();

struct PlacedText {
    QRectF box;  // device units
    QString text;
    Ink ink = Ink::Text;
};

// A straight stroke in device units. `label` is the index in `texts` of the
// text the stroke belongs to (a leader), -1 for none.
struct PlacedLine {
    QLineF line;
    int label = -1;
};

struct Layout {
    QTransform toDevice;  // model to device
    double scale = 0;     // device units per model unit
    std::vector<PlacedText> texts;
    std::vector<PlacedLine> lines;  // edges, axes, dimension, extension and arrow lines, leaders
};

Layout layOut(const Drawing& d, const QRectF& area);
void paint(QPainter& p, const Drawing& d, const QRectF& area);

// What collides when the drawing is laid out in `area`: each pair of texts
// whose boxes overlap, and (with `lines`) each text whose box a stroke
// crosses, other than its own leader. One line of description each; empty
// when the drawing reads cleanly.
std::vector<QString> collisions(const Drawing& d, const QRectF& area, bool lines = true);

}  // namespace vardel::drawing

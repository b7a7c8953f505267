// The beam tool's two fixed pictures, as shapes in model units (y downwards),
// and the widget that paints a drawing scaled to fit:
//   beamLayoutDrawing - floor plan of two bays, main beams MB on the column
//                       lines, secondary beams SB at spacing b, the strip of
//                       width b that loads one SB hatched; below it the static
//                       scheme of that SB: span l on two supports under q.
//                       Units: metres of a 6 m × 6 m bay with b = 1.5 m.
//   connectionDrawing - elevation of the end connection: the secondary beams
//                       CL coped at the top and bolted through their webs to
//                       the connection plates welded to the main beam ZL, one
//                       row of high-strength bolts over the plate length l,
//                       and an enlarged view of the cope radius R. Units: mm.
#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace vardel::beam {

struct Stroke {
    enum Kind { Outline, Thin, Axis };
    QPolygonF points;  // an open polyline
    Kind kind = Outline;
};

struct Circle {
    QPointF centre;
    double radius = 0;
    bool thin = false;  // a detail mark rather than a part
};

// A dimension line with arrowheads at both ends and its text beside the middle.
struct Dimension {
    QLineF line;
    QString text;
};

// An arrow from line.p1() with its head at line.p2(): loads and leaders.
struct Arrow {
    QLineF line;
};

struct Note {
    QPointF at;  // centre of the text
    QString text;
};

struct Drawing {
    QRectF bounds;
    QList<Stroke> strokes;
    QList<QRectF> columns;  // filled squares
    QList<QPolygonF> hatched;
    QList<Circle> circles;
    QList<Dimension> dimensions;
    QList<Arrow> arrows;
    QList<Note> notes;
    double textHeight = 0;
};

// Dimensions of the representative floor the layout picture shows (m).
struct LayoutGeometry {
    double span = 6;       // l, the secondary beam span
    double spacing = 1.5;  // b, the secondary beam spacing
    int bays = 2;
    int spacingsPerBay = 4;
};

Drawing beamLayoutDrawing(const LayoutGeometry& g = {});

// Dimensions of the representative connection the plan shows (mm).
struct ConnectionGeometry {
    int bolts = 3;
    double pitch = 55;       // bolt spacing along the row
    double edge = 35;        // plate end to the first bolt
    double copeRadius = 12;  // R
};

Drawing connectionDrawing(const ConnectionGeometry& g = {});

// Paints a drawing with one transform that fits its bounds into the widget.
// The dynamic property "picture" carries the drawing's name.
class DrawingView : public QWidget {
    Q_OBJECT
public:
    explicit DrawingView(QWidget* parent = nullptr);
    void setDrawing(const Drawing& d, const QString& name);
    QSize sizeHint() const override { return {360, 260}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Drawing drawing_;
};

}  // namespace vardel::beam

// The picture of the pad foundation window: the plan of the pad L x B with
// the column ac x bc at its centre, the x and y axes, the reinforcement marks
// I (along L) and II (along B) and the section mark 1-1; below it section
// 1-1 with N, M and V at the column base, the founding depth d, the
// effective depth h0, the length L and the base pressures.
//
// A schematic, the same whatever is typed: it shows what the symbols of the
// window mean and which way a positive moment and shear act. Shapes are in
// model units (mm of a typical pad), y upwards; the widget fits them to its
// size.
#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

namespace vardel::foundation {

struct DrawingText {
    QPointF at;
    QString text;
    Qt::Alignment align;  // how the text sits against `at`
};

struct Drawing {
    QList<QPolygonF> outlines;   // concrete outlines (closed, thick)
    QList<QPolygonF> filled;     // the column cut by the plan (closed, shaded)
    QList<QLineF> lines;         // thin lines: dimensions, ground hatching, bars
    QList<QLineF> marks;         // thick short strokes: the section mark
    QList<QLineF> dashed;        // axes and centre lines
    QList<QPolygonF> polylines;  // open thin paths (the moment arc)
    QList<QLineF> arrows;        // loads, with the head at p2()
    QList<QPointF> dots;         // bars seen end-on
    QList<DrawingText> texts;
    QRectF bounds;  // everything above fits in here
};

Drawing foundationDrawing();

}  // namespace vardel::foundation

// A table ruled with lines behind the controls of a grid layout: the face of
// the one-way dialog and the grid picture of the two-way window.
//
// tableShapes() is the picture as data (lines and letters in the widget's
// own pixels, derived from the cell edges the layout gives), so tests check
// the shapes; RuledTable only reads the edges and paints them.
#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace vardel::interpolation {

struct TableStyle {
    int ruledFromRow = 0;     // layout rows above this one (a title) are not ruled
    QString cornerAcross;     // letter of the entries across the top (empty: no diagonal)
    QString cornerDown;       // letter of the entries down the first column
    int titleUnderlines = 0;  // accent lines under the title text
    bool paper = false;       // the ruled picture sits on white paper
    // Names of the columns after the first, written over them above the
    // table, and of the ruled rows after the first, written left of them;
    // each name in a box of captionBox's size.
    QStringList acrossCaptions;
    QStringList downCaptions;
    QSizeF captionBox;
};

struct TableShapes {
    struct Letter {
        QRectF box;
        Qt::Alignment align;
        QString text;
    };
    QList<QLineF> rules;     // frame and cell lines of the table
    QList<QLineF> accents;   // lines under the title
    QList<Letter> letters;   // the entries' letters in the split corner cell
    QList<Letter> captions;  // the names of the columns and rows, outside the table
};

// xs: the column edges from left to right (n + 1 for n columns); ys: the row
// edges of the ruled rows from top to bottom; title: the title text's
// rectangle (ignored when the style asks for no underlines). The captions
// stand kCaptionGap clear of the table's frame.
constexpr qreal kCaptionGap = 4;

TableShapes tableShapes(const QList<qreal>& xs, const QList<qreal>& ys, const QRectF& title,
                        const TableStyle& style);

class RuledTable : public QWidget {
    Q_OBJECT
public:
    explicit RuledTable(QWidget* parent = nullptr);

    void setTableStyle(const TableStyle& style, QLabel* title = nullptr);
    const TableStyle& tableStyle() const { return style_; }

    // The shapes for the current geometry of the layout's cells.
    TableShapes shapes() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TableStyle style_;
    QLabel* title_ = nullptr;
};

}  // namespace vardel::interpolation

// Joint_Standard0, the code-clause window of the splice joint tool: the
// clauses on end-plate joints that the check follows, and a "确定" button.
// Controls: Label1 the code's title (bold), Label2 the lead-in line,
// Label3 to Label8 the clauses 7.2.2 to 7.2.10, Command1 "确定".
#pragma once

#include <QDialog>
#include <QLabel>

namespace vardel::joint {

// A clause in a fixed-width label. The clause text keeps the runs of blanks
// that indent its wrapped lines under the clause's first words; the label
// breaks at each run and indents what follows by the width of the clause
// number, so the wrapped lines line up whatever the face's character widths.
class ClauseLabel : public QLabel {
    Q_OBJECT
public:
    ClauseLabel(const QString& text, int width, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Piece {
        QString text;
        double indent;
    };
    QList<Piece> pieces() const;
    int layoutHeight(class QPainter* painter) const;
};

class JointStandard : public QDialog {
    Q_OBJECT
public:
    explicit JointStandard(QWidget* parent = nullptr);
};

}  // namespace vardel::joint

// A note whose sentences are padded with runs of blanks, the way a note is
// written for a label of fixed width so that each sentence starts a new line.
// The label keeps its text as written and lays it out with each run of two or
// more blanks as a line break, whatever its width and font.
#pragma once

#include <QLabel>
#include <QStringList>

namespace vardel::interpolation {

class NoteLabel : public QLabel {
    Q_OBJECT
public:
    explicit NoteLabel(QWidget* parent = nullptr);

    // The lines the text is shown in.
    static QStringList linesOf(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace vardel::interpolation

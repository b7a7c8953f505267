// A note whose sentences are padded with runs of blanks, the way a note is
// written for a label of fixed width so that each sentence starts a new line.
// The label keeps its text as written and lays it out with each run of two or
// more blanks (or of as many as the note asks for, where shorter runs only
// space out the words of a line) as a line break, whatever its width and
// font. With word wrap on, a line longer than the label's width wraps as well.
#pragma once

#include <QLabel>
#include <QList>
#include <QStringList>

class QPainter;

namespace vardel {

class NoteLabel : public QLabel {
    Q_OBJECT
public:
    explicit NoteLabel(QWidget* parent = nullptr);
    explicit NoteLabel(const QString& text, QWidget* parent = nullptr);

    // The lines the text is shown in (before any wrapping).
    static QStringList linesOf(const QString& text, int breakingRun = 2);

    // How many blanks in a row break a line.
    void setBreakingRun(int blanks);

    // A wrapping note under a table or picture: it takes the width its
    // layout gives it (asking for its height at that width) instead of the
    // width of its longest line, and asks for at least 200 pixels.
    void setFillsWidth(bool fills);

    bool hasHeightForWidth() const override { return wordWrap(); }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int flags() const;
    QStringList lines() const { return linesOf(text(), breakingRun_); }

    int breakingRun_ = 2;
    bool fillsWidth_ = false;
};

// A clause in a fixed-width label. The clause text keeps the runs of blanks
// (four or more) that indent its wrapped lines under the clause's first
// words; the label breaks at each run and indents what follows by the width
// of the clause number, so the wrapped lines line up whatever the face's
// character widths.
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
    int layoutHeight(QPainter* painter) const;
};

}  // namespace vardel

#include "interpolation/ui/ruled_table.h"
#include "seam/scripted_seam.h"
#include "shell/note_label.h"
#include "shell/registry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

void registerInterpolationWindows(vardel::Registry& r);

using namespace vardel::interpolation;
using vardel::NoteLabel;

namespace {

// The entries' names stand over the columns after the corner and beside the
// rows under it, outside the frame, in order.
TEST(TableShapes, CaptionsNameColumnsAndRows) {
    const QList<qreal> xs{40, 100, 200, 300, 400};
    const QList<qreal> ys{50, 90, 130, 170, 210};
    TableStyle style;
    style.acrossCaptions = {"A1", "Ai", "A2"};
    style.downCaptions = {"B1", "Bj", "B2"};
    style.captionBox = QSizeF(20, 16);
    const TableShapes s = tableShapes(xs, ys, QRectF(), style);
    ASSERT_EQ(s.captions.size(), 6);
    for (int i = 0; i < 3; ++i) {
        const TableShapes::Letter& over = s.captions[i];
        EXPECT_EQ(over.text, style.acrossCaptions[i]);
        EXPECT_EQ(over.box.center().x(), (xs[i + 1] + xs[i + 2]) / 2);
        EXPECT_EQ(over.box.bottom(), ys[0] - kCaptionGap);
        const TableShapes::Letter& beside = s.captions[3 + i];
        EXPECT_EQ(beside.text, style.downCaptions[i]);
        EXPECT_EQ(beside.box.center().y(), (ys[i + 1] + ys[i + 2]) / 2);
        EXPECT_EQ(beside.box.right(), xs[0] - kCaptionGap);
    }
}

// On the real windows every box and result label stands inside one cell of
// the ruled table, so no line crosses a control.
TEST(TableShapes, LinesRunBetweenTheControls) {
    vardel::ScriptedSeam seam;
    vardel::Registry registry(seam);
    registerInterpolationWindows(registry);
    for (const char* name : {"Evaluation_Main", "Insert_Main"}) {
        SCOPED_TRACE(name);
        QWidget* w = registry.show(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr);
        auto* table = w->findChild<RuledTable*>("Picture1");
        ASSERT_NE(table, nullptr);
        const TableShapes s = table->shapes();
        QList<qreal> xs, ys;
        for (const QLineF& l : s.rules) {
            if (l.dy() == 0)
                ys << l.y1();
            else if (l.dx() == 0)
                xs << l.x1();
        }
        ASSERT_GE(xs.size(), 4);
        ASSERT_GE(ys.size(), 4);
        auto inOneSpan = [](const QList<qreal>& edges, qreal from, qreal to) {
            for (int i = 0; i + 1 < edges.size(); ++i)
                if (edges[i] < from && to < edges[i + 1]) return true;
            return false;
        };
        int controls = 0;
        for (QWidget* c : table->findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(c) && !c->objectName().startsWith("Label")) continue;
            const QRect g = c->geometry();
            if (g.top() < ys.front()) continue;  // the title above the table
            ++controls;
            EXPECT_TRUE(inOneSpan(xs, g.left(), g.right())) << c->objectName().toStdString();
            EXPECT_TRUE(inOneSpan(ys, g.top(), g.bottom())) << c->objectName().toStdString();
        }
        EXPECT_EQ(controls, QString(name) == "Insert_Main" ? 9 : 15);
        // The title's underlines and the captions stand clear of the frame
        // and of each other, and inside the picture.
        QList<QRectF> clear;
        for (const QLineF& a : s.accents) {
            EXPECT_LT(a.y1(), ys.front() - 2) << "underline on the frame";
            clear << QRectF(a.p1(), a.p2()).adjusted(0, -0.5, 0, 0.5);
        }
        for (const auto& c : s.captions) {
            EXPECT_TRUE(QRectF(table->rect()).contains(c.box)) << c.text.toStdString();
            EXPECT_TRUE(c.box.bottom() < ys.front() || c.box.right() < xs.front()) << c.text.toStdString();
            for (const QRectF& a : clear) EXPECT_FALSE(a.intersects(c.box)) << c.text.toStdString();
        }
        EXPECT_EQ(s.captions.size(), QString(name) == "Insert_Main" ? 0 : 6);
        w->close();
    }
}

// The note pads its sentences with blanks to start new lines.
TEST(NoteLabel, BlankRunsBreakLines) {
    const QString note = QStringLiteral(
        "说明：A1、A2、B1、B2为输入的原值；                  X11、X12、X21、X22为对应值。"
        "                  Ai、Bj分别为插入A、B之间的原值；              "
        "X1i、Xj1、Xji、Xj2、X2i为求出的对应值。");
    EXPECT_EQ(NoteLabel::linesOf(note),
              QStringList({"说明：A1、A2、B1、B2为输入的原值；", "X11、X12、X21、X22为对应值。",
                           "Ai、Bj分别为插入A、B之间的原值；", "X1i、Xj1、Xji、Xj2、X2i为求出的对应值。"}));
    EXPECT_EQ(NoteLabel::linesOf("one line, single blanks"), QStringList{"one line, single blanks"});

    // The label is as tall as its lines are painted: a line holding Chinese
    // is taller than the Latin face's line spacing, and the last line's
    // descenders ("Xj1") must not be cut.
    NoteLabel label(note);
    const QRect painted = label.fontMetrics().boundingRect(
        QRect(0, 0, 5000, 5000), Qt::AlignLeft | Qt::AlignTop, NoteLabel::linesOf(note).join('\n'));
    EXPECT_GE(label.sizeHint().height(), painted.height());
}

}  // namespace

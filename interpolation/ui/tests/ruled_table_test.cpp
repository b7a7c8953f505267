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

// A 4 x 4 table: five lines each way, the corner split by a diagonal with the
// letter of the entries across in its upper triangle and of those down in its
// lower one, and two lines under the title text.
TEST(TableShapes, GridCornerAndUnderlines) {
    const QList<qreal> xs{0, 100, 200, 300, 400};
    const QList<qreal> ys{50, 90, 130, 170, 210};
    TableStyle style;
    style.cornerAcross = "A";
    style.cornerDown = "B";
    style.titleUnderlines = 2;
    const TableShapes s = tableShapes(xs, ys, QRectF(150, 10, 100, 30), style);

    ASSERT_EQ(s.rules.size(), 11);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.rules[i], QLineF(0, ys[i], 400, ys[i]));
        EXPECT_EQ(s.rules[5 + i], QLineF(xs[i], 50, xs[i], 210));
    }
    EXPECT_EQ(s.rules[10], QLineF(0, 50, 100, 90));

    ASSERT_EQ(s.letters.size(), 2);
    EXPECT_EQ(s.letters[0].text, "A");
    EXPECT_EQ(s.letters[0].align, Qt::AlignTop | Qt::AlignRight);
    EXPECT_EQ(s.letters[1].text, "B");
    EXPECT_EQ(s.letters[1].align, Qt::AlignBottom | Qt::AlignLeft);
    EXPECT_TRUE(QRectF(0, 50, 100, 40).contains(s.letters[0].box));

    ASSERT_EQ(s.accents.size(), 2);
    EXPECT_EQ(s.accents[0], QLineF(150, 43, 250, 43));
    EXPECT_EQ(s.accents[1], QLineF(150, 46, 250, 46));

    const TableShapes plain = tableShapes(xs, ys, QRectF(), TableStyle{});
    EXPECT_EQ(plain.rules.size(), 10);
    EXPECT_TRUE(plain.letters.isEmpty());
    EXPECT_TRUE(plain.accents.isEmpty());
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
}

}  // namespace

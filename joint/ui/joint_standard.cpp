/*
 * Builds the non-modal code-clause dialog. Each clause string becomes a fixed-width label in one
 * vertical column, named Label1 onward in order, and a centred button below closes the window. The
 * layout's fixed-size constraint makes the dialog take the size its labels need.
 */
#include "joint/ui/joint_standard.h"

#include "shell/furniture.h"
#include "shell/note_label.h"

#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace vardel::joint {
namespace {

// The clauses are kept in display order: the first entry is the code's title and the second the
// lead-in line. Their positions fix the label names, so inserting an entry renames every label
// after it.
constexpr const char* kClauses[] = {
    "《门式刚架轻型房屋钢结构技术规程》  CECS 102：2002",
    "对 节点设计 做如下规定：",
    "7.2.2  端板连接应按所受最大内力设计。当内力较小时，端板连        "
    "接应按能够承受不小于较小被连接截面承载力的一半设计。",
    "7.2.4  端板连接的螺栓应成对对称布置。在斜梁的拼接处，应采        "
    "用将端板两端伸出截面高度范围以外的外伸式连接。在斜        "
    "梁与刚架柱连接处的受拉区，宜采用端板外伸式连接。当        "
    "采用端板外伸式连接时，宜使翼缘内外的螺栓群中心与翼        缘的中心重合或接近。",
    "7.2.5  螺栓中心至翼缘板表面的距离，应满足拧紧螺栓时的施工        "
    "要求，不宜小于35mm。螺栓端距不应小于2倍螺栓孔距。",
    "7.2.6  在门式刚架中，受压翼缘的螺栓不宜少于两排。",
    "7.2.7  ... 当端板上两对螺栓间的最大距离大于400mm时，应在端        板的中部增设一对螺栓。",
    "7.2.10  在门式刚架斜梁与柱相交的节点域，应按下列公式验算剪         应力：　τ≤fv  (τ=1.2M/(db*dc*tc))",
};
constexpr int kClauseWidth = 560;

}  // namespace

JointStandard::JointStandard(QWidget* parent) : QDialog(parent) {
    setModal(false);
    setWindowTitle(QStringLiteral("规范规定"));
    auto* root = new QVBoxLayout(this);
    int k = 1;
    for (const char* clause : kClauses) {
        auto* label = new ClauseLabel(QString::fromUtf8(clause), kClauseWidth, this);
        // The running counter k numbers the labels from 1, and it also decides the bold title and
        // the spacing.
        label->setObjectName(QStringLiteral("Label%1").arg(k));
        if (k == 1) {
            QFont f = label->font();
            f.setBold(true);
            label->setFont(f);
        }
        root->addWidget(label);
        // The title and lead-in get 2 px after each, and the clauses 6 px, so the first two read
        // as one heading.
        root->addSpacing(k <= 2 ? 2 : 6);
        ++k;
    }
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addStretch(1);
    root->addLayout(bottom);
    root->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace vardel::joint

// What the splice joint window shows behind its verdict box: Nt and τ are
// on screen while the box is open, Nv, Nvb, t and P only after it closes
// (a second check shows the first check's values behind its box).
#include "joint/ui/joint_main.h"
#include "seam/scripted_seam.h"
#include "shell/registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace vardel::joint {
namespace {

struct Behind {
    QString nt, tau, nv, t;
};

class JointWindow : public ::testing::Test {
protected:
    JointWindow()
        : seam_([this](const QString& line) {
              if (line.startsWith(QStringLiteral("message")))
                  behind_.push_back({text("Label29"), text("Label60"), text("Label27"), text("Label55")});
          }),
          registry_(seam_),
          window_(std::make_unique<JointMain>(registry_.context())) {}

    QString text(const char* label) const {
        return window_ ? window_->findChild<QLabel*>(QString::fromUtf8(label))->text() : QString();
    }
    void type(const char* box, const QString& t) {
        window_->findChild<QLineEdit*>(QString::fromUtf8(box))->setText(t);
    }
    void check() { window_->findChild<QPushButton*>(QStringLiteral("Command2"))->click(); }

    ScriptedSeam seam_;
    Registry registry_;
    std::unique_ptr<JointMain> window_;
    std::vector<Behind> behind_;
};

TEST_F(JointWindow, VerdictBoxShowsOverNtAndTauOnly) {
    check();
    ASSERT_EQ(behind_.size(), 1u);
    EXPECT_EQ(behind_[0].nt, QStringLiteral("79.28"));
    EXPECT_EQ(behind_[0].tau, QStringLiteral("112.5"));
    EXPECT_EQ(behind_[0].nv, QString());
    EXPECT_EQ(behind_[0].t, QString());
    EXPECT_EQ(text("Label27"), QStringLiteral("1.87"));
    EXPECT_EQ(text("Label55"), QStringLiteral("16.5"));

    // M = 130: the box shows the new Nt over the old Nv and t.
    type("Text21", QStringLiteral("130"));
    check();
    ASSERT_EQ(behind_.size(), 2u);
    EXPECT_EQ(behind_[1].nt, QStringLiteral("114.52"));
    EXPECT_EQ(behind_[1].nv, QStringLiteral("1.87"));
    EXPECT_EQ(behind_[1].t, QStringLiteral("16.5"));
    EXPECT_NE(text("Label55"), QStringLiteral("16.5"));
}

}  // namespace
}  // namespace vardel::joint

// The window fills its result labels stage by stage: what is on screen at the
// moment each message box appears.
#include "foundation/ui/foundation_main.h"
#include "seam/scripted_seam.h"
#include "shell/registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace vardel::foundation {
namespace {

// Records, for every message box, its text and the depth and steel labels
// showing behind it.
struct Shown {
    QString message, pmax, h0, asI;
};

class FoundationWindow : public ::testing::Test {
protected:
    FoundationWindow()
        : seam_([this](const QString& line) {
              if (!line.startsWith(QStringLiteral("message"))) return;
              shown_.push_back(
                  {line.section(QLatin1Char('\t'), 4, 4), text("Label27"), text("Label39"), text("Label43")});
          }),
          registry_(seam_),
          window_(std::make_unique<FoundationMain>(registry_.context())) {}

    QString text(const char* label) const {
        return window_ ? window_->findChild<QLabel*>(QString::fromUtf8(label))->text() : QString();
    }
    void type(const char* box, const QString& t) {
        window_->findChild<QLineEdit*>(QString::fromUtf8(box))->setText(t);
    }
    void check() {
        shown_.clear();
        window_->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }

    ScriptedSeam seam_;
    Registry registry_;
    std::unique_ptr<FoundationMain> window_;
    std::vector<Shown> shown_;
};

// The warning about a typed depth comes after the computed depth is shown and
// before the steel worked out with the typed depth replaces the last steel.
TEST_F(FoundationWindow, TypedDepthWarningShowsOverTheComputedDepth) {
    check();
    type("Text15", QStringLiteral("100"));
    check();
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_EQ(shown_[0].message, QStringLiteral("输入的基础有效高度不满足要求！"));
    EXPECT_EQ(shown_[0].h0, QStringLiteral(" 144.61"));
    EXPECT_EQ(shown_[0].asI, QStringLiteral(" 931.98"));
    EXPECT_EQ(shown_[1].message, QStringLiteral("底面积验算均通过！"));
    EXPECT_EQ(shown_[1].asI, QStringLiteral(" 1347.73"));
}

// A check that finds no punching depth shows its pressures and keeps the
// depth and steel of the check before; one that stops at the pressures
// changes nothing.
TEST_F(FoundationWindow, StoppedChecksKeepTheLaterLabels) {
    check();
    type("Text13", QStringLiteral("0"));
    type("Text8", QStringLiteral("0.6"));
    type("Text9", QStringLiteral("1.3"));
    check();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].message, QStringLiteral("肯定是哪出问题了！！"));
    EXPECT_EQ(shown_[0].pmax, QStringLiteral(" 306.06"));
    EXPECT_EQ(text("Label39"), QStringLiteral(" 144.61"));
    EXPECT_EQ(text("Label45"), QStringLiteral(" 789.87"));

    type("Text13", QStringLiteral("120"));
    type("Text8", QStringLiteral("2"));
    type("Text9", QStringLiteral("2"));
    check();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(text("Label27"), QStringLiteral(" 306.06"));
}

}  // namespace
}  // namespace vardel::foundation

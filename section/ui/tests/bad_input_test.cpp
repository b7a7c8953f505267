// Whatever is typed, no page of Section_Main shows NaN or infinity: sizes
// drawn from a pool of awkward texts (empty, zero, negative, letters, huge,
// tiny, hexadecimal) are typed into every box of the typed pages, and after
// each computation every label of the window is read.
#include "seam/scripted_seam.h"
#include "section/ui/section_main.h"
#include "shell/registry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <random>

void registerSectionWindows(vardel::Registry& r);

namespace {

const char* const kTexts[] = {"",      "0",      "-0",    "-5",       "abc",    "1E308", "-1E308", "1E-320",
                              "1D200", "&HFFFF", "0.5",   "2.5",      "3",      "80",    "300",    "1e400",
                              " 1 2 ", "8mm",    "&O777", "99999999", "0.0001", "150",   "-",      "."};

struct TypedPage {
    int tab;
    std::vector<const char*> boxes;
    bool computes;  // 计算 computes it; otherwise every change does
};

QString badLabel(QWidget* window) {
    for (QLabel* l : window->findChildren<QLabel*>()) {
        const QString t = l->text().toLower();
        if (t.contains(QLatin1String("nan")) || t.contains(QLatin1String("inf")))
            return l->objectName() + ": " + l->text();
    }
    return {};
}

}  // namespace

TEST(SectionBadInput, NoPageShowsNaNOrInfinity) {
    vardel::ScriptedSeam seam;
    vardel::Registry registry(seam);
    registerSectionWindows(registry);
    auto* w = registry.show(QStringLiteral("Section_Main"));
    ASSERT_NE(w, nullptr);
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("TabStrip1"));
    auto* symmetry = w->findChild<QTabWidget*>(QStringLiteral("TabStrip2"));
    auto* compute = w->findChild<QAbstractButton*>(QStringLiteral("Command1"));
    const TypedPage pages[] = {
        {0, {"Text1", "Text2", "Text3", "Text4", "Text7", "Text8"}, true},
        {1, {"Text12", "Text13", "Text14", "Text15"}, true},
        {2, {"Text16", "Text17", "Text18", "Text19"}, true},
        {6, {"Text5", "Text6"}, false},
        {7, {"Text9", "Text10", "Text11"}, true},
    };
    std::mt19937 pick(20240404);
    std::uniform_int_distribution<std::size_t> text(0, std::size(kTexts) - 1);
    for (const TypedPage& page : pages) {
        tabs->setCurrentIndex(page.tab);
        for (int round = 0; round < 300; ++round) {
            if (page.tab == 0) symmetry->setCurrentIndex(round % 2);
            std::string typed;
            for (const char* box : page.boxes) {
                auto* edit = w->findChild<QLineEdit*>(QString::fromUtf8(box));
                const char* t = kTexts[text(pick)];
                edit->setText(QString::fromUtf8(t));
                typed += std::string(box) + "=\"" + t + "\" ";
            }
            if (page.computes) compute->click();
            ASSERT_EQ(badLabel(w).toStdString(), "") << typed;
        }
    }
}

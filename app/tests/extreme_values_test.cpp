// Every text box of every window of the program, whatever tools are built,
// takes the values at the ends of the range of a double: huge loads and
// sizes, the largest double, a denormal, numbers beyond the range and "nan".
// After each button press nothing on any open window, in any message or in
// any file written holds NaN or an infinity, and no check is announced as
// passed in the same press that refused its inputs. New windows are covered
// by being registered.
#include "app/windows.h"
#include "common/range.h"
#include "files/record.h"
#include "seam/scripted_seam.h"
#include "shell/registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vardel {
namespace {

// The last four stand for no finite number at all: beyond the double range,
// or the words other programs write for such values.
const char* const kValues[] = {"1e39",  "-1e39",  "1e308", "1e-320", "1.7976931348623157e308",
                               "1e400", "-1e400", "nan",   "-inf"};

// Texts a number must never turn into.
bool holdsNonFinite(const QString& text) {
    for (const char* bad : {"NaN", "nan", "inf", "Inf"})
        if (text.contains(QLatin1String(bad))) return true;
    return false;
}

// Every text a user can see on the open windows.
QStringList shownTexts(Registry& registry) {
    QStringList out;
    for (QWidget* w : registry.openWindows()) {
        out << w->windowTitle();
        for (auto* l : w->findChildren<QLabel*>()) out << l->text();
        for (auto* e : w->findChildren<QLineEdit*>()) out << e->text();
        for (auto* c : w->findChildren<QComboBox*>()) out << c->currentText();
        for (auto* b : w->findChildren<QAbstractButton*>()) out << b->text();
    }
    return out;
}

// The message text of a transcript line (message, title, icon, buttons, text, answer).
QStringList field(const QString& line) {
    return line.split(QLatin1Char('\t'));
}

class ExtremeValues : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The interpolation window keeps its state in the data folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // Shows the window afresh (closed first, so it starts from its defaults)
    // and types `value` into the box named `box`. Returns the window.
    QWidget* fresh(Registry& registry, const QString& name, const QString& box, const QString& value) {
        close(registry, name);
        QWidget* w = registry.show(name);
        if (!w) return nullptr;
        for (auto* e : w->findChildren<QLineEdit*>())
            if (boxName(e) == box && e->isEnabled() && !e->isReadOnly()) e->setText(value);
        return w;
    }

    static void close(Registry& registry, const QString& name) {
        if (QWidget* w = registry.find(name)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A box is named by itself or, for the edit part of a list, by its list.
    static QString boxName(const QLineEdit* e) {
        if (auto* combo = qobject_cast<const QComboBox*>(e->parentWidget())) return combo->objectName();
        return e->objectName();
    }

    QTemporaryDir dir;
    int saved = 0;
};

TEST_F(ExtremeValues, NoWindowShowsOrPassesANonFiniteValue) {
    ScriptedSeam seam;
    Registry registry(seam);
    registerAllWindows(registry);
    int boxes = 0;
    for (const QString& name : registry.names()) {
        QWidget* first = registry.show(name);
        ASSERT_NE(first, nullptr) << name.toStdString();
        QStringList boxNames;
        for (auto* e : first->findChildren<QLineEdit*>())
            if (e->isEnabled() && !e->isReadOnly() && !boxName(e).isEmpty()) boxNames << boxName(e);
        QStringList buttons;
        for (auto* b : first->findChildren<QPushButton*>())
            if (!b->objectName().isEmpty()) buttons << b->objectName();
        boxNames.removeDuplicates();
        close(registry, name);

        for (const QString& box : boxNames) {
            ++boxes;
            for (const char* value : kValues) {
                const QString v = QString::fromLatin1(value);
                const std::string where =
                    (name + QLatin1Char('.') + box + QLatin1Char(' ') + v).toStdString();
                QPointer<QWidget> w = fresh(registry, name, box, v);
                for (const QString& button : buttons) {
                    // A press may close the window (its exit button): the
                    // value is typed again into a fresh one.
                    if (!w) w = fresh(registry, name, box, v);
                    auto* b = w->findChild<QPushButton*>(button);
                    if (!b || !b->isEnabled()) continue;
                    // Any save dialog writes a new file, which is read back.
                    const QString out = dir.filePath(QStringLiteral("out%1").arg(++saved));
                    seam.queueFile(out);
                    const qsizetype before = seam.log().size();
                    b->click();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

                    bool refused = false, passed = false;
                    for (qsizetype i = before; i < seam.log().size(); ++i) {
                        const QStringList f = field(seam.log()[i]);
                        if (f.value(0) != QLatin1String("message")) continue;
                        const QString text = f.value(4);
                        EXPECT_FALSE(holdsNonFinite(text))
                            << where << " " << button.toStdString() << ": " << text.toStdString();
                        refused |= text == QString::fromUtf8(num::kTooLargeText) ||
                                   text == QString::fromUtf8(num::kTooSmallText) ||
                                   text.endsWith(QStringLiteral("无法验算！"));
                        // A passed check is announced with the exclamation icon.
                        passed |= f.value(2) == QLatin1String("exclamation");
                    }
                    EXPECT_FALSE(refused && passed) << where << " " << button.toStdString();
                    for (const QString& t : shownTexts(registry))
                        EXPECT_FALSE(t != v && holdsNonFinite(t))  // the typed text itself aside
                            << where << " " << button.toStdString() << ": " << t.toStdString();
                    if (QFile f(out); f.open(QIODevice::ReadOnly)) {
                        const QString written = files::fromGbk(f.readAll());
                        EXPECT_FALSE(holdsNonFinite(written)) << where << " " << button.toStdString();
                    }
                }
                for (QWidget* open : registry.openWindows()) open->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }
    // The program has text boxes; a run that found none tested nothing.
    EXPECT_GT(boxes, 0);
}

}  // namespace
}  // namespace vardel

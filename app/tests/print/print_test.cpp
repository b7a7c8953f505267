// Every window with a print button printed to a PDF page: the page must carry
// the window's words as text (a stretched screen image would carry none), and
// printing must leave the window's edit boxes as the user had them.
#include "app/windows.h"
#include "seam/print_page.h"
#include "seam/scripted_seam.h"
#include "shell/registry.h"
#include "shell/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace vardel {
namespace {

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    // Shared CJK glyphs may come back as their compatibility forms (the
    // Kangxi radical for 工): compare in the compatibility normal form.
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// The words as compared: no blanks or access-key marks, and no digits, which
// the PDF's text map of the CJK face does not always give back (a "2" next to
// a Latin letter), though they are drawn as text like the rest.
QString withoutBlanks(QString s) {
    s.remove(QLatin1Char('&'));
    s.remove(QRegularExpression(QStringLiteral("[\\s0-9]")));
    return s;
}

bool hasPrintButton(QWidget* w) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->text().contains(QStringLiteral("打印"))) return true;
    return false;
}

TEST(WindowPrinting, EveryToolWindowPrintsAsTextOnAPage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    applyDefaultLook();  // the program's faces, as on the desktop
    ScriptedSeam seam;
    Registry registry(seam);
    registerAllWindows(registry);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP_PDF"));
    const QStringList names = registry.names();
    int printed = 0;
    for (const QString& name : names) {
        QWidget* w = registry.show(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        if (!hasPrintButton(w)) continue;
        QApplication::processEvents();
        ++printed;
        // The words a person reads on the window's buttons must be on paper.
        QStringList words;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(w) && !withoutBlanks(b->text()).isEmpty())
                words << withoutBlanks(b->text()).normalized(QString::NormalizationForm_KC);
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ASSERT_TRUE(printWidgetPage(w, printer)) << name.toStdString();
        const QString text = withoutBlanks(pdfText(pdf));
        if (words.isEmpty()) {
            EXPECT_FALSE(text.isEmpty()) << name.toStdString() << ": a page without text";
        }
        for (const QString& word : words)
            EXPECT_TRUE(text.contains(word))
                << name.toStdString() << ": \"" << word.toStdString() << "\" is not text on the page";
    }
    EXPECT_GE(printed, 4) << "the tool windows with a print button were not found";
}

TEST(WindowPrinting, PrintingKeepsTheEditingState) {
    ScriptedSeam seam;
    Registry registry(seam);
    registerAllWindows(registry);
    QWidget* w = registry.show(QStringLiteral("collect_Form1"));
    ASSERT_NE(w, nullptr);
    // A window with an edit box: take the first tool window that has one.
    QLineEdit* edit = nullptr;
    for (const QString& name : registry.names()) {
        QWidget* tool = registry.show(name);
        for (QLineEdit* e : tool->findChildren<QLineEdit*>())
            if (!e->isReadOnly() && e->isEnabled()) {
                edit = e;
                break;
            }
        if (edit) break;
    }
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("12345"));
    edit->setSelection(1, 3);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
    ASSERT_TRUE(printWidgetPage(edit->window(), printer));
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(edit->selectionStart(), 1);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("234"));
    EXPECT_EQ(edit->text(), QStringLiteral("12345"));
}

}  // namespace
}  // namespace vardel

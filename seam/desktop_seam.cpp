#include "seam/desktop_seam.h"

#include "seam/print_page.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace vardel {

QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i];
        const QString pattern = parts[i + 1];
        if (desc.isEmpty() && pattern.isEmpty()) continue;
        // A description that already names its pattern needs it only once;
        // Qt reads the patterns from the parentheses.
        out << (desc.contains(pattern) ? desc : desc + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return out.join(QStringLiteral(";;"));
}

Answer DesktopSeam::message(QWidget* parent, const QString& text, const QString& title, Icon icon,
                            Buttons buttons, Answer defaultButton) {
    QMessageBox box(parent);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Vardel") : title);
    // Lines of our messages are separated by a lone carriage return.
    box.setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    switch (icon) {
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::Stop:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    if (buttons == Buttons::YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
        box.setDefaultButton(defaultButton == Answer::No ? no : yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? Answer::Yes : Answer::No;
    }
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.exec();
    return Answer::Ok;
}

QString DesktopSeam::openFileName(QWidget* parent, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(), qtFilter(filter));
}

QString DesktopSeam::saveFileName(QWidget* parent, const QString& filter, int* chosenFilter) {
    const QString filters = qtFilter(filter);
    QString selected;
    // The tools ask about overwriting themselves, in their own words.
    const QString path = QFileDialog::getSaveFileName(parent, QString(), QString(), filters, &selected,
                                                      QFileDialog::DontConfirmOverwrite);
    if (chosenFilter)
        *chosenFilter = std::max<int>(0, int(filters.split(QStringLiteral(";;")).indexOf(selected)));
    return path;
}

QStringList DesktopSeam::openFileNames(QWidget* parent, const QString& filter) {
    return QFileDialog::getOpenFileNames(parent, QString(), QString(), qtFilter(filter));
}

bool DesktopSeam::progress(QWidget* parent, const QString& text, int done, int total) {
    if (done >= total) {
        delete progress_;
        return true;
    }
    if (!progress_) {
        progress_ = new QProgressDialog(text, QStringLiteral("取消"), 0, total, parent);
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setMinimumDuration(0);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
    }
    progress_->setMaximum(total);
    progress_->setValue(done);
    // The work runs on this thread: the box repaints and takes the cancel
    // click between its steps.
    QCoreApplication::processEvents();
    return !progress_->wasCanceled();
}

void DesktopSeam::print(QWidget* window) {
    QPrinter printer(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer on this system: let the user print to a PDF file.
        printer.setOutputFormat(QPrinter::PdfFormat);
        QPrintDialog dialog(&printer, window);
        if (dialog.exec() != QDialog::Accepted) return;
    } else {
        printer.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    }
    printWidgetPage(window, printer);
}

QDateTime DesktopSeam::now() {
    return QDateTime::currentDateTime();
}

void DesktopSeam::after(QObject* owner, int ms, std::function<void()> task) {
    // Precise: a coarse timer may wake a few per cent early, before the
    // second a clock label waits for has begun.
    QTimer::singleShot(qMax(0, ms), Qt::PreciseTimer, owner, std::move(task));
}

}  // namespace vardel

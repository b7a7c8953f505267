// The seam as the desktop program uses it: Qt's message boxes and file
// dialogs, the system clock, and printing through QPrinter.
#pragma once

#include "seam/seam.h"

#include <QPointer>

class QProgressDialog;

namespace vardel {

class DesktopSeam : public Seam {
public:
    Answer message(QWidget* parent, const QString& text, const QString& title, Icon icon, Buttons buttons,
                   Answer defaultButton) override;
    QString openFileName(QWidget* parent, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& filter, int* chosenFilter) override;
    QStringList openFileNames(QWidget* parent, const QString& filter) override;
    bool progress(QWidget* parent, const QString& text, int done, int total) override;
    void print(QWidget* window) override;
    QDateTime now() override;
    void after(QObject* owner, int ms, std::function<void()> task) override;

private:
    QPointer<QProgressDialog> progress_;  // the one open progress box
};

// "desc|pattern|desc|pattern" becomes Qt's "desc (pattern);;desc (pattern)".
QString qtFilter(const QString& filter);

}  // namespace vardel

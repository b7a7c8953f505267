// The seam as the desktop program uses it: Qt's message boxes and file
// dialogs, the system clock, and printing through QPrinter.
#pragma once

#include "seam/seam.h"

namespace vardel {

class DesktopSeam : public Seam {
public:
    Answer message(QWidget* parent, const QString& text, const QString& title, Icon icon, Buttons buttons,
                   Answer defaultButton) override;
    QString openFileName(QWidget* parent, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& filter, int* chosenFilter) override;
    void print(QWidget* window) override;
    QDateTime now() override;
    void after(QObject* owner, int ms, std::function<void()> task) override;
};

// "desc|pattern|desc|pattern" becomes Qt's "desc (pattern);;desc (pattern)".
QString qtFilter(const QString& filter);

}  // namespace vardel

// Small helpers every window uses between the engines' texts and its
// controls: the one bridge between UTF-8 std::string and QString, the text a
// project record keeps for a control, and setting a list's text.
#pragma once

#include <QString>

#include <string>

class QComboBox;
class QWidget;

namespace vardel {

// An engine's UTF-8 text as Qt's, and back.
inline QString q(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string u(const QString& s) {
    return s.toStdString();
}

// The text a record keeps for a control: a text box's or a list's text, a
// label's caption; empty for any other control.
QString textOf(const QWidget* w);

// What setting a list's text does to the list's choice. In every way a text
// that is exactly an entry makes that entry the current one, so whatever
// follows the choice agrees with the text shown, and another text is shown
// as typed (in a list that takes typing).
enum class ListText {
    // Another text leaves the entry chosen before as it was.
    KeepChoice,
    // Another text leaves no entry chosen, so nothing that follows the
    // choice (a drawing) still shows a former entry.
    ClearChoice,
    // As a click on the entry would: activated() is sent for the entry
    // newly chosen, and for a list that takes no typing also for the entry
    // already chosen, so handlers that act on a click run.
    AsClicked,
};
void setListText(QComboBox* combo, const QString& text, ListText how);

}  // namespace vardel

/*
 * Reads and sets control texts. textOf tries a line edit, a combo box and a label in that order
 * and returns an empty string for any other widget. setListText looks for an entry that matches
 * exactly and case-sensitively, then applies the ListText rule.
 */
#include "shell/controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace vardel {

QString textOf(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

void setListText(QComboBox* combo, const QString& text, ListText how) {
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    switch (how) {
        case ListText::KeepChoice:
            if (index >= 0 && index != combo->currentIndex()) combo->setCurrentIndex(index);
            if (combo->currentText() != text) combo->setEditText(text);
            return;
        case ListText::ClearChoice:
            // When the text is absent, index is -1, which clears the choice.
            combo->setCurrentIndex(index);
            if (index < 0) combo->setEditText(text);
            return;
        case ListText::AsClicked:
            if (index >= 0 && index != combo->currentIndex()) {
                combo->setCurrentIndex(index);
                // setCurrentIndex emits no activated(), so it is sent by hand. For example, with
                // entries A, B and A current, text B selects index 1 and sends activated(1); text
                // A in a non-editable list sends activated(0).
                emit combo->activated(index);
            } else if (combo->isEditable()) {
                combo->setEditText(text);
            } else if (index >= 0) {
                emit combo->activated(index);
            }
            return;
    }
}

}  // namespace vardel

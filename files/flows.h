// The save-record, open-record and save-report operations shared by the
// design tools, with their dialogs, questions and silent error trap: any
// file-system error ends the operation without a message, and what was
// already done stays done.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;
class QLabel;

namespace vardel {
class Seam;
}

namespace vardel::files {

inline const QString kRecordFilter = QStringLiteral("Vardel_Files(*.vdl)|*.vdl|");
inline const QString kReportFilter = QStringLiteral("word文档 (*.doc)|*.doc");

// Save project record: save dialog, overwrite question (No default), write.
void saveRecord(Seam& seam, QWidget* parent, const QStringList& fields);

// Open project record: open dialog, read, split into at most `slotCount`
// slots, identify. On a mismatch shows "打开的文件与本子程序不匹配！" and
// returns nothing; a cancelled dialog, unreadable or empty file, or too many
// fields return nothing silently. Otherwise returns the slots (slots[0] is
// field 1) for the tool to write back into its controls.
std::optional<QStringList> openRecord(Seam& seam, QWidget* parent, int slotCount,
                                      const std::function<bool(const QStringList&)>& identifies);

// Save calculation report. `checked` false shows `missingCheckText` (title
// "注意", exclamation) and stops. Otherwise composes the text, asks for the
// file name, asks before overwriting (Yes default), shows the path in
// `pathLabel` and makes `pathCaption` visible, then writes the report.
void saveReport(Seam& seam, QWidget* parent, bool checked, const QString& missingCheckText,
                const std::function<QString()>& compose, QLabel* pathLabel,
                QWidget* pathCaption);

}  // namespace vardel::files

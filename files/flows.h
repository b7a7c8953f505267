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
// A tool that typesets its report offers the two document formats after the
// text report, which stays the first (default) choice.
inline const QString kTypesetReportFilter =
    kReportFilter + QStringLiteral("|PDF 文件 (*.pdf)|*.pdf|OpenDocument 文本 (*.odt)|*.odt");

// The formats of a calculation report, in the order of kTypesetReportFilter.
enum class ReportFormat { Text, Pdf, Odt };

// The file bytes of a typeset report in `format` (Pdf or Odt), laid out from
// the text report `text` as composed for this save; empty on failure.
using Typeset = std::function<QByteArray(ReportFormat format, const QString& text)>;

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
// `pathLabel` and makes `pathCaption` visible, then writes the report. With
// `typeset` the dialog also offers PDF and OpenDocument, and the chosen
// filter decides the format; a typeset name without a suffix gets the
// format's suffix.
void saveReport(Seam& seam, QWidget* parent, bool checked, const QString& missingCheckText,
                const std::function<QString()>& compose, QLabel* pathLabel, QWidget* pathCaption,
                const Typeset& typeset = {});

}  // namespace vardel::files

// The save-record, open-record and save-report operations shared by the
// design tools, with their dialogs and questions. A file-system error ends
// the operation with a message box that names the file and the system's
// reason (title "文件保存错误" or "文件打开错误", stop icon); what was
// already done stays done, and an old file is never harmed by a failed save.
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

inline const QString kSaveErrorTitle = QStringLiteral("文件保存错误");
inline const QString kOpenErrorTitle = QStringLiteral("文件打开错误");

// The message boxes of a failed write or read: the path and the reason.
void tellSaveFailure(Seam& seam, QWidget* parent, const QString& path, const QString& reason);
void tellOpenFailure(Seam& seam, QWidget* parent, const QString& path, const QString& reason);

// Writes `bytes` to `path` safely (writeFileSafely) and tells a failure.
// Returns whether the file was written. For any save flow of a tool.
bool saveFile(Seam& seam, QWidget* parent, const QString& path, const QByteArray& bytes);

// Save project record: save dialog, overwrite question (No default), write.
void saveRecord(Seam& seam, QWidget* parent, const QStringList& fields);

// Open project record: open dialog, read, split into at most `slotCount`
// slots, identify. A file that cannot be read (missing, no permission, a
// folder) is told with the open-error box. Only a regular file of at most
// kMaxRecordBytes is read; anything else (a pipe, a device, a huge file), and
// a record that fails `identifies`, gives "打开的文件与本子程序不匹配！".
// A cancelled dialog, an empty file or too many fields return nothing
// silently. Otherwise returns the slots (slots[0] is field 1) for the tool
// to write back into its controls.
std::optional<QStringList> openRecord(Seam& seam, QWidget* parent, int slotCount,
                                      const std::function<bool(const QStringList&)>& identifies);

// Save calculation report. `checked` false shows `missingCheckText` (title
// "注意", exclamation) and stops. Otherwise composes the text, asks for the
// file name, asks before overwriting (Yes default), then writes the report.
// Only after a successful write is the path shown in `pathLabel` and
// `pathCaption` made visible; a failed write is told and leaves both as they
// were. A cancelled dialog empties `pathLabel` (nothing written). With
// `typeset` the dialog also offers PDF and OpenDocument, and the chosen
// filter decides the format; a typeset name without a suffix gets the
// format's suffix.
void saveReport(Seam& seam, QWidget* parent, bool checked, const QString& missingCheckText,
                const std::function<QString()>& compose, QLabel* pathLabel, QWidget* pathCaption,
                const Typeset& typeset = {});

}  // namespace vardel::files

// The save-record, open-record and save-report operations shared by the
// design tools, with their dialogs and questions. A file-system error ends
// the operation with a message box that names the file and the system's
// reason (title "文件保存错误" or "文件打开错误", stop icon); what was
// already done stays done, and an old file is never harmed by a failed save.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// How a tool tells its own project records: the slots it reads and its
// identification rule over them (fields[0] is field 1).
struct RecordKind {
    int slotCount = 0;
    std::function<bool(const QStringList& fields)> identifies;
};

// Record fields as UTF-8 strings, for the engines' identification rules.
std::vector<std::string> utf8Fields(const QStringList& fields);

// Open project record: open dialog, then openRecordFile() on the chosen path.
std::optional<QStringList> openRecord(Seam& seam, QWidget* parent, const RecordKind& kind);
std::optional<QStringList> openRecord(Seam& seam, QWidget* parent, int slotCount,
                                      const std::function<bool(const QStringList&)>& identifies);

// The open-record flow after its dialog: read, split into at most
// `kind.slotCount` slots, identify. A file that cannot be read (missing, no
// permission, a folder) is told with the open-error box. Only a regular file
// of at most kMaxRecordBytes is read; anything else (a pipe, a device, a huge
// file), and a record that fails the kind's rule, gives
// "打开的文件与本子程序不匹配！". An empty path (a cancelled dialog), an
// empty file or too many fields return nothing silently. Otherwise returns
// the slots (slots[0] is field 1) for the tool to write back into its
// controls.
std::optional<QStringList> openRecordFile(Seam& seam, QWidget* parent, const QString& path,
                                          const RecordKind& kind);

// Whose record the file at `path` is: the index of the first of `kinds`
// whose rule recognises it (a record with more fields than its tool reads
// still counts as that tool's, whose opening then refuses it), or -1.
int recordKindOf(const QString& path, const QList<const RecordKind*>& kinds);

// What an opening tells about a file that no tool recognises: the open-error
// box for a file that cannot be read, nothing for an empty file, and the
// mismatch message for anything else.
void refuseRecordFile(Seam& seam, QWidget* parent, const QString& path);

// Save calculation report. `checked` false shows `missingCheckText` (title
// "注意", exclamation) and stops. Otherwise composes the text, asks for the
// file name, asks before overwriting (Yes default), then writes the report.
// Only after a successful write is the path shown in `pathLabel`; a failed
// write is told and leaves it as it was. A cancelled dialog empties
// `pathLabel` (nothing written). With
// `typeset` the dialog also offers PDF and OpenDocument, and the chosen
// filter decides the format; a typeset name without a suffix gets the
// format's suffix. Returns whether a report was written, so a window that
// shows the path only once there is one needs no look at the label.
bool saveReport(Seam& seam, QWidget* parent, bool checked, const QString& missingCheckText,
                const std::function<QString()>& compose, QLabel* pathLabel, const Typeset& typeset = {});

}  // namespace vardel::files

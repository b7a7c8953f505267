// The save-record, open-record and save-report operations shared by the
// design tools, with their dialogs, questions and silent error trap: any
// file-system error ends the operation without a message, and what was
// already done stays done.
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

// Save project record: save dialog, overwrite question (No default), write.
void saveRecord(Seam& seam, QWidget* parent, const QStringList& fields);

// How a tool tells its own project records: the slots it reads and its
// identification rule over them (slots[0] is field 1).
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

// Reads the record at `path`, splits it into at most `kind.slotCount` slots
// and identifies it. On a mismatch shows "打开的文件与本子程序不匹配！" and
// returns nothing; an empty path (a cancelled dialog), an unreadable or empty
// file, or too many fields return nothing silently. Otherwise returns the
// slots (slots[0] is field 1) for the tool to write back into its controls.
std::optional<QStringList> openRecordFile(Seam& seam, QWidget* parent, const QString& path,
                                          const RecordKind& kind);

// Whose record the file at `path` is: the index of the first of `kinds`
// whose identification rule recognises it (a record with more fields than
// its tool reads still counts as that tool's, whose opening then refuses it),
// kUnreadableRecord for a file that cannot be read or is empty (an opening
// passes over it silently), kForeignRecord for any other file.
inline constexpr int kForeignRecord = -1;
inline constexpr int kUnreadableRecord = -2;
int recordKindOf(const QString& path, const QList<const RecordKind*>& kinds);

// The message an opening shows for a record of another tool.
void showRecordMismatch(Seam& seam, QWidget* parent);

// Save calculation report. `checked` false shows `missingCheckText` (title
// "注意", exclamation) and stops. Otherwise composes the text, asks for the
// file name, asks before overwriting (Yes default), shows the path in
// `pathLabel` and makes `pathCaption` visible, then writes the report.
void saveReport(Seam& seam, QWidget* parent, bool checked, const QString& missingCheckText,
                const std::function<QString()>& compose, QLabel* pathLabel, QWidget* pathCaption);

}  // namespace vardel::files

// How the program starts, and how records handed to it by name (from the
// command line, or by a later start through the running program's socket)
// reach their tools.
#pragma once

#include <QStringList>

namespace vardel {

class Registry;

// The records among the program's arguments (the first is the program),
// made absolute against the current folder. Qt's own options are gone from
// QApplication::arguments() by then.
QStringList recordArguments(const QStringList& arguments);

// Shows the launcher, as a start without arguments does, then opens each
// record (openRecords).
void startProgram(Registry& registry, const QStringList& records);

// Opens each record in the tool whose identification rule recognises it,
// exactly as that tool's open-record button does after its dialog: the tool's
// window is shown and its flow reads the file, with the same messages. A file
// no tool recognises gets, over the launcher, what an opening tells: the
// open-error box when it cannot be read, the mismatch message when it is not
// a record of any tool, nothing when it is empty.
void openRecords(Registry& registry, const QStringList& records);

// What the running program does when a later start reaches it: opens the
// records it was handed, or brings the launcher to the front when it was
// handed none.
void takeHandedRecords(Registry& registry, const QStringList& records);

}  // namespace vardel

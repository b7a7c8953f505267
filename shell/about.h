// The about boxes and the version-history windows. All are single instances
// made through the registry; registerAboutWindows() declares them.
//
// Controls: picIcon - the icon; lblTitle - title; lblVersion - version
// (clickable where it opens a history); lblDescription - word-wrapped text;
// lblNoteCaption/lblNote - the note below the separator; cmdOK - "确定";
// cmdSysInfo - the disabled system-information button. Version windows:
// lblHeading and one label a line, Label1(0), Label1(1), ...
#pragma once

namespace vardel {
class Registry;
void registerAboutWindows(Registry& registry);
}  // namespace vardel

// The section window as the single-span beam window's section picker.
//
// The caller locks Section_Main to one family with callSectionWindow(): the
// family's page is shown alone, its lock caption appears in Label106 and the
// page tabs are disabled. When the user leaves the section window by its exit
// button, the section it last showed for that family is handed to the
// receiver given with the call, if the receiver still exists.
// releaseSectionWindow() ends the lock by closing the section window (without
// handing anything back).
#pragma once

#include <QString>

namespace vardel {
class Registry;
}

namespace vardel::section {

class SectionMain;

enum class LockedFamily { WeldedH = 1, IBeam = 2, Channel = 3, RectTube = 4 };

// The lock caption of a family, e.g. "正被单跨梁程序调用“工字钢” 仅能调整选定的类型".
QString lockCaption(LockedFamily family);

// Pictures of the caller's section picture store.
enum class ChosenPicture {
    SymmetricH = 1,
    UnsymmetricH = 2,
    IBeam = 3,
    Channel = 4,
    SquareTube = 5,
    RectangularTube = 6,
};

// The section handed back, every value as the text the section window showed
// for it (the values of its last computation or chosen table row).
struct ChosenSection {
    QString description;  // family and sizes, e.g. "工字钢：I20a"
    ChosenPicture picture = ChosenPicture::SymmetricH;
    QString kind;    // kind text, e.g. "工字钢", "等边矩形管"
    QString web;     // web thickness, mm (the wall for a tube)
    QString flange;  // flange thickness, mm (the wall for a tube)
    QString ix;      // cm4
    QString wx;      // cm3
    QString sx;      // half-section first moment, cm3
    QString weight;  // kg/m
};

// The caller's side. A receiver that is a QObject (a window) is forgotten
// when it is destroyed, so a section window outliving its caller hands back
// nothing.
class SectionReceiver {
public:
    virtual ~SectionReceiver() = default;
    virtual void receiveSection(const ChosenSection& section) = 0;
};

// Shows Section_Main locked to `family`; its exit button hands the chosen
// section to `receiver`. A second call reuses the window and switches it to
// the new family and receiver.
SectionMain* callSectionWindow(Registry& registry, LockedFamily family, SectionReceiver* receiver);

// Closes Section_Main if it is open and locked; nothing is handed back.
void releaseSectionWindow(Registry& registry);

}  // namespace vardel::section

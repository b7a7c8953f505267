#include "section/engine/section.h"

namespace vardel::section {

std::string labelName(Shown label) {
    return "Label" + std::to_string(static_cast<int>(label));
}

const std::string* findLabel(const Labels& labels, Shown label) {
    for (const LabelText& l : labels)
        if (l.label == label) return &l.text;
    return nullptr;
}

}  // namespace vardel::section

#include "section/engine/section.h"

namespace vardel::section {

const std::string* findLabel(const Labels& labels, const std::string& name) {
    for (const LabelText& l : labels)
        if (l.label == name) return &l.text;
    return nullptr;
}

}  // namespace vardel::section

// Runs of one character, for the fixed columns of the text reports.
// Standard C++ only.
#pragma once

#include <cstddef>
#include <string>

namespace vardel::text {

inline std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

inline std::string dashes(int n) {
    return std::string(static_cast<std::size_t>(n), '-');
}

}  // namespace vardel::text

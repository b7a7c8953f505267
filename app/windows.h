// Declares every window of the program to the registry: the launcher, the
// about boxes and each tool's windows.
#pragma once

namespace vardel {
class Registry;
void registerAllWindows(Registry& registry);
}  // namespace vardel

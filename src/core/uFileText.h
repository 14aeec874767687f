// The whole text of a file, read in one piece.
#pragma once

#include <cstddef>
#include <string>

namespace corvadel {

// Far more than any project, settings or catalogue file holds.
inline constexpr size_t MaxFileTextSize = size_t(128) << 20;
// The whole file; throws EFileError, also for a file past MaxFileTextSize.
std::string ReadFileText(const std::string &fileName);
// Throws EFileError saying so when `fileName` is a folder.
void RefuseFolder(const std::string &fileName);

} // namespace corvadel

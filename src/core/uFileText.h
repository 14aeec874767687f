// The whole text of a file, read in one piece.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace corvadel {

// Far more than any project, settings or catalogue file holds.
inline constexpr size_t MaxFileTextSize = size_t(128) << 20;
// Bytes in memory of their own, never cleared before they are written: a
// large project is read without first filling its size with zeros.
struct TFileBytes {
    std::unique_ptr<char[]> Data;
    size_t Size = 0;

    static TFileBytes Copy(std::string_view text);
    std::string_view View() const { return { Data.get(), Size }; }
};

// The whole file; throws EFileError, also for a file past MaxFileTextSize.
TFileBytes ReadFileBytes(const std::string &fileName);
// The same as a string.
std::string ReadFileText(const std::string &fileName);
// Throws EFileError saying so when `fileName` is a folder.
void RefuseFolder(const std::string &fileName);

} // namespace corvadel

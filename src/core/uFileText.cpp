#include "uFileText.h"

#include "uFormats.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace corvadel {

void RefuseFolder(const std::string &fileName)
{
    std::error_code ec;
    if (std::filesystem::is_directory(fileName, ec))
        throw EFileError("Cannot open file \"" + fileName + "\": it is a folder");
}

TFileBytes TFileBytes::Copy(std::string_view text)
{
    TFileBytes bytes { std::make_unique_for_overwrite<char[]>(text.size()), text.size() };
    std::memcpy(bytes.Data.get(), text.data(), text.size());
    return bytes;
}

TFileBytes ReadFileBytes(const std::string &fileName)
{
    RefuseFolder(fileName);
    errno = 0;
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw EFileError(
            "Cannot open file \"" + fileName + "\"" + (errno ? ": " + std::string(std::strerror(errno)) : ""));
    // Read in one piece: a stream buffer copy is several times slower on
    // large project files.
    const auto tooLarge = [&fileName] {
        return EFileError("Cannot read file \"" + fileName + "\": it is larger than "
            + std::to_string(MaxFileTextSize >> 20) + " MB");
    };
    TFileBytes bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        if (static_cast<uintmax_t>(size) > MaxFileTextSize)
            throw tooLarge();
        bytes.Data = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(size));
        in.read(bytes.Data.get(), size);
        bytes.Size = static_cast<size_t>(in.gcount());
    } else {
        // Not seekable, or a size the system does not know (a pipe, a
        // device): read to the end, which a device may never reach.
        in.clear();
        std::string text;
        char chunk[65536];
        while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
            text.append(chunk, static_cast<size_t>(in.gcount()));
            if (text.size() > MaxFileTextSize)
                throw tooLarge();
        }
        bytes = TFileBytes::Copy(text);
    }
    if (in.bad())
        throw EFileError("Cannot read file \"" + fileName + "\"");
    return bytes;
}

std::string ReadFileText(const std::string &fileName)
{
    return std::string(ReadFileBytes(fileName).View());
}

} // namespace corvadel

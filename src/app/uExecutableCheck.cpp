/*
 * Tells, before a process is replaced by a file, whether that file can be started. Checks run in
 * order and the first failing one gives the reason. The file must exist, be a regular file and be
 * executable. It must open and start with a 64-bit ELF header with the expected program-header
 * entry size. Finally, the end of every program header, section header and segment must lie within
 * the file. An empty string means every check passed.
 */
#include "uExecutableCheck.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace corvadel {

namespace {

// Owns a read-only descriptor for the lifetime of one check. O_CLOEXEC keeps it from passing into
// a program started by exec.
class TOpenFile
{
public:
    explicit TOpenFile(const std::string &path)
        : Fd(open(path.c_str(), O_RDONLY | O_CLOEXEC))
    { }
    ~TOpenFile()
    {
        if (Fd >= 0)
            close(Fd);
    }
    TOpenFile(const TOpenFile &) = delete;
    TOpenFile &operator=(const TOpenFile &) = delete;

    // True only when all `bytes` were read at offset `at`. An offset beyond the off_t range, an
    // error or a short read gives false. pread leaves the file position unchanged.
    bool Read(void *into, size_t bytes, uint64_t at) const
    {
        return at <= uint64_t(INT64_MAX) && pread(Fd, into, bytes, off_t(at)) == ssize_t(bytes);
    }

    const int Fd;
};

std::string CutShort(uint64_t size, uint64_t needed)
{
    return "is cut short (" + std::to_string(size) + " of at least " + std::to_string(needed) + " bytes)";
}

} // namespace

std::string ExecutableFault(const std::string &path)
{
    struct stat status {
    };
    if (stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? "is missing" : std::string("cannot be read: ") + std::strerror(errno);
    if (!S_ISREG(status.st_mode))
        return "is not a file";
    if (access(path.c_str(), X_OK) != 0)
        return "is not executable";
    const TOpenFile file(path);
    if (file.Fd < 0)
        return std::string("cannot be read: ") + std::strerror(errno);
    const uint64_t size = uint64_t(status.st_size);
    Elf64_Ehdr header {};
    // The header read is clamped to the file size, so a short file still yields its first bytes.
    // The magic and class are tested before the length, so a short non-ELF file reads "is not a
    // program of this machine" rather than "cut short". An empty file reads 0 bytes and fails the
    // EI_CLASS length test.
    const size_t headerBytes = size_t(std::min<uint64_t>(size, sizeof header));
    if (!file.Read(&header, headerBytes, 0) || headerBytes < EI_CLASS + 1
        || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return "is not a program of this machine";
    if (headerBytes < sizeof header)
        return CutShort(size, sizeof header);
    // Program headers of another entry size could not be read as Elf64_Phdr records.
    if (header.e_phentsize != sizeof(Elf64_Phdr))
        return "is not a program of this machine";
    // Everything the loader maps, and the section table, must be in the file.
    uint64_t needed = header.e_phoff + uint64_t(header.e_phnum) * sizeof(Elf64_Phdr);
    // The section table counts only when e_shnum is nonzero. With e_phoff 64 and 11 program
    // headers, the table alone needs 64 + 11 * 56 = 680 bytes.
    if (header.e_shnum != 0)
        needed = std::max(needed, header.e_shoff + uint64_t(header.e_shnum) * header.e_shentsize);
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!segments.empty() && !file.Read(segments.data(), segments.size() * sizeof(Elf64_Phdr), header.e_phoff))
        return CutShort(size, needed);
    // p_filesz is used rather than p_memsz, because only the file-backed part of a segment must
    // lie in the file.
    for (const Elf64_Phdr &segment : segments)
        needed = std::max(needed, segment.p_offset + segment.p_filesz);
    return needed > size ? CutShort(size, needed) : std::string();
}

} // namespace corvadel

// Whether a file can be started as a program of this machine, told before
// the process is replaced by it: a missing or cut-short program must end in
// a clear message, not in a crash of the loader.
#pragma once

#include <string>

namespace corvadel {

// Empty when `path` is an executable ELF file whose headers and segments lie
// within the file; otherwise why not ("is missing", "is not executable", "is
// cut short (4096 of 123456 bytes)", ...).
std::string ExecutableFault(const std::string &path);

} // namespace corvadel

// Opening a project file, saving it and opening the saved file again: the
// same project, written with the same bytes.
#include "FuzzReaders.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!corvadel::fuzz::ProjectRoundTrips(std::string_view(reinterpret_cast<const char *>(data), size)))
        std::abort();
    return 0;
}

// A fuzzed project read, calculated and printed as text and JSON: nothing
// crashes or hangs, and no figure is printed as INF or NaN.
#include "FuzzCalc.h"
#include "FuzzReaders.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!corvadel::fuzz::CalculatedWithoutNonFiniteFigures(
            std::string_view(reinterpret_cast<const char *>(data), size)))
        std::abort();
    return 0;
}

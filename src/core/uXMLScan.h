// Scanning element text eight characters at a time.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace corvadel::xmlscan {

// Eight characters tested at once. A test flags the top bit of each byte it
// finds; only its lowest flag is sure, which is the one a scan needs.
static_assert(std::endian::native == std::endian::little);
constexpr uint64_t Ones = 0x0101010101010101;
constexpr uint64_t Tops = Ones * 0x80;

constexpr uint64_t BytesBelow(uint64_t eight, unsigned char limit)
{
    return (eight - Ones * limit) & ~eight & Tops;
}

constexpr uint64_t BytesEqual(uint64_t eight, char c)
{
    return BytesBelow(eight ^ (Ones * static_cast<unsigned char>(c)), 1);
}

inline uint64_t LoadEight(const char *p)
{
    uint64_t eight;
    std::memcpy(&eight, p, 8);
    return eight;
}

// The first character from `p` that `stops` flags, or `end`. The last few
// characters are padded with 0xFF, which no test here flags.
template<class Stops>
const char *ScanTo(const char *p, const char *end, Stops stops)
{
    for (; end - p >= 8; p += 8)
        if (const uint64_t hit = stops(LoadEight(p)))
            return p + std::countr_zero(hit) / 8;
    if (p == end)
        return end;
    uint64_t eight = ~uint64_t {};
    std::memcpy(&eight, p, static_cast<size_t>(end - p));
    const uint64_t hit = stops(eight);
    return hit ? p + std::countr_zero(hit) / 8 : end;
}

// The first character from `p` that `exact` takes, or `end`. `rough` flags
// every such character, and maybe some others, with fewer tests.
template<class Rough, class Exact>
const char *ScanFor(const char *p, const char *end, Rough rough, Exact exact)
{
    for (;; ++p) {
        p = ScanTo(p, end, rough);
        if (p == end || exact(*p))
            return p;
    }
}

} // namespace corvadel::xmlscan

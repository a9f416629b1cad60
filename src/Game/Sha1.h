#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Brisko {

using Sha1Digest = std::array<std::uint8_t, 20>;

/// SHA-1 of the bytes. Throws std::runtime_error when the platform's digest fails.
Sha1Digest Sha1(std::span<const std::uint8_t> bytes);

}

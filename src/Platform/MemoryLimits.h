#pragma once

#include <cstdint>

namespace Brisko::Platform {

/// The figures that bound the memory a process can have, in bytes.
struct MemoryLimits {
    /// A figure that the system does not set.
    static constexpr std::uint64_t None = UINT64_MAX;

    std::uint64_t Physical = None;
    /// The process's address-space limit (RLIMIT_AS).
    std::uint64_t AddressSpace = None;
    /// The memory limit of the process's control group, or of any group above it.
    std::uint64_t ControlGroup = None;
};

}

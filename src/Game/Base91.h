#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace Brisko {

/// basE91 text encoding: 91 printable ASCII characters, no blank, no line end.
class Base91 {
public:
    /// The basE91 text of the bytes; empty for no bytes.
    static QString Encode(std::span<const std::uint8_t> ib);
};

}

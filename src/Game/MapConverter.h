#pragma once

#include "Sha1.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Brisko {

/// AES-256 in ECB mode with PKCS#7 padding, for one enciphering.
class AesCipher {
public:
    using Key = std::array<std::uint8_t, 32>;

    /// Throws std::runtime_error when the platform's cipher cannot be set up.
    explicit AesCipher(const Key& key);
    ~AesCipher();
    AesCipher(const AesCipher&) = delete;
    AesCipher& operator=(const AesCipher&) = delete;

    /// The cipher text, 1 to 16 bytes of padding longer than the input. Throws std::runtime_error.
    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain);

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

/// The map code: the text form of a board that a game log carries in its INIT line.
///
/// The board bytes (width, a random byte, the cells, a random byte) are gzipped, enciphered with a
/// key derived from their SHA-1 digest, followed by that digest in the clear and written as basE91.
/// Since anyone can derive the key from the stored digest, this is obfuscation, not secrecy; the
/// format is kept as it is so that stored logs stay readable.
class MapConverter {
public:
    /// The map code of a board of the given width; cells are row-major, -1 for a mine.
    static QString ToString(std::uint32_t width, std::span<const std::int8_t> cells);

    /// Width byte, first random byte, the cells as bytes, second random byte.
    static std::vector<std::uint8_t> ConvertMapToBytes(std::span<const std::int8_t> cells, std::uint8_t width);
    /// One complete gzip member holding the bytes. Throws std::runtime_error.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
    static std::unique_ptr<AesCipher> CreateAes(const Sha1Digest& digest);
    /// The 32-byte key: the digest with twelve masked digest bytes put in and after it.
    static AesCipher::Key GenerateKey(const Sha1Digest& digest);
    static std::vector<std::uint8_t> AttachHash(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second);
};

}

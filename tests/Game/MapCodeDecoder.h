#pragma once

#include "Sha1.h"

#include <QString>

#include <cstdint>
#include <vector>

// A reader of map codes for tests only; the program itself never reads them back.
namespace Brisko::MapCodeTesting {

/// The bytes of a basE91 text. Throws std::invalid_argument on a character outside the alphabet.
std::vector<std::uint8_t> DecodeBase91(const QString& text);

struct DecodedMapCode {
    std::vector<std::uint8_t> cipherText;
    Sha1Digest digest{};
    int paddingLength = 0;
    std::vector<std::uint8_t> compressed;
    /// Width byte, random byte, cells, random byte.
    std::vector<std::uint8_t> board;
};

/// Takes a map code apart: basE91, the trailing digest, AES with the key from that digest, PKCS#7
/// padding, one gzip member. Throws std::runtime_error where a layer is malformed.
DecodedMapCode DecodeMapCode(const QString& code);

}

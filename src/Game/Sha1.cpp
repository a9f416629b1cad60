/*
 * Hashes the bytes with OpenSSL's one-shot EVP_Digest; a failed call, or a length other than 20
 * bytes, throws instead of returning a partly filled digest.
 */
#include "Sha1.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Brisko {

Sha1Digest Sha1(std::span<const std::uint8_t> bytes)
{
    Sha1Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1
        || length != digest.size())
        throw std::runtime_error("SHA-1 digest failed");
    return digest;
}

}

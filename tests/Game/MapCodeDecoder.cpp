/*
 * Decodes map codes for the tests by undoing each layer in turn. The basE91 text becomes bytes,
 * and the last bytes of those are a SHA-1 digest. The bytes before the digest are AES-256-ECB
 * cipher text, keyed by MapConverter::GenerateKey(digest). The decrypted text loses its PKCS#7
 * padding, and what remains is inflated as one gzip member. Each layer throws std::runtime_error
 * when it is malformed, so a broken code fails a test with a message instead of yielding wrong
 * bytes.
 */
#include "MapCodeDecoder.h"

#include "MapConverter.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Brisko::MapCodeTesting {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                            "!#$%&()*+,./:;<=>?@[]^_`{|}~\"";

// Padding is switched off so the padded plain text comes back as it is, and PaddingLength can
// check and report the padding.
std::vector<std::uint8_t> DecryptWithoutUnpadding(std::span<const std::uint8_t> cipherText, const AesCipher::Key& key)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The extra block is the room EVP may write beyond the input length.
    std::vector<std::uint8_t> plain(cipherText.size() + 16);
    int written = 0;
    int finalWritten = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr) != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1
        || EVP_DecryptUpdate(ctx.get(), plain.data(), &written, cipherText.data(), static_cast<int>(cipherText.size())) != 1
        || EVP_DecryptFinal_ex(ctx.get(), plain.data() + written, &finalWritten) != 1)
        throw std::runtime_error("AES decryption failed (cipher text not whole blocks?)");
    plain.resize(static_cast<std::size_t>(written + finalWritten));
    return plain;
}

// PKCS#7: the last byte n (1 to 16) says how many bytes of value n end the text.
int PaddingLength(const std::vector<std::uint8_t>& padded)
{
    if (padded.empty())
        throw std::runtime_error("no cipher text");
    const int length = padded.back();
    // The length must be 1 to 16, must fit in the text, and every one of the last length bytes
    // must equal it; for example, a last byte of 16 means the whole last block is padding.
    if (length < 1 || length > 16 || static_cast<std::size_t>(length) > padded.size()
        || !std::all_of(padded.end() - length, padded.end(), [&](std::uint8_t b) { return b == length; }))
        throw std::runtime_error("bad PKCS#7 padding");
    return length;
}

// Exactly one gzip member filling the whole input.
std::vector<std::uint8_t> Gunzip(const std::vector<std::uint8_t>& packed)
{
    z_stream stream{};
    // Window bits 15 plus 16 make zlib accept only a gzip header and trailer.
    if (inflateInit2(&stream, 31) != Z_OK)
        throw std::runtime_error("inflateInit2 failed");
    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, 4096> chunk{};
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    // inflate returns Z_OK while it makes progress and Z_STREAM_END at the end of the member; any
    // other status ends the loop.
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // Keeps what this round produced, which runs up to where next_out stopped.
        out.insert(out.end(), chunk.data(), stream.next_out);
    }
    // Input left over means bytes after the member, which the check below rejects.
    const bool wholeInput = stream.avail_in == 0;
    inflateEnd(&stream);
    if (status != Z_STREAM_END || !wholeInput)
        throw std::runtime_error("not exactly one complete gzip member");
    return out;
}

}

// basE91 reads digits in pairs: value = first + 91 * second. That value gives 13 bits if its low
// 13 bits exceed 88, and 14 otherwise. For example, digits 0 and 1 give 91, and 91 > 88, so 13
// bits. Bits are queued low first and emitted a byte at a time.
std::vector<std::uint8_t> DecodeBase91(const QString& text)
{
    std::vector<std::uint8_t> bytes;
    std::uint32_t queue = 0;
    int queued = 0;
    int pending = -1;
    for (const QChar c : text) {
        const char* found = c.unicode() < 128 ? std::strchr(Alphabet, static_cast<char>(c.unicode())) : nullptr;
        // strchr also finds the terminating '\0', so this second test rejects a NUL character.
        if (found == nullptr || *found == '\0')
            throw std::invalid_argument("not a basE91 character");
        const int digit = static_cast<int>(found - Alphabet);
        if (pending < 0) {
            pending = digit;
            continue;
        }
        const auto value = static_cast<std::uint32_t>(pending + digit * 91);
        queue |= value << queued;
        queued += (value & 0x1FFF) > 88 ? 13 : 14;
        while (queued > 7) {
            bytes.push_back(static_cast<std::uint8_t>(queue));
            queue >>= 8;
            queued -= 8;
        }
        pending = -1;
    }
    // A lone final digit adds one last byte, together with any bits still queued.
    if (pending >= 0)
        bytes.push_back(static_cast<std::uint8_t>(queue | static_cast<std::uint32_t>(pending) << queued));
    return bytes;
}

DecodedMapCode DecodeMapCode(const QString& code)
{
    const std::vector<std::uint8_t> blob = DecodeBase91(code);
    DecodedMapCode decoded;
    // The code needs at least the digest plus one cipher block.
    if (blob.size() < decoded.digest.size() + 16)
        throw std::runtime_error("map code too short");
    const auto digestStart = blob.end() - static_cast<std::ptrdiff_t>(decoded.digest.size());
    std::copy(digestStart, blob.end(), decoded.digest.begin());
    decoded.cipherText.assign(blob.begin(), digestStart);

    std::vector<std::uint8_t> padded = DecryptWithoutUnpadding(decoded.cipherText, MapConverter::GenerateKey(decoded.digest));
    decoded.paddingLength = PaddingLength(padded);
    padded.resize(padded.size() - static_cast<std::size_t>(decoded.paddingLength));
    decoded.compressed = std::move(padded);
    decoded.board = Gunzip(decoded.compressed);
    return decoded;
}

}

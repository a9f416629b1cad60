/*
 * Turns a board into its map code: the cells are laid out as bytes between a width byte and two
 * random bytes, hashed with SHA-1, gzipped, enciphered with AES-256 under a key built from that
 * digest, followed by the digest and written in basE91. AesCipher wraps one OpenSSL cipher context
 * set up for encryption when it is constructed. zlib and OpenSSL failures surface as
 * std::runtime_error, sizes they cannot take as std::length_error.
 */
#include "MapConverter.h"

#include "Base91.h"

#include <QRandomGenerator>

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

namespace Brisko {

namespace {

// A board wider than this is recorded with a width byte of 100.
constexpr std::uint32_t MaxWidthByte = 100;

// gzip wrapper around deflate: 15 window bits plus 16.
constexpr int GzipWindowBits = 31;
constexpr int DeflateMemLevel = 8;

// One key byte not copied straight from the digest: the digest byte at source, XORed with mask,
// put at position.
struct KeyExtra {
    std::size_t position; // in the finished key
    std::size_t source;   // digest byte it is made from
    std::uint8_t mask;
};

// Positions ascend; the first six fall among the digest bytes, the last six follow them.
constexpr std::array<KeyExtra, 12> KeyExtras{{
    {1, 7, 0x5A},   {5, 13, 0xC3},  {9, 2, 0x96},   {14, 19, 0x3E},
    {18, 0, 0xA7},  {23, 11, 0x1D}, {26, 4, 0xE4},  {27, 16, 0x72},
    {28, 9, 0x8B},  {29, 1, 0x4F},  {30, 18, 0xB1}, {31, 6, 0x69},
}};

// Checked at compile time so that GenerateKey's single forward pass meets each extra in order;
// twelve extras leave twenty straight bytes, exactly the digest, to fill the 32-byte key.
constexpr bool KeyExtrasFitTheKey()
{
    std::size_t previous = 0;
    for (std::size_t i = 0; i < KeyExtras.size(); ++i) {
        const KeyExtra& extra = KeyExtras[i];
        if ((i > 0 && extra.position <= previous) || extra.position >= 32 || extra.source >= 20)
            return false;
        previous = extra.position;
    }
    return true;
}
static_assert(KeyExtrasFitTheKey(), "key positions must ascend inside the key, sources inside the digest");

std::uint8_t RandomByte()
{
    // bounded(256) yields 0 to 255, so the cast loses nothing.
    return static_cast<std::uint8_t>(QRandomGenerator::global()->bounded(256));
}

}

struct AesCipher::Context {
    // Null when OpenSSL cannot allocate; the constructor checks it, and freeing null does nothing.
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~Context() { EVP_CIPHER_CTX_free(ctx); }
};

AesCipher::AesCipher(const Key& key)
    : _context(std::make_unique<Context>())
{
    // No IV is passed, since ECB takes none; padding stays at OpenSSL's default.
    if (_context->ctx == nullptr
        || EVP_EncryptInit_ex(_context->ctx, EVP_aes_256_ecb(), nullptr, key.data(), nullptr) != 1)
        throw std::runtime_error("AES cipher setup failed");
}

AesCipher::~AesCipher() = default;

std::vector<std::uint8_t> AesCipher::Encrypt(std::span<const std::uint8_t> plain)
{
    constexpr std::size_t Block = 16;
    // EVP takes int lengths and the output can be one block longer than the input, so the limit
    // leaves room for that block.
    if (plain.size() > static_cast<std::size_t>(INT_MAX) - Block)
        throw std::length_error("AES input too long");
    // One block of slack holds the padding: 20 plain bytes give 32 cipher bytes, 32 give 48.
    std::vector<std::uint8_t> cipher(plain.size() + Block);
    int written = 0;
    int finalWritten = 0;
    if (EVP_EncryptUpdate(_context->ctx, cipher.data(), &written, plain.data(), static_cast<int>(plain.size())) != 1
        || EVP_EncryptFinal_ex(_context->ctx, cipher.data() + written, &finalWritten) != 1)
        throw std::runtime_error("AES encryption failed");
    // Cut to what Update and Final actually wrote.
    cipher.resize(static_cast<std::size_t>(written + finalWritten));
    return cipher;
}

QString MapConverter::ToString(std::uint32_t width, std::span<const std::int8_t> cells)
{
    const auto widthByte = static_cast<std::uint8_t>(std::min(width, MaxWidthByte));
    const std::vector<std::uint8_t> board = ConvertMapToBytes(cells, widthByte);
    // The digest covers the random bytes too, so the same board gives a different digest and key
    // from call to call.
    const Sha1Digest digest = Sha1(board);
    const std::unique_ptr<AesCipher> cipher = CreateAes(digest);
    // The key comes from the uncompressed bytes, while the compressed bytes are what gets
    // enciphered.
    const std::vector<std::uint8_t> cipherText = cipher->Encrypt(Compress(board));
    return Base91::Encode(AttachHash(cipherText, digest));
}

std::vector<std::uint8_t> MapConverter::ConvertMapToBytes(std::span<const std::int8_t> cells, std::uint8_t width)
{
    // Three bytes beside the cells: 9 cells give 12 bytes.
    std::vector<std::uint8_t> bytes(cells.size() + 3);
    bytes.front() = width;
    bytes[1] = RandomByte();
    std::transform(cells.begin(), cells.end(), bytes.begin() + 2,
                   [](std::int8_t cell) { return static_cast<std::uint8_t>(cell); });
    bytes.back() = RandomByte();
    return bytes;
}

std::vector<std::uint8_t> MapConverter::Compress(std::span<const std::uint8_t> bytes)
{
    // avail_in is an unsigned int, so larger input could not be handed over in one call.
    if (bytes.size() > UINT_MAX)
        throw std::length_error("map too large to compress");
    z_stream stream{};
    if (const int status = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits,
                                        DeflateMemLevel, Z_DEFAULT_STRATEGY);
        status != Z_OK)
        throw std::runtime_error("gzip setup failed: " + std::string(zError(status)));

    // deflateBound gives room for the whole output, so one deflate call with Z_FINISH can end the
    // stream.
    std::vector<std::uint8_t> packed(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    // zlib takes a non-const pointer but does not write through next_in.
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    // Cut to the bytes written; deflateEnd runs before any throw, so zlib's memory is freed on
    // failure too.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("gzip compression failed: " + std::string(zError(status)));
    return packed;
}

std::unique_ptr<AesCipher> MapConverter::CreateAes(const Sha1Digest& digest)
{
    return std::make_unique<AesCipher>(GenerateKey(digest));
}

AesCipher::Key MapConverter::GenerateKey(const Sha1Digest& digest)
{
    AesCipher::Key key{};
    auto extra = KeyExtras.begin();
    auto next = digest.begin();
    // Walks the key once: at the next extra's position the masked digest byte goes in, elsewhere
    // the next unused digest byte, so key[0] is digest[0], key[1] is digest[7] XOR its mask and
    // key[2] is digest[1].
    for (std::size_t position = 0; position < key.size(); ++position) {
        if (extra != KeyExtras.end() && extra->position == position) {
            key[position] = digest[extra->source] ^ extra->mask;
            ++extra;
        } else {
            key[position] = *next++;
        }
    }
    return key;
}

std::vector<std::uint8_t> MapConverter::AttachHash(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second)
{
    // Cipher text first, the digest after it, with no length or separator between them.
    std::vector<std::uint8_t> joined(first.begin(), first.end());
    joined.insert(joined.end(), second.begin(), second.end());
    return joined;
}

}

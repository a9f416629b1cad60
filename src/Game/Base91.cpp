/*
 * Encodes bytes as basE91 text: bits queue up least significant first, and each group of 13 or 14
 * of them becomes two alphabet characters, low digit first.
 */
#include "Base91.h"

#include <QByteArray>

namespace Brisko {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                            "!#$%&()*+,./:;<=>?@[]^_`{|}~\"";
static_assert(sizeof Alphabet - 1 == 91);

// A value of 13 bits above this still fits two characters; at or below it, a 14th bit rides along.
constexpr std::uint32_t Max13BitValueToWiden = 88;

}

QString Base91::Encode(std::span<const std::uint8_t> ib)
{
    QByteArray text;
    text.reserve(static_cast<qsizetype>(static_cast<double>(ib.size()) * 1.23));

    std::uint32_t queue = 0;
    int queued = 0;
    for (const std::uint8_t byte : ib) {
        queue |= static_cast<std::uint32_t>(byte) << queued;
        queued += 8;
        if (queued <= 13)
            continue;
        // 13 bits above 88 go out as 13; otherwise a 14th bit is taken, since 8192 + 88 = 8280
        // still fits below 91 × 91 = 8281. Low bits of 50, for example, take 14.
        std::uint32_t value = queue & 0x1FFF;
        if (value > Max13BitValueToWiden) {
            queue >>= 13;
            queued -= 13;
        } else {
            value = queue & 0x3FFF;
            queue >>= 14;
            queued -= 14;
        }
        text.append(Alphabet[value % 91]);
        text.append(Alphabet[value / 91]);
    }
    if (queued > 0) {
        text.append(Alphabet[queue % 91]);
        // A second character only when more than 7 bits remain or the value needs more than one
        // digit.
        if (queued > 7 || queue > 90)
            text.append(Alphabet[queue / 91]);
    }
    return QString::fromLatin1(text);
}

}

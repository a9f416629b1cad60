#include "FileText.h"

#include <QStringDecoder>
#include <QtEndian>

#include <array>

namespace Brisko::Configs {

namespace {

struct ByteOrderMark {
    QByteArrayView bytes;
    QStringConverter::Encoding encoding;
};

// UTF-32 LE before UTF-16 LE: the longer mark starts with the shorter one.
constexpr std::array<ByteOrderMark, 5> Marks{{
    {"\xEF\xBB\xBF", QStringConverter::Utf8},
    {QByteArrayView("\xFF\xFE\x00\x00", 4), QStringConverter::Utf32LE},
    {QByteArrayView("\x00\x00\xFE\xFF", 4), QStringConverter::Utf32BE},
    {"\xFF\xFE", QStringConverter::Utf16LE},
    {"\xFE\xFF", QStringConverter::Utf16BE},
}};

// Qt's own UTF-32 decoder turns code units above U+10FFFF into unrelated characters, ASCII ones
// among them, so UTF-32 is decoded here.
QString DecodeUtf32(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QString text;
    qsizetype at = 0;
    for (; at + 4 <= bytes.size(); at += 4) {
        const char32_t unit = encoding == QStringConverter::Utf32BE
            ? qFromBigEndian<quint32>(bytes.data() + at)
            : qFromLittleEndian<quint32>(bytes.data() + at);
        const bool isScalarValue = unit <= 0x10FFFF && (unit < 0xD800 || unit > 0xDFFF);
        text.append(QChar::fromUcs4(isScalarValue ? unit : char32_t(QChar::ReplacementCharacter)));
    }
    if (at < bytes.size())
        text.append(QChar::ReplacementCharacter);
    return text;
}

}

QString DecodeFileText(const QByteArray& bytes)
{
    QByteArrayView text(bytes);
    auto encoding = QStringConverter::Utf8;
    for (const auto& mark : Marks) {
        if (text.startsWith(mark.bytes)) {
            text = text.sliced(mark.bytes.size());
            encoding = mark.encoding;
            break;
        }
    }
    if (encoding == QStringConverter::Utf32LE || encoding == QStringConverter::Utf32BE)
        return DecodeUtf32(text, encoding);
    // Only the one mark is dropped: a second one is a character of the text. Stateless makes an
    // incomplete sequence at the end a replacement character instead of silently dropping it.
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return decoder.decode(text);
}

}

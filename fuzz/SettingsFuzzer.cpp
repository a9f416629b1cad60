#include "Config.h"
#include "FileText.h"
#include "Meta.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Brisko::Configs;

// Any bytes as the content of a settings file. Unreadable text is an expected outcome; settings
// that were read must come back unchanged from their written form.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<Config> config;
    try {
        config = Meta::Read(DecodeFileText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    } catch (const UnreadableSettings&) {
        return 0;
    }
    if (!config)
        return 0;
    const QByteArray written = Meta::Write(*config);
    const std::optional<Config> again = Meta::Read(DecodeFileText(written));
    if (!again || Meta::Write(*again) != written)
        std::abort();
    return 0;
}

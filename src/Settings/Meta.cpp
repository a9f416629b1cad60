#include "Meta.h"

#include "NumberOverflow.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace Brisko::Configs {

namespace {

using Json = nlohmann::json;

constexpr int MaxDepth = 64;
constexpr const char* NoObject = "the text holds neither an object nor null";

enum class Member { Difficulty, Width, Height, Count, LogEnabled, Other };

constexpr std::array<std::pair<std::string_view, Member>, 5> MemberNames{{
    {"Difficulty", Member::Difficulty},
    {"Width", Member::Width},
    {"Height", Member::Height},
    {"Count", Member::Count},
    {"LogEnabled", Member::LogEnabled},
}};

Member MemberNamed(std::string_view name)
{
    for (const auto& [memberName, member] : MemberNames) {
        if (name == memberName)
            return member;
    }
    return Member::Other;
}

struct Unsupported {};

// A scalar as the settings see it. The parser reports an integer written with a minus sign as
// signed and one without as unsigned, so "-0" stays apart from "0"; fractions, exponents and
// integers beyond 64 bits come as floating point, which no setting takes.
using Scalar = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, Unsupported>;

std::optional<std::int32_t> AsInt32(const Scalar& value)
{
    if (const auto* negative = std::get_if<std::int64_t>(&value);
        negative && *negative >= std::numeric_limits<std::int32_t>::min())
        return static_cast<std::int32_t>(*negative);
    if (const auto* plain = std::get_if<std::uint64_t>(&value);
        plain && *plain <= std::uint64_t{std::numeric_limits<std::int32_t>::max()})
        return static_cast<std::int32_t>(*plain);
    return std::nullopt;
}

// Unsigned settings take no sign at all, so "-0" is refused too.
std::optional<std::uint32_t> AsUInt32(const Scalar& value)
{
    if (const auto* plain = std::get_if<std::uint64_t>(&value);
        plain && *plain <= std::numeric_limits<std::uint32_t>::max())
        return static_cast<std::uint32_t>(*plain);
    return std::nullopt;
}

// Builds the settings from the parser's events, refusing at the first value a setting cannot take.
class ConfigReader final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Take(nullptr); }
    bool boolean(bool value) override { return Take(value); }
    bool number_integer(number_integer_t value) override { return Take(std::int64_t{value}); }
    bool number_unsigned(number_unsigned_t value) override { return Take(std::uint64_t{value}); }
    bool number_float(number_float_t, const string_t&) override { return Take(Unsupported{}); }
    bool string(string_t&) override { return Take(Unsupported{}); }
    bool binary(binary_t&) override { return Take(Unsupported{}); }

    bool start_object(std::size_t) override
    {
        if (_depth == 0)
            _config = Config{};
        return Enter();
    }
    bool start_array(std::size_t) override { return _depth == 0 ? Refuse(NoObject) : Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }

    bool key(string_t& name) override
    {
        if (_depth == 1) {
            _member = MemberNamed(name);
            _memberName = name;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        return Refuse(error.what());
    }

    /// The settings read, none for a text that is null.
    const std::optional<Config>& Result() const { return _config; }
    const std::string& Fault() const { return _fault; }

private:
    bool Enter()
    {
        if (IsSetting())
            return Refuse(_memberName + " holds an object or an array");
        if (++_depth > MaxDepth)
            return Refuse("nested more than 64 deep");
        return true;
    }

    bool Leave()
    {
        --_depth;
        return true;
    }

    bool IsSetting() const { return _depth == 1 && _member != Member::Other; }

    bool Take(const Scalar& value)
    {
        if (_depth == 0)
            return std::holds_alternative<std::nullptr_t>(value) || Refuse(NoObject);
        if (!IsSetting())
            return true;
        if (Assign(value))
            return true;
        return Refuse(_memberName + " holds a value outside its type");
    }

    bool Assign(const Scalar& value)
    {
        switch (_member) {
        case Member::Difficulty:
            if (const auto number = AsInt32(value)) {
                _config->Difficulty = static_cast<DifficultyMode>(*number);
                return true;
            }
            return false;
        case Member::Width:
            return AssignUInt32(value, _config->Width);
        case Member::Height:
            return AssignUInt32(value, _config->Height);
        case Member::Count:
            return AssignUInt32(value, _config->Count);
        case Member::LogEnabled:
            if (const auto* flag = std::get_if<bool>(&value)) {
                _config->LogEnabled = *flag;
                return true;
            }
            return false;
        case Member::Other:
            break;
        }
        return true;
    }

    static bool AssignUInt32(const Scalar& value, std::uint32_t& setting)
    {
        const auto number = AsUInt32(value);
        if (number)
            setting = *number;
        return number.has_value();
    }

    bool Refuse(std::string fault)
    {
        _fault = std::move(fault);
        return false;
    }

    std::optional<Config> _config;
    int _depth = 0;
    Member _member = Member::Other;
    std::string _memberName;
    std::string _fault;
};

}

QByteArray Meta::Write(const Config& config)
{
    nlohmann::ordered_json json;
    json["Difficulty"] = static_cast<std::int32_t>(config.Difficulty);
    json["Width"] = config.Width;
    json["Height"] = config.Height;
    json["Count"] = config.Count;
    json["LogEnabled"] = config.LogEnabled;
    return QByteArray::fromStdString(json.dump());
}

std::optional<Config> Meta::Read(const QString& text)
{
    // The parser would skip a leading U+FEFF as a byte-order mark, but in the text it is a
    // character, and no JSON.
    if (text.startsWith(QChar::ByteOrderMark))
        throw UnreadableSettings("the text starts with U+FEFF");
    // The parser takes a NUL for the end of the text and would accept what stands before it; JSON
    // has no place for one, not even inside a string.
    if (text.contains(QChar(u'\0')))
        throw UnreadableSettings("the text holds a NUL character");
    const QByteArray utf8 = WithNumbersInRange(text.toUtf8());
    ConfigReader reader;
    if (!Json::sax_parse(utf8.cbegin(), utf8.cend(), &reader, Json::input_format_t::json, true, false))
        throw UnreadableSettings(reader.Fault());
    return reader.Result();
}

}

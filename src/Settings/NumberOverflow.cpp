#include "NumberOverflow.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace Brisko::Configs {

namespace {

using Json = nlohmann::json;
// The parser's own lexer, so that the numbers found are the very tokens the parser reads.
using Adapter = decltype(nlohmann::detail::input_adapter(std::declval<const char*>(), std::declval<const char*>()));
using Lexer = nlohmann::detail::lexer<Json, Adapter>;
using Token = Lexer::token_type;

// An exponent, so that a setting refuses it as it refused the number; the spaces after it keep the
// other tokens where they were.
constexpr char InRange[] = "0e0";

struct Span {
    std::size_t start;
    std::size_t size;
};

std::vector<Span> OverflowingNumbers(const QByteArray& json)
{
    std::vector<Span> found;
    Lexer lexer(nlohmann::detail::input_adapter(json.cbegin(), json.cend()));
    for (Token token = lexer.scan(); token != Token::end_of_input && token != Token::parse_error;
         token = lexer.scan()) {
        if (token == Token::value_float && !std::isfinite(lexer.get_number_float())) {
            // A number holds no control characters, so its token string is the text as it stands.
            const std::size_t size = lexer.get_token_string().size();
            found.push_back({lexer.get_position().chars_read_total - size, size});
        }
    }
    return found;
}

}

QByteArray WithNumbersInRange(QByteArray json)
{
    for (const Span& number : OverflowingNumbers(json)) {
        // The shortest number beyond a double, such as 1e309, is longer than the replacement.
        json.replace(qsizetype(number.start), qsizetype(number.size),
                     QByteArray(InRange).leftJustified(qsizetype(number.size), ' '));
    }
    return json;
}

}

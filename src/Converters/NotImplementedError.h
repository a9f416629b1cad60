#pragma once

#include <stdexcept>

namespace Brisko::ValueConverters {

/// An operation that exists for its interface but is never meant to run.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

}

/*
 * Installs a terminate handler that ends the program at once on an uncaught std::bad_alloc and
 * passes every other termination to the handler that was installed before it.
 */
#include "OutOfMemory.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace Brisko {

namespace {

std::terminate_handler otherErrors = nullptr;

bool IsOutOfMemory(const std::exception_ptr& error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

[[noreturn]] void EndProgram()
{
    if (IsOutOfMemory(std::current_exception())) {
        std::fputs("Brisko ran out of memory and ended; the settings and game logs stay as they were "
                   "last written.\n",
                   stderr);
        // Nothing more may run: a close would write the settings of a run that has broken off.
        std::_Exit(EXIT_FAILURE);
    }
    otherErrors();
    // A terminate handler must not return, so abort follows if the earlier handler does.
    std::abort();
}

}

void EndOnUncaughtOutOfMemory()
{
    const std::terminate_handler previous = std::set_terminate(EndProgram);
    // Installing twice would otherwise record EndProgram as its own fallback and call itself.
    if (previous != EndProgram)
        otherErrors = previous;
}

}

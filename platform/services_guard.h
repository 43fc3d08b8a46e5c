/*
 * Turns exceptions leaving a handler into showError messages and a false result.
 */
#pragma once

#include "document/lesson_error.h"

#include <exception>
#include <new>

namespace zk {

template <typename Fn>
bool runGuarded(Services& services, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const LessonError& error) {
        services.showError(error.what());
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, which would otherwise take it with the
        // general message.
        services.showError("Not enough memory to finish the operation.");
    } catch (const std::exception& error) {
        services.showError(std::string("Unexpected error: ") + error.what());
    }
    return false;
}

}  // namespace zk

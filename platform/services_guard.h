/*
 * Turns an exception from a callable into a shown message and false; a type no handler matches
 * passes to the caller.
 */
#pragma once

#include "document/lesson_error.h"
#include "document/message.h"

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
        // bad_alloc derives from std::exception, so its handler must come first.
        services.showError(Message::text("Not enough memory to finish the operation."));
    } catch (const std::exception& error) {
        services.showError(Message::text("Unexpected error: %1", {error.what()}));
    }
    return false;
}

}  // namespace zk

/*
 * Holds the one live back end, which registers itself on construction and is forgotten on
 * destruction.
 */
#include "engine/platform/Backend.h"

#include <stdexcept>

namespace undercut {
namespace {

Backend* currentBackend = nullptr;

}  // namespace

Backend* Backend::Find() {
    return currentBackend;
}

Backend::Backend() {
    // Throwing before the assignment leaves the first back end registered, as a failed constructor
    // runs no destructor.
    if (currentBackend) throw std::logic_error("There can be only one window");
    currentBackend = this;
}

Backend::~Backend() {
    currentBackend = nullptr;
}

}  // namespace undercut

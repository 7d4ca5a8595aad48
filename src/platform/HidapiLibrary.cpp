/*
 * Counts the live objects so that the first runs hid_init and the last one to go runs hid_exit.
 */
#include "platform/HidapiLibrary.h"

#include <hidapi/hidapi.h>

#include <mutex>

namespace tavrix {
namespace {

std::mutex libraryMutex;
int libraryUsers = 0;

} // namespace

HidapiLibrary::HidapiLibrary() {
    // Held through hid_init, so a second constructor returns only after that call has finished.
    std::lock_guard lock(libraryMutex);
    if (libraryUsers++ == 0)
        hid_init();
}

HidapiLibrary::~HidapiLibrary() {
    std::lock_guard lock(libraryMutex);
    if (--libraryUsers == 0)
        hid_exit();
}

} // namespace tavrix

#pragma once

namespace tavrix {

// Keeps hidapi initialised while any controller or device still uses it.
class HidapiLibrary {
public:
    HidapiLibrary();
    ~HidapiLibrary();
    HidapiLibrary(const HidapiLibrary&) = delete;
    HidapiLibrary& operator=(const HidapiLibrary&) = delete;
};

} // namespace tavrix

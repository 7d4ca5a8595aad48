#pragma once

#include <string>

namespace tavrix {

// hidapi's texts are wide strings (UTF-32 here); the program's are UTF-8.
std::string hidText(const wchar_t* text);

// Keeps hidapi initialised while any controller or device still uses it.
class HidapiLibrary {
public:
    HidapiLibrary();
    ~HidapiLibrary();
    HidapiLibrary(const HidapiLibrary&) = delete;
    HidapiLibrary& operator=(const HidapiLibrary&) = delete;
};

} // namespace tavrix

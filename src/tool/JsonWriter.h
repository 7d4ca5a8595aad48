#pragma once

// A small JSON writer for the tool's --json output: one compact line, keys in
// the order written, strings as UTF-8.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The name of the next member of the object being written.
    void key(std::string_view name);

    void string(std::string_view bytes);
    void number(std::int64_t value);
    void boolean(bool value);
    void null();

    const std::string& text() const { return out; }

private:
    void beforeValue();

    std::string out;
    std::vector<bool> firstInside; // one entry for each open object or array
    bool afterKey = false;
};

// `bytes` as a JSON string with its quotes. Valid UTF-8 is kept as it is; a
// byte that is no part of a valid UTF-8 sequence stands for the character of
// its value, as in Latin-1, which is what the tables' older text is written
// in. Control characters, quote and backslash are escaped.
std::string jsonString(std::string_view bytes);

} // namespace tavrix

/*
 * Fetches message texts through an optional hook and fills in their counts and arguments. With a
 * translate hook coreText leaves the whole work to it; without one it fills the count into the
 * English text. Callers run fillArguments on the result, so counts are in place before "%1" to
 * "%9" are replaced. The hooks are plain globals without a lock.
 */
#include "document/CoreText.h"

#include <vector>

namespace tavrix {
namespace {

TranslateHook translateHook = nullptr;
NumberHook numberHook = nullptr;

// What QCoreApplication::translate does with a count where no catalogue has
// the text: "%n" plain, "%Ln" as the locale writes it.
std::string withCountFilled(std::string text, int n) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
            filled += std::to_string(n);
            ++i;
        } else if (text[i] == '%' && i + 2 < text.size() && text[i + 1] == 'L' &&
                   text[i + 2] == 'n') {
            // Goes through coreNumber, so a number hook takes effect even when no translate hook
            // is set.
            filled += coreNumber(n);
            i += 2;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace

void setCoreTextHooks(TranslateHook translate, NumberHook number) {
    translateHook = translate;
    numberHook = number;
}

std::string coreText(const char* context, const char* sourceText, const char* disambiguation,
                     int n) {
    if (translateHook)
        return translateHook(context, sourceText, disambiguation, n);
    // Zero is a count too; only a negative n leaves "%n" and "%Ln" standing.
    return n >= 0 ? withCountFilled(sourceText, n) : std::string(sourceText);
}

std::string coreNumber(long long n) {
    return numberHook ? numberHook(n) : std::to_string(n);
}

std::string fillArguments(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string filled;
    filled.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        // With two arguments "%3" has index 2 and is copied as it stands; "%12" is read as "%1"
        // followed by a 2.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            filled.append(values[index]);
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

} // namespace tavrix

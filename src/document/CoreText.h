#pragma once

// The core's messages in the user's language without Qt: the program that
// runs the core installs hooks once at start that look texts up in its
// catalogues and write numbers as its locale does. Without hooks the English
// text and plain digits come back, as the tests and the fuzz targets see them.
//
// The calls are spelt as QCoreApplication::translate is, with a literal
// context and text, so that lupdate takes coreText for translate and collects
// the texts into the catalogues.

#include <initializer_list>
#include <string>
#include <string_view>

// A text kept in a table and translated where it is shown, with coreText and
// the same context; lupdate takes it for QT_TRANSLATE_NOOP.
#define CORE_TEXT_NOOP(context, sourceText) sourceText
// The same with a comment that tells two uses of one text apart, as
// QT_TRANSLATE_NOOP3 has it; the comment is what the text is looked up with.
#define CORE_TEXT_NOOP3(context, sourceText, comment)                                              \
    { sourceText, comment }

namespace tavrix {

// The text for `sourceText` in `context`; `n` >= 0 picks a plural form, and
// its "%n" is replaced with the plain digits of n, "%Ln" with n as the
// locale writes numbers. Both as QCoreApplication::translate has them.
using TranslateHook = std::string (*)(const char* context, const char* sourceText,
                                      const char* disambiguation, int n);
// A count as the user's locale writes it ("1.234" in German).
using NumberHook = std::string (*)(long long n);

// Set once at start, before any message is made; nullptr puts the English
// text or the plain digits back.
void setCoreTextHooks(TranslateHook translate, NumberHook number);

std::string coreText(const char* context, const char* sourceText,
                     const char* disambiguation = nullptr, int n = -1);

// A number for a message; not for data that files or scripts read.
std::string coreNumber(long long n);

// "%1" to "%9" in `pattern` replaced with the arguments, once each place
// they stand, so that a translation may put them in another order; a
// placeholder without an argument, and any other "%", stay as they are. An
// argument's own "%1" is never replaced again.
std::string fillArguments(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace tavrix

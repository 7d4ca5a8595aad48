#include "keymap/ShortCaptions.h"

#include <QChar>

#include <array>
#include <utility>

namespace tavrix {
namespace {

// The short forms keycaps print, for captions of one word and for the words
// of longer ones.
constexpr std::array<std::pair<const char*, const char*>, 26> shortWords{{
    {"Backspace", "BkSp"}, {"CapsLock", "Caps"}, {"Return", "Ret"}, {"Enter", "Ent"},
    {"Escape", "Esc"},     {"Space", "Spc"},     {"Scroll", "Scr"}, {"Lock", "Lk"},
    {"Shift", "Shft"},     {"Ctrl", "Ctl"},      {"Mouse", "Ms"},   {"Print", "Prt"},
    {"PrtScr", "PrtSc"},   {"Screen", "Scr"},    {"Pause", "Paus"}, {"Insert", "Ins"},
    {"Delete", "Del"},     {"Page", "Pg"},       {"Volume", "Vol"}, {"Down", "Dn"},
    {"Left", "Lt"},        {"Right", "Rt"},      {"Menu", "Mnu"},   {"Again", "Agn"},
    {"Convert", "Conv"},   {"Katakana", "Kana"},
}};

// "ScrollLock" as "Scroll", "Lock"; "L-Shift" as "L", "Shift"; "Num 7" as
// "Num", "7": at blanks and hyphens, and where a capital follows a small
// letter.
QStringList wordsOf(const QString& caption) {
    QStringList words;
    QString word;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c.isSpace() || c == u'-') {
            if (!word.isEmpty())
                words << word;
            word.clear();
            continue;
        }
        if (c.isUpper() && !word.isEmpty() && word.back().isLower()) {
            words << word;
            word.clear();
        }
        word += c;
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

bool hasDigit(const QString& word) {
    for (const QChar c : word)
        if (c.isDigit())
            return true;
    return false;
}

QString shortWord(const QString& word) {
    for (const auto& [whole, shortForm] : shortWords)
        if (word == QLatin1String(whole))
            return QLatin1String(shortForm);
    return word;
}

} // namespace

QStringList shorterCaptions(const QString& caption) {
    QStringList forms;
    const auto offer = [&](const QString& form) {
        const QString& last = forms.isEmpty() ? caption : forms.back();
        if (!form.isEmpty() && form.size() < last.size())
            forms << form;
    };
    const QStringList words = wordsOf(caption);
    offer(words.join(QString()));
    // A caption of one word keycaps shorten as a whole ("CapsLock" to
    // "Caps") before its parts.
    offer(shortWord(caption));
    QStringList shortened;
    for (const QString& word : words)
        shortened << shortWord(word);
    offer(shortened.join(QString()));
    // The last resort that still reads: each word's first letters. A word
    // with a digit stays whole: "F13" cut would be another key.
    for (const qsizetype letters : {3, 2}) {
        QStringList cut;
        for (const QString& word : shortened)
            cut << (hasDigit(word) ? word : word.left(letters));
        offer(cut.join(QString()));
    }
    return forms;
}

} // namespace tavrix

#include "platform/DesktopLayout.h"
#include "platform/X11KeyboardRules.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace tavrix::platform {
namespace {

TEST(DesktopLayout, TheFirstLayoutOfTheKeyboardFile) {
    // Layouts and variants pair up by position: "us,de" with ",nodeadkeys" gives plain us, because
    // the empty first variant belongs to us.
    const std::pair<const char*, const char*> cases[] = {
        {"XKBMODEL=\"pc105\"\nXKBLAYOUT=\"de\"\nXKBVARIANT=\"\"\n", "de"},
        {"XKBLAYOUT=\"de,us\"\nXKBVARIANT=\"nodeadkeys,\"\n", "de(nodeadkeys)"},
        {"XKBLAYOUT=us,de\nXKBVARIANT=,nodeadkeys\n", "us"},
        {"  XKBLAYOUT='fr'\n", "fr"},
        {"# XKBLAYOUT=\"de\"\nXKBMODEL=pc105\n", ""},
        {"XKBLAYOUTS=\"de\"\n", ""},
        {"", ""},
    };
    for (const auto& [text, layout] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(layoutOfKeyboardFile(QString::fromUtf8(text)), layout);
    }
}

// A FIFO in the keyboard file's place would hold the editor's start; a huge
// file would fill its memory. Neither is read.
TEST(DesktopLayout, AKeyboardFileThatIsNoSmallRegularFileIsNotRead) {
    QTemporaryDir folder;
    const std::string fifo = QFile::encodeName(folder.filePath(QStringLiteral("fifo"))).toStdString();
    const std::string huge = QFile::encodeName(folder.filePath(QStringLiteral("huge"))).toStdString();
    const std::string plain = QFile::encodeName(folder.filePath(QStringLiteral("keyboard"))).toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    {
        QFile file(QString::fromStdString(huge));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("XKBLAYOUT=\"de\"\n");
        ASSERT_TRUE(file.resize(1024 * 1024));
        QFile small(QString::fromStdString(plain));
        ASSERT_TRUE(small.open(QIODevice::WriteOnly));
        small.write("XKBLAYOUT=\"de\"\n");
    }
    EXPECT_EQ(layoutOfKeyboardFileAt(fifo), QString());
    EXPECT_EQ(layoutOfKeyboardFileAt(huge), QString());
    EXPECT_EQ(layoutOfKeyboardFileAt(plain), QStringLiteral("de"));
}

TEST(DesktopLayout, TheFirstLayoutOfTheX11RulesNames) {
    // The lengths are spelled out because the data holds NUL bytes; without the 17, QByteArray
    // would stop after "evdev".
    const std::pair<QByteArray, const char*> cases[] = {
        {QByteArray("evdev\0pc105\0de,us\0nodeadkeys,\0grp:alt_shift_toggle\0", 51),
         "de(nodeadkeys)"},
        {QByteArray("evdev\0pc105\0fr\0\0\0", 17), "fr"},
        {QByteArray("evdev\0pc105", 11), ""},
        {QByteArray(), ""},
    };
    for (const auto& [names, layout] : cases) {
        SCOPED_TRACE(layout);
        EXPECT_EQ(layoutOfRulesNames(names), layout);
    }
}

} // namespace
} // namespace tavrix::platform

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

// Qt tests run headless and locale-free, whatever the machine has.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tavrix Table Editor");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The key dialogs one at a time, in the user's language, to look at under a
// real display. Not a test: nothing here is checked automatically.
//   dialog_showcase keys|macro31|macro8|macro4|macros

#include "document/KeyTable.h"
#include "keys/KeySelectDialog.h"
#include "keys/MacroDialog.h"
#include "keys/MacroSelectDialog.h"
#include "translations/Translations.h"

#include <QApplication>
#include <QTextStream>

#include <memory>

using namespace tavrix;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installTranslations();
    const QString name = app.arguments().value(1);
    std::unique_ptr<QDialog> dialog;
    if (name == QLatin1String("keys")) {
        auto keys = std::make_unique<KeySelectDialog>(nullptr);
        keys->enableExtraKeys(true, Chip::Sylvo, Matrix::M20x12);
        dialog = std::move(keys);
    } else if (name.startsWith(QLatin1String("macro")) && name != QLatin1String("macros")) {
        auto macro = std::make_unique<MacroDialog>(name.mid(5).toInt(), nullptr);
        const std::uint16_t sample[] = {0xE1, 0x04, 0x58, 0x2B};
        for (int k = 1; k <= 4; ++k)
            macro->setSlotCode(k, sample[k - 1]);
        dialog = std::move(macro);
    } else if (name == QLatin1String("macros")) {
        dialog = std::make_unique<MacroSelectDialog>(nullptr);
    } else {
        QTextStream(stderr) << "dialog_showcase keys|macro31|macro8|macro4|macros\n";
        return 2;
    }
    dialog->show();
    return app.exec();
}

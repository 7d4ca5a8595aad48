/*
 * Turns a source message's parts into one text and passes it to showMessage, for reporters that
 * don't override this.
 */
#include "document/Reporter.h"

#include "document/SourceScanner.h"

namespace tavrix {

void Reporter::showSourceMessage(const SourceMessage& message) {
    showMessage(sourceMessageText(message.kind, message.text, message.line, message.lineText,
                                  message.column));
}

} // namespace tavrix

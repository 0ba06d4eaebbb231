/*
 * Holds the framework language in one variable; a text InFrameworkLanguage has already picked
 * stays as it was.
 */
#include "platform/text/Language.h"

namespace platform::text {

namespace {
FrameworkLanguage g_language = FrameworkLanguage::English;
}

void SetFrameworkLanguage(FrameworkLanguage language) {
    g_language = language;
}

FrameworkLanguage CurrentFrameworkLanguage() {
    return g_language;
}

}  // namespace platform::text

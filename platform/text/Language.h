#pragma once

namespace platform::text {

// The languages of the texts the framework shows on its own (prompts, file errors).
enum class FrameworkLanguage { English, Polish };

// The program sets its language at start, before any document exists; English until then.
void SetFrameworkLanguage(FrameworkLanguage language);
FrameworkLanguage CurrentFrameworkLanguage();

// The English or the Polish form, by the current framework language.
inline const char* InFrameworkLanguage(const char* english, const char* polish) {
    return CurrentFrameworkLanguage() == FrameworkLanguage::Polish ? polish : english;
}

}  // namespace platform::text

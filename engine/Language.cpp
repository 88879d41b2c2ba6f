// SPDX-License-Identifier: MIT
#include "Language.h"

#include "Errors.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

// Picks the program's language from the command line, falling back to the environment. An explicit
// code must match exactly or an error is raised, while environment values are read as locale names
// and always give a language. The option is removed from the argument array in place.
const char* const LangOption = "--lang";

// The first of the variables that is set and not empty; empty when none is.
std::string_view FirstSet(std::initializer_list<const char*> Names)
{
    for (const char* name : Names)
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return {};
}

TLanguage CodeOrFail(std::string_view Code)
{
    if (std::optional<TLanguage> language = LanguageOfCode(Code))
        return *language;
    // The language is not known yet, so the message has both.
    RaiseError("--lang: ожидается ru или en / expected ru or en, not \"" + std::string(Code) + '"');
}

} // namespace

TLanguage LanguageOfLocale(std::string_view Locale)
{
    // language[_territory][.codeset][@modifier]
    const std::string_view language = Locale.substr(0, Locale.find_first_of("_.@"));
    // "C.UTF-8" is cut to "C" and gives Russian; "de_DE" becomes "de" and gives English. Case
    // matters, so "RU" gives English.
    if (language.empty() || language == "C" || language == "POSIX" || language == "ru")
        return TLanguage::Russian;
    return TLanguage::English;
}

std::optional<TLanguage> LanguageOfCode(std::string_view Code)
{
    if (Code == "ru")
        return TLanguage::Russian;
    if (Code == "en")
        return TLanguage::English;
    return std::nullopt;
}

TLanguage UserLanguage()
{
    // An unknown value here, such as "fr", gives English instead of an error.
    if (std::string_view chosen = FirstSet({"KORVALIS_LANG"}); !chosen.empty())
        return LanguageOfLocale(chosen);
    return LanguageOfLocale(FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"}));
}

TLanguage ChooseLanguage(int& Argc, char** Argv)
{
    std::optional<TLanguage> chosen;
    int kept = std::min(Argc, 1); // the program's name stays
    for (int i = 1; i < Argc; ++i) {
        const std::string_view argument = Argv[i];
        if (argument == LangOption) {
            // The empty code always raises, so the read of Argv[++i] below stays inside the
            // arguments.
            if (i + 1 == Argc)
                CodeOrFail({});
            chosen = CodeOrFail(Argv[++i]);
        } else if (argument.starts_with(std::string(LangOption) + '=')) {
            chosen = CodeOrFail(argument.substr(std::string_view(LangOption).size() + 1));
        } else {
            // kept never exceeds i, so no unread argument is overwritten.
            Argv[kept++] = Argv[i];
        }
    }
    // For "prog --lang en file", kept is 2 and the last two slots become null.
    std::fill(Argv + kept, Argv + Argc, nullptr);
    Argc = kept;
    return chosen ? *chosen : UserLanguage();
}

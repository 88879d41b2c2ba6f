// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

// The languages the programs speak. Russian is the language every text is
// written in, and the default.
enum class TLanguage { Russian, English };

// The language a locale name stands for ("ru_RU.UTF-8", "en_GB", "de"):
// Russian for a Russian locale and for the C (POSIX) locale, or no locale at
// all, which ask for no language in particular; English for any other.
TLanguage LanguageOfLocale(std::string_view Locale);

// The language of a code typed after --lang: "ru" or "en"; none for another.
std::optional<TLanguage> LanguageOfCode(std::string_view Code);

// The user's language: KORVALIS_LANG when it is set (a code or a locale
// name), else that of the desktop's locale, the first set of LC_ALL,
// LC_MESSAGES and LANG, which is where the C library looks for the language
// of its messages.
TLanguage UserLanguage();

// The program's language: that of "--lang CODE" (or "--lang=CODE") when the
// arguments hold one, else UserLanguage(). The option is taken out of
// argc/argv (argv stays null-terminated), so that whatever reads the
// arguments afterwards, such as the name of a project to open, never sees it.
// A missing or unknown code fails with EKorvalisError.
TLanguage ChooseLanguage(int& Argc, char** Argv);

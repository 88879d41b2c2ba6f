// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The programs' own texts are Russian. Every text a user can meet (messages,
// status texts, the report) is written as Tr(Context, Text), the context
// naming the class or unit the text belongs to, so that a program can show a
// translation. The engine has no Qt, so the translation is a hook: the wizard
// installs one that asks its Qt translators; a program that installs none
// (the embedding library's hosts, the model's tests) keeps every text as
// written. lupdate finds these texts when told
// -tr-function-alias QT_TRANSLATE_NOOP+=Tr.
using TTranslator = std::string (*)(const char* Context, const char* Text);

// Marks a text kept in a table or a constant for Tr with the same context
// where it is shown; lupdate finds it when told
// -tr-function-alias QT_TRANSLATE_NOOP+=TrNoop.
constexpr const char* TrNoop(const char* /*Context*/, const char* Text)
{
    return Text;
}

// Translator null: the texts stand as written.
void InstallTranslator(TTranslator Translator);
std::string Tr(const char* Context, const char* Text);

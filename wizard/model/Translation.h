// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The wizard's own texts are Russian. The model writes every text it shows
// (messages, status texts, the report) as Tr(Context, Text), the context
// naming the class or unit the text belongs to, so that the window can show a
// translation once one is added. lupdate finds these texts when told
// -tr-function-alias QT_TRANSLATE_NOOP+=Tr. Until a translator is installed
// (the batch tool, the model's tests) every text stands as written.
using TTranslator = std::string (*)(const char* Context, const char* Text);

// Marks a text kept in a table for Tr with the same context where it is
// shown; lupdate finds it when told -tr-function-alias QT_TRANSLATE_NOOP+=TrNoop.
constexpr const char* TrNoop(const char* /*Context*/, const char* Text)
{
    return Text;
}

// Translator null: the texts stand as written.
void InstallTranslator(TTranslator Translator);
std::string Tr(const char* Context, const char* Text);

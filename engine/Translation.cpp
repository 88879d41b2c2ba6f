// SPDX-License-Identifier: MIT
#include "Translation.h"

namespace {

// While this is null, Tr ignores Context and returns a copy of Text unchanged.
TTranslator Installed = nullptr;

} // namespace

void InstallTranslator(TTranslator Translator)
{
    Installed = Translator;
}

std::string Tr(const char* Context, const char* Text)
{
    return Installed ? Installed(Context, Text) : std::string(Text);
}

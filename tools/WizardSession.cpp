// SPDX-License-Identifier: GPL-3.0-or-later
#include "WizardSession.h"

#include "Commands.h"
#include "Substitute.h"

#include "CaseFold.h"
#include "Random.h"
#include "Translation.h"
#include "WizardModel.h"

// Small helpers that hold no state of their own: they reseed the shared random generator, click
// the wizard model through its pages, and look up or split field names.
std::uint64_t SeedGenerator(std::optional<std::uint64_t> Seed)
{
    if (Seed)
        SetRandSeed(*Seed);
    else
        Randomize();
    return RandSeed();
}

void MoveToPage(TWizardModel& Model, std::int32_t Page)
{
    // Each click has to bring FState closer to Page or throw, as nothing else ends these loops.
    while (Model.FState < Page)
        Model.btnNextClick();
    while (Model.FState > Page)
        Model.btnPrevClick();
}

std::int32_t FindName(const std::vector<std::string>& Names, const std::string& Name)
{
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (EqualFolded(Names[i], Name))
            return static_cast<std::int32_t>(i);
    return -1;
}

std::vector<std::string> FieldNames(const TSample& Sample)
{
    std::vector<std::string> names;
    for (const TFieldInfo& field : Sample.FFields)
        names.push_back(field.Name);
    return names;
}

std::pair<std::string, std::string> SplitAssignment(const std::string& Option, const std::string& Text)
{
    const std::size_t cut = Text.rfind('=');
    // "a=b=0.5" gives "a=b" and "0.5"; "=5" is refused for its empty name, while "a=" passes with
    // an empty value.
    if (cut == std::string::npos || cut == 0)
        throw EUsageError(Substitute(Tr("WizardSession", "%1 %2: ожидается ИМЯ=ЗНАЧЕНИЕ"), {Option, Text}));
    return {Text.substr(0, cut), Text.substr(cut + 1)};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Substitute.h"

// Fills the template in one pass, so a "%2" inside a substituted value is not expanded again;
// "%10" is read as %1 followed by "0", and "%0" is plain text.
std::string Substitute(std::string_view Text, std::initializer_list<std::string_view> Values)
{
    std::string filled;
    filled.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const std::size_t index = i + 1 < Text.size() && Text[i] == '%' && Text[i + 1] >= '1' && Text[i + 1] <= '9'
            ? static_cast<std::size_t>(Text[i + 1] - '1')
            : Values.size();
        if (index < Values.size()) {
            filled += Values.begin()[index];
            ++i;
        } else {
            filled += Text[i];
        }
    }
    return filled;
}

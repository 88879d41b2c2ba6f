// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// The values of the wizard's page controls. The wizard model keeps them, under
// the names of the controls, so that the window, the project file and the
// batch tool read and change the pages through the same rules; the window only
// shows them and writes the user's input back. Texts are UTF-8, as typed.

struct TControlValue {
    bool Enabled = true;
};

struct TEditValue : TControlValue {
    std::string Text;
};

// An integer spin field. Its value is the integer its text spells, or its
// minimum when the text is no integer; the text itself may stand outside the
// range until the field is left.
struct TSpinValue : TEditValue {
    TSpinValue(std::int32_t MinValue, std::int32_t MaxValue, std::int32_t Value);

    std::int32_t MinValue;
    std::int32_t MaxValue;

    std::int32_t Value() const;
    // The value brought into the range.
    std::int32_t CheckValue(std::int32_t NewValue) const;
    // Writes the text of the value brought into the range. Returns whether the
    // text changed (which is when the field's change handler runs).
    bool SetValue(std::int32_t NewValue);
    // Leaving the field: an out-of-range value is brought back to the nearest
    // limit. Returns whether the text changed.
    bool Exit();
};

struct TCheckBoxValue : TControlValue {
    bool Checked = false;
};

// A group of exclusive choices; -1 selects none.
struct TChoiceValue : TControlValue {
    TChoiceValue(std::int32_t Count, std::int32_t ItemIndex) : Count(Count), ItemIndex(ItemIndex) {}

    const std::int32_t Count;
    std::int32_t ItemIndex;
};

// A list whose current item is ItemIndex (-1: none).
struct TListValue : TControlValue {
    std::int32_t ItemIndex = -1;
};

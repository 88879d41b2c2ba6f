// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlValues.h"

#include "Conversions.h"

// Keeps a spin field's number as text, parsing it on each read and limiting it on each SetValue.
// The initial value is written as given, without a range check.
TSpinValue::TSpinValue(std::int32_t MinValue, std::int32_t MaxValue, std::int32_t Value)
    : MinValue(MinValue), MaxValue(MaxValue)
{
    Text = IntToStr(Value);
}

std::int32_t TSpinValue::Value() const
{
    std::int32_t value = 0;
    return TryStrToInt(Text, value) ? value : MinValue;
}

std::int32_t TSpinValue::CheckValue(std::int32_t NewValue) const
{
    if (NewValue < MinValue)
        return MinValue;
    if (NewValue > MaxValue)
        return MaxValue;
    return NewValue;
}

bool TSpinValue::SetValue(std::int32_t NewValue)
{
    const std::string text = IntToStr(CheckValue(NewValue));
    if (text == Text)
        return false;
    Text = text;
    return true;
}

bool TSpinValue::Exit()
{
    // With a range of 1 to 10, the text 50 reads as 50, is limited to 10 and rewritten.
    const std::int32_t value = Value();
    return CheckValue(value) != value && SetValue(value);
}

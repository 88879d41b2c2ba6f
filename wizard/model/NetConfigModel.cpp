// SPDX-License-Identifier: GPL-3.0-or-later
// Page 2: the hidden layers and the steepness of the logistic function.
#include "WizardModel.h"

#include "Conversions.h"
#include "Errors.h"
#include "Translation.h"
#include "neural.h"

#include <algorithm>

void TWizardModel::tsNetConfigShow()
{
    if (edtAlpha.Text.empty())
        edtAlpha.Text = std::string(1, '1'); // (a plain literal trips a false -Wrestrict of GCC 12)
    edtAlphaExit();
    SetHideLayerCount(FNetwork.CountLayers() - 2);
    const std::int32_t count = seHideLayerCount.Value();
    sgHideLayerConfig.resize(std::max(count, 0));
    for (std::int32_t i = 1; i <= count; ++i)
        sgHideLayerConfig[i - 1] = IntToStr(FNetwork.GetLayerSize(i));
    stEntryLayer = IntToStr(FNetwork.GetLayerSize(0));
    stOutputLayer = IntToStr(FNetwork.GetLayerSize(count + 1));
    // Filling the page is no edit.
    FPageChanged = false;
}

void TWizardModel::SetHideLayerCount(std::int32_t Count)
{
    if (seHideLayerCount.SetValue(Count))
        seHideLayerCountChange();
}

void TWizardModel::EditHideLayerCount(const std::string& Text)
{
    if (Text == seHideLayerCount.Text)
        return;
    seHideLayerCount.Text = Text;
    seHideLayerCountChange();
}

void TWizardModel::seHideLayerCountExit()
{
    if (seHideLayerCount.Exit())
        seHideLayerCountChange();
}

void TWizardModel::seHideLayerCountChange()
{
    // Rows that appear get no unit count: the user types it.
    sgHideLayerConfig.resize(std::max(seHideLayerCount.Value(), 0));
    FPageChanged = true;
}

void TWizardModel::sgHideLayerConfigClick()
{
    FPageChanged = true;
}

void TWizardModel::sgHideLayerConfigGetEditMask()
{
    FPageChanged = true;
}

void TWizardModel::SetAlphaPosition(std::int32_t Position)
{
    Position = std::clamp(Position, 1, 400);
    if (Position == tbAlpha)
        return;
    tbAlpha = Position;
    tbAlphaChange();
}

void TWizardModel::tbAlphaChange()
{
    const double a = tbAlpha / 100.0;
    edtAlpha.Text = FloatToStrGeneral(a, 3);
    Series1.clear();
    for (int i = -20; i <= 20; ++i) {
        const double x = i / 2.0;
        Series1.push_back({x, Sigmoid(x, a)});
    }
    FPageChanged = true;
}

void TWizardModel::edtAlphaExit()
{
    FPageChanged = true;
    const double x = StrToFloat(edtAlpha.Text);
    if (x < 0.01 || x > 4)
        RaiseError(Tr("TWizardModel", "Параметр должен быть в диапазоне 0.01..4"));
    // When the slider already stands there, the box keeps the text as typed,
    // and that text is what the network receives.
    SetAlphaPosition(RoundHalfEven(x * 100));
}

void TWizardModel::ApplyNetConfig()
{
    if (!FPageChanged)
        return;
    const std::int32_t n = seHideLayerCount.Value();
    FNetwork.SetCountLayers(n + 2);
    FNetwork.SetLayerSize(0, FInputCount);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::string cell =
            i <= static_cast<std::int32_t>(sgHideLayerConfig.size()) ? sgHideLayerConfig[i - 1] : "";
        FNetwork.SetLayerSize(i, StrToInt(cell));
    }
    FNetwork.SetLayerSize(n + 1, FOutputCount);
    FNetwork.Alpha = StrToFloat(edtAlpha.Text);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Page 2: the hidden layers and the steepness of the logistic function.
#include "NetConfigModel.h"

#include "WizardModel.h"

#include "Conversions.h"
#include "Errors.h"
#include "Translation.h"
#include "neural.h"

#include <algorithm>

void TNetConfigModel::tsNetConfigShow()
{
    if (edtAlpha.Text.empty())
        edtAlpha.Text = std::string(1, '1'); // (a plain literal trips a false -Wrestrict of GCC 12)
    edtAlphaExit();
    SetHideLayerCount(FWizard.FNetwork.CountLayers() - 2);
    const std::int32_t count = seHideLayerCount.Value();
    sgHideLayerConfig.resize(std::max(count, 0));
    for (std::int32_t i = 1; i <= count; ++i)
        sgHideLayerConfig[i - 1] = IntToStr(FWizard.FNetwork.GetLayerSize(i));
    stEntryLayer = IntToStr(FWizard.FNetwork.GetLayerSize(0));
    stOutputLayer = IntToStr(FWizard.FNetwork.GetLayerSize(count + 1));
    // Filling the page is no edit.
    FWizard.FPageChanged = false;
}

void TNetConfigModel::SetHideLayerCount(std::int32_t Count)
{
    if (seHideLayerCount.SetValue(Count))
        seHideLayerCountChange();
}

void TNetConfigModel::EditHideLayerCount(const std::string& Text)
{
    if (Text == seHideLayerCount.Text)
        return;
    seHideLayerCount.Text = Text;
    seHideLayerCountChange();
}

void TNetConfigModel::seHideLayerCountExit()
{
    if (seHideLayerCount.Exit())
        seHideLayerCountChange();
}

void TNetConfigModel::seHideLayerCountChange()
{
    // Rows that appear get no unit count: the user types it.
    sgHideLayerConfig.resize(std::max(seHideLayerCount.Value(), 0));
    FWizard.FPageChanged = true;
}

void TNetConfigModel::sgHideLayerConfigClick()
{
    FWizard.FPageChanged = true;
}

void TNetConfigModel::sgHideLayerConfigGetEditMask()
{
    FWizard.FPageChanged = true;
}

void TNetConfigModel::SetAlphaPosition(std::int32_t Position)
{
    Position = std::clamp(Position, 1, 400);
    if (Position == tbAlpha)
        return;
    tbAlpha = Position;
    tbAlphaChange();
}

void TNetConfigModel::tbAlphaChange()
{
    const double a = tbAlpha / 100.0;
    edtAlpha.Text = FloatToStrGeneral(a, 3);
    Series1.clear();
    for (int i = -20; i <= 20; ++i) {
        const double x = i / 2.0;
        Series1.push_back({x, Sigmoid(x, a)});
    }
    FWizard.FPageChanged = true;
}

void TNetConfigModel::edtAlphaExit()
{
    FWizard.FPageChanged = true;
    const double x = StrToFloat(edtAlpha.Text);
    if (x < 0.01 || x > 4)
        RaiseError(Tr("TNetConfigModel", "Параметр должен быть в диапазоне 0.01..4"));
    // When the slider already stands there, the box keeps the text as typed,
    // and that text is what the network receives.
    SetAlphaPosition(RoundHalfEven(x * 100));
}

void TNetConfigModel::ApplyNetConfig()
{
    if (!FWizard.FPageChanged)
        return;
    const std::int32_t n = seHideLayerCount.Value();
    FWizard.Learn.History.Clear();
    FWizard.FNetwork.SetCountLayers(n + 2);
    FWizard.FNetwork.SetLayerSize(0, FWizard.FInputCount);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::string cell =
            i <= static_cast<std::int32_t>(sgHideLayerConfig.size()) ? sgHideLayerConfig[i - 1] : "";
        FWizard.FNetwork.SetLayerSize(i, StrToInt(cell));
    }
    FWizard.FNetwork.SetLayerSize(n + 1, FWizard.FOutputCount);
    FWizard.FNetwork.Alpha = StrToFloat(edtAlpha.Text);
}

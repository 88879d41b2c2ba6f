// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include "Conversions.h"
#include "StopCriteria.h"
#include "Translation.h"
#include "WizardModel.h"

namespace {

// Gives every number in a field's formula the same format: the bound, the range and the sigmoid
// parameter.
std::string Fixed2(double Value)
{
    return FloatToStrFixed(Value, 5, 2);
}

// Builds one line from the field's name, the formula of its normalisation and its neuron number. A
// linear field with Min 2 and Max 10 reads as (X-2)/8, with both numbers formatted by Fixed2.
std::string FieldLine(const TFieldInfo& Field)
{
    std::string line = "    " + Field.Name + ":";
    switch (Field.NormType) {
    case ntLinear:
        line += " x= ";
        // With Min at 0 the subtraction is dropped, so a range of 0 to 10 shows as X divided by
        // 10.
        line += Field.Min != 0 ? "(X-" + Fixed2(Field.Min) + ")" : "X";
        line += "/" + Fixed2(Field.Max - Field.Min);
        break;
    case ntSigmoid:
        line += " x= 1/1+exp(-" + Fixed2(Field.Alpha) + "*X";
        break;
    // Kinds without a case, such as ntNone, add no formula, but their line still gets the neuron
    // number below.
    default:
        break;
    }
    return line + Tr("Report", " вход:") + IntToStr(Field.NeuronIndex);
}

} // namespace

// Mixes two sources: fields, layer sizes and speeds come from the sample and the network, while
// the file name, the training share and the stop values come from the page controls.
std::vector<std::string> ConfigurationReport(const TWizardModel& Model)
{
    const TNeuralNetworkINI& network = Model.FNetwork;
    std::vector<std::string> lines;
    lines.push_back(Tr("Report", "Конфигурация нейросистемы"));
    lines.push_back(Tr("Report", "Для обучения используется файл:"));
    lines.push_back("    " + Model.LearnSample.edtLearnSampleFileName.Text);
    lines.push_back("");
    lines.push_back(Tr("Report", "В качестве входных полей используются"));
    // The fields are walked twice so that inputs and targets form separate blocks, each in sample
    // order. An unused field appears in neither.
    for (const TFieldInfo& field : Model.FSample.FFields)
        if (field.FieldType == ftInput)
            lines.push_back(FieldLine(field));
    lines.push_back("");
    lines.push_back(Tr("Report", "В качестве целевых полей используются"));
    for (const TFieldInfo& field : Model.FSample.FFields)
        if (field.FieldType == ftTarget)
            lines.push_back(FieldLine(field));
    lines.push_back("");
    lines.push_back(Tr("Report", "Конфигурация нейросети"));
    lines.push_back(Tr("Report", "   Параметр сигмоиды:") + FloatToStrGeneral(network.Alpha, 5));
    lines.push_back(Tr("Report", "   Число входов:") + IntToStr(network.GetLayerSize(0)));
    // The count includes the input and output layers. A 2-10-1 network has 3 layers: one hidden
    // layer at index 1 and the outputs at index 2. With just two layers the loop below prints
    // nothing.
    const std::int32_t layers = network.CountLayers();
    lines.push_back(Tr("Report", "   Количество скрытых слоев:") + IntToStr(layers - 2));
    for (std::int32_t k = 1; k <= layers - 2; ++k)
        lines.push_back(Tr("Report", "   Слой ") + IntToStr(k) + Tr("Report", " - число нейронов:") +
                        IntToStr(network.GetLayerSize(k)));
    lines.push_back(Tr("Report", "   Число выходов:") + IntToStr(network.GetLayerSize(layers - 1)));
    lines.push_back("");
    lines.push_back(Tr("Report", "Для обучения используется:") + IntToStr(Model.LearnConfig.seUseForTeach.Value()) +
                    Tr("Report", "% записей"));
    lines.push_back(Tr("Report", "Скорость обучения:") + FloatToStrGeneral(network.TeachSpeed(), 3));
    lines.push_back(Tr("Report", "Момент: ") + FloatToStrGeneral(network.Miu, 3));
    lines.push_back("");
    lines.push_back(Tr("Report", "Критерии остановки обучения"));
    const TLearnConfigModel& settings = Model.LearnConfig;
    for (const TStopCriterionInfo& criterion : StopCriteria)
        if ((settings.*criterion.Box).Checked) {
            // The table holds this text untranslated, so it passes through Tr here, under the same
            // "Report" context it was marked with.
            std::string line = Tr("Report", criterion.ReportText) + Companion(settings, criterion).Text;
            // The check reads the first character, so ReportEnd may be an empty text in a row but
            // must not be null.
            if (*criterion.ReportEnd)
                line += Tr("Report", criterion.ReportEnd);
            lines.push_back(line);
        }
    return lines;
}

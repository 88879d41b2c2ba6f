// SPDX-License-Identifier: MIT
#pragma once

#include "Errors.h"
#include "NeuralINI.h"
#include "Normalization.h"

#include <string>
#include <string_view>
#include <vector>

// One named input or output of a trained network, with the normalisation its
// project file gives it, and its current value in the units of the data.
struct TNetworkInputDef {
    std::string Name; // UTF-8
    std::int32_t NormType = ntLinear;
    double Min = 0;
    double Max = 0;
    double Alpha = 0;
    double Mid = 0;
    double Disp = 0;
    // An input: the raw value last set. An output: the raw value of the last
    // computation.
    double Value = 0;

    // Value on the 0 ... 1 scale of the network.
    double Normalize() const;
    // Value, taken as a network output, in the units of the data.
    double Denormalize() const;
};

// A network trained with the wizard, used by field name: load a project file,
// set the inputs, compute, read the outputs. Values go in and come out in the
// units of the sample data; the normalisation is the wizard's.
//
//     TKorvalisNetwork net;
//     net.LoadFromFile("sum.krv");
//     net.SetInputByName("s1", 1);
//     net.SetInputByName("s2", 2);
//     net.Compute();
//     double sum = net.GetOutputByName("res");
//
// Failures are raised as EKorvalisError with the message in UTF-8.
class TKorvalisNetwork : public TNeuralNetworkINI {
public:
    // The engine's default network and no named inputs or outputs.
    TKorvalisNetwork() = default;
    virtual ~TKorvalisNetwork() = default;

    // Replaces the definitions and the network by the project file's. A file
    // without a trained network (or no file at all) fails with a range error
    // and leaves the definitions read and the network without layers; a later
    // load starts over as in a new object.
    virtual void LoadFromFile(const std::string& FileName);
    // Writes the definitions (inputs first, then outputs, numbered anew) and
    // the network into the project file; every other key stays as it was.
    virtual void SaveToFile(const std::string& FileName);

    // Appends Def and sizes the input (output) layer to the number of inputs
    // (outputs). A name already there, in any letter case, fails.
    void AddInput(const TNetworkInputDef& Def);
    void AddOutput(const TNetworkInputDef& Def);

    // Names compare without regard to letter case, Latin and Cyrillic alike;
    // the first match wins. An unknown name fails.
    void SetInputByName(std::string_view Name, double Value);
    double GetOutputByName(std::string_view Name) const;

    // Normalises the inputs onto -1 ... 1, runs the network and denormalises
    // the outputs.
    void Compute();

    // In the order of the input (output) neurons.
    const std::vector<TNetworkInputDef>& InputDefs() const { return FInputDefs; }
    const std::vector<TNetworkInputDef>& OutputDefs() const { return FOutputDefs; }

private:
    std::vector<TNetworkInputDef> FInputDefs;
    std::vector<TNetworkInputDef> FOutputDefs;
};

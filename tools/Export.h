// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Commands.h"

#include <ostream>
#include <string>
#include <string_view>

class TKorvalisNetwork;

// The network as one self-contained C99 (and C++) header: the weights,
// thresholds and steepness, the named inputs' normalisation and the outputs'
// denormalisation, and one function
//     static inline int IDENT_compute(const double in[], double out[])
// that computes what TKorvalisNetwork::Compute does, raw values in and out in
// the order of the named fields. Where the library raises a floating-point
// error the function returns its code and leaves out[] unchanged. Source
// names the project in the header's comment. More definitions than neurons
// fail with the library's own message.
std::string NetworkHeader(const TKorvalisNetwork& Net, std::string_view Ident, std::string_view Source);

// [A-Za-z_][A-Za-z0-9_]*
bool IsCIdentifier(std::string_view Text);

// An identifier made from a project's file name: "sum.krv" gives "sum",
// "my net 2.krv" "my_net_2", "2024.krv" "net_2024", and a name with nothing
// usable "network".
std::string IdentifierFromFileName(std::string_view FileName);

// korvalis export PROJECT [-o FILE.h] [--name IDENT]: the header on standard
// output or into FILE.h.
class TExportCommand : public TCommand {
public:
    CLI::App* AddTo(CLI::App& Tool) override;
    int Run(std::ostream& Out) const override;

private:
    std::string FProject;
    std::string FOutput;
    std::string FName;
};

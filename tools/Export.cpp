// SPDX-License-Identifier: GPL-3.0-or-later
#include "Export.h"

#include "AtomicFile.h"
#include "Conversions.h"
#include "KorvalisNet.h"
#include "Substitute.h"
#include "Translation.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

// Turns a loaded network into the text of a C header and offers this as a subcommand. Run loads
// the project, takes the prefix from --name or from the file name and hands both to NetworkHeader.
// That function first tries the highest named input and output on a copy of the network, then lets
// THeaderWriter build the text. The writer only appends lines to one string, so the order of its
// calls is the order of the generated program: helpers first, then the function that uses them,
// and in it constants, inputs, layers, outputs and the copy to out[].
bool IsIdentifierByte(char c, bool First)
{
    // Plain byte ranges do not depend on the locale, and the bytes of a UTF-8 letter outside ASCII
    // match none of them. A digit passes only when First is false.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (!First && c >= '0' && c <= '9');
}

// A double as a C literal that reads back to the same value: 17 significant
// digits, always with a point or an exponent, negative values in brackets.
std::string Literal(double Value)
{
    if (std::isnan(Value))
        return "NAN";
    // The brackets matter as much here as for finite values. NAN and INFINITY come from math.h,
    // which the header includes ahead of its first use of them.
    if (std::isinf(Value))
        return Value > 0 ? "INFINITY" : "(-INFINITY)";
    // -0.0 compares equal to 0, so only signbit can tell the two apart.
    if (Value == 0)
        return std::signbit(Value) ? "(-0.0)" : "0.0";
    std::string text = FloatToStrGeneral(Value, 17);
    // A whole number may come back as bare digits, which C reads as an integer: 3 becomes 3.0.
    // Text with an exponent must stay as it is, since 1E20.0 is not a number.
    if (text.find_first_of(".E") == std::string::npos)
        text += ".0";
    // The writer puts a minus straight before some literals. For -2.5 the brackets give -(-2.5);
    // without them it would be --2.5, a decrement that does not compile.
    return Value < 0 ? "(" + text + ")" : text;
}

// Text for inside a /* */ comment: no end of comment, no control characters.
std::string CommentText(std::string_view Text)
{
    std::string text;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(Text[i]);
        // The unsigned byte keeps UTF-8 text whole: as a signed char its bytes would be negative,
        // fall below 0x20 and turn into question marks.
        text += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
        if (c == '*' && i + 1 < Text.size() && Text[i + 1] == '/')
            text += ' ';
    }
    return text;
}

// Words for the generated comments only, with numbers in their reading form; the generated code
// takes its numbers from Literal. The cases must stay in step with those of WriteInput and
// WriteOutput.
std::string KindText(const TNetworkInputDef& Def)
{
    switch (Def.NormType) {
    case ntLinear:
        return "linear, min " + FloatToStr(Def.Min) + ", max " + FloatToStr(Def.Max);
    case ntSigmoid:
        return "logistic, steepness " + FloatToStr(Def.Alpha);
    case ntAuto:
        return "automatic, mean " + FloatToStr(Def.Mid) + ", deviation " + FloatToStr(Def.Disp);
    default:
        return "not normalised";
    }
}

// Writes the header. P is the identifier with its underscore: every name the
// header adds to a program starts with it.
class THeaderWriter {
public:
    // Keeps a reference to Net, which must outlive the writer, but copies both texts. Ident goes
    // into macro and function names unchecked, so the caller has to pass a valid C identifier.
    THeaderWriter(const TKorvalisNetwork& Net, std::string_view Ident, std::string_view Source)
        : FNet(Net), FIdent(Ident), P(std::string(Ident) + "_"), FSource(Source)
    {}

    // For one call per object: FText is not cleared, so a second call would return the header
    // twice.
    std::string Write()
    {
        WriteComment();
        const std::string guard = FIdent + "_H_INCLUDED";
        Line("#ifndef " + guard);
        Line("#define " + guard);
        Line();
        Line("#include <math.h>");
        Line();
        Line("#define " + P + "INPUTS " + IntToStr(Inputs()));
        Line("#define " + P + "OUTPUTS " + IntToStr(Outputs()));
        // These are the values the generated function returns. They are not the FAULT_ bits of the
        // helpers: overflow is 3 here but 4 there, and the generated error function translates.
        Line("#define " + P + "INVALID_OPERATION 1");
        Line("#define " + P + "DIVISION_BY_ZERO 2");
        Line("#define " + P + "OVERFLOW 3");
        Line();
        WriteFaultHelpers();
        WriteCompute();
        Line();
        Line("#endif");
        return FText;
    }

private:
    // Counts named definitions, not neurons. The first layer may be larger, and WriteCompute fills
    // the rest; NetworkHeader tries the last definition before the writer starts.
    std::int32_t Inputs() const { return static_cast<std::int32_t>(FNet.InputDefs().size()); }
    std::int32_t Outputs() const { return static_cast<std::int32_t>(FNet.OutputDefs().size()); }
    std::int32_t Size(std::int32_t Layer) const { return FNet.GetLayerSize(Layer); }
    // The generated array with the values of one layer: a0 holds the normalised inputs, and the
    // highest number the raw outputs.
    std::string Activations(std::int32_t Layer) const { return "a" + IntToStr(Layer); }

    void Line(const std::string& Text = "") { FText += Text + '\n'; }

    void WriteComment()
    {
        Line("/* SPDX-License-Identifier: MIT */");
        Line("/*");
        Line(" * " + FIdent + ": the network of the Korvalis project \"" + CommentText(FSource) + "\",");
        Line(" * as plain C99 (and C++) without a runtime, written by korvalis export.");
        Line(" *");
        Line(" *     int " + P + "compute(const double in[" + P + "INPUTS], double out[" + P + "OUTPUTS]);");
        Line(" *");
        Line(" * takes the inputs and gives the outputs in the units of the data,");
        Line(" * normalised as the project says:");
        Line(" *");
        for (std::int32_t i = 0; i < Inputs(); ++i)
            Line(" *     in[" + IntToStr(i) + "]  " + Describe(FNet.InputDefs()[i]));
        for (std::int32_t i = 0; i < Outputs(); ++i)
            Line(" *     out[" + IntToStr(i) + "]  " + Describe(FNet.OutputDefs()[i]));
        Line(" *");
        Line(" * It returns 0, or where the Korvalis library raises a floating-point");
        Line(" * error, " + P + "INVALID_OPERATION (\"Invalid floating point operation\"),");
        Line(" * " + P + "DIVISION_BY_ZERO (\"Floating point division by zero\") or");
        Line(" * " + P + "OVERFLOW (\"Floating point overflow\"), and then leaves out[]");
        Line(" * unchanged. It may be included in any number of files of a program;");
        Line(" * link with the maths library (-lm).");
        Line(" */");
    }

    // The name is free text from the project and could end the comment early; KindText adds only
    // fixed words and numbers.
    static std::string Describe(const TNetworkInputDef& Def) { return CommentText(Def.Name) + ": " + KindText(Def); }

    // Emits one small C function per operation. Each returns the plain result and adds its fault
    // to *faults, so WriteInput and WriteOutput can nest the calls in one expression and test
    // faults once afterwards.
    void WriteFaultHelpers()
    {
        const std::string invalid = P + "FAULT_INVALID", division = P + "FAULT_DIVISION",
                          overflow = P + "FAULT_OVERFLOW";
        Line("/* The faults of one operation as IEEE 754 defines them, worked out from the");
        Line("   operands and the result rather than from the processor's status flags,");
        Line("   which many small targets lack and which a compiler may test too early. */");
        // Separate bits, because one nested expression can gather several faults in the same int.
        Line("#define " + invalid + " 1");
        Line("#define " + division + " 2");
        Line("#define " + overflow + " 4");
        Line();
        // Addition and multiplication fault alike: NaN from numbers is an
        // invalid operation (inf - inf, 0 * inf), inf from finite numbers an
        // overflow.
        for (const auto& [name, operation] : {std::pair{"add", "+"}, std::pair{"mul", "*"}}) {
            Line("static inline double " + P + name + "(double a, double b, int* faults)");
            Line("{");
            Line(std::string("    double r = a ") + operation + " b;");
            Line("    if (isnan(r) && !isnan(a) && !isnan(b))");
            Line("        *faults |= " + invalid + ";");
            Line("    else if (isinf(r) && !isinf(a) && !isinf(b))");
            Line("        *faults |= " + overflow + ";");
            Line("    return r;");
            Line("}");
            Line();
        }
        Line("static inline double " + P + "div(double a, double b, int* faults)");
        Line("{");
        Line("    double r = a / b;");
        // The order of the tests sorts the cases: 0/0 is NaN and therefore invalid, 5/0 is a
        // division by zero, and 1e300/1e-300 an overflow. Infinity divided by 0 and a NaN operand
        // set nothing.
        Line("    if (isnan(r) && !isnan(a) && !isnan(b))");
        Line("        *faults |= " + invalid + ";");
        Line("    else if (b == 0 && a != 0 && !isinf(a) && !isnan(a))");
        Line("        *faults |= " + division + ";");
        Line("    else if (isinf(r) && !isinf(a) && b != 0)");
        Line("        *faults |= " + overflow + ";");
        Line("    return r;");
        Line("}");
        Line();
        Line("static inline double " + P + "exp(double a, int* faults)");
        Line("{");
        Line("    double r = exp(a);");
        // An infinite result counts only for a finite argument: exp(710) is an overflow, exp(inf)
        // is not.
        Line("    if (isinf(r) && !isinf(a))");
        Line("        *faults |= " + overflow + ";");
        Line("    return r;");
        Line("}");
        Line();
        Line("/* The library takes the logarithm of 0 for an invalid operation. */");
        Line("static inline double " + P + "log(double a, int* faults)");
        Line("{");
        // Negative arguments are caught here too. A NaN compares false and passes through without
        // a fault.
        Line("    if (a <= 0)");
        Line("        *faults |= " + invalid + ";");
        Line("    return log(a);");
        Line("}");
        Line();
        // Picks one code when several bits are set, invalid first, then division, then overflow:
        // faults 5 (1 and 4) returns INVALID_OPERATION. No bits give 0.
        Line("static inline int " + P + "error(int faults)");
        Line("{");
        Line("    if (faults & " + invalid + ")");
        Line("        return " + P + "INVALID_OPERATION;");
        Line("    if (faults & " + division + ")");
        Line("        return " + P + "DIVISION_BY_ZERO;");
        Line("    return faults ? " + P + "OVERFLOW : 0;");
        Line("}");
        Line();
    }

    void WriteCompute()
    {
        Line("static inline int " + P + "compute(const double in[], double out[])");
        Line("{");
        WriteConstants();
        // C has no arrays of length zero, so an empty layer gets none, and result below has at
        // least one element.
        for (std::int32_t l = 0; l < FNet.CountLayers(); ++l)
            if (Size(l) > 0)
                Line("    double " + Activations(l) + "[" + IntToStr(Size(l)) + "];");
        Line("    double result[" + IntToStr(std::max(Outputs(), 1)) + "];");
        if (Inputs() == 0)
            Line("    (void)in;");
        Line();

        for (std::int32_t i = 0; i < Inputs(); ++i)
            WriteInput(i);
        // The loops of the next layer read all of a0, so elements without a definition need a
        // value or they would be read uninitialised.
        for (std::int32_t i = Inputs(); i < Size(0); ++i)
            Line("    a0[" + IntToStr(i) + "] = 0.0; /* a neuron without a named input */");
        // Weight block l joins layers l and l + 1, so there is one block fewer than layers. Each
        // step reads the array the step before it filled.
        for (std::int32_t l = 0; l + 1 < FNet.CountLayers(); ++l)
            WriteLayer(l);
        for (std::int32_t i = 0; i < Outputs(); ++i)
            WriteOutput(i);

        // out[] is written only here, after the last place that can return an error; that is why
        // the outputs go through result. in[] is no longer needed by then, so a caller may pass
        // one array for both.
        Line("    for (int k = 0; k < " + P + "OUTPUTS; ++k)");
        Line("        out[k] = result[k];");
        Line("    return 0;");
        Line("}");
    }

    // Weights row by row (from-neuron, then to-neuron), thresholds by neuron.
    void WriteConstants()
    {
        for (std::int32_t l = 0; l + 1 < FNet.CountLayers(); ++l) {
            const std::int32_t n = Size(l), m = Size(l + 1);
            // WriteLayer skips an empty target layer as well, so nothing refers to the missing
            // arrays.
            if (m == 0)
                continue;
            // Without source neurons the weights would be an array of length zero, but the
            // thresholds are still needed: WriteLayer uses them in every case.
            if (n > 0) {
                Line("    static const double w" + IntToStr(l) + "[" + IntToStr(n) + "][" + IntToStr(m) + "] = {");
                for (std::int32_t i = 0; i < n; ++i) {
                    // Sizes 2 and 3 give w0[2][3], written as two rows of three numbers, which
                    // WriteLayer reads as w0[i][j].
                    std::vector<double> row(m);
                    for (std::int32_t j = 0; j < m; ++j)
                        row[j] = FNet.GetW(l, i, j);
                    Line("        {" + List(row) + "},");
                }
                Line("    };");
            }
            std::vector<double> thresholds(m);
            for (std::int32_t j = 0; j < m; ++j)
                thresholds[j] = FNet.GetWT(l, j);
            Line("    static const double t" + IntToStr(l) + "[" + IntToStr(m) + "] = {" + List(thresholds) + "};");
        }
    }

    static std::string List(const std::vector<double>& Values)
    {
        std::string text;
        for (std::size_t k = 0; k < Values.size(); ++k)
            text += (k > 0 ? ", " : "") + Literal(Values[k]);
        return text;
    }

    // Builds one C expression for the normalised value n, then stretches 0..1 to -1..1 with 2n -
    // 1. Nothing is clamped: with linear limits 10 and 20, the input 15 gives n 0.5 and activation
    // 0, while 25 gives 1.5 and 2. Each input has its own block, so the names faults and n can
    // repeat.
    void WriteInput(std::int32_t i)
    {
        const TNetworkInputDef& def = FNet.InputDefs()[i];
        const std::string x = "in[" + IntToStr(i) + "]";
        std::string n;
        switch (def.NormType) {
        case ntLinear:
            // Subtraction is an add of the negated literal. Equal limits make the divisor 0: the
            // function then returns a division by zero, or an invalid operation if the input
            // equals the limit too.
            n = P + "div(" + P + "add(" + x + ", -" + Literal(def.Min) + ", &faults), " + P + "add(" +
                Literal(def.Max) + ", -" + Literal(def.Min) + ", &faults), &faults)";
            break;
        case ntSigmoid:
            // Only the product and exp go through helpers. The sum below the outer fraction is at
            // least 1, so that division cannot be by zero.
            n = "1.0 / (1.0 + " + P + "exp(" + P + "mul(-" + Literal(def.Alpha) + ", " + x + ", &faults), &faults))";
            break;
        case ntAuto:
            // With mean 10 and deviation 2, the input 12 gives exp(-1), n 0.731 and activation
            // 0.462.
            n = "1.0 / (1.0 + " + P + "exp(" + P + "div(-" + P + "add(" + x + ", -" + Literal(def.Mid) +
                ", &faults), " + Literal(def.Disp) + ", &faults), &faults))";
            break;
        default:
            n = x;
            break;
        }
        Line("    { /* " + x + " " + Describe(def) + " */");
        Line("        int faults = 0;");
        Line("        double n = " + n + ";");
        Line("        if (faults)");
        Line("            return " + P + "error(faults);");
        Line("        a0[" + IntToStr(i) + "] = 2.0 * n - 1.0;");
        Line("    }");
    }

    // The engine's forward pass: each neuron sums its inputs in order, adds
    // its threshold and applies the logistic function.
    void WriteLayer(std::int32_t l)
    {
        const std::int32_t n = Size(l), m = Size(l + 1);
        if (m == 0)
            return;
        // FNet.Alpha is the steepness of the network's own neurons, the same for each layer; the
        // Alpha of a field definition serves only its normalisation.
        const std::string alpha = Literal(FNet.Alpha), from = Activations(l), to = Activations(l + 1);
        Line("    for (int j = 0; j < " + IntToStr(m) + "; ++j) {");
        Line("        double s = 0.0;");
        if (n > 0) {
            Line("        for (int i = 0; i < " + IntToStr(n) + "; ++i)");
            // Keep the order of the sum: floating-point addition is not associative, and another
            // order can change the last digits.
            Line("            s += " + from + "[i] * w" + IntToStr(l) + "[i][j];");
        }
        // Plain exp, without a fault check: a very negative sum makes it infinite and the neuron
        // 0. In an output neuron that 0 can still become an error, when WriteOutput divides by it.
        Line("        " + to + "[j] = 1.0 / (1.0 + exp(-" + alpha + " * (s + t" + IntToStr(l) + "[j])));");
        Line("    }");
    }

    // Undoes the normalisation of WriteInput, but without the step from -1..1, as the logistic
    // function already gives 0..1.
    void WriteOutput(std::int32_t i)
    {
        const TNetworkInputDef& def = FNet.OutputDefs()[i];
        const std::string y = Activations(FNet.CountLayers() - 1) + "[" + IntToStr(i) + "]";
        const std::string r = "result[" + IntToStr(i) + "]";
        Line("    { /* out[" + IntToStr(i) + "] " + Describe(def) + " */");
        Line("        int faults = 0;");
        switch (def.NormType) {
        case ntLinear:
            // With limits 10 and 20, an activation of 0.25 gives 10 + 10 * 0.25 = 12.5.
            Line("        " + r + " = " + P + "add(" + Literal(def.Min) + ", " + P + "mul(" + P + "add(" +
                 Literal(def.Max) + ", -" + Literal(def.Min) + ", &faults), " + y + ", &faults), &faults);");
            break;
        case ntSigmoid:
        case ntAuto: {
            // The odds are checked on their own, before the logarithm, as
            // the library does.
            Line("        double odds = " + P + "add(" + P + "div(1.0, " + y + ", &faults), -1.0, &faults);");
            // An activation of 0 returns a division by zero here. If it went on with a deviation
            // of 0, infinity times 0 would add an invalid operation, which takes precedence and
            // would change the code.
            Line("        if (faults)");
            Line("            return " + P + "error(faults);");
            // Solves y = 1 / (1 + exp(-z)) for z = -ln(1/y - 1). For y 0.731 the odds are 0.368
            // and z is 1; mean 10 and deviation 2 then give 12, the input of the example in
            // WriteInput.
            const std::string ln = P + "log(odds, &faults)";
            if (def.NormType == ntSigmoid)
                Line("        " + r + " = " + P + "div(-" + ln + ", " + Literal(def.Alpha) + ", &faults);");
            else
                Line("        " + r + " = " + P + "add(" + P + "mul(-" + ln + ", " + Literal(def.Disp) +
                     ", &faults), " + Literal(def.Mid) + ", &faults);");
            break;
        }
        default:
            Line("        " + r + " = " + y + ";");
            break;
        }
        Line("        if (faults)");
        Line("            return " + P + "error(faults);");
        Line("    }");
    }

    const TKorvalisNetwork& FNet;
    const std::string FIdent;
    const std::string P;
    const std::string FSource;
    std::string FText;
};

} // namespace

std::string NetworkHeader(const TKorvalisNetwork& Net, std::string_view Ident, std::string_view Source)
{
    // More definitions than neurons make the library's Compute fail; the same
    // calls on a copy raise the same messages here.
    TKorvalisNetwork probe(Net);
    // The highest index stands for all lower ones. An empty list is skipped because its last index
    // would be -1.
    if (!Net.InputDefs().empty())
        probe.SetInput(static_cast<std::int32_t>(Net.InputDefs().size()) - 1, 0);
    if (!Net.OutputDefs().empty())
        probe.GetOutput(static_cast<std::int32_t>(Net.OutputDefs().size()) - 1);
    return THeaderWriter(Net, Ident, Source).Write();
}

bool IsCIdentifier(std::string_view Text)
{
    // The test for empty text has to come first, as Text[0] needs a character.
    if (Text.empty() || !IsIdentifierByte(Text[0], true))
        return false;
    return std::all_of(Text.begin(), Text.end(), [](char c) { return IsIdentifierByte(c, false); });
}

std::string IdentifierFromFileName(std::string_view FileName)
{
    // Drops the folder and only the last extension: "a/my.net.krv" leaves "my.net", which becomes
    // "my_net".
    const std::string stem = std::filesystem::path(FileName).stem().string();
    std::string ident;
    for (char c : stem) {
        // Digits pass even at the front; the return below deals with them. A run of other bytes
        // becomes one underscore, and none at the start, so a name wholly in Cyrillic ends up
        // empty and gives "network".
        if (IsIdentifierByte(c, false))
            ident += c;
        else if (!ident.empty() && ident.back() != '_')
            ident += '_';
    }
    while (!ident.empty() && ident.back() == '_')
        ident.pop_back();
    if (ident.empty())
        return "network";
    return ident[0] >= '0' && ident[0] <= '9' ? "net_" + ident : ident;
}

// Binds the options to the members of this object, which parsing fills before Run reads them; the
// object must therefore outlive the parse.
CLI::App* TExportCommand::AddTo(CLI::App& Tool)
{
    CLI::App* line = Tool.add_subcommand("export",
                                         Tr("TExportCommand",
                                            "Записывает обученную сеть проекта в один заголовочный "
                                            "файл C99/C++, которому не нужна библиотека."));
    line->add_option(Tr("TExportCommand", "ПРОЕКТ"), FProject, Tr("TExportCommand", "проект (.krv)"))->required();
    line->add_option("-o,--output", FOutput,
                     Tr("TExportCommand", "записываемый заголовочный файл (без него - стандартный вывод)"))
        ->type_name(Tr("TExportCommand", "ФАЙЛ.h"));
    // The check returns an empty text for a good name and the message otherwise. It refuses an
    // empty name too, so an empty FName in Run means that the option was not given.
    line->add_option("--name", FName,
                     Tr("TExportCommand", "приставка имён в заголовочном файле (без него - имя файла проекта)"))
        ->type_name(Tr("TExportCommand", "ИДЕНТИФИКАТОР"))
        ->check(CLI::Validator(
            [](std::string& Text) {
                return IsCIdentifier(Text) ? std::string()
                                           : Substitute(Tr("TExportCommand", "не идентификатор C: %1"), {Text});
            },
            ""));
    return line;
}

int TExportCommand::Run(std::ostream& Out) const
{
    TKorvalisNetwork net;
    net.LoadFromFile(FProject);
    // The whole text exists before any output begins, so a project that fails to load or export
    // leaves an existing header untouched.
    const std::string header = NetworkHeader(net, FName.empty() ? IdentifierFromFileName(FProject) : FName, FProject);
    if (FOutput.empty())
        Out << header;
    else
        ReplaceFileAtomically(FOutput, header);
    return 0;
}

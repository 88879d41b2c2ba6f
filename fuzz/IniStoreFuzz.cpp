// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a project file in the INI store. The store
// must read every key as an independent reading of the profile rules says,
// write every key with a new value, save, and read back exactly what was
// written, with every other key as it was; a second save of the same values
// must change no byte.
#include "FuzzStore.h"

#include "CP1251.h"
#include "CaseFold.h"
#include "Errors.h"
#include "IniFiles.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string_view Trim(std::string_view s)
{
    constexpr std::string_view blanks = " \t\r\v\f";
    const std::size_t begin = s.find_first_not_of(blanks);
    if (begin == std::string_view::npos)
        return {};
    return s.substr(begin, s.find_last_not_of(blanks) - begin + 1);
}

// The rules, read straight from the text: lines end at LF; a trimmed line
// "[name]..." opens a section (the first of a name wins, later ones are not
// seen); ";" starts a comment; "name=value" is a key of the section it is in
// (the first of a name wins), with name and value trimmed and one pair of
// matching quotes taken off the value.
struct TModel {
    struct TKey {
        std::string Name, Value;
    };
    struct TSection {
        std::string Name;
        std::vector<TKey> Keys;
        std::map<std::string, std::size_t> Index; // folded name -> key
    };
    std::vector<TSection> Sections;
    std::map<std::string, std::size_t> Index; // folded name -> section

    explicit TModel(std::string_view text)
    {
        TSection* current = nullptr; // null before any section, or in a later duplicate
        for (std::size_t pos = 0; pos < text.size();) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view line = text.substr(pos, end - pos);
            pos = end + 1;
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            const std::string_view t = Trim(line);
            if (t.empty() || t.front() == ';')
                continue;
            if (t.front() == '[') {
                const std::size_t close = t.rfind(']');
                if (close == std::string_view::npos)
                    continue;
                const std::string name(Trim(t.substr(1, close - 1)));
                current = nullptr;
                if (Index.try_emplace(FoldCase(name), Sections.size()).second)
                    current = &Sections.emplace_back(TSection{name, {}, {}});
                continue;
            }
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos || !current)
                continue;
            const std::string name(Trim(line.substr(0, equals)));
            std::string_view value = Trim(line.substr(equals + 1));
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            if (current->Index.try_emplace(FoldCase(name), current->Keys.size()).second)
                current->Keys.push_back(TKey{name, std::string(value)});
        }
    }
};

bool HasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// The value that replaces a key's value: something reading would change if
// it were written raw (blanks at the ends, quotes), now and then.
std::string NewValue(const std::string& old, std::size_t k)
{
    switch (k % 4) {
    case 0:
        return old + "#";
    case 1:
        return " " + old;
    case 2:
        return "\"" + old + "\"";
    default:
        return "";
    }
}

void CheckReads(const TIniFile& ini, const TModel& model, const char* when)
{
    for (const auto& section : model.Sections) {
        Require(ini.SectionExists(section.Name), std::string(when) + ": section [" + section.Name + "] found");
        for (const auto& key : section.Keys)
            Require(ini.ReadString(section.Name, key.Name, "\x01") == key.Value,
                    std::string(when) + ": [" + section.Name + "] " + key.Name + " reads as the rules say");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string path = FuzzFile("store.krv");
    PutBytes(path, Data, Size);
    const std::string_view bytes(reinterpret_cast<const char*>(Data), Size);
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    TModel model(bytes.starts_with(bom) ? std::string(bytes.substr(bom.size())) : CP1251ToUtf8(bytes));

    // Read every key, then write every key (a name or value with a line break
    // must be refused), erase the first section, add a key in a new section.
    {
        TIniFile ini(path);
        CheckReads(ini, model, "opened");
        for (auto& section : model.Sections)
            for (std::size_t k = 0; k < section.Keys.size(); ++k) {
                auto& key = section.Keys[k];
                const std::string value = NewValue(key.Value, k);
                const bool refused = HasLineBreak(section.Name) || HasLineBreak(key.Name) || HasLineBreak(value);
                try {
                    ini.WriteString(section.Name, key.Name, value);
                    Require(!refused, "a line break written");
                    key.Value = value;
                } catch (const EKorvalisError&) {
                    Require(refused, "a write refused without a line break");
                }
            }
        if (!model.Sections.empty()) {
            ini.EraseSection(model.Sections.front().Name);
            Require(!ini.SectionExists(model.Sections.front().Name), "an erased section is gone");
            model.Index.erase(FoldCase(model.Sections.front().Name));
            model.Sections.erase(model.Sections.begin());
        }
        if (!model.Index.contains(FoldCase("Fuzz Added"))) {
            ini.WriteString("Fuzz Added", "Key", "  added value  ");
            model.Sections.push_back({"Fuzz Added", {{"Key", "  added value  "}}, {}});
        }
        CheckReads(ini, model, "written");
        ini.UpdateFile();
    }

    // Read back: everything as written, and a second save of the same values
    // is no change at all.
    const std::string saved = GetBytes(path);
    {
        TIniFile ini(path);
        CheckReads(ini, model, "reloaded");
        for (const auto& section : model.Sections)
            for (const auto& key : section.Keys)
                if (!HasLineBreak(section.Name) && !HasLineBreak(key.Name) && !HasLineBreak(key.Value))
                    ini.WriteString(section.Name, key.Name, key.Value);
        ini.UpdateFile();
    }
    Require(GetBytes(path) == saved, "writing the values a file holds changes no byte");
    return 0;
}

// SPDX-License-Identifier: MIT
#include "Language.h"
#include "Errors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The arguments as main() receives them, null-terminated.
std::vector<char*> Argv(std::vector<std::string>& Arguments)
{
    std::vector<char*> argv;
    argv.reserve(Arguments.size() + 1);
    // The pointers lead into the caller's strings, so that vector must outlive the result and stay
    // unchanged while it is in use.
    for (std::string& argument : Arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return argv;
}

TEST(Language, OfLocale)
{
    struct TCase {
        const char* Locale;
        TLanguage Language;
    };
    // The language code has to match as a whole: "rue_UA" starts with "ru" but is English here, as
    // is every language other than Russian. "C", "POSIX" and an empty name say nothing about the
    // user and give Russian.
    for (const TCase& c : std::vector<TCase>{{"ru_RU.UTF-8", TLanguage::Russian},
                                             {"ru", TLanguage::Russian},
                                             {"ru_UA@euro", TLanguage::Russian},
                                             {"C", TLanguage::Russian},
                                             {"C.UTF-8", TLanguage::Russian},
                                             {"POSIX", TLanguage::Russian},
                                             {"", TLanguage::Russian},
                                             {"en_US.UTF-8", TLanguage::English},
                                             {"en", TLanguage::English},
                                             {"de_DE.UTF-8", TLanguage::English},
                                             {"rue_UA", TLanguage::English},
                                             {"uk_UA.UTF-8", TLanguage::English}})
        EXPECT_EQ(LanguageOfLocale(c.Locale), c.Language) << c.Locale;
}

// Sets the variables of the user's language for one test and restores them.
class UserLanguage : public ::testing::Test {
protected:
    // Copies the values into strings before Set removes the variables, as getenv's pointers may
    // not outlive that. Variables that were not set are not recorded, so they stay unset
    // afterwards.
    void SetUp() override
    {
        for (const char* name : Names)
            if (const char* value = std::getenv(name))
                FSaved.emplace_back(name, value);
        Set({});
    }
    // Clears first: a variable that a test set but the user did not have is not in FSaved and
    // would otherwise leak into later tests.
    void TearDown() override
    {
        Set({});
        for (const auto& [name, value] : FSaved)
            setenv(name.c_str(), value.c_str(), 1);
    }
    // Removes all the listed variables before setting the given ones, so a case sees nothing of
    // the case before it.
    static void Set(const std::vector<std::pair<const char*, const char*>>& Values)
    {
        for (const char* name : Names)
            unsetenv(name);
        for (const auto& [name, value] : Values)
            setenv(name, value, 1);
    }

private:
    // A test may set only variables listed here; another one would be neither saved, cleared nor
    // restored.
    static constexpr const char* Names[] = {"KORVALIS_LANG", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::string>> FSaved;
};

TEST_F(UserLanguage, KorvalisLangThenTheLocaleOfMessages)
{
    struct TCase {
        std::vector<std::pair<const char*, const char*>> Environment;
        TLanguage Language;
    };
    // The order is KORVALIS_LANG, LC_ALL, LC_MESSAGES, LANG, and an empty value counts as unset.
    // With LC_ALL=C over two English locales the answer is Russian, because LC_ALL decides and "C"
    // means Russian; with LC_ALL empty, LANG decides.
    const std::vector<TCase> cases{
        {{}, TLanguage::Russian},
        {{{"LANG", "en_US.UTF-8"}}, TLanguage::English},
        {{{"LANG", "ru_RU.UTF-8"}}, TLanguage::Russian},
        {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, TLanguage::English},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}, {"LC_ALL", "C"}}, TLanguage::Russian},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", ""}}, TLanguage::English},
        {{{"LANG", "en_US.UTF-8"}, {"KORVALIS_LANG", "ru"}}, TLanguage::Russian},
        {{{"LC_ALL", "ru_RU.UTF-8"}, {"KORVALIS_LANG", "en"}}, TLanguage::English},
        {{{"LANG", "de_DE.UTF-8"}, {"KORVALIS_LANG", ""}}, TLanguage::English},
    };
    for (const TCase& c : cases) {
        Set(c.Environment);
        std::string environment;
        for (const auto& [name, value] : c.Environment)
            environment += std::string(name) + '=' + value + ' ';
        // The leading :: selects the global function, since inside the fixture the plain name
        // means the class.
        EXPECT_EQ(::UserLanguage(), c.Language) << environment;
    }
}

TEST_F(UserLanguage, TheOptionIsTakenOutOfTheArgumentsAndOverridesTheEnvironment)
{
    // Both variables ask for Russian, so an English result can come from the option alone.
    Set({{"LANG", "ru_RU.UTF-8"}, {"KORVALIS_LANG", "ru"}});
    struct TCase {
        std::vector<std::string> Arguments;
        std::vector<std::string> Left;
        TLanguage Language;
    };
    // The option may stand anywhere, in one argument or two, and the last one wins: "en" then "ru"
    // gives Russian. Arguments such as "-o" keep their order.
    const std::vector<TCase> cases{
        {{"wizard"}, {"wizard"}, TLanguage::Russian},
        {{"wizard", "a.krv"}, {"wizard", "a.krv"}, TLanguage::Russian},
        {{"wizard", "--lang", "en", "a.krv"}, {"wizard", "a.krv"}, TLanguage::English},
        {{"wizard", "a.krv", "--lang=en"}, {"wizard", "a.krv"}, TLanguage::English},
        {{"wizard", "--lang", "en", "--lang", "ru"}, {"wizard"}, TLanguage::Russian},
        {{"korvalis", "train", "--lang", "en", "-o", "x"}, {"korvalis", "train", "-o", "x"}, TLanguage::English},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> arguments = c.Arguments;
        std::vector<char*> argv = Argv(arguments);
        int argc = static_cast<int>(arguments.size());
        // The call changes argc and moves the remaining pointers forward in argv, so the checks
        // below use the new count and expect the closing null right after it.
        EXPECT_EQ(ChooseLanguage(argc, argv.data()), c.Language) << c.Arguments.back();
        EXPECT_EQ(std::vector<std::string>(argv.data(), argv.data() + argc), c.Left);
        EXPECT_EQ(argv[argc], nullptr);
    }
}

TEST(Language, AMissingOrUnknownCodeIsAnError)
{
    // The loop takes copies because Argv needs strings it can point into and modify. An empty code
    // after "--lang=" is an error, unlike an empty KORVALIS_LANG, which is passed over.
    for (std::vector<std::string> arguments : std::vector<std::vector<std::string>>{
             {"wizard", "--lang"}, {"wizard", "--lang", "de"}, {"wizard", "--lang="}}) {
        std::vector<char*> argv = Argv(arguments);
        int argc = static_cast<int>(arguments.size());
        EXPECT_THROW(ChooseLanguage(argc, argv.data()), EKorvalisError) << arguments.back();
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// korvalis: the wizard's work from the command line.
#include "Commands.h"
#include "Errors.h"
#include "Language.h"
#include "ProgramFiles.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <clocale>
#include <iostream>
#include <unistd.h>

int main(int argc, char* argv[])
{
    TLanguage language;
    try {
        language = ChooseLanguage(argc, argv);
    } catch (const EKorvalisError& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    // The application object finds the programs' files; the translations
    // reach the model's and the engine's texts through the hook.
    QCoreApplication application(argc, argv);
    // Qt has switched the C library to the user's locale; the tool reads and
    // writes numbers as it always did, in the C locale.
    std::setlocale(LC_ALL, "C");
    QTranslator translator;
    if (language == TLanguage::English && translator.load(ProgramFile(QStringLiteral("translations/korvalis_en.qm"))))
        QCoreApplication::installTranslator(&translator);
    InstallTranslator(
        [](const char* Context, const char* Text) { return QCoreApplication::translate(Context, Text).toStdString(); });
    const int status = RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                                      ::isatty(STDOUT_FILENO) == 1);
    InstallTranslator(nullptr);
    return status;
}

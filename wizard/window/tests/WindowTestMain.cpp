// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests run the real application object, on the offscreen platform
// unless the caller chose another one, and in Russian, the language the tests'
// texts are written in, whatever the user's.
#include "Application.h"
#include "ShellProbe.h"

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    application.LoadTranslations(TLanguage::Russian);
    if (argc == 3 && QByteArray(argv[1]) == StartUpProbeOption)
        return ProbeStartUp(argv[2]);
    return RUN_ALL_TESTS();
}

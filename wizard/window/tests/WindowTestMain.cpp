// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests run the real application object, on the offscreen platform
// unless the caller chose another one, and in Russian, the language the tests'
// texts are written in, whatever the user's.
#include "Application.h"
#include "ShellProbe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    // Qt's file dialog opens in the folder it showed last, which it keeps in
    // the configuration folder: each run of the tests has a folder of its own,
    // so that neither the user's settings nor another run's change what a
    // test's dialog shows, and no test changes the user's.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    std::setlocale(LC_NUMERIC, "C");
    application.LoadTranslations(TLanguage::Russian);
    if (argc == 3 && QByteArray(argv[1]) == StartUpProbeOption)
        return ProbeStartUp(argv[2]);
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The program wizard: the wizard window as the main window.
#include "Application.h"
#include "Errors.h"
#include "Language.h"
#include "fmWizard.h"

#include <QTimer>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv)
{
    // --lang is taken out before anything reads the arguments, so that it is
    // never taken for the project to open.
    TLanguage language;
    try {
        language = ChooseLanguage(argc, argv);
    } catch (const EKorvalisError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    TApplication application(argc, argv);
    // Qt has switched the C library to the user's locale; the table readers
    // format and parse numbers through it and must see the full stop.
    std::setlocale(LC_NUMERIC, "C");
    application.LoadTranslations(language);

    // The window stays hidden until its first activation has shown the
    // splash and loaded the project named on the command line; the
    // activation runs once the message loop has started.
    TfrmWizard frmWizard;
    QTimer::singleShot(0, &frmWizard, [&frmWizard] { frmWizard.FormActivate(QCoreApplication::arguments()); });
    return application.exec();
}

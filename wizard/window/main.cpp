// SPDX-License-Identifier: GPL-3.0-or-later
// The program wizard: the wizard window as the main window.
#include "Application.h"
#include "fmWizard.h"

#include <QTimer>

#include <clocale>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    // Qt has switched the C library to the user's locale; the table readers
    // format and parse numbers through it and must see the full stop.
    std::setlocale(LC_NUMERIC, "C");
    application.LoadQtTranslation();

    // The window stays hidden until its first activation has shown the
    // splash and loaded the project named on the command line; the
    // activation runs once the message loop has started.
    TfrmWizard frmWizard;
    QTimer::singleShot(0, &frmWizard, [&frmWizard] { frmWizard.FormActivate(QCoreApplication::arguments()); });
    return application.exec();
}

// SPDX-License-Identifier: MIT
// DemoKRV: adds two numbers with the network of "sum.krv", a project trained
// in the wizard, found beside the program or in the installed data folder.
#include "ProgramFiles.h"
#include "demo.h"

#include <QApplication>
#include <QFileInfo>

#include <clocale>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Qt has switched the C library to the user's locale; nothing here may
    // read or write numbers with a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    TForm1 Form1(QFileInfo(ProgramFile(QStringLiteral("sum.krv"))).path());
    Form1.show();
    return application.exec();
}

// SPDX-License-Identifier: MIT
// Draws the demonstration's window into a PNG file, to look at the layout
// without a display: demo_grab WINDOW.png [ERROR.png]. The window stands
// beside the trained sum project and has just added 1 and 2; the error box
// shows what a click on the untouched boxes reports.
#include "ErrorBox.h"
#include "ErrorBoxText.h"
#include "SumProject.h"
#include "TempFolder.h"
#include "demo.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <clocale>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("demo.png");

    TTempFolder folder;
    WriteSumProject(folder.File("sum.krv"));
    TForm1 form(QString::fromStdString(folder.Path().string()));
    form.show();
    form.Edit1->setText(QStringLiteral("1"));
    form.Edit2->setText(QStringLiteral("2"));
    form.Button1->click();
    bool saved = form.grab().save(file);
    if (argc > 2) {
        const auto box =
            MakeErrorBox(&form, QString::fromStdString(ErrorBoxText("'Edit1' is not a valid floating point value")));
        box->show();
        saved = box->grab().save(QString::fromLocal8Bit(argv[2])) && saved;
    }
    return saved ? 0 : 1;
}

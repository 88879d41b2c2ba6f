// SPDX-License-Identifier: GPL-3.0-or-later
#include "fmSplash.h"

#include "Application.h"
#include "FileMessages.h"
#include "ProgramFiles.h"
#include "Random.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <clocale>

std::chrono::milliseconds TfrmSplash::ShowTime{2000};

namespace {

const QString SplashName = QStringLiteral("Splash.bmp");

// The picture in the working folder, where a user may put one of his own;
// else the program's own, which speaks the program's language.
QString SplashFile()
{
    QString working = QDir::current().filePath(SplashName);
    if (QFileInfo::exists(working))
        return working;
    return ProgramFile(TApplication::Language() == TLanguage::English ? QStringLiteral("Splash_en.bmp") : SplashName);
}

} // namespace

TfrmSplash::TfrmSplash(QWidget* Parent) : QDialog(Parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(ClientWidth, ClientHeight);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(0, 0);
    // The timer runs from the window's creation: should an error box hold up
    // the splash, its next tick still closes it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(ShowTime);
    connect(Timer1, &QTimer::timeout, this, &TfrmSplash::Timer1Timer);
    Timer1->start();

    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - rect().center());
    FormCreate();
}

void TfrmSplash::FormCreate()
{
    Randomize();
    // The C libraries' numbers keep the full stop, whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    const QString file = SplashFile();
    QPixmap picture;
    // Without its picture the splash still stays its two seconds.
    if (!QFileInfo::exists(file))
        ShowErrorBox(QString::fromStdString(CannotOpenFileMessage(QFileInfo(file).fileName().toStdString())));
    else if (!picture.load(file))
        ShowErrorBox(QString::fromStdString(CannotReadFileMessage(file.toStdString())));
    Image1->setPixmap(picture);
    Image1->resize(picture.size());
}

void TfrmSplash::ShowModal()
{
    // Not exec(): showing a window may let a due tick of the timer through,
    // and exec() would then wait on a window that has closed already.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    setWindowModality(Qt::ApplicationModal);
    show();
    if (isVisible())
        loop.exec();
}

void TfrmSplash::Timer1Timer()
{
    done(QDialog::Accepted);
}

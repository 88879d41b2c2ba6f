// SPDX-License-Identifier: MIT
#include "ErrorBox.h"

#include "ErrorBoxText.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// A function-local static is built on the first call, so a handler may be set before main; the
// reference lets SetErrorBoxHandler replace the very object that ShowException calls.
TErrorBoxHandler& Handler()
{
    static TErrorBoxHandler handler;
    return handler;
}

} // namespace

std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* Parent, const QString& Text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QCoreApplication::applicationName(), Text,
                                             QMessageBox::Ok, Parent);
    // Otherwise QMessageBox guesses the format and renders text that looks like markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

void ShowException(QWidget* Parent, const std::exception_ptr& Error)
{
    const QString text = QString::fromStdString(ErrorBoxText(EscapedErrorMessage(Error)));
    if (Handler())
        Handler()(QCoreApplication::applicationName(), text);
    else
        MakeErrorBox(Parent, text)->exec();
}

void SetErrorBoxHandler(TErrorBoxHandler NewHandler)
{
    Handler() = std::move(NewHandler);
}

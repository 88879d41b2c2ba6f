// SPDX-License-Identifier: MIT
#include "ErrorBox.h"

#include "Errors.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <new>

namespace {

TErrorBoxHandler& Handler()
{
    static TErrorBoxHandler handler;
    return handler;
}

} // namespace

QString ErrorBoxText(const QString& Message)
{
    if (!Message.isEmpty() && Message.back().unicode() > u'.')
        return Message + u'.';
    return Message;
}

std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* Parent, const QString& Text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QCoreApplication::applicationName(), Text,
                                             QMessageBox::Ok, Parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

void ShowException(QWidget* Parent, const std::exception_ptr& Error)
{
    QString message;
    try {
        std::rethrow_exception(Error);
    } catch (const std::bad_alloc&) {
        message = QString::fromUtf8(MsgOutOfMemory);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QString::fromUtf8(Tr("Errors", "Неизвестная ошибка"));
    }
    const QString text = ErrorBoxText(message);
    if (Handler())
        Handler()(QCoreApplication::applicationName(), text);
    else
        MakeErrorBox(Parent, text)->exec();
}

void SetErrorBoxHandler(TErrorBoxHandler NewHandler)
{
    Handler() = std::move(NewHandler);
}

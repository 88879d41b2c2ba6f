// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "Errors.h"
#include "Modal.h"
#include "ProgramFiles.h"
#include "Translation.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>

#include <new>

namespace {

TLanguage Chosen = TLanguage::Russian;

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(Title());
    // The model's texts are shown through the application's translators.
    InstallTranslator(
        [](const char* Context, const char* Text) { return QCoreApplication::translate(Context, Text).toStdString(); });
    // A narrow face, close to the widths the page layouts were drawn for; the
    // same on every machine, so the fixed layouts never clip.
    QFont face(QStringLiteral("DejaVu Sans"), 8);
    face.setStretch(QFont::Condensed);
    setFont(face);
}

TApplication::~TApplication()
{
    InstallTranslator(nullptr);
}

QString TApplication::Title()
{
    return QStringLiteral("Korvalis Emulator");
}

bool TApplication::LoadTranslations(TLanguage Language)
{
    Chosen = Language;
    removeTranslator(&FTranslator);
    const bool loaded = Language == TLanguage::Russian
        ? FTranslator.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        : FTranslator.load(ProgramFile(QStringLiteral("translations/korvalis_en.qm")));
    return loaded && installTranslator(&FTranslator);
}

TLanguage TApplication::Language()
{
    return Chosen;
}

bool TApplication::notify(QObject* Receiver, QEvent* Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        ShowException(std::current_exception());
        return true;
    }
}

QString ErrorBoxText(const QString& Message)
{
    if (!Message.isEmpty() && Message.back().unicode() > u'.')
        return Message + u'.';
    return Message;
}

void ShowException(const std::exception_ptr& Error)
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
    ShowErrorBox(message);
}

void ShowErrorBox(const QString& Message)
{
    TModal::Current().MessageBox(QApplication::activeWindow(), TApplication::Title(), ErrorBoxText(Message),
                                 QMessageBox::Critical, QMessageBox::Ok);
}

void ShowPlainMessage(const std::string& Message)
{
    QString text = QString::fromUtf8(Message);
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    TModal::Current().MessageBox(QApplication::activeWindow(), TApplication::Title(), text, QMessageBox::NoIcon,
                                 QMessageBox::Ok);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "ErrorBoxText.h"
#include "Modal.h"
#include "ProgramFiles.h"
#include "Translation.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Joins the wizard to Qt: the constructor routes the model's texts through Qt's translators,
// LoadTranslations swaps the single translator, and notify turns escaped exceptions into an error
// box. Every box goes through TModal::Current, so an installed replacement receives it too. The
// chosen language is kept here, outside the object, because Language is static.
TLanguage Chosen = TLanguage::Russian;

} // namespace

// QApplication keeps using argc and argv, so both must stay valid as long as the object lives.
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
    // The installed function calls into QCoreApplication, so it is withdrawn before the base class
    // is destroyed.
    InstallTranslator(nullptr);
}

QString TApplication::Title()
{
    return QStringLiteral("Korvalis Emulator");
}

bool TApplication::LoadTranslations(TLanguage Language)
{
    // Recorded before loading, so Language returns the language asked for even when its
    // translation is not found.
    Chosen = Language;
    // The same object is loaded again below. Removing it first also means that a failed load
    // leaves no earlier language in force.
    removeTranslator(&FTranslator);
    const bool loaded = Language == TLanguage::Russian
        ? FTranslator.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        : FTranslator.load(ProgramFile(QStringLiteral("translations/korvalis_en.qm")));
    // A failed load skips the installation.
    return loaded && installTranslator(&FTranslator);
}

TLanguage TApplication::Language()
{
    return Chosen;
}

// Qt's event loop does not support exceptions passing through it, so each one is stopped here;
// returning true reports the event as handled.
bool TApplication::notify(QObject* Receiver, QEvent* Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        ShowException(std::current_exception());
        return true;
    }
}

void ShowException(const std::exception_ptr& Error)
{
    ShowErrorBox(QString::fromStdString(EscapedErrorMessage(Error)));
}

void ShowErrorBox(const QString& Message)
{
    TModal::Current().MessageBox(QApplication::activeWindow(), TApplication::Title(),
                                 QString::fromStdString(ErrorBoxText(Message.toStdString())), QMessageBox::Critical,
                                 QMessageBox::Ok);
}

void ShowPlainMessage(const std::string& Message)
{
    QString text = QString::fromUtf8(Message);
    // Only a line feed followed by a carriage return is matched: "a\n\rb" becomes "a\nb", while
    // "\r\n" stays.
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    TModal::Current().MessageBox(QApplication::activeWindow(), TApplication::Title(), text, QMessageBox::NoIcon,
                                 QMessageBox::Ok);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Language.h"

#include <QApplication>
#include <QString>
#include <QTranslator>

#include <exception>
#include <string>

// The application object of the wizard. An exception that escapes an event
// handler ends that handler and is shown in the error box; the program goes
// on with whatever state the handler had reached.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Shown on the task bar and as the caption of the program's boxes.
    static QString Title();

    // Makes the program speak Language: its own texts (the window's and the
    // model's) and those of Qt's dialogs and buttons. The texts are written in
    // Russian, so Russian needs only Qt's translation, English only the
    // program's. Returns whether the translation was found; without it the
    // texts stay as written. Windows made afterwards speak the language.
    bool LoadTranslations(TLanguage Language);
    // The language of the last LoadTranslations, Russian before the first.
    static TLanguage Language();

    bool notify(QObject* Receiver, QEvent* Event) override;

private:
    QTranslator FTranslator;
};

// The application's error box: the message with the error icon, captioned
// with the application's title.
void ShowException(const std::exception_ptr& Error);
// The error box for a message of the window's own.
void ShowErrorBox(const QString& Message);

// The plain message box: the application's title, the text and one OK button,
// no icon. A line feed followed by a carriage return breaks the line.
void ShowPlainMessage(const std::string& Message);

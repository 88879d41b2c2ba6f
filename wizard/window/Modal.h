// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

#include <deque>
#include <utility>
#include <vector>

class QWidget;

// Every modal interaction of the program goes through here: message boxes and
// the open and save dialogs. The program shows the real Qt dialogs; tests
// install a TPresetModal, which answers at once, so that no test ever waits
// on a window.
class TModal {
public:
    virtual ~TModal() = default;

    virtual QMessageBox::StandardButton MessageBox(QWidget* Parent, const QString& Caption, const QString& Text,
                                                   QMessageBox::Icon Icon, QMessageBox::StandardButtons Buttons) = 0;
    // The chosen file's full name; empty when the user cancelled. Filter in
    // Qt's form ("Name (*.a *.b);;Other (*.c)"), the first entry selected.
    virtual QString OpenFileName(QWidget* Parent, const QString& Filter) = 0;
    // DefaultSuffix is added to a typed name without one.
    virtual QString SaveFileName(QWidget* Parent, const QString& Filter, const QString& DefaultSuffix,
                                 const QString& ProposedName) = 0;

    // The interaction in use; the Qt dialogs unless a test installed its own.
    static TModal& Current();
    // Installs Modal (not owned) for the rest of the process or until it is
    // replaced; nullptr goes back to the Qt dialogs.
    static void Install(TModal* Modal);
};

// The answers of a test, given in advance. A box or dialog that finds no
// answer left gets Cancel or an empty name.
class TPresetModal : public TModal {
public:
    struct TShownBox {
        QString Caption;
        QString Text;
        QMessageBox::Icon Icon;
        QMessageBox::StandardButtons Buttons;
    };

    std::deque<QMessageBox::StandardButton> Answers;
    std::deque<QString> FileNames;
    std::vector<TShownBox> Boxes;
    std::vector<QString> Filters;
    // The default suffix and the proposed name of every save dialog shown.
    std::vector<std::pair<QString, QString>> SaveDialogs;

    QMessageBox::StandardButton MessageBox(QWidget* Parent, const QString& Caption, const QString& Text,
                                           QMessageBox::Icon Icon, QMessageBox::StandardButtons Buttons) override;
    QString OpenFileName(QWidget* Parent, const QString& Filter) override;
    QString SaveFileName(QWidget* Parent, const QString& Filter, const QString& DefaultSuffix,
                         const QString& ProposedName) override;
};

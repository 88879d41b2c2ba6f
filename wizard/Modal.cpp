// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modal.h"

#include <QFileDialog>

namespace {

// Puts message boxes and file dialogs behind one replaceable object. Callers ask TModal::Current,
// which hands out the installed object or, when none is installed, the one that opens real Qt
// dialogs. TPresetModal opens nothing: it records what it was asked and takes its replies from the
// front of its queues.
class TQtModal : public TModal {
public:
    QMessageBox::StandardButton MessageBox(QWidget* Parent, const QString& Caption, const QString& Text,
                                           QMessageBox::Icon Icon, QMessageBox::StandardButtons Buttons) override
    {
        QMessageBox box(Icon, Caption, Text, Buttons, Parent);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }

    QString OpenFileName(QWidget* Parent, const QString& Filter) override
    {
        return QFileDialog::getOpenFileName(Parent, QString(), QString(), Filter);
    }

    QString SaveFileName(QWidget* Parent, const QString& Filter, const QString& DefaultSuffix,
                         const QString& ProposedName) override
    {
        // A dialog object is used because Qt's static save function takes no default suffix.
        QFileDialog dialog(Parent, QString(), QString(), Filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(DefaultSuffix);
        dialog.selectFile(ProposedName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }
};

TQtModal QtModal;
// Not owned: nothing here deletes it, so it must outlive its use. Installing null brings the Qt
// dialogs back.
TModal* Installed = nullptr;

} // namespace

TModal& TModal::Current()
{
    return Installed ? *Installed : QtModal;
}

void TModal::Install(TModal* Modal)
{
    Installed = Modal;
}

QMessageBox::StandardButton TPresetModal::MessageBox(QWidget*, const QString& Caption, const QString& Text,
                                                     QMessageBox::Icon Icon, QMessageBox::StandardButtons Buttons)
{
    Boxes.push_back({Caption, Text, Icon, Buttons});
    // With no answer queued, the box counts as cancelled if it offers Cancel, otherwise as
    // confirmed.
    if (Answers.empty())
        return Buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::Ok;
    const QMessageBox::StandardButton answer = Answers.front();
    Answers.pop_front();
    return answer;
}

QString TPresetModal::OpenFileName(QWidget*, const QString& Filter)
{
    Filters.push_back(Filter);
    if (FileNames.empty())
        return QString();
    const QString name = FileNames.front();
    FileNames.pop_front();
    return name;
}

QString TPresetModal::SaveFileName(QWidget*, const QString& Filter, const QString&, const QString&)
{
    // Open and save share one queue of names, so names must be queued in the order of the calls.
    return OpenFileName(nullptr, Filter);
}

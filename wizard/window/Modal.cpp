// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modal.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace {

// A window manager cuts a caption that does not fit between the icon and the
// buttons of its title bar, and a message box that Qt sizes to its text alone
// is often narrower than "Korvalis Emulator". The title bar's face is the
// window manager's own, so the caption is measured in a generous one: bold,
// at least 10 points, with room for an icon and three buttons.
constexpr double CaptionPoints = 10;
constexpr int TitleBarReserve = 140;

void FitCaption(QMessageBox& Box)
{
    QFont face = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    face.setBold(true);
    if (face.pointSizeF() < CaptionPoints)
        face.setPointSizeF(CaptionPoints);
    const int width = QFontMetrics(face).horizontalAdvance(Box.windowTitle()) + TitleBarReserve;
    if (auto* grid = qobject_cast<QGridLayout*>(Box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

// Qt's own file dialog rather than the desktop's: it speaks the program's
// language instead of the user's, and shows each filter by its name alone.
int ExecFileDialog(QFileDialog& Dialog)
{
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setOption(QFileDialog::HideNameFilterDetails);
    return Dialog.exec();
}

QString ChosenFile(QFileDialog& Dialog)
{
    if (ExecFileDialog(Dialog) != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return QString();
    return Dialog.selectedFiles().constFirst();
}

class TQtModal : public TModal {
public:
    QMessageBox::StandardButton MessageBox(QWidget* Parent, const QString& Caption, const QString& Text,
                                           QMessageBox::Icon Icon, QMessageBox::StandardButtons Buttons) override
    {
        QMessageBox box(Icon, Caption, Text, Buttons, Parent);
        // A message may quote a file name or a cell of a sample: its text is
        // shown as it is, never read as markup that could load a file.
        box.setTextFormat(Qt::PlainText);
        FitCaption(box);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }

    QString OpenFileName(QWidget* Parent, const QString& Filter) override
    {
        QFileDialog dialog(Parent, QString(), QString(), Filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        return ChosenFile(dialog);
    }

    QString SaveFileName(QWidget* Parent, const QString& Filter, const QString& DefaultSuffix,
                         const QString& ProposedName) override
    {
        QFileDialog dialog(Parent, QString(), QString(), Filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(DefaultSuffix);
        dialog.selectFile(ProposedName);
        return ChosenFile(dialog);
    }
};

TQtModal QtModal;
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
    QString name = FileNames.front();
    FileNames.pop_front();
    return name;
}

QString TPresetModal::SaveFileName(QWidget*, const QString& Filter, const QString& DefaultSuffix,
                                   const QString& ProposedName)
{
    SaveDialogs.emplace_back(DefaultSuffix, ProposedName);
    return OpenFileName(nullptr, Filter);
}

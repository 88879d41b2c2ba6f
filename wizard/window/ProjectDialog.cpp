// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectDialog.h"

#include "Modal.h"

#include <QCoreApplication>

// Asks through TModal, so a test's preset answers stand in for the dialog here as well.
QString sdWorkExecute(QWidget* Parent)
{
    return TModal::Current().SaveFileName(Parent, QCoreApplication::translate("TfrmWizard", "Файлы Korvalis (*.krv)"),
                                          QStringLiteral("krv"), QStringLiteral("Default"));
}

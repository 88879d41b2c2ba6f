// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The save dialog sdWork, shared by the close question and the prediction
// page: Korvalis files, ".krv" added to a name typed without an extension,
// "Default" proposed. The chosen file's full name, or empty when the user
// left the dialog without one.
QString sdWorkExecute(QWidget* Parent);

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

// The program's error box, not shown yet: the text as plain text, with the
// error icon and one OK button, captioned with the application's name.
std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* Parent, const QString& Text);

// Shows the exception's message in the error box; the caller waits until it
// is closed.
void ShowException(QWidget* Parent, const std::exception_ptr& Error);

// Tests take the boxes here instead of waiting on them; an empty handler
// brings the real box back.
using TErrorBoxHandler = std::function<void(const QString& Caption, const QString& Text)>;
void SetErrorBoxHandler(TErrorBoxHandler Handler);

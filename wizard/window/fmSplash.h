// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <chrono>

class QLabel;
class QTimer;

// The splash window that the wizard shows while it starts: the program's
// picture, without border or caption, closing itself after two seconds.
// Creating it seeds the random generator: what the program draws before (the
// default network's weights, the histogram's preview) is the same at every
// start, what it draws after (new networks, the record order) differs.
class TfrmSplash : public QDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 399;
    static constexpr int ClientHeight = 299;
    // How long the splash stays; tests shorten it.
    static std::chrono::milliseconds ShowTime;

    explicit TfrmSplash(QWidget* Parent = nullptr);

    // Shows the splash as a modal window until its timer closes it.
    void ShowModal();

private:
    void FormCreate();
    void Timer1Timer();

    QLabel* Image1;
    QTimer* Timer1;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The About box: the program's emblem, name and version, its makers' notice
// and contact line, their web and mail addresses, which open on a click. It
// is created once, when the program starts, and shown on demand.
class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 257;
    static constexpr int ClientHeight = 142;

    explicit TfrmAbout(QWidget* Parent = nullptr);

    void Label5Click();
    void Label6Click();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QLabel* imgAbout;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QFrame* Bevel1;
    QPushButton* btnOk;
};

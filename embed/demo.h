// SPDX-License-Identifier: MIT
#pragma once

#include "KorvalisNet.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

// The demonstration program's window: two numbers in, the answer of the
// network in "sum.krv" (inputs s1 and s2, output res) out. Every error is
// shown in the error box, and the program goes on.
class TForm1 : public QWidget {
public:
    // ProgramFolder: the folder of the program's executable, where FormCreate
    // looks for the project.
    explicit TForm1(const QString& ProgramFolder, QWidget* Parent = nullptr);
    ~TForm1() override;

    // Creates the network and loads "sum.krv" from the program's folder.
    void FormCreate();
    // s1 := Edit1, s2 := Edit2, compute, Label1 := res in the shortest form.
    void Button1Click();

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* Button1;
    QLabel* Label1;

private:
    // Runs an event handler; an error it raises ends it and is shown.
    template <class THandler> void Run(THandler Handler);

    QString FProgramFolder;
    std::unique_ptr<TKorvalisNetwork> FNetwork;
};

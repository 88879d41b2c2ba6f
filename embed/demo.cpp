// SPDX-License-Identifier: MIT
#include "demo.h"

#include "Conversions.h"
#include "ErrorBox.h"

#include <QDir>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

template <class TControl> TControl* Place(TControl* Control, const char* Name, int Left, int Top, int Width, int Height)
{
    Control->setObjectName(QString::fromLatin1(Name));
    Control->setGeometry(Left, Top, Width, Height);
    return Control;
}

double EditValue(const QLineEdit* Edit)
{
    return StrToFloat(Edit->text().toStdString());
}

} // namespace

TForm1::TForm1(const QString& ProgramFolder, QWidget* Parent) : QWidget(Parent), FProgramFolder(ProgramFolder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // The form was laid out for an 8-point face of a narrow system font; this
    // one is close to its widths and the same on every machine.
    QFont face(QStringLiteral("DejaVu Sans"), 8);
    face.setStretch(QFont::Condensed);
    setFont(face);
    // 203 x 171 with the frame of the desktop it was drawn on: a sizeable
    // border of 4 pixels and a caption of 19.
    move(327, 127);
    resize(203 - 2 * 4, 171 - 19 - 2 * 4);

    Edit1 = Place(new QLineEdit(QStringLiteral("Edit1"), this), "Edit1", 40, 12, 121, 21);
    Edit2 = Place(new QLineEdit(QStringLiteral("Edit2"), this), "Edit2", 40, 44, 121, 21);
    Button1 = Place(new QPushButton(QStringLiteral("Button1"), this), "Button1", 64, 80, 75, 25);
    Label1 = Place(new QLabel(QStringLiteral("Label1"), this), "Label1", 48, 116, 109, 21);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(Button1, &QPushButton::clicked, this, [this] { Run([this] { Button1Click(); }); });

    Run([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

template <class THandler> void TForm1::Run(THandler Handler)
{
    try {
        Handler();
    } catch (...) {
        ShowException(this, std::current_exception());
    }
}

void TForm1::FormCreate()
{
    FNetwork = std::make_unique<TKorvalisNetwork>();
    const QString fileName = QDir(FProgramFolder).filePath(QStringLiteral("sum.krv"));
    FNetwork->LoadFromFile(fileName.toStdString());
}

void TForm1::Button1Click()
{
    FNetwork->SetInputByName("s1", EditValue(Edit1));
    FNetwork->SetInputByName("s2", EditValue(Edit2));
    FNetwork->Compute();
    Label1->setText(QString::fromStdString(FloatToStr(FNetwork->GetOutputByName("res"))));
}

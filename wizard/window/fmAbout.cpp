// SPDX-License-Identifier: GPL-3.0-or-later
#include "fmAbout.h"

#include "About.h"
#include "ProgramFiles.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace {

// Builds a fixed-size dialog from labels placed at fixed pixel coordinates and turns two of them
// into links. The constructor creates each control as a child of the dialog, so Qt deletes them
// along with it. The two link labels send their events through the dialog's event filter, which
// turns a left-button release into a click handler. Each handler passes a URL to the desktop,
// which picks the browser or mail program.
constexpr int TextLeft = 50;
constexpr int LineHeight = 15;

// The width leaves a 6 pixel margin on the right: 257 - 50 - 6 = 201. Longer text is cut off,
// since the label neither wraps nor grows.
QLabel* MakeLabel(QWidget* Parent, const char* Name, const QString& Text, int Top)
{
    auto* label = new QLabel(Text, Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->setGeometry(TextLeft, Top, TfrmAbout::ClientWidth - TextLeft - 6, LineHeight);
    return label;
}

// A web or mail label: navy, underlined, with the hand cursor of a link.
void MakeLink(QLabel* Label)
{
    // The palette and the font are changed as copies, so each must be set back on the label to
    // take effect.
    QPalette palette = Label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label->setPalette(palette);
    QFont font = Label->font();
    font.setUnderline(true);
    Label->setFont(font);
    Label->setCursor(Qt::PointingHandCursor);
}

QUrl WebUrl()
{
    return QUrl(QString::fromLatin1(About::WebAddress));
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* Parent)
    : QDialog(Parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("О программе..."));
    setFixedSize(ClientWidth, ClientHeight);

    imgAbout = new QLabel(this);
    imgAbout->setObjectName(QStringLiteral("imgAbout"));
    imgAbout->setGeometry(8, 8, 33, 33);
    imgAbout->setPixmap(QPixmap(ProgramFile(QStringLiteral("About.png"))));

    Label1 = MakeLabel(this, "Label1", QString::fromLatin1(About::ProgramName), 8);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 =
        MakeLabel(this, "Label2", tr(About::VersionLine) + u' ' + QString::fromLatin1(About::Version), 8 + LineHeight);
    Label3 = MakeLabel(this, "Label3", tr(About::Notice), 8 + 2 * LineHeight);
    Label4 = MakeLabel(this, "Label4", tr(About::Contact), 8 + 3 * LineHeight);
    // The web address is shown as a browser's address bar shows it.
    const QString web = WebUrl().toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash).mid(2);
    Label5 = MakeLabel(this, "Label5", QStringLiteral("Internet:  ") + web, 8 + 4 * LineHeight);
    Label6 = MakeLabel(this, "Label6", QStringLiteral("E-mail:    ") + QString::fromLatin1(About::MailAddress),
                       8 + 5 * LineHeight);
    // QLabel has no clicked signal, so the dialog watches the mouse events of both labels itself.
    for (QLabel* link : {Label5, Label6}) {
        MakeLink(link);
        link->installEventFilter(this);
    }

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(8, 102, ClientWidth - 16, 2);

    btnOk = new QPushButton(tr("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // Centred: (257 - 75) / 2 = 91. The button ends at 110 + 25 = 135, inside the height of 142.
    btnOk->setGeometry((ClientWidth - 75) / 2, 110, 75, 25);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    // rect().center() is the offset from the dialog's corner to its middle, so subtracting it puts
    // the middle of the dialog at the middle of the screen area left free by taskbars.
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - rect().center());
}

void TfrmAbout::Label5Click()
{
    // A shell that cannot open the address says nothing, and neither does the box.
    QDesktopServices::openUrl(WebUrl());
}

void TfrmAbout::Label6Click()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(About::MailAddress)));
}

bool TfrmAbout::eventFilter(QObject* Watched, QEvent* Event)
{
    // The type is tested first because the cast to QMouseEvent is valid only for mouse events.
    if (Event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
        if (Watched == Label5)
            Label5Click();
        else if (Watched == Label6)
            Label6Click();
    }
    // A handled click is passed on too, so the label still receives its own event.
    return QDialog::eventFilter(Watched, Event);
}

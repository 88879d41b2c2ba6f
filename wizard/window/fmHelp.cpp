// SPDX-License-Identifier: GPL-3.0-or-later
#include "fmHelp.h"

#include "Application.h"
#include "ProgramFiles.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The topics are written in Russian; those of another language are in a
// subfolder named by it, and a topic not yet written there is shown in Russian.
QString TopicFile(const QString& Name)
{
    if (TApplication::Language() == TLanguage::English) {
        QString path = ProgramFile(QStringLiteral("help/en/") + Name);
        if (QFileInfo::exists(path))
            return path;
    }
    // This path is returned without a check that the file exists, so callers test it before
    // showing it.
    return ProgramFile(QStringLiteral("help/") + Name);
}

QToolButton* MakeButton(QToolBar* Bar, const char* Name, const QString& Text, const QKeySequence& Key)
{
    auto* button = new QToolButton(Bar);
    button->setObjectName(QString::fromLatin1(Name));
    button->setText(Text);
    button->setShortcut(Key);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Bar->addWidget(button);
    return button;
}

} // namespace

// Qt::Window gives the help its own top-level window even with a parent, which still owns it and
// serves as the anchor for its placement.
TfrmHelp::TfrmHelp(QWidget* Parent) : QWidget(Parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Справка"));
    resize(560, 620);

    auto* bar = new QToolBar(this);
    btnBack = MakeButton(bar, "btnBack", tr("< Назад"), QKeySequence::Back);
    btnForward = MakeButton(bar, "btnForward", tr("Вперёд >"), QKeySequence::Forward);
    btnContents = MakeButton(bar, "btnContents", tr("Содержание"), QKeySequence(Qt::ALT | Qt::Key_Home));
    mTopic = new QTextBrowser(this);
    mTopic->setObjectName(QStringLiteral("mTopic"));
    mTopic->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(mTopic);

    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    // Nothing has been shown yet, so both start disabled; the browser's availability signals
    // switch them from then on.
    btnBack->setEnabled(false);
    btnForward->setEnabled(false);
    connect(btnBack, &QToolButton::clicked, mTopic, &QTextBrowser::backward);
    connect(btnForward, &QToolButton::clicked, mTopic, &QTextBrowser::forward);
    connect(btnContents, &QToolButton::clicked, this, [this] {
        // The path is worked out at each click, so it follows the language in force at that
        // moment.
        const QString contents = TopicFile(QStringLiteral("index.html"));
        if (QFileInfo::exists(contents))
            mTopic->setSource(QUrl::fromLocalFile(contents));
        else
            ShowMissing(contents);
    });
    connect(mTopic, &QTextBrowser::backwardAvailable, btnBack, &QToolButton::setEnabled);
    connect(mTopic, &QTextBrowser::forwardAvailable, btnForward, &QToolButton::setEnabled);
    connect(mTopic, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = mTopic->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("Справка") : tr("Справка: %1").arg(title));
    });
}

// The number is the file name: 120 leads to 120.html in the help folder.
void TfrmHelp::ShowTopic(int HelpContext)
{
    const QString file = TopicFile(QString::number(HelpContext) + QStringLiteral(".html"));
    if (QFileInfo::exists(file))
        mTopic->setSource(QUrl::fromLocalFile(file));
    else
        ShowMissing(file);
    // Only a hidden window is placed; one already open stays where the user moved it.
    if (!isVisible())
        PlaceBesideOwner();
    show();
    raise();
    activateWindow();
}

void TfrmHelp::PlaceBesideOwner()
{
    // Beside the window the help is about, so that it hides none of it,
    // where the screen has room on either side.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* where = owner ? owner->screen() : screen();
    if (!owner || !where)
        return;
    const QRect room = where->availableGeometry();
    const QRect beside = owner->frameGeometry();
    // Room for the window manager's title bar above.
    resize(width(), std::min(height(), room.height() - 40));
    constexpr int Gap = 8;
    // The right side is tried first, then the left, then the screen's right edge. With a 560 wide
    // window on a screen spanning 0 to 1919, an owner ending at 1000 gives x = 1008. An owner from
    // 700 to 1500 would give 1508 + 560 = 2068, too far, so x becomes 700 - 8 - 560 = 132.
    int x = beside.right() + Gap;
    if (x + width() > room.right())
        x = beside.left() - Gap - width() >= room.left() ? beside.left() - Gap - width() : room.right() - width();
    // The inner max keeps the upper bound from falling below the lower one when the window is
    // taller than the room, as std::clamp requires. The outer max keeps the left edge visible when
    // the window is too wide.
    move(std::max(x, room.left()),
         std::clamp(beside.top(), room.top(), std::max(room.top(), room.bottom() - height())));
}

void TfrmHelp::ShowMissing(const QString& File)
{
    // The path is escaped so that characters such as & or < in it are not read as markup. setHtml
    // does not emit sourceChanged, so the window title is set here by hand.
    mTopic->setHtml(tr("<h3>Раздел справки не найден</h3><p>Нет файла %1.</p>").arg(File.toHtmlEscaped()));
    setWindowTitle(tr("Справка"));
}

int HelpContextOf(const QWidget* Control)
{
    // An unset property converts to 0, so the search moves on to the parent. It ends after the
    // first window, whose own number still counts, and does not reach that window's owner. A null
    // Control skips the loop and yields 0.
    for (const QWidget* w = Control; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (const int number = w->property("HelpContext").toInt(); number != 0)
            return number;
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;
class QToolButton;

// The help window: one topic at a time, with links between the topics and
// the way back and forward through those already shown.
class TfrmHelp : public QWidget {
    Q_OBJECT

public:
    explicit TfrmHelp(QWidget* Parent = nullptr);

    // Shows the topic of a help-context number and brings the window up. A
    // topic that is missing is reported in the window itself.
    void ShowTopic(int HelpContext);

private:
    void PlaceBesideOwner();
    void ShowMissing(const QString& File);

    QToolButton* btnBack;
    QToolButton* btnForward;
    QToolButton* btnContents;
    QTextBrowser* mTopic;
};

// The help-context number that F1 opens for Control: its own, else that of
// the nearest window or control containing it that has one; 0 when none has.
int HelpContextOf(const QWidget* Control);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Modal.h"
#include "fmWizard.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <memory>

// The real wizard window, shown, with every modal answer preset; each test
// must leave no top-level window behind.
class TWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The preset answers go in before the window is made, so that a box it raises waits for no
        // user.
        TModal::Install(&modal);
        form = std::make_unique<TfrmWizard>();
        form->show();
    }

    void TearDown() override
    {
        // The window is destroyed while the presets still answer; after that no top-level window
        // may remain.
        form.reset();
        TModal::Install(nullptr);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left behind";
    }

    // A missing name fails the test but does not end it: null is still returned.
    template <class T> T* Find(const char* Name)
    {
        T* control = form->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_NE(control, nullptr) << Name;
        return control;
    }

    TWizardModel& Model() { return form->Model(); }
    int Page() { return Find<QStackedWidget>("pcHost")->currentIndex(); }
    // A click on a disabled button does nothing, so the page stays.
    void Next() { Find<QPushButton>("btnNext")->click(); }
    void Prev() { Find<QPushButton>("btnPrev")->click(); }

    TPresetModal modal;
    std::unique_ptr<TfrmWizard> form;
};

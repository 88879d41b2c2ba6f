// SPDX-License-Identifier: MIT
#include "ErrorBoxText.h"

#include <gtest/gtest.h>

// Checks that a message ending in a letter or digit gains a full stop, while one ending in
// punctuation or an empty one stays unchanged.
TEST(ErrorBox, FullStopFollowsTheLastCharacter)
{
    EXPECT_EQ(ErrorBoxText("Ошибка во входном файле"), "Ошибка во входном файле.");
    EXPECT_EQ(ErrorBoxText("Параметр должен быть в диапазоне 0.01..4"), "Параметр должен быть в диапазоне 0.01..4.");
    EXPECT_EQ(ErrorBoxText("Done."), "Done.");
    EXPECT_EQ(ErrorBoxText("(x)"), "(x)");
    EXPECT_EQ(ErrorBoxText("Ready!"), "Ready!");
    EXPECT_EQ(ErrorBoxText(""), "");
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/calculatorwindow.h"
#include "fakes/fakeplatform.h"

#include <gtest/gtest.h>
#include <string>

// The companion calculator's window on fake services, shown in each of its layouts in turn:
// standard (the entry "1"), then scientific ("0"). `check` runs on each under a trace naming it.
template<typename Check> void forEachCalculatorLayout(Check check)
{
    for (const char* layout : {"1", "0"}) {
        SCOPED_TRACE(std::string("layout entry ") + layout);
        fakes::FakeProfile profile;
        profile.entries.insert(QStringLiteral("SciCalc/layout"), QString::fromLatin1(layout));
        fakes::FakeClipboard clipboard;
        fakes::FakeMessageBox messages;
        CalculatorWindow calculator(profile, clipboard, messages);
        calculator.show();
        check(calculator);
    }
}

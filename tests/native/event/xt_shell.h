// A bare Xt application shell on a private X server, standing in for what start-up leaves:
// the display, the realised top shell, the application context, the attribute table, the
// screen and task window records, and the event queue on the shell.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include <X11/Intrinsic.h>

#include "tests/support/gui/xserver.h"
#include "zeb/types.h"

namespace zeb::test {

class XtShell : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A registered top-level window record whose handler is the given one.
    static WINDOW make_target(EVENT_HANDLER handler, long mask = -1);

    std::unique_ptr<XServer> server;
    XtAppContext context = nullptr;
    Widget shell = nullptr;
    Display* display = nullptr;
};

}  // namespace zeb::test

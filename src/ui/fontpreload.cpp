// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fontpreload.h"

#include <fontconfig/fontconfig.h>

// FcInit loads the default configuration once per process and is safe to
// call from any thread; Qt's font database later finds it loaded.
TFontPreload::TFontPreload() : thread([] { FcInit(); }) { }

TFontPreload::~TFontPreload()
{
    Wait();
}

void TFontPreload::Wait()
{
    if (thread.joinable())
        thread.join();
}

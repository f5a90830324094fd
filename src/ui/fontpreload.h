// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Reads the system's font configuration (fontconfig's rule files and font
// caches: about a quarter of the processor time before the first window is
// painted) on a thread of its own, while the application connects to the
// display and makes its objects. Wait() before the first text is measured or
// drawn; the destructor waits too, so the thread never outlives main().
class TFontPreload {
public:
    TFontPreload();
    ~TFontPreload();
    TFontPreload(const TFontPreload&) = delete;
    TFontPreload& operator=(const TFontPreload&) = delete;

    void Wait();

private:
    std::thread thread;
};

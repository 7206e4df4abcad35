// Row bands of one large pixel pass shared out among a few worker threads and the caller.
#pragma once

#include <QtGlobal>
#include <functional>

// Calls work(from, to) for bands of rows that together cover [0, rows) exactly once, the
// calling thread taking part and returning only when every band is done. Passes of fewer
// than kBandedPixels pixels run as one band on the calling thread. work must write only its
// own rows; whatever it reads must not change until the call returns.
void ForEachBand(int rows, qint64 pixels, const std::function<void(int from, int to)>& work);

// About a 4K screen: below it, waking the workers on a shared machine costs more than the
// pass, which the caller's own memory bandwidth nearly matches.
inline constexpr qint64 kBandedPixels = 4 * 1024 * 1024;

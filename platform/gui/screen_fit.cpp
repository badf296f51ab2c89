/*
 * Finds where a window may stand so that it lies wholly on a set of screen rectangles.
 * KeepOnScreens joins the screens into one region and returns a window already on it unchanged.
 * Otherwise nearestPlaceOn tries positions built from the screens' edges and keeps the fitting one
 * closest to where the window was. When none fits, homeScreen picks one screen and clampInto
 * pushes the window into it, cut to that screen's size first if shrinking is allowed.
 */
#include "platform/gui/screen_fit.h"

#include <QRegion>

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// Subtracting the screens leaves nothing only when every pixel of the window lies on some screen.
bool whollyOn(const QRegion& screens, const QRect& window) { return QRegion(window).subtracted(screens).isEmpty(); }

long long squaredDistance(const QPoint& a, const QPoint& b)
{
    // The differences are held in 64 bits so that squaring large offsets cannot overflow an int.
    const long long dx = a.x() - b.x();
    const long long dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

// The places where the window lies wholly on the screens form rectangles whose sides come from
// the screens' sides, so the nearest one keeps each coordinate or lines the window up with a
// screen's edge: trying every such pair finds it.
bool nearestPlaceOn(const QRegion& region, const std::vector<QRect>& screens, const QRect& window, QRect& placed)
{
    std::vector<int> lefts{window.left()};
    std::vector<int> tops{window.top()};
    for (const QRect& s : screens) {
        // s.right() + 1 - width lines the window's right edge up with the screen's: a screen from
        // 0 to 1919 and a width of 800 give a left of 1120.
        lefts.insert(lefts.end(), {s.left(), s.right() + 1 - window.width()});
        tops.insert(tops.end(), {s.top(), s.bottom() + 1 - window.height()});
    }
    long long best = std::numeric_limits<long long>::max();
    for (int left : lefts) {
        for (int top : tops) {
            const QRect candidate(QPoint(left, top), window.size());
            const long long distance = squaredDistance(candidate.topLeft(), window.topLeft());
            // The cheap distance test comes first, so the region test runs only for closer
            // candidates; with strict less-than, the first of equally near places wins, and the
            // window's own coordinates come first in each list.
            if (distance < best && whollyOn(region, candidate)) {
                best = distance;
                placed = candidate;
            }
        }
    }
    // Best still at its start value means no candidate fitted, as for a window larger than every
    // screen.
    return best != std::numeric_limits<long long>::max();
}

// The screen holding most of the window, or the nearest when it is on none.
QRect homeScreen(const std::vector<QRect>& screens, const QRect& window)
{
    const auto overlap = [&](const QRect& s) {
        const QRect common = s.intersected(window);
        return static_cast<long long>(common.width()) * common.height();
    };
    const auto gap = [&](const QRect& s) {
        // On an axis where the two overlap both differences are negative, so the gap there is 0.
        const long long dx = std::max({0, s.left() - window.right(), window.left() - s.right()});
        const long long dy = std::max({0, s.top() - window.bottom(), window.top() - s.bottom()});
        return dx * dx + dy * dy;
    };
    // The comparator calls a screen smaller when it overlaps more, so min_element returns the
    // largest overlap, ties going to the smaller gap.
    return *std::min_element(screens.begin(), screens.end(), [&](const QRect& a, const QRect& b) {
        if (overlap(a) != overlap(b))
            return overlap(a) > overlap(b);
        return gap(a) < gap(b);
    });
}

int clampInto(int start, int length, int first, int extent)
{
    // A window longer than the screen starts at the screen's start so its top left stays visible;
    // otherwise clampInto(1500, 800, 0, 1920) gives 1120.
    if (length >= extent)
        return first;
    return std::clamp(start, first, first + extent - length);
}

}  // namespace

QRect KeepOnScreens(const QRect& window, const std::vector<QRect>& screens, bool mayShrink)
{
    // With no screens there is nothing to fit into.
    if (screens.empty())
        return window;
    QRegion region;
    for (const QRect& s : screens)
        region += s;
    if (whollyOn(region, window))
        return window;
    QRect placed;
    if (nearestPlaceOn(region, screens, window, placed))
        return placed;

    const QRect home = homeScreen(screens, window);
    QSize size = window.size();
    // boundedTo cuts width and height separately, so only the side that is too long shrinks.
    if (mayShrink)
        size = size.boundedTo(home.size());
    const int left = clampInto(window.left(), size.width(), home.left(), home.width());
    const int top = clampInto(window.top(), size.height(), home.top(), home.height());
    return QRect(QPoint(left, top), size);
}

}  // namespace platform

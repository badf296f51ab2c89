#pragma once
// One picture button of the "New Game Options" window: a 50 × 50 tile without text that shows
// its lit picture while the pointer is over it and its grey one otherwise. A press that begins on
// the tile chooses it wherever it is released.
#include <QWidget>

#include <functional>
#include <memory>

namespace platform {
class Picture;
}

class OptionTile : public QWidget {
public:
    // index: 1 to 3, as the window's control array numbers its canvases.
    OptionTile(int index, QWidget* parent);

    int Index() const { return index_; }

    // Which picture to draw now; asked at every paint.
    std::function<std::shared_ptr<platform::Picture>(int index)> PictureFor;
    std::function<void(int index)> MouseEnter;
    std::function<void(int index)> MouseExit;
    std::function<void(int index)> MouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
};

#pragma once
// A filled circle with a one-pixel black border: a colour swatch, or the shadow under one.
// A press on it runs `pressed`.
#include "appearance/module1.h"

#include <QWidget>

#include <functional>

class SwatchOval : public QWidget {
public:
    SwatchOval(QWidget* parent, const char* name, QRect where, Color fill);

    Color Fill() const { return fill_; }
    void SetFill(Color fill);

    std::function<void()> pressed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Color fill_;
};

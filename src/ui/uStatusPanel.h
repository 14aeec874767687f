// A panel of a status bar: sunk into the bar apart from its neighbours, a
// text too long for it ends in "…", and its tool tip gives the whole text.
#pragma once

#include <QLabel>

namespace corvadel {

class TStatusPanel : public QLabel
{
    Q_OBJECT
public:
    explicit TStatusPanel(QWidget *parent = nullptr);

    // Only the width the panel is given, not its text's: a long text must
    // not widen the window.
    QSize minimumSizeHint() const override;
    // The whole text, where the bar has room for it.
    QSize sizeHint() const override;
    // The text as it is shown.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};

} // namespace corvadel

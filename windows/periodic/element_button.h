// An element button: a face filled with its own colour and a caption centred and broken at its blanks.
#pragma once

#include <QPushButton>

class ElementButton : public QPushButton {
    Q_OBJECT

public:
    ElementButton(int atomicNumber, QWidget *parent);

    int atomicNumber() const { return m_atomicNumber; }
    QColor backColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_atomicNumber;
};

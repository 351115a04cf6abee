// The About box: icon, name, version and a few lines about the program. A click anywhere
// in it closes it; it has no button.
#pragma once

#include <QDialog>

class QLabel;

class DialAbout : public QDialog {
    Q_OBJECT
public:
    explicit DialAbout(QWidget* parent = nullptr);

    QLabel* LabelVersion() const { return version; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* version;
};

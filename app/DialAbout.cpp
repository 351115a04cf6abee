#include "DialAbout.h"

#include "TextConstants.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {
QLabel* label(QWidget* parent, const QString& text, QRect area, Qt::Alignment alignment) {
    auto* shown = new QLabel(text, parent);
    QFont font = shown->font(); // the system font at 12 points
    font.setPointSize(12);
    shown->setFont(font);
    shown->setGeometry(area);
    shown->setAlignment(alignment | Qt::AlignVCenter);
    shown->setTextInteractionFlags(Qt::NoTextInteraction);
    // Clicks go to the box, which closes.
    shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shown;
}

const QPixmap& applicationIcon() {
    static const QPixmap icon(QStringLiteral(":/IconeApplication 128x128.png"));
    return icon;
}
} // namespace

DialAbout::DialAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("A propos"));
    setFixedSize(463, 312);

    auto* picture = label(this, QString(), QRect(11, 13, 128, 128), Qt::AlignCenter);
    picture->setObjectName(QStringLiteral("Canvas1"));
    picture->setPixmap(applicationIcon());

    const QFont titleFont(QStringLiteral("Chicago"), 18);
    QLabel* name = label(this, QStringLiteral("Kubrane"), QRect(165, 56, 97, 34), Qt::AlignRight);
    name->setObjectName(QStringLiteral("LabelNom"));
    name->setFont(titleFont);
    version = label(this, QStringLiteral("version"), QRect(274, 56, 110, 34), Qt::AlignLeft);
    version->setObjectName(QStringLiteral("LabelVersion"));
    version->setFont(titleFont);

    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("Separator1"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(20, 110, 433, 4);
    separator->setAttribute(Qt::WA_TransparentForMouseEvents);

    label(this, Module1::AproposDescription(), QRect(20, 162, 423, 39), Qt::AlignHCenter)
        ->setObjectName(QStringLiteral("StaticText3"));
    label(this, Module1::Aproposname(), QRect(33, 203, 397, 16), Qt::AlignHCenter)
        ->setObjectName(QStringLiteral("StaticText5"));
    label(this, Module1::AproposComment(), QRect(33, 213, 397, 37), Qt::AlignHCenter)
        ->setObjectName(QStringLiteral("StaticText2"));
    label(this, Module1::AproposCourriel(), QRect(33, 253, 410, 22), Qt::AlignHCenter)
        ->setObjectName(QStringLiteral("StaticText8"));
    label(this, Module1::AproposSite(), QRect(33, 273, 410, 25), Qt::AlignHCenter)
        ->setObjectName(QStringLiteral("StaticText9"));

    version->setText(QCoreApplication::applicationVersion());
}

void DialAbout::mousePressEvent(QMouseEvent* event) {
    event->accept();
    accept();
}

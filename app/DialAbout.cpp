/*
 * Builds the About box. The heading holds the icon, the name and the version; a separator follows,
 * then five centred, word-wrapped text lines. Every label and the separator let mouse clicks pass
 * through, so any click reaches mousePressEvent and ends the dialog. The box deletes itself on
 * close, and its fixed size is the designed size, enlarged wherever the layout needs more.
 */
#include "DialAbout.h"

#include "TextConstants.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>
#include <utility>

namespace {
// Each label starts from its default font set to 12 points, centred vertically within the
// alignment it is given.
QLabel* label(QWidget* parent, const QString& text, const char* name, Qt::Alignment alignment) {
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(QString::fromLatin1(name));
    QFont font = shown->font(); // the system font at 12 points
    font.setPointSize(12);
    shown->setFont(font);
    shown->setAlignment(alignment | Qt::AlignVCenter);
    shown->setTextInteractionFlags(Qt::NoTextInteraction);
    // Clicks go to the box, which closes.
    shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shown;
}

const QPixmap& applicationIcon() {
    // The static loads the resource once, on the first call, and every later box shares it.
    static const QPixmap icon(QStringLiteral(":/IconeApplication 128x128.png"));
    return icon;
}

// The box as designed; it grows when the system's font needs more room, so that every
// text shows whole.
constexpr QSize kDesignedSize(463, 312);
} // namespace

DialAbout::DialAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing this box never counts as the last window closing, so it cannot end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("A propos"));

    auto* picture = label(this, QString(), "Canvas1", Qt::AlignCenter);
    picture->setPixmap(applicationIcon());
    picture->setFixedSize(128, 128);

    // The name and version replace the 12-point label font with this larger one.
    const QFont titleFont(QStringLiteral("Chicago"), 18);
    QLabel* name = label(this, QStringLiteral("Kubrane"), "LabelNom", Qt::AlignRight);
    name->setFont(titleFont);
    // Kept as a member so that LabelVersion can return it.
    version = label(this, QCoreApplication::applicationVersion(), "LabelVersion", Qt::AlignLeft);
    version->setFont(titleFont);

    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("Separator1"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    // Without this, a click on the line would stop at the frame and not close the box.
    separator->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* heading = new QHBoxLayout;
    heading->addWidget(picture);
    // The equal stretches on both sides keep the name and version centred in the space left beside
    // the icon.
    heading->addStretch(1);
    heading->addWidget(name);
    heading->addSpacing(12);
    heading->addWidget(version);
    heading->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 13, 20, 12);
    layout->addLayout(heading);
    layout->addWidget(separator);
    const std::pair<const char*, QString> lines[] = {
        {"StaticText3", Module1::AproposDescription()}, {"StaticText5", Module1::Aproposname()},
        {"StaticText2", Module1::AproposComment()},     {"StaticText8", Module1::AproposCourriel()},
        {"StaticText9", Module1::AproposSite()},
    };
    layout->addStretch(1);
    for (const auto& [objectName, text] : lines) {
        QLabel* line = label(this, text, objectName, Qt::AlignHCenter);
        line->setWordWrap(true);
        layout->addWidget(line);
    }
    layout->addStretch(1);
    // Each side takes the larger of the layout's need and the design. For example, a hint of
    // 480x290 gives 480x312.
    setFixedSize(sizeHint().expandedTo(kDesignedSize));
}

void DialAbout::mousePressEvent(QMouseEvent* event) {
    // Any press, with any button, ends exec() with Accepted.
    event->accept();
    accept();
}

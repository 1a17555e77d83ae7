// The real message boxes.
#include "platform/message_boxes.h"

#include <QMessageBox>

namespace tavro {
namespace {

// Exclamation maps to Qt's Warning icon; None, and any value not listed, falls through to NoIcon.
QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void QtMessageBoxes::Show(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon)
{
    QMessageBox box(ToQtIcon(icon), caption, text, QMessageBox::Ok, parent);
    // ApplicationModal blocks every window of the program, not only parent, until OK is pressed.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace tavro

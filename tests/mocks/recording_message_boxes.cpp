// The recording message boxes.
#include "mocks/recording_message_boxes.h"

namespace tavro {

void RecordingMessageBoxes::Show(QWidget*, const QString& caption, const QString& text, MessageIcon icon)
{
    log.push_back({caption, text, icon});
    if (onShow) onShow(log.back());
}

}  // namespace tavro

// Message boxes for tests: nothing is shown, every message is kept.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/message_boxes.h"

namespace tavro {

struct ShownMessage {
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::None;
    bool operator==(const ShownMessage&) const = default;
};

// Returns at once and keeps every shown message in order. onShow, when set, runs while the
// "box" is up (a test may act there, as a user would after reading it).
class RecordingMessageBoxes final : public MessageBoxes {
public:
    void Show(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) override;

    std::vector<ShownMessage> log;
    std::function<void(const ShownMessage&)> onShow;
};

}  // namespace tavro

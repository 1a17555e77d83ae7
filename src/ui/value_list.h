// The lists of the screens (drop-down lists and combo boxes with an edit field): a combo box
// that screen readers hear by its name, the label beside it ("階数（７階まで）"), with its
// chosen value after it (the toolkit's own combo box reports its value as its name), and
// whose open list gives every item a row a little higher than its text, so none is cut.
#pragma once

#include <QComboBox>

namespace tavro {

class ValueList final : public QComboBox {
    Q_OBJECT

public:
    explicit ValueList(QWidget* parent = nullptr);
};

}  // namespace tavro

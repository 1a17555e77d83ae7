// The lists of the screens: rows of the open list sized by their text.
#include "ui/value_list.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <algorithm>

namespace tavro {
namespace {

// A row as high as the list's text and two pixels above and below it.
class TextHighRows final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), option.fontMetrics.height() + 4));
        return size;
    }
};

}  // namespace

ValueList::ValueList(QWidget* parent) : QComboBox(parent) { setItemDelegate(new TextHighRows(this)); }

}  // namespace tavro

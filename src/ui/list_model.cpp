/*
 * Shows a ListItems through Qt's list model, one row per item and only as display text. The model
 * registers itself as the items' observer, so Changed reports an item's new text to attached
 * views. The destructor removes that registration.
 */
#include "ui/list_model.h"

#include "platform/qt/text.h"

namespace tg {

ListModel::ListModel(ListItems& items, QObject* parent)
    : QAbstractListModel(parent), items_(items) {
    items_.SetObserver(this);
}

ListModel::~ListModel() {
    // Unregisters so the items never call a model that is gone.
    items_.SetObserver(nullptr);
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : items_.Count();
}

QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const {
    // Rows outside the items, any column but 0 and any parent give an invalid index.
    if (parent.isValid() || column != 0 || row < 0 || row >= items_.Count()) return {};
    return createIndex(row, column);
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    // The row check keeps Text within range if the list shrank after the index was made.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= items_.Count()) return {};
    return TextToQt(items_.Text(index.row()));
}

void ListModel::Changed(int index) {
    const QModelIndex at = this->index(index);
    emit dataChanged(at, at, {Qt::DisplayRole});
}

}  // namespace tg

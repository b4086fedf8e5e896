#pragma once

#include <QAbstractListModel>

#include "model/sorted_list.h"

namespace tg {

// Shows the items of a list box in a QListView; the items stay in the plain list.
class ListModel : public QAbstractListModel, public ListItems::Observer {
    Q_OBJECT
  public:
    explicit ListModel(ListItems& items, QObject* parent = nullptr);
    ~ListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The view lays out every row at each reset: an index costs one comparison here.
    QModelIndex index(int row, int column = 0,
                      const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void BeforeReset() override { beginResetModel(); }
    void AfterReset() override { endResetModel(); }
    void BeforeInsert(int index) override { beginInsertRows(QModelIndex(), index, index); }
    void AfterInsert() override { endInsertRows(); }
    void BeforeRemove(int index) override {
        removing_ = true;
        beginRemoveRows(QModelIndex(), index, index);
    }
    void AfterRemove() override {
        endRemoveRows();
        removing_ = false;
    }
    void Changed(int index) override;
    // Whether an item is being removed: a view's current row that moves meanwhile was not
    // chosen by the user.
    bool Removing() const { return removing_; }

  private:
    ListItems& items_;
    bool removing_ = false;
};

}  // namespace tg

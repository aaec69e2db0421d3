#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroller.h"

namespace engine {

/// What a `ScrollCell` is, whatever it shows.
class ScrollCellBase : public Component {
 public:
  /// Of the item it shows; -1 while it waits for one.
  int Index() const { return _index; }

  /// Once, before its first item.
  virtual void Initialize() {}
  /// `normalizedPosition` runs from 0 at the top of the view to 1 at its bottom; `localPosition` is
  /// canvas units above the view's centre.
  virtual void UpdatePosition(float normalizedPosition, float localPosition);

 private:
  friend class ScrollViewBase;
  int _index = -1;
};

/// What a `ScrollView` is, whatever it lists.
class ScrollViewBase : public Component {
 public:
  Ref<Scroller> scroller;
  Ref<RectTransform> cellContainer;  ///< Its pivot is its centre, and its height the view's.
  // Canvas units that it can be scrolled before the first and beyond the last cell.
  float paddingHead = 0;
  float paddingTail = 0;

  /// `alignment` is where the cell ends up: 0 at the top, 0.5 in the centre, 1 at the bottom.
  void ScrollTo(int index, float duration, Ease ease, float alignment = 0.5f,
                Action onComplete = {});
  void JumpTo(int index, float alignment = 0.5f);
  /// Lays the cells out and has each show its item anew.
  virtual void Refresh();

 protected:
  /// Canvas units from one cell to the next.
  virtual float CellSize() const = 0;
  /// Its root carries the cell.
  virtual Template CellTemplate() const = 0;
  /// Once, before the first items are shown.
  virtual void Initialize();
  void InitializeOnce();

 private:
  virtual int ItemCount() const = 0;
  virtual void Adopt(ScrollCellBase& cell) = 0;
  virtual void ShowItem(ScrollCellBase& cell) = 0;

  void Update() override;
  void Follow() { LayOut(false); }
  void LayOut(bool showAnew);
  Ref<ScrollCellBase> SpareCell();
  float PositionOf(int index, float alignment) const;

  std::vector<Ref<ScrollCellBase>> _cells;
  float _laidOutHeight = 0;
  bool _initialized = false;
};

/// Shows one item of a `ScrollView` at a time.
template <class Item, class SharedContext>
class ScrollCell : public ScrollCellBase {
 public:
  virtual void UpdateContent(const Item& item) = 0;

 protected:
  SharedContext& Context() const { return *_context; }

 private:
  template <class, class>
  friend class ScrollView;
  std::shared_ptr<SharedContext> _context = std::make_shared<SharedContext>();
};

/// A vertical list that has cells only for the items in view, and hands a cell that leaves to the
/// item that comes. The item at the scroller's position stands in the centre.
template <class Item, class SharedContext>
class ScrollView : public ScrollViewBase {
 protected:
  SharedContext& Context() const { return *_context; }
  const std::vector<Item>& Items() const { return _items; }
  void UpdateContents(std::vector<Item> items) {
    _items = std::move(items);
    InitializeOnce();
    Refresh();
  }

 private:
  using Cell = ScrollCell<Item, SharedContext>;

  int ItemCount() const override { return static_cast<int>(_items.size()); }
  void Adopt(ScrollCellBase& cell) override { dynamic_cast<Cell&>(cell)._context = _context; }
  void ShowItem(ScrollCellBase& cell) override {
    static_cast<Cell&>(cell).UpdateContent(_items[cell.Index()]);
  }

  std::vector<Item> _items;
  std::shared_ptr<SharedContext> _context = std::make_shared<SharedContext>();
};

}  // namespace engine
